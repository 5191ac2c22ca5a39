/*
 * Keeps a position in the chapter's mini-boss list and has the unit factory build the entry found
 * there. Initialize must run first: until then the list is empty and SpawnMiniBoss returns null.
 */
#include "battle/spawning/MiniBossController.h"

#include "battle/chapters/Chapter.h"
#include "battle/monsters/IMonster.h"
#include "battle/units/UnitFactory.h"

namespace battle {

MiniBossController::MiniBossController(UnitFactory& unitFactory) : _unitFactory(unitFactory) {}

void MiniBossController::Initialize(Chapter& chapter, MonstersController& /*monstersController*/) {
    _currentChapter = &chapter;
    // The list is copied, but its entries and the chapter are only pointed to, so they must
    // outlive the spawning.
    _miniBossConfigs = chapter.MiniBossConfigs;
    _minibossIndex = 0;
}

std::unique_ptr<IMonster> MiniBossController::SpawnMiniBoss(engine::Transform* monsterParent,
                                                            float waveMultiplier, float powerFactor,
                                                            int playerID) {
    if (_miniBossConfigs.empty()) return nullptr;
    const MonsterSpawnConfig& config = *_miniBossConfigs[static_cast<std::size_t>(_minibossIndex)];
    // With three entries the index runs 0, 1, 2, 0.
    _minibossIndex = (_minibossIndex + 1) % static_cast<int>(_miniBossConfigs.size());
    return _unitFactory.SpawnMiniBoss(_currentChapter, config, playerID, monsterParent, powerFactor,
                                      waveMultiplier);
}

}  // namespace battle
