#pragma once
// The scene's sound: background music (a random track 0.3 s of game time after start, swapped
// to boss music and back with a fade), the pickup effects, and the sound and music mute flags.
#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/random/RandomSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "outlets/audio/Audio.h"

namespace services {

class AudioController final : public engine::Component {
  public:
    static constexpr float MusicStartDelay = 0.3f;  // game seconds after Start
    static constexpr float FadeStepSeconds = 0.1f;  // game seconds per fade step
    static constexpr int FadeSteps = 5;             // volumeDefault / 5 per step

    // Scene wiring, before Start: the clips, the two players and the initial mute flags.
    void Setup(Audio* audio, engine::AudioSource* sourceForSound, engine::AudioSource* sourceForBg,
               bool soundEnabled, bool musicEnabled);

    // The player's volumes as shares (0..1) of the scene's own levels; the mute flags stay.
    void SetVolumes(float sound, float music);
    float SoundVolume() const { return _soundShare; }
    float MusicVolume() const { return _musicShare; }

    void SetMusicEnabled(bool state);
    void SetSoundEnables(bool state);
    // Mutes the music player according to the music flag.
    void OnMusicStatusChanged();
    void PlayExpSound();
    void PlayBombSound();
    // Fades the music out, plays a random boss (or normal) track and fades it back in to
    // volumeDefault, all on game time. A second call restarts the fade from the current level.
    void ChangeMusicWithFading(bool boss);

    bool IsSoundEnabled() const { return _isSoundEnabled; }
    bool IsMusicEnabled() const { return _isMusicEnabled; }
    // -1 until a track of that list was chosen.
    int RndClip() const { return rndClip; }
    int RndClipBoss() const { return rndClipBoss; }
    float CurTimeToSwitch() const { return curTimeToSwitch; }
    float VolumeDefault() const { return volumeDefault; }
    bool IsFading() const { return _fade != Fade::None; }

  protected:
    void Start() override;
    void Update() override;

  private:
    enum class Fade : std::uint8_t { None, Out, In };

    void StartMusic();
    void PlayTrack(const Track& track);
    void FadeStep();
    float StepInterval() const;
    void PlayEffect(const engine::AudioClip& clip);

    // Its own draws: the music choice leaves the seeded game stream, and so every battle's
    // spawns and drops, as they were.
    engine::RandomSource _random;
    engine::Handle<Audio> _audio;
    engine::Handle<engine::AudioSource> _sourceForSound;
    engine::Handle<engine::AudioSource> _sourceForBg;
    int rndClip = -1;
    int rndClipBoss = -1;
    float curTimeToSwitch = 0.0f;
    float volumeDefault = 1.0f;  // the music's full level: the scene's times the player's share
    float _musicBase = 1.0f;     // the scene's levels, read at Start
    float _soundBase = 1.0f;
    bool _levelsRead = false;
    float _soundShare = 1.0f;
    float _musicShare = 1.0f;
    bool _isSoundEnabled = true;
    bool _isMusicEnabled = true;

    double _musicStartTime = 0.0;  // game time the first track is due at
    bool _musicStarted = false;
    Fade _fade = Fade::None;
    bool _fadeToBoss = false;
    int _fadeLevel = FadeSteps;  // volume in fifths of volumeDefault
    float _fadeTimer = 0.0f;     // game seconds to the next step
};

}  // namespace services
