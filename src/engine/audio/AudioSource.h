#pragma once
// A sound player on an object, forwarding to AudioListener's sink (silent headless). It keeps
// its own idea of playing: a clip of known length stops by itself after that much real time
// (audio ignores the time scale), a looping or unknown-length clip plays until Stop() or the
// sink's NotifyFinished(). Disabling the source stops it.
#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"

namespace engine {

class AudioSource final : public ClonableComponent<AudioSource> {
  public:
    AudioSource() = default;
    // Settings are copied, playback is not: a copy starts silent.
    AudioSource(const AudioSource& other);

    const AudioClip& Clip() const { return _clip; }
    // Changing the clip stops the current one.
    void SetClip(AudioClip clip);
    float Volume() const { return _volume; }
    // Clamped to 0..1 (NaN gives 0).
    void SetVolume(float volume);
    bool IsMute() const { return _mute; }
    void SetMute(bool mute);
    // Read when playback starts.
    bool IsLoop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool IsPlayOnAwake() const { return _playOnAwake; }
    // Plays the clip each time the source becomes enabled.
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    // Volume as sent to the sink: 0 while muted.
    float EffectiveVolume() const { return _mute ? 0.0f : _volume; }

    // Starts the clip from the beginning (restarts it when playing). Nothing without a clip;
    // a warning and nothing while the source is disabled.
    void Play();
    void Stop();
    // Plays `clip` once over whatever plays, at the source's volume times `volumeScale`.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    bool IsPlaying() const { return _playing; }
    // Seconds into the current clip.
    float PlaybackTime() const { return _time; }
    // For the sink: the clip ended on its own.
    void NotifyFinished() { _playing = false; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    bool CanPlay(const AudioClip& clip, const char* what) const;

    AudioClip _clip;
    float _volume = 1.0f;
    bool _mute = false;
    bool _loop = false;
    bool _playOnAwake = false;
    bool _playing = false;
    bool _sentOneShot = false;  // since the last Stop
    float _time = 0.0f;
};

}  // namespace engine
