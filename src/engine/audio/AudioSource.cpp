/*
 * Keeps a playing flag and a clock beside the sink's real playback, so the game can ask about
 * sound even with no audio output. Play and PlayOneShot pass through CanPlay first, then forward
 * to the current sink; enabling and disabling the source drive Play and Stop. Update moves the
 * clock and ends or wraps a clip of known length.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/IAudioSink.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

float Volume01(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

// The playback fields are left to their defaults; a new setting has to be added to this list or
// copies lose it.
AudioSource::AudioSource(const AudioSource& other)
    : ClonableComponent(other),
      _clip(other._clip),
      _volume(other._volume),
      _mute(other._mute),
      _loop(other._loop),
      _playOnAwake(other._playOnAwake) {}

void AudioSource::SetClip(AudioClip clip) {
    if (clip == _clip) return;
    // Stops before the swap, so the sink's Stop still sees the old clip.
    if (_playing) Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    const float next = Volume01(volume);
    if (next == _volume) return;
    _volume = next;
    if (_playing) AudioListener::Sink().SetVolume(*this, EffectiveVolume());
}

void AudioSource::SetMute(bool mute) {
    if (mute == _mute) return;
    _mute = mute;
    if (_playing) AudioListener::Sink().SetVolume(*this, EffectiveVolume());
}

bool AudioSource::CanPlay(const AudioClip& clip, const char* what) const {
    if (!clip.IsValid()) return false;
    if (!IsActiveAndEnabled()) {
        Log::Warning("audio: '" + GetGameObject().GetName() + "' cannot " + what + " '" +
                     clip.name + "' while its source is disabled");
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!CanPlay(_clip, "play")) return;
    _playing = true;
    _time = 0.0f;
    AudioListener::Sink().Play(*this, EffectiveVolume());
}

void AudioSource::Stop() {
    // One-shots do not set _playing, so their own flag is what lets Stop reach the sink for them.
    if (!_playing && !_sentOneShot) return;
    _playing = false;
    _sentOneShot = false;
    _time = 0.0f;
    AudioListener::Sink().Stop(*this);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (!CanPlay(clip, "play one-shot")) return;
    const float scale = std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale);
    _sentOneShot = true;
    AudioListener::Sink().PlayOneShot(*this, clip, EffectiveVolume() * scale);
}

void AudioSource::OnEnable() {
    if (_playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Update() {
    if (!_playing || !GetScene().HasEngine()) return;
    _time += GetScene().GetEngine().GetTime().UnscaledDeltaTime();
    if (_clip.length <= 0.0f || _time < _clip.length) return;
    if (_loop) {
        // Keeps the overshoot: with a 2 s clip, 2.25 s becomes 0.25 s.
        _time = std::fmod(_time, _clip.length);
    } else {
        _playing = false;
        _time = 0.0f;
    }
}

}  // namespace engine
