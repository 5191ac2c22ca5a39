#pragma once
// Draws the skill a newly made piece of equipment carries; the skill registry above the
// economy implements it.
#include "model/PlayerSkillKey.h"

namespace economy {

class IEquipmentSkillKeys {
  public:
    virtual ~IEquipmentSkillKeys() = default;
    virtual skills::PlayerSkillKey GetRandomEquipmentSkillKey() = 0;
};

}  // namespace economy
