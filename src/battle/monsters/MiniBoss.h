#pragma once
// A mini-boss: an ordinary monster with its own stats whose death also yields food, a magnet
// and a mini-boss chest.
#include "battle/monsters/Monster.h"

namespace battle {

class MiniBoss final : public Monster {
  public:
    MonsterClass GetMonsterClass() const override { return MonsterClass::MiniBoss; }
};

}  // namespace battle
