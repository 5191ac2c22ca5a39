#pragma once
// What a shop tile shows and sells: picture, localisation keys, price in one currency, discount
// in percent, and the purchase itself.
#include <string>

#include "economy/bank/CurrencyType.h"

namespace economy {

class IGood {
  public:
    virtual ~IGood() = default;

    // Sprite name.
    virtual const std::string& Image() const = 0;
    // Localisation keys.
    virtual const std::string& Name() const = 0;
    virtual const std::string& Description() const = 0;
    // The whole price of the good, discount and amount included.
    virtual int Price() const = 0;
    virtual economy::CurrencyType CurrencyType() const = 0;
    // Percent; 0 when none.
    virtual int Discount() const = 0;

    virtual void Buy() = 0;
    virtual int GetAmount() const = 0;
    virtual bool IsAvalible() const = 0;
    virtual void SetDiscount(int discount) = 0;
};

}  // namespace economy
