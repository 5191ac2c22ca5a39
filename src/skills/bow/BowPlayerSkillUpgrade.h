#pragma once
// The bow's shot mode, one shared record from the container. Built as None with no ricochet
// targets; nothing in the game changes it, so battles show the single shot.
#include <cstdint>

namespace skills {

enum class BowPlayerSkillUpgradeType : std::int32_t { None = 0, Piercing = 1, Ricochet = 2 };

class BowPlayerSkillUpgrade {
  public:
    BowPlayerSkillUpgradeType UpgradeType = BowPlayerSkillUpgradeType::None;
    int RicochetTargets = 0;
};

}  // namespace skills
