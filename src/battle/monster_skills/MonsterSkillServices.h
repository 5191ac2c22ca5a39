#pragma once
// The collaborators a boss skill reaches during a fight, resolved once per boss spawn.
namespace battle {
class IHero;
class RandomPointsProvider;
class WaveSpawnController;
}  // namespace battle
namespace core {
class GlobalTimer;
}
namespace olm::quillon {
class Container;
}

namespace skills {

struct MonsterSkillServices {
    battle::IHero* PlayerController = nullptr;  // the hero
    core::GlobalTimer* GlobalTimer = nullptr;
    battle::WaveSpawnController* MonstersController = nullptr;  // summons extra monsters
    battle::RandomPointsProvider* PointsProvider = nullptr;     // the arena's auxiliary points

    // Missing collaborators stay null (the container logs why).
    static MonsterSkillServices Resolve(olm::quillon::Container& container);
};

}  // namespace skills
