// The battle's hooks into the scene's audio: a boss fight fades to boss music, its end fades
// back to the normal tracks, and a picked gem plays the pickup effect.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/bosses/BossController.h"
#include "battle/bosses/IBoss.h"
#include "battle/drops/DropController.h"
#include "battle/drops/ExpDropItem.h"
#include "battle_states/GameFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/IAudioSink.h"
#include "outlets/audio/Audio.h"
#include "outlets/audio/AudioController.h"
#include "play/devtools/DeveloperPanel.h"
#include "play/states/BattleStateMachine.h"
#include "play/states/BossBattleState.h"
#include "play/states/WaveBattleState.h"

namespace {

// Records effects only; the music is checked through the clip its source holds, so Play can stay
// empty.
class EffectCounter final : public engine::IAudioSink {
  public:
    void Play(const engine::AudioSource&, float) override {}
    void Stop(const engine::AudioSource&) override {}
    void PlayOneShot(const engine::AudioSource&, const engine::AudioClip& clip, float) override {
        oneShots.push_back(clip.name);
    }
    void SetVolume(const engine::AudioSource&, float) override {}
    void SetMasterVolume(float) override {}
    std::vector<std::string> oneShots;
};

class BossMusic : public battle::test::GameFixture {
  protected:
    void SetUp() override {
        // Installed before the base set-up and removed after the base tear-down, so a sound
        // triggered in either still finds a live sink.
        engine::AudioListener::SetSink(&sink);
        GameFixture::SetUp();
    }
    void TearDown() override {
        GameFixture::TearDown();
        engine::AudioListener::SetSink(nullptr);
    }
    services::AudioController& Audio() {
        services::AudioController* audio = Window<services::AudioController>();
        EXPECT_NE(audio, nullptr);
        return *audio;
    }
    // The clip the music player holds, as a title of `tracks`; empty when it is none of them.
    std::string Playing(const std::vector<services::Track>& tracks) {
        const engine::AudioSource* bg = nullptr;
        // The music source is found by its object's name. If that name changes in the scene,
        // Playing returns an empty string and the music checks fail.
        for (auto* child : Audio().GetTransform().Children())
            if (child->GetGameObject().GetName() == "SourceForBg")
                bg = child->GetGameObject().GetComponent<engine::AudioSource>();
        if (!bg) return {};
        auto it = std::find_if(tracks.begin(), tracks.end(),
                               [&](const services::Track& t) { return t.mp3 == bg->Clip(); });
        // An empty result means no match, so a track with an empty title could not be told apart
        // from one that is not in the list.
        return it == tracks.end() ? std::string() : it->trackTitle;
    }

    EffectCounter sink;
};

TEST_F(BossMusic, ABossFightFadesToBossMusicAndItsDeathBack) {
    const services::Audio& audio = Get<services::Audio>();
    StartBattle(1);
    EXPECT_NE(Playing(audio.Tracks), "");
    std::string error;
    ASSERT_TRUE(Get<battle::DeveloperPanel>().ChangeWave(6, error)) << error;
    auto& battles = Get<battle::BattleStateMachine>();
    // Stops on the first frame in which the boss state is active, because the fade has to be seen
    // while it is still running. The limit of 120 frames keeps a failure from hanging the test.
    for (int i = 0; i < 120 && !battles.IsActiveState<battle::BossBattleState>(); ++i) Frames(1);
    ASSERT_TRUE(battles.IsActiveState<battle::BossBattleState>());
    EXPECT_TRUE(Audio().IsFading());
    // At 60 frames per second this is 1.5 s, longer than the ten 0.1 s steps of a fade.
    Frames(90);
    EXPECT_NE(Playing(audio.TracksBoss), "");
    EXPECT_FALSE(Audio().IsFading());

    auto& bosses = Get<battle::BossController>();
    // The boss may appear some time after its state begins, so it gets up to 300 further frames.
    for (int i = 0; i < 300 && !bosses.GetBoss(); ++i) Frames(1);
    ASSERT_NE(bosses.GetBoss(), nullptr);
    // Damage far beyond what a boss should survive kills it in one hit. No frame runs before the
    // next checks, so the return to the wave state and the start of the fade back must both happen
    // inside this call.
    bosses.GetBoss()->ApplyDamage(1e9f, false);
    ASSERT_TRUE(battles.IsActiveState<battle::WaveBattleState>());
    EXPECT_TRUE(Audio().IsFading());
    Frames(90);
    EXPECT_NE(Playing(audio.Tracks), "");
}

TEST_F(BossMusic, APickedGemPlaysThePickupEffect) {
    const services::Audio& audio = Get<services::Audio>();
    StartBattle(1);
    auto& drops = Get<battle::DropController>();
    // Waits for a gem to drop in normal play, for at most 2400 frames.
    for (int i = 0; i < 60 * 40 && drops.GetDroppedExp().empty(); ++i) Frames(1);
    ASSERT_FALSE(drops.GetDroppedExp().empty()) << "no gem dropped in 40 s";
    // Drops the effects recorded during the wait, so that the exact comparison below sees the
    // pickup alone.
    sink.oneShots.clear();
    // Picked up by a direct call, with no frame before the check: the effect must be sent during
    // PickUp itself, and only once.
    drops.GetDroppedExp()[0]->PickUp();
    EXPECT_EQ(sink.oneShots, std::vector<std::string>{audio.ExpTaked.name});
}

}  // namespace
