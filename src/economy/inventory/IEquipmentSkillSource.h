#pragma once
// The skills carried by the player's equipment, as the skills controller reads them at battle
// start; the inventory implements it.
#include <vector>

#include "model/PlayerSkillKey.h"

namespace skills {

struct EquipmentSkill {
    PlayerSkillKey ItemSkill = PlayerSkillKey::None;
    int Rarity = 0;  // EquipmentRarity: Common 0 .. Epic 5
};

class IEquipmentSkillSource {
  public:
    virtual ~IEquipmentSkillSource() = default;
    // Every owned piece, equipped or not, in inventory order; `out` is cleared first.
    virtual void GetEquipmentSkills(std::vector<EquipmentSkill>& out) const = 0;
};

}  // namespace skills
