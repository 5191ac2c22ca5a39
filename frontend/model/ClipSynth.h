#pragma once
// Makes the game's sound clips by code, from the clip's name: a looping tune for music clips
// ("Music..."), and short effects picked by words in the name (hit, shot, pick, level, click,
// boss, death); any other name gets a blip whose pitch follows the name. Deterministic.
#include <cstdint>
#include <string_view>
#include <vector>

namespace frontend {

class ClipSynth {
  public:
    static constexpr int SampleRate = 44100;

    enum class Recipe { Music, Hit, Shot, Pickup, LevelUp, Click, Boss, Death, Blip };

    static Recipe RecipeFor(std::string_view clipName);
    static bool IsMusic(std::string_view clipName) { return RecipeFor(clipName) == Recipe::Music; }
    // Interleaved 16-bit stereo at SampleRate; never empty, peaks stay below full scale.
    static std::vector<std::int16_t> Generate(std::string_view clipName);
};

}  // namespace frontend
