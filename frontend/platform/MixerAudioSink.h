#pragma once
// The engine's audio sink on SDL2_mixer: every AudioSource plays on mixer channels of its
// own, clips are synthesised from their names on first use (ClipSynth) and kept. Volumes
// arrive with the source's mute and the sound / music switches already applied.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/IAudioSink.h"
#include "engine/scene/Object.h"

struct Mix_Chunk;

namespace frontend {

class MixerAudioSink final : public engine::IAudioSink {
  public:
    MixerAudioSink() = default;
    ~MixerAudioSink() override;
    MixerAudioSink(const MixerAudioSink&) = delete;
    MixerAudioSink& operator=(const MixerAudioSink&) = delete;

    // False (with the reason) when no audio device opens; the game then stays silent.
    bool Open(std::string& error);
    bool IsOpen() const { return _open; }

    void Play(const engine::AudioSource& source, float volume) override;
    void Stop(const engine::AudioSource& source) override;
    void PlayOneShot(const engine::AudioSource& source, const engine::AudioClip& clip,
                     float volume) override;
    void SetVolume(const engine::AudioSource& source, float volume) override;
    void SetMasterVolume(float volume) override;

  private:
    struct Clip {
        Mix_Chunk* chunk = nullptr;
        std::vector<std::int16_t> samples;  // the chunk points into these
    };
    Mix_Chunk* ChunkFor(const std::string& name);
    int Start(engine::InstanceId source, Mix_Chunk* chunk, bool loop, float volume);
    void ApplyVolume(int channel, float volume) const;

    bool _open = false;
    float _master = 1.0f;
    std::map<std::string, Clip> _clips;
    // Channels each source plays on (its own clip first), and the volume each was started at.
    std::map<engine::InstanceId, std::vector<int>> _channels;
    std::map<int, float> _channelVolume;
};

}  // namespace frontend
