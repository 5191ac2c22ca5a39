#pragma once
// One battle as its starting state and the inputs the game logic consumed, frame by frame:
// enough to play it again bit for bit. ReplayCodec gives its compact, versioned file form.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/random/RandomSource.h"

namespace battle {

struct ReplayFrame {
    float deltaSeconds = 0.0f;  // what the engine's frame was given
    engine::Vector2 stick;      // the stick's reading during the frame
    bool operator==(const ReplayFrame&) const = default;
};

// What happened between two frames, before the frame it belongs to.
struct ReplayEvent {
    enum class Kind : std::uint8_t {
        Click = 1,       // value: index into Replay::buttonPaths
        GrantSkill = 2,  // value: a skills::PlayerSkillKey
        ChangeWave = 3,  // value: the 1-based wave jumped to
    };
    int frame = 0;  // played before this frame (0-based)
    Kind kind = Kind::Click;
    std::uint32_t value = 0;
    bool operator==(const ReplayEvent&) const = default;
};

struct Replay {
    static constexpr std::uint16_t FormatVersion = 1;

    std::uint64_t contentVersion = 0;  // ContentVersion of the content it was played with
    std::uint64_t seed = 0;            // the run's seed, for the record
    int chapter = 0;
    bool monstersEnabled = true;
    bool bossAtStart = false;
    // The profile's save fields that a battle reads (equipment, talents, skills owned, ...).
    std::map<std::string, std::string> profile;

    // Carried from before the battle; restored before it starts.
    engine::RandomState random;
    double fixedAccumulator = 0.0;
    float timerSecond = 0.0f;
    float timerSecondsInMinute = 0.0f;

    std::vector<ReplayFrame> frames;
    std::vector<ReplayEvent> events;  // in frame order
    std::vector<std::string> buttonPaths;
    // One byte of the world's hash after each frame, to find the frame where two runs part.
    std::vector<std::uint8_t> frameHashes;
    std::uint64_t finalHash = 0;  // the world's whole hash after the last frame
    std::string summary;          // the recorded run's reproducible summary, as JSON text

    bool operator==(const Replay&) const = default;
};

}  // namespace battle
