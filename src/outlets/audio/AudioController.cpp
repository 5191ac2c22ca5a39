/*
 * Drives two players: one for background music, picked at random and faded between lists, and one
 * for one-shot effects. Setup wires the players and mute flags, Start reads the players' levels
 * and schedules the first track, and Update starts that track and advances a fade in fixed steps.
 * The music volume is volumeDefault times _fadeLevel / FadeSteps, so fades and the player's volume
 * setting share one formula. Muting is kept apart from volume, so neither overwrites the other.
 */
#include "outlets/audio/AudioController.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

namespace services {

void AudioController::Setup(Audio* audio, engine::AudioSource* sourceForSound,
                            engine::AudioSource* sourceForBg, bool soundEnabled,
                            bool musicEnabled) {
    _audio = audio;
    _sourceForSound = sourceForSound;
    _sourceForBg = sourceForBg;
    SetSoundEnables(soundEnabled);
    SetMusicEnabled(musicEnabled);
}

// The levels must be read before SetVolumes writes to the players, or a share would be applied to
// its own result. Shares set before Start were only stored and take effect here: a scene level of
// 0.8 with a share of 0.5 gives a volumeDefault of 0.4.
void AudioController::Start() {
    if (engine::AudioSource* bg = _sourceForBg.Get()) _musicBase = bg->Volume();
    if (engine::AudioSource* sound = _sourceForSound.Get()) _soundBase = sound->Volume();
    _levelsRead = true;
    SetVolumes(_soundShare, _musicShare);
    _random.InitState(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    _musicStartTime = GetScene().HasEngine() ? GetScene().GetEngine().GetTime().GameTime() : 0.0;
    _musicStartTime += MusicStartDelay;
}

void AudioController::Update() {
    if (!GetScene().HasEngine()) return;
    const engine::Time& time = GetScene().GetEngine().GetTime();
    const float dt = time.DeltaTime();
    if (!_musicStarted && time.GameTime() >= _musicStartTime) StartMusic();
    if (curTimeToSwitch > 0.0f) curTimeToSwitch = curTimeToSwitch > dt ? curTimeToSwitch - dt : 0;
    if (_fade == Fade::None) return;
    _fadeTimer -= dt;
    // A long frame may owe several steps.
    while (_fade != Fade::None && _fadeTimer <= 0.0f) {
        FadeStep();
        // Adding to the timer, rather than resetting it, carries the overrun forward. With 0.1 s
        // left, 0.1 s steps and a 0.25 s frame, the timer goes -0.15, -0.05, 0.05, so two steps
        // are made.
        _fadeTimer += StepInterval();
    }
}

void AudioController::StartMusic() {
    // Set before the checks, so a missing player or an empty list is not tried again each frame.
    _musicStarted = true;
    engine::AudioSource* bg = _sourceForBg.Get();
    const Audio* audio = _audio.Get();
    if (!bg || !audio || audio->Tracks.empty()) return;
    // Music that is switched off still plays, but muted, so turning it on later only has to unmute
    // the player.
    if (!_isMusicEnabled) bg->SetMute(true);
    // The pick is used directly as an index, so this relies on Range leaving out its upper bound.
    rndClip = _random.Range(0, static_cast<int>(audio->Tracks.size()));
    PlayTrack(audio->Tracks[static_cast<std::size_t>(rndClip)]);
}

void AudioController::PlayTrack(const Track& track) {
    engine::AudioSource* bg = _sourceForBg.Get();
    if (!bg) return;
    bg->SetClip(track.mp3);
    bg->Play();
    curTimeToSwitch = track.mp3.length;
}

// Only state is set here; Update makes the steps. From the full level at time scale 1, the swap
// comes at the fifth step, 0.5 s in, and the new track reaches the full level after 1 s.
void AudioController::ChangeMusicWithFading(bool boss) {
    _fadeToBoss = boss;
    _fade = Fade::Out;
    _fadeTimer = StepInterval();
}

void AudioController::FadeStep() {
    engine::AudioSource* bg = _sourceForBg.Get();
    if (!bg) {
        _fade = Fade::None;
        return;
    }
    if (_fade == Fade::Out) {
        --_fadeLevel;
        bg->SetVolume(volumeDefault * static_cast<float>(_fadeLevel) / FadeSteps);
        // From a full level of 5 the steps give 4, 3, 2, 1, 0, and the track is changed only once
        // the volume is down.
        if (_fadeLevel > 0) return;
        // The first track may not have started yet: the swap starts the music instead.
        _musicStarted = true;
        if (const Audio* audio = _audio.Get()) {
            const auto& list = _fadeToBoss ? audio->TracksBoss : audio->Tracks;
            if (!list.empty()) {
                const int pick = _random.Range(0, static_cast<int>(list.size()));
                (_fadeToBoss ? rndClipBoss : rndClip) = pick;
                PlayTrack(list[static_cast<std::size_t>(pick)]);
            }
        }
        // The fade in follows even when no track was found, so the volume comes back for whatever
        // is still playing.
        _fade = Fade::In;
        return;
    }
    ++_fadeLevel;
    bg->SetVolume(volumeDefault * static_cast<float>(_fadeLevel) / FadeSteps);
    if (_fadeLevel >= FadeSteps) _fade = Fade::None;
}

// Steps are divided by the time scale; at scale 0 game time stands still, so the plain step
// waits for the game to resume instead of dividing by zero.
float AudioController::StepInterval() const {
    const float scale = GetScene().HasEngine() ? GetScene().GetEngine().GetTime().TimeScale() : 1;
    return scale > 0.0f ? FadeStepSeconds / scale : FadeStepSeconds;
}

void AudioController::SetVolumes(float sound, float music) {
    _soundShare = std::clamp(sound, 0.0f, 1.0f);
    _musicShare = std::clamp(music, 0.0f, 1.0f);
    // Before Start the players still hold the scene's levels, which Start reads first.
    if (!_levelsRead) return;
    volumeDefault = _musicBase * _musicShare;
    // Scaled by the current fade level, so a volume change during a fade does not jump: a
    // volumeDefault of 0.4 at level 2 gives 0.16.
    if (engine::AudioSource* bg = _sourceForBg.Get())
        bg->SetVolume(volumeDefault * static_cast<float>(_fadeLevel) / FadeSteps);
    if (engine::AudioSource* source = _sourceForSound.Get())
        source->SetVolume(_soundBase * _soundShare);
}

void AudioController::SetMusicEnabled(bool state) {
    _isMusicEnabled = state;
    OnMusicStatusChanged();
}

void AudioController::SetSoundEnables(bool state) {
    _isSoundEnabled = state;
    if (engine::AudioSource* sound = _sourceForSound.Get()) sound->SetMute(!state);
}

void AudioController::OnMusicStatusChanged() {
    if (engine::AudioSource* bg = _sourceForBg.Get()) bg->SetMute(!_isMusicEnabled);
}

void AudioController::PlayExpSound() {
    if (const Audio* audio = _audio.Get()) PlayEffect(audio->ExpTaked);
}

void AudioController::PlayBombSound() {
    if (const Audio* audio = _audio.Get()) PlayEffect(audio->BombTaked);
}

// Effects go to the effects player, so the music switch and the music fade leave them alone.
void AudioController::PlayEffect(const engine::AudioClip& clip) {
    if (!_isSoundEnabled || !clip.IsValid()) return;
    if (engine::AudioSource* sound = _sourceForSound.Get()) sound->PlayOneShot(clip);
}

}  // namespace services
