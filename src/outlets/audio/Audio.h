#pragma once
// The game's music and effect clips: normal and boss tracks and the pickup sounds. Read from
// content/Audio.json; clips are names the audio sink makes the sound from.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Object.h"

namespace content {
class ConfigReader;
}

namespace services {

struct Track {
    std::string trackTitle;
    engine::AudioClip mp3;  // length in seconds, above 0: the track's switch countdown
};

class Audio : public engine::Object {
  public:
    Audio() : engine::Object("Audio") {}

    std::vector<Track> Tracks;
    std::vector<Track> TracksBoss;
    // An absent effect is an invalid clip: nothing plays for it.
    engine::AudioClip ExpTaked;
    engine::AudioClip GoldTaked;
    engine::AudioClip BombTaked;

    // Both track lists need at least one track with a title and a named clip of positive
    // length; effects are optional, but a present one needs a name. Leaves `out` untouched on
    // failure.
    static bool Load(content::ConfigReader& reader, Audio& out);
};

}  // namespace services
