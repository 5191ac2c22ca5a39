/*
 * Gathers a boss skill's collaborators from the container into one struct, which
 * MonsterSkillBase::Initialize stores for the fight. The base tests the hero and the timer for
 * null before using them, so a skill can be bound without either.
 */
#include "battle/monster_skills/MonsterSkillServices.h"

#include "battle/player/HeroLookup.h"
#include "battle/spawning/RandomPointsProvider.h"
#include "battle/spawning/WaveSpawnController.h"
#include "container/Container.h"
#include "core/GlobalTimer.h"

namespace skills {

MonsterSkillServices MonsterSkillServices::Resolve(olm::quillon::Container& container) {
    MonsterSkillServices services;
    services.PlayerController = battle::ResolveHero(container);
    services.GlobalTimer = container.Resolve<core::GlobalTimer>();
    services.MonstersController = container.Resolve<battle::WaveSpawnController>();
    services.PointsProvider = container.Resolve<battle::RandomPointsProvider>();
    return services;
}

}  // namespace skills
