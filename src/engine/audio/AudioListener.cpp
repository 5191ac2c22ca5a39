/*
 * Routes audio commands to one process-wide sink and sends it the effective master volume, the
 * stored level or 0 under mute, whenever the sink, level or mute changes.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/IAudioSink.h"

namespace engine {

namespace {

class SilentSink final : public IAudioSink {
  public:
    void Play(const AudioSource&, float) override {}
    void Stop(const AudioSource&) override {}
    void PlayOneShot(const AudioSource&, const AudioClip&, float) override {}
    void SetVolume(const AudioSource&, float) override {}
    void SetMasterVolume(float) override {}
};

SilentSink& Silent() {
    static SilentSink sink;
    return sink;
}

}  // namespace

AudioListener::Settings& AudioListener::State() {
    static Settings settings;
    return settings;
}

IAudioSink& AudioListener::Sink() {
    IAudioSink* sink = State().sink;
    return sink ? *sink : Silent();
}

IAudioSink* AudioListener::SetSink(IAudioSink* sink) {
    IAudioSink* previous = State().sink;
    State().sink = sink;
    // Goes through Sink() so that a null argument reaches the silent sink instead of being
    // dereferenced.
    Sink().SetMasterVolume(EffectiveVolume());
    return previous;
}

void AudioListener::SetVolume(float volume) {
    // NaN is tested first because std::clamp would return it unchanged.
    const float next = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (next == State().volume) return;
    State().volume = next;
    // Under mute this sends 0 again, and the stored level takes effect on unmute.
    Sink().SetMasterVolume(EffectiveVolume());
}

void AudioListener::SetMute(bool muted) {
    if (muted == State().muted) return;
    State().muted = muted;
    Sink().SetMasterVolume(EffectiveVolume());
}

}  // namespace engine
