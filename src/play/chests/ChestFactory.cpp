/*
 * Turns configured chest templates into live chests: a call constructs a new chest from its
 * template, initializes it under the parent at the position, and hands sole ownership to the
 * caller. Battle chests also keep a pointer to the shared calculator, so it must stay alive while
 * they can still roll.
 */
#include "play/chests/ChestFactory.h"

#include "core/ChanceCalculator.h"
#include "play/chests/BossChest.h"
#include "play/chests/InBattleChest.h"

namespace battle {

ChestFactory::ChestFactory(ChanceCalculator& chanceCalculator)
    : _chanceCalculator(chanceCalculator) {}

std::unique_ptr<InBattleChest> ChestFactory::CreateBattleChest(const InBattleChest& config,
                                                               engine::Transform& parent,
                                                               engine::Vector3 position) {
    auto chest = std::make_unique<InBattleChest>(config, _chanceCalculator);
    chest->Initialize(parent, position);
    return chest;
}

std::unique_ptr<BossChest> ChestFactory::CreateBossChest(const BossChest& config,
                                                         engine::Transform& parent,
                                                         engine::Vector3 position) {
    auto chest = std::make_unique<BossChest>(config);
    chest->Initialize(parent, position);
    return chest;
}

}  // namespace battle
