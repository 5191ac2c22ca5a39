/*
 * Drives the audio controller on a real engine, with a sink that records calls instead of making
 * sound. The fixture hangs an effects source and a music source under the controller's object,
 * then advances the engine in fixed 0.02 s frames. That lets the tests check the delayed music
 * start, the track countdown, the on/off switches and the stepwise fade at known game times, and
 * stop game time to see them wait.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/IAudioSink.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "outlets/audio/Audio.h"
#include "outlets/audio/AudioController.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using services::AudioController;

// Keeps the one-shots and the plays each source received.
class RecordingSink final : public engine::IAudioSink {
  public:
    void Play(const AudioSource& s, float) override {
        plays.push_back(Name(s) + " " + s.Clip().name);
    }
    void Stop(const AudioSource&) override {}
    void PlayOneShot(const AudioSource& s, const AudioClip& clip, float volume) override {
        // The "silent" suffix makes the exact list comparisons fail for an effect that is sent at
        // zero volume.
        oneShots.push_back(Name(s) + " " + clip.name + (volume > 0 ? "" : " silent"));
    }
    void SetVolume(const AudioSource&, float) override {}
    void SetMasterVolume(float) override {}

    std::vector<std::string> plays;
    std::vector<std::string> oneShots;

  private:
    static std::string Name(const AudioSource& s) { return s.GetGameObject().GetName(); }
};

class AudioControllerTest : public ::testing::Test {
  protected:
    static constexpr float Frame = 0.02f;

    void SetUp() override {
        engine::AudioListener::SetSink(&sink);
        audio.Tracks = {{"A", {"MusicA", 8}}, {"B", {"MusicB", 8}}};
        audio.TracksBoss = {{"Boss", {"MusicBoss", 6}}};
        audio.ExpTaked = {"ExpPick", 0};
        audio.BombTaked = {"BombHit", 0};
    }
    // The listener holds the sink through a static setter, so it is detached here, before the
    // fixture and its sink member are destroyed.
    void TearDown() override { engine::AudioListener::SetSink(nullptr); }

    AudioController& Make(bool sound, bool music, float bgVolume = 0.5f) {
        engine::Scene& scene = engine.GetScene();
        engine::GameObject& go = scene.CreateGameObject("AudioController");
        soundSource =
            &scene.CreateGameObject("Sound", &go.GetTransform()).AddComponent<AudioSource>();
        bg = &scene.CreateGameObject("Bg", &go.GetTransform()).AddComponent<AudioSource>();
        // Set before Setup, because the tests expect this value as VolumeDefault and as the level
        // a fade returns to.
        bg->SetVolume(bgVolume);
        auto& controller = go.AddComponent<AudioController>();
        controller.Setup(&audio, soundSource, bg, sound, music);
        return controller;
    }
    void Run(float seconds) {
        // The small margin keeps float error from adding a frame. Times that are not a multiple of
        // 0.02 round up: 0.1 runs 5 frames, while 0.25 runs 13, which is 0.26 s.
        for (float t = 0; t < seconds - 1e-4f; t += Frame) engine.RunFrame(Frame);
    }
    bool IsTrackOf(const std::vector<services::Track>& list) const {
        return std::any_of(list.begin(), list.end(),
                           [&](const services::Track& t) { return t.mp3 == bg->Clip(); });
    }

    RecordingSink sink;
    services::Audio audio;
    // Declared after sink and audio so that it is destroyed before them; the controller in its
    // scene was given a pointer to audio.
    engine::Engine engine;
    AudioSource* soundSource = nullptr;
    AudioSource* bg = nullptr;
};

TEST_F(AudioControllerTest, MusicStartsAfterThreeTenthsOfGameTimeWithATrackOfTheList) {
    AudioController& controller = Make(true, true);
    // This stops at 0.26 s, short of the 0.3 s delay; the next Run adds five frames and reaches
    // 0.36 s.
    Run(0.25f);
    EXPECT_TRUE(sink.plays.empty());
    EXPECT_FALSE(bg->IsPlaying());
    Run(0.1f);
    ASSERT_EQ(sink.plays.size(), 1u);
    EXPECT_TRUE(bg->IsPlaying());
    EXPECT_TRUE(IsTrackOf(audio.Tracks)) << bg->Clip().name;
    EXPECT_EQ(bg->Clip(), audio.Tracks[static_cast<std::size_t>(controller.RndClip())].mp3);
    EXPECT_FALSE(bg->IsMute());
    EXPECT_FLOAT_EQ(controller.VolumeDefault(), 0.5f);
    // The countdown runs from the track's length on game time and stops at 0.
    const float left = controller.CurTimeToSwitch();
    // The 8 s track has been running for about 0.06 s here, which leaves roughly 7.94 s.
    EXPECT_GT(left, 7.9f);
    Run(1.0f);
    EXPECT_NEAR(controller.CurTimeToSwitch(), left - 1.0f, 0.03f);
    Run(8.0f);
    EXPECT_EQ(controller.CurTimeToSwitch(), 0.0f);
    EXPECT_EQ(sink.plays.size(), 1u) << "nothing else happens at 0";
}

TEST_F(AudioControllerTest, MusicWaitsWhileTheGameIsPausedAndStartsMutedWhenOff) {
    AudioController& controller = Make(true, false);
    // Frames keep running at scale 0 but game time stands still, so the paused second uses up none
    // of the start delay.
    engine.GetTime().SetTimeScale(0);
    Run(1.0f);
    EXPECT_TRUE(sink.plays.empty());
    engine.GetTime().SetTimeScale(1);
    Run(0.4f);
    // Music that is off still starts on schedule, only muted, so switching it on later just lifts
    // the mute.
    EXPECT_TRUE(bg->IsPlaying());
    EXPECT_TRUE(bg->IsMute());
    EXPECT_FALSE(controller.IsMusicEnabled());
    controller.SetMusicEnabled(true);
    EXPECT_FALSE(bg->IsMute());
    controller.SetMusicEnabled(false);
    EXPECT_TRUE(bg->IsMute());
}

TEST_F(AudioControllerTest, EffectsPlayOnlyWhenSoundIsOnAndTheClipExists) {
    AudioController& controller = Make(true, false);
    controller.PlayExpSound();
    controller.PlayBombSound();
    // Muted music leaves the effects alone.
    EXPECT_EQ(sink.oneShots, (std::vector<std::string>{"Sound ExpPick", "Sound BombHit"}));
    sink.oneShots.clear();
    controller.SetSoundEnables(false);
    EXPECT_FALSE(controller.IsSoundEnabled());
    controller.PlayExpSound();
    controller.PlayBombSound();
    EXPECT_TRUE(sink.oneShots.empty());
    controller.SetSoundEnables(true);
    // Sound is back on by now, so the empty clip is the only reason left for silence. The
    // controller sees the change without a new Setup because it was given a pointer to this
    // object.
    audio.BombTaked = {};
    controller.PlayBombSound();
    EXPECT_TRUE(sink.oneShots.empty());
}

TEST_F(AudioControllerTest, BossFadeStepsDownSwapsAtZeroAndComesBack) {
    AudioController& controller = Make(true, true, 0.5f);
    Run(0.4f);
    ASSERT_TRUE(bg->IsPlaying());
    controller.ChangeMusicWithFading(true);
    // Step k lands at k x 0.1 s; sample halfway between steps.
    Run(0.05f);
    EXPECT_FLOAT_EQ(bg->Volume(), 0.5f);
    // A step is a fifth of the starting volume, here 0.5 / 5 = 0.1: five steps down to 0, then
    // five back up, 1 s in all.
    const float expected[] = {0.4f, 0.3f, 0.2f, 0.1f, 0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
    for (int step = 0; step < 10; ++step) {
        // Checked before the run that takes the volume from 0.1 to 0, the last moment at which the
        // normal track must still be in place.
        if (step == 4) {
            EXPECT_TRUE(IsTrackOf(audio.Tracks)) << "no swap before 0";
        }
        Run(0.1f);
        EXPECT_NEAR(bg->Volume(), expected[step], 1e-5f) << "after step " << step + 1;
    }
    EXPECT_EQ(bg->Clip(), audio.TracksBoss[0].mp3);
    EXPECT_EQ(controller.RndClipBoss(), 0);
    // About 1.05 s have passed since the fade began and the swap came at 0.5 s, so 0.55 s of the 6
    // s boss track are gone. The tolerance covers rounding to whole frames.
    EXPECT_NEAR(controller.CurTimeToSwitch(), 6.0f - 0.55f, 0.03f) << "swapped at 0.5 s";
    EXPECT_FALSE(controller.IsFading());
    Run(1.0f);
    EXPECT_FLOAT_EQ(bg->Volume(), 0.5f);

    controller.ChangeMusicWithFading(false);
    Run(1.1f);
    EXPECT_TRUE(IsTrackOf(audio.Tracks));
    EXPECT_FLOAT_EQ(bg->Volume(), 0.5f);
}

TEST_F(AudioControllerTest, FadeHoldsWhileThePauseStopsTime) {
    AudioController& controller = Make(true, true, 1.0f);
    Run(0.4f);
    controller.ChangeMusicWithFading(true);
    Run(0.15f);
    // Run(0.15f) ends at 0.16 s, after one step; from a volume of 1.0 that step is 0.2.
    EXPECT_NEAR(bg->Volume(), 0.8f, 1e-5f);
    engine.GetTime().SetTimeScale(0);
    // Twice the length of a whole fade, so a fade that ignored the time scale would be over by the
    // check.
    Run(2.0f);
    EXPECT_NEAR(bg->Volume(), 0.8f, 1e-5f);
    EXPECT_TRUE(controller.IsFading());
    engine.GetTime().SetTimeScale(1);
    Run(1.0f);
    EXPECT_FALSE(controller.IsFading());
    EXPECT_FLOAT_EQ(bg->Volume(), 1.0f);
}

}  // namespace
