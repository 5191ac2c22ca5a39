#pragma once
// The palette of a chapter's place: ground, the trees' leaves, and the distance fog (also the
// sky the clear shows). Chapter 1 a spring meadow, 2 an autumn wood, 3 a dusk moor, the
// endless chapter an ancient night forest; others cycle through the main line's.
#include "engine/math/Color.h"

namespace frontend {

struct ChapterLook {
    engine::Color groundA, groundB;  // the ground's two checker shades
    engine::Color leaves;            // the trees' colours mix toward it by its alpha
    engine::Color fog;

    // `chapter` as the battle numbers it: 1, 2, ... and -1 for the endless chapter.
    static ChapterLook For(int chapter);
};

}  // namespace frontend
