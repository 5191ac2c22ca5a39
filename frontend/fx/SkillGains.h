#pragma once
// The skills the hero holds, made visible: taking or levelling a skill bursts on the hero in
// that skill's colour (an evolution with a column of light), and each passive skill held,
// having no view of its own, circles the hero's feet as a small rune of its colour.
#include <array>
#include <string_view>

#include "FxKit.h"
#include "model/PlayerSkillKey.h"

namespace skills {
class PlayerSkillsController;
}

namespace frontend {

class SkillGains {
  public:
    // The colour a skill is known by, from its key's name.
    static engine::Color TintOf(std::string_view key);

    void Update(const skills::PlayerSkillsController* controller, FxKit& kit);
    int PassivesShown() const { return _passives; }

  private:
    static constexpr size_t KeyCount = skills::PlayerSkillKeyNames.size();
    std::array<int, KeyCount> _levels{};  // by key, 0 while not held
    int _passives = 0;
};

}  // namespace frontend
