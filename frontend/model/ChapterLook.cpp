#include "ChapterLook.h"

namespace frontend {

ChapterLook ChapterLook::For(int chapter) {
    static constexpr ChapterLook MainLine[] = {
        // Spring meadow.
        {{0.34f, 0.59f, 0.25f, 1},
         {0.355f, 0.61f, 0.265f, 1},
         {0, 0, 0, 0},
         {0.55f, 0.72f, 0.62f, 1}},
        // Autumn wood: olive ground, russet leaves, a warm haze.
        {{0.45f, 0.5f, 0.22f, 1},
         {0.47f, 0.52f, 0.24f, 1},
         {0.78f, 0.38f, 0.1f, 0.7f},
         {0.74f, 0.66f, 0.5f, 1}},
        // Dusk moor: heather ground, blue-green leaves, a violet haze.
        {{0.36f, 0.42f, 0.34f, 1},
         {0.38f, 0.44f, 0.36f, 1},
         {0.22f, 0.42f, 0.48f, 0.55f},
         {0.52f, 0.5f, 0.66f, 1}},
    };
    // Ancient forest by night: deep moss, dark teal leaves, a blue mist.
    static constexpr ChapterLook Endless{{0.2f, 0.36f, 0.26f, 1},
                                         {0.215f, 0.38f, 0.275f, 1},
                                         {0.08f, 0.28f, 0.3f, 0.6f},
                                         {0.28f, 0.36f, 0.45f, 1}};
    if (chapter < 0) return Endless;
    constexpr int Count = static_cast<int>(sizeof(MainLine) / sizeof(MainLine[0]));
    const int index = chapter <= 0 ? 0 : (chapter - 1) % Count;
    return MainLine[index];
}

}  // namespace frontend
