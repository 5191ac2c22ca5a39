#pragma once
// Trigger layers of the battle field. Monsters never pair with each other and the hero's
// range volumes only see monster bodies, so a dense crowd costs the broadphase no pairs. Drops
// pair with the hero's body alone; projectiles with monster bodies alone.
#include "engine/physics/PhysicsWorld.h"

namespace battle {

struct BattleLayers {
    static constexpr int Hero = 8;          // the hero's body
    static constexpr int HeroRanges = 9;    // near, midrange, far and destroy volumes
    static constexpr int Monsters = 10;     // monster bodies
    static constexpr int Drops = 11;        // gems, food and magnets
    static constexpr int Projectiles = 12;  // arrows and other flying skill volumes

    static void Apply(engine::PhysicsWorld& physics) {
        for (int layer : {Hero, HeroRanges, Monsters, Drops, Projectiles}) {
            for (int other = 0; other < 32; ++other) physics.SetLayerCollision(layer, other, false);
        }
        physics.SetLayerCollision(Hero, Monsters, true);
        physics.SetLayerCollision(HeroRanges, Monsters, true);
        physics.SetLayerCollision(Hero, Drops, true);
        physics.SetLayerCollision(Projectiles, Monsters, true);
    }
};

}  // namespace battle
