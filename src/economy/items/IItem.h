#pragma once
// What every owned item shows: its configuration id, localisation keys, icons and kind.
#include <string>

#include "economy/items/ItemTypes.h"

namespace economy {

class IItem {
  public:
    virtual ~IItem() = default;

    // Shared by every item made from one configuration.
    virtual const std::string& ItemId() const = 0;
    // Localisation keys; the second ones are shown once a piece is above Rare.
    virtual const std::string& ItemName() const = 0;
    virtual const std::string& ItemName2() const = 0;
    virtual const std::string& Description() const = 0;
    virtual const std::string& Description2() const = 0;
    // Sprite names.
    virtual const std::string& ItemIcon() const = 0;
    virtual const std::string& ItemIcon2() const = 0;
    virtual economy::ItemType ItemType() const = 0;
};

}  // namespace economy
