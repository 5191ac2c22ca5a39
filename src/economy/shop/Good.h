#pragma once
// Base of the goods of one kind: holds what every tile shows and the thing sold (T), leaving
// availability, amount and the purchase to the kind.
#include <string>
#include <utility>

#include "economy/shop/IGood.h"

namespace economy {

template <class T>
class Good : public IGood {
  public:
    const std::string& Image() const override { return _image; }
    const std::string& Name() const override { return _name; }
    const std::string& Description() const override { return _description; }
    int Price() const override { return _price; }
    economy::CurrencyType CurrencyType() const override { return _currencyType; }
    int Discount() const override { return _discount; }

    // Null until SetGood; the thing sold outlives the good (configurations live for the run).
    const T* Goods() const { return _goods; }

    void SetPrice(economy::CurrencyType currencyType, int price) {
        _currencyType = currencyType;
        _price = price;
    }
    void SetGood(const T& goods) { _goods = &goods; }
    void SetDiscount(int discount) override { _discount = discount; }

    // Fills the shown data from the thing sold.
    virtual void SetGoodData(bool isAvalible) = 0;

  protected:
    void SetShownData(std::string image, std::string name, std::string description) {
        _image = std::move(image);
        _name = std::move(name);
        _description = std::move(description);
    }

  private:
    std::string _image;
    std::string _name;
    std::string _description;
    int _price = 0;
    economy::CurrencyType _currencyType = economy::CurrencyType::Gold;
    int _discount = 0;
    const T* _goods = nullptr;
};

}  // namespace economy
