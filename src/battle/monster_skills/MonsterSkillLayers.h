#pragma once
// The trigger layer of boss skill volumes (lava, shock wave, landing zone): they pair with the
// hero's body alone, so crowds and the hero's range volumes never see them.
#include "battle/monsters/BattleLayers.h"
#include "engine/physics/PhysicsWorld.h"

namespace skills {

struct MonsterSkillLayers {
    static constexpr int BossSkills = 20;

    static void Apply(engine::PhysicsWorld& physics) {
        for (int other = 0; other < 32; ++other)
            physics.SetLayerCollision(BossSkills, other, false);
        physics.SetLayerCollision(BossSkills, battle::BattleLayers::Hero, true);
    }
};

}  // namespace skills
