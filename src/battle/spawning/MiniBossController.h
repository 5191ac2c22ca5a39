#pragma once
// Hands out the chapter's mini-bosses in order, cyclically, built by the unit factory.
#include <memory>
#include <vector>

#include "container/Inject.h"

namespace engine {
class Transform;
}

namespace battle {

class Chapter;
class IMonster;
class MonsterSpawnConfig;
class MonstersController;
class UnitFactory;

class MiniBossController {
  public:
    QUILLON_INJECT(MiniBossController, UnitFactory& unitFactory);

    // Battle start: the chapter's list, from its first entry.
    void Initialize(Chapter& chapter, MonstersController& monstersController);
    // The next mini-boss, not yet initialised or registered. Null without mini-bosses or when
    // the factory gives none; the index advances either way. `playerID` is the hero's object id.
    std::unique_ptr<IMonster> SpawnMiniBoss(engine::Transform* monsterParent, float waveMultiplier,
                                            float powerFactor, int playerID);

    int GetMinibossIndex() const { return _minibossIndex; }

  private:
    UnitFactory& _unitFactory;
    Chapter* _currentChapter = nullptr;
    std::vector<MonsterSpawnConfig*> _miniBossConfigs;
    int _minibossIndex = 0;
};

}  // namespace battle
