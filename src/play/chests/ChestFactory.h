#pragma once
// Builds the chests of a battle from their configured templates and places them.
#include <memory>

#include "container/Inject.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace battle {

class BossChest;
class ChanceCalculator;
class InBattleChest;

class ChestFactory {
  public:
    QUILLON_INJECT(ChestFactory, ChanceCalculator& chanceCalculator);

    // A battle chest with the template's view and weights, placed under `parent` at the world
    // position `position`.
    std::unique_ptr<InBattleChest> CreateBattleChest(const InBattleChest& config,
                                                     engine::Transform& parent,
                                                     engine::Vector3 position);
    // A boss or mini-boss chest with the template's view and type, placed likewise.
    std::unique_ptr<BossChest> CreateBossChest(const BossChest& config, engine::Transform& parent,
                                               engine::Vector3 position);

  private:
    ChanceCalculator& _chanceCalculator;
};

}  // namespace battle
