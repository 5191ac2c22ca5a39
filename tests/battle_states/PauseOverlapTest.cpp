#include <gtest/gtest.h>

#include "battle/player/PlayerController.h"
#include "battle_states/GameFixture.h"
#include "play/chests/ChestController.h"
#include "play/chests/IChest.h"
#include "play/pause/ChestRewardPauseState.h"
#include "play/pause/LevelUpPauseState.h"
#include "play/pause/LevelUpWindow.h"
#include "play/pause/PauseStateMachine.h"
#include "play/pause/PlayPauseState.h"

namespace battle::test {
namespace {

class ChestStub final : public IChest {
  public:
    ChestType GetChestType() const override { return ChestType::MiniBossChest; }
    void Initialize(engine::Transform&, engine::Vector3) override {}
    void ApplyChest(int) override {}
    void DestroyChest() override {}
    engine::Vector3 GetPosition() const override { return {}; }
};

using PauseOverlap = GameFixture;

// A chest opened while the level-up offer is up used to replace the offer's state and leave
// its window on screen with nothing behind it, holding the game for good. It now waits for
// the choice, and the chest's reward follows.
TEST_F(PauseOverlap, AChestOpenedDuringALevelUpWaitsForTheChoice) {
    StartBattle(1);
    Frames(10);
    auto& pause = Get<skills::PauseStateMachine>();
    Get<PlayerController>().OnBattleLevelUp.Invoke(2);
    ASSERT_TRUE(pause.IsActiveState<skills::LevelUpPauseState>());
    ChestStub chest;
    Get<ChestController>().OnChestOpened.Invoke(chest);
    Frames(3);
    EXPECT_TRUE(pause.IsActiveState<skills::LevelUpPauseState>()) << "the offer was replaced";

    RealSeconds(0.6f);  // the window's show animation
    auto* window = Window<skills::LevelUpWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->OfferedSkill(0), nullptr);
    window->Slot(0).SkillButton->Click();
    RealSeconds(0.6f);  // the hide animation, then play, then the waiting chest
    EXPECT_TRUE(pause.IsActiveState<skills::ChestRewardPauseState>());
}

// The other way round: a level-up during a chest's reward waits until play comes back.
TEST_F(PauseOverlap, ALevelUpDuringAChestRewardWaitsForPlay) {
    StartBattle(1);
    Frames(10);
    auto& pause = Get<skills::PauseStateMachine>();
    ChestStub chest;
    Get<ChestController>().OnChestOpened.Invoke(chest);
    ASSERT_TRUE(pause.IsActiveState<skills::ChestRewardPauseState>());
    Get<PlayerController>().OnBattleLevelUp.Invoke(2);
    EXPECT_TRUE(pause.IsActiveState<skills::ChestRewardPauseState>());
    pause.Enter<skills::PlayPauseState>();  // the reward's close button returns to play
    Frames(2);
    EXPECT_TRUE(pause.IsActiveState<skills::LevelUpPauseState>());
}

}  // namespace
}  // namespace battle::test
