// A second request to stop the game while a window already holds it (the pause key again, the
// window losing focus, the pause key over the level-up cards or a chest) is ignored: the window
// that holds the game stays the only one up, and its own button still brings play back.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "battle/player/PlayerController.h"
#include "battle_states/GameFixture.h"
#include "core/GlobalTimer.h"
#include "core/UIWindow.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiScreen.h"
#include "play/chests/ChestController.h"
#include "play/chests/ChestRewardMediator.h"
#include "play/chests/IChest.h"
#include "play/pause/ButtonPauseState.h"
#include "play/pause/ChestRewardPauseState.h"
#include "play/pause/LevelUpPauseState.h"
#include "play/pause/LevelUpWindow.h"
#include "play/pause/PauseStateMachine.h"
#include "play/pause/PauseWindow.h"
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

enum class Holder { Pause, LevelUp, Chest };

struct HeldCase {
    std::string name;
    Holder holder;
    int pauseRequests;  // pause presses once the holder's window is up
};

void PrintTo(const HeldCase& c, std::ostream* out) {
    *out << c.name;
}

class HeldGame : public GameFixture, public ::testing::WithParamInterface<HeldCase> {
  protected:
    ChestStub chest;
    skills::PauseStateMachine& Pause() { return Get<skills::PauseStateMachine>(); }
    // The pause key (or a focus loss) presses the HUD's pause button wherever it is.
    void PressPause() { engine::UiScreen::PauseButton(game->GetEngine().GetScene())->Click(); }

    void Hold(Holder holder) {
        switch (holder) {
            case Holder::Pause:
                PressPause();
                break;
            case Holder::LevelUp:
                Get<PlayerController>().OnBattleLevelUp.Invoke(2);
                break;
            case Holder::Chest:
                Get<ChestController>().OnChestOpened.Invoke(chest);
                break;
        }
        PlaySeconds(0.6f);  // the window's show animation
    }

    bool HolderActive(Holder holder) {
        switch (holder) {
            case Holder::Pause:
                return Pause().IsActiveState<skills::ButtonPauseState>();
            case Holder::LevelUp:
                return Pause().IsActiveState<skills::LevelUpPauseState>();
            case Holder::Chest:
                return Pause().IsActiveState<skills::ChestRewardPauseState>();
        }
        return false;
    }

    // The holder's own way out, pressed as a player would; false when no press reaches it.
    bool Leave(Holder holder) {
        bool pressed = true;
        switch (holder) {
            case Holder::Pause:
                pressed = Press(Window<skills::PauseWindow>()->ContinueButton());
                break;
            case Holder::LevelUp: {
                auto* cards = Window<skills::LevelUpWindow>();
                pressed = false;
                for (int i = 0; i < skills::LevelUpWindow::SlotCount && !pressed; ++i)
                    if (cards->OfferedSkill(i)) pressed = Press(cards->Slot(i).SkillButton);
                break;
            }
            case Holder::Chest:
                Get<ChestRewardMediator>().OnCloseClicked.Invoke();
                break;
        }
        PlaySeconds(0.6f);  // the hide animation
        return pressed;
    }
};

TEST_P(HeldGame, ASecondStopIsIgnoredAndTheHolderStillLeads) {
    const HeldCase& c = GetParam();
    StartBattle(1);
    Play(10);
    Hold(c.holder);
    ASSERT_TRUE(HolderActive(c.holder));
    for (int i = 0; i < c.pauseRequests; ++i) {
        PressPause();
        Play(5);
    }
    PlaySeconds(0.6f);
    EXPECT_TRUE(HolderActive(c.holder)) << "the holder was replaced";
    auto* pauseWindow = Window<skills::PauseWindow>();
    auto* cards = Window<skills::LevelUpWindow>();
    EXPECT_EQ(Drawn(pauseWindow), c.holder == Holder::Pause) << "pause window on screen";
    EXPECT_EQ(Drawn(cards), c.holder == Holder::LevelUp) << "level-up cards on screen";
    EXPECT_EQ(game->GetEngine().GetTime().TimeScale(), 0.0f);

    EXPECT_TRUE(Leave(c.holder)) << "no press reaches the holder's button";
    EXPECT_TRUE(Pause().IsActiveState<skills::PlayPauseState>()) << "play did not come back";
    EXPECT_FALSE(Drawn(pauseWindow));
    EXPECT_FALSE(Drawn(cards));
    EXPECT_FALSE(Get<core::GlobalTimer>().IsPaused());
    EXPECT_EQ(game->GetEngine().GetTime().TimeScale(), 1.0f);
    const double before = game->GetEngine().GetTime().GameTime();
    Play(30);
    EXPECT_GT(game->GetEngine().GetTime().GameTime(), before);
}

INSTANTIATE_TEST_SUITE_P(Requests, HeldGame,
                         ::testing::Values(HeldCase{"PauseTwice", Holder::Pause, 1},
                                           HeldCase{"PauseThreeTimes", Holder::Pause, 2},
                                           HeldCase{"PauseOverTheLevelUpCards", Holder::LevelUp, 1},
                                           HeldCase{"PauseOverAChest", Holder::Chest, 2}),
                         [](const ::testing::TestParamInfo<HeldCase>& param) {
                             return param.param.name;
                         });

}  // namespace
}  // namespace battle::test
