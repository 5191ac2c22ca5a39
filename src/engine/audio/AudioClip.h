#pragma once
// A sound asset as the game sees it: its name (the frontend loads the file by it) and its
// length in seconds (0 when unknown; such a clip plays until stopped or reported finished).
#include <string>

namespace engine {

struct AudioClip {
    std::string name;
    float length = 0.0f;

    bool IsValid() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;
};

}  // namespace engine
