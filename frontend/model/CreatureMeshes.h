#pragma once
// The ten monster bodies, one low-poly mesh per monster type, told apart by outline alone:
// blob, goblin, brute, hooded archer, hatted shaman, one-eyed gunner, bird, bat, thorn ball
// and boar. Each faces +z with its feet at y = 0 and is about one unit across, so the look
// sizes it from the body volume; eyes and teeth keep their own colour, the rest takes the
// kind's colour, limbs a shade of it.
#include "MeshBuilder.h"
#include "battle/monsters/MonsterTypes.h"

namespace frontend {

class CreatureMeshes {
  public:
    static void Build(battle::MonsterType type, MeshBuilder& b);
};

}  // namespace frontend
