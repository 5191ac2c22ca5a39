#pragma once
// Hit points taken from monsters in one battle, per player skill that took them: one slot per
// skill key in a fixed array, so a hit costs an add and no allocation. Damage no skill claims
// (tests, the developer's tools) is kept under PlayerSkillKey::None.
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "model/PlayerSkillKey.h"

namespace battle {

class DamageBySkill {
  public:
    static constexpr std::size_t Slots = skills::PlayerSkillKeyNames.size();

    // Keys out of range count as None.
    void Record(skills::PlayerSkillKey source, double damage);
    void Reset() { _damage.fill(0.0); }

    double Of(skills::PlayerSkillKey source) const;
    double Total() const;
    // The skills that dealt any damage, largest first; ties by key, so the order is the same in
    // every run.
    std::vector<std::pair<skills::PlayerSkillKey, double>> Sorted() const;

  private:
    std::array<double, Slots> _damage{};
};

}  // namespace battle
