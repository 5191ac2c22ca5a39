/*
 * Plays whole battles on the real content scene and watches the HUD across state changes. SetUp
 * builds the scene, starts past the tutorial and takes the HUD, its mediator and chapter 1 from
 * the container; the tests then move the state machine between battle and lobby and advance the
 * engine in frames of 1/60 second. One test looks for listeners left over from earlier battles,
 * the other follows a hero's death through payment, the result window and the return to the lobby.
 */
#include <gtest/gtest.h>

#include "battle/chapters/AllChaptersConfig.h"
#include "battle/player/PlayerController.h"
#include "container/Container.h"
#include "container/EngineObjectContainer.h"
#include "economy/bank/BankController.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "flow/CoreGameState.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"
#include "flow/MetaGameState.h"
#include "play/hud/BattleHUD.h"
#include "play/hud/BattleHudMediator.h"
#include "play/rewards/CompleteWindow.h"
#include "play/rewards/RewardController.h"
#include "states/GameStateMachine.h"
#include "support/PastTutorial.h"

namespace {

// Whole battles through the real start-up and battle states, entered and left again.
class BattleFlowHudTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto result = content::GameScene::Build(engine.GetScene(),
                                                content::GameScene::DefaultContentDirectory());
        ASSERT_NE(result.entryPoint, nullptr) << result.error;
        entry = result.entryPoint;
        support::StartPastTheTutorial(*entry);
        // The container and the state machine are read only after the entry point has had this
        // first frame.
        engine.RunFrame(Frame);
        container = entry->GetContainer();
        machine = entry->GetGameStateMachine();
        ASSERT_NE(machine, nullptr);
        container->GetEngineObjectContainer().TryGetObject(hud);
        ASSERT_NE(hud, nullptr);
        mediator = container->Resolve<battle::BattleHudMediator>();
        auto* chapters = container->Resolve<battle::AllChaptersConfig>();
        ASSERT_NE(chapters, nullptr);
        chapter = chapters->Find(1);
        ASSERT_NE(chapter, nullptr);
    }
    void TearDown() override {
        // GoogleTest calls TearDown even when an ASSERT ended SetUp early, and the container is
        // then still null.
        if (container) container->Dispose();
    }

    // Into a battle until its HUD is up.
    void EnterBattle() {
        machine->Enter<flow::CoreGameState, battle::Chapter*>(chapter);
        // The HUD need not be up as soon as the state is entered, so frames run until it is, with
        // a limit of 600 (10 seconds) so that a stuck battle fails instead of looping for ever.
        for (int frame = 0; frame < 600 && !hud->IsShown(); ++frame) engine.RunFrame(Frame);
        ASSERT_TRUE(hud->IsShown()) << "the battle never showed its HUD";
    }
    void LeaveBattle() {
        machine->Enter<flow::MetaGameState>();
        engine.RunFrame(Frame);
    }

    static constexpr float Frame = 1.0f / 60.0f;
    engine::Engine engine;
    // These pointers own nothing; the tests use them only between SetUp and the Dispose in
    // TearDown.
    flow::EntryPoint* entry = nullptr;
    olm::quillon::Container* container = nullptr;
    olm::states::GameStateMachine* machine = nullptr;
    battle::BattleHUD* hud = nullptr;
    battle::BattleHudMediator* mediator = nullptr;
    battle::Chapter* chapter = nullptr;
};

TEST_F(BattleFlowHudTest, EnteringAndLeavingBattlesManyTimesNeverMakesOnePressActTwice) {
    // Four visits come before the one that is measured. A listener that was added on entry and not
    // removed on leaving would be there five times by then, and one press would count five.
    for (int battle = 0; battle < 4; ++battle) {
        EnterBattle();
        LeaveBattle();
        EXPECT_FALSE(hud->IsShown()) << "the lobby hides the HUD";
    }
    EnterBattle();
    int pauses = 0, bombs = 0, magnets = 0;
    mediator->OnPauseClicked.AddCallback([&] { ++pauses; });
    hud->OnKillMonsters.AddCallback([&] { ++bombs; });
    hud->OnPickMagnet.AddCallback([&] { ++magnets; });
    hud->PauseButton()->Click();
    hud->KillMonstersButton()->Click();
    hud->PickMagnetButton()->Click();
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(bombs, 1);
    EXPECT_EQ(magnets, 1);
    // The listener counts also catch a doubled subscription whose second call happens to change
    // nothing that the counters above can see.
    EXPECT_EQ(hud->PauseButton()->OnClick.Count(), 1u);
    EXPECT_EQ(hud->KillMonstersButton()->OnClick.Count(), 1u);
    EXPECT_EQ(hud->PickMagnetButton()->OnClick.Count(), 1u);
    // The mediator's relay, the battle's own listener and this test's.
    EXPECT_EQ(mediator->OnPauseClicked.Count(), 2u);
    LeaveBattle();
}

TEST_F(BattleFlowHudTest, AHeroDeathPaysShowsTheResultAndOkReturnsToTheLobby) {
    battle::CompleteWindow* result = nullptr;
    ASSERT_TRUE(container->GetEngineObjectContainer().TryGetObject(result));
    auto* bank = container->Resolve<economy::BankController>();
    auto* rewards = container->Resolve<battle::RewardController>();
    // Taken before the battle, so the difference further down is exactly what the battle added to
    // the total.
    const int goldBefore = bank->GetGoldValue(economy::PlayerGoldType::Total);
    EnterBattle();
    // Two seconds of play (120 / 60) pass before the blow, and the battle is expected to have
    // earned some gold by its end.
    for (int frame = 0; frame < 120; ++frame) engine.RunFrame(Frame);
    // The damage is far beyond the hero's health. Death, payment and the result window all have to
    // happen inside this call, since no frame runs before the checks.
    container->Resolve<battle::PlayerController>()->RecieveDamage(nullptr, 1e9f);
    EXPECT_TRUE(result->IsShown());
    EXPECT_GT(rewards->BattleGoldValue(), 0.0f);
    // The reward is a float but the bank's total grows by whole gold, so the fraction is cut: a
    // reward of 12.7 would add 12.
    EXPECT_EQ(bank->GetGoldValue(economy::PlayerGoldType::Total) - goldBefore,
              static_cast<int>(rewards->BattleGoldValue()));
    // The cards are given three seconds (180 / 60) to appear before the shown ones are compared
    // with the full count.
    for (int frame = 0; frame < 180; ++frame) engine.RunFrame(Frame);
    EXPECT_EQ(static_cast<int>(result->ShownCards().size()), result->CardCount());
    // The click itself must enter the lobby, clear the cards and hide both windows; no frame runs
    // between it and the checks.
    result->OkButton()->Click();
    EXPECT_TRUE(machine->IsActiveState<flow::MetaGameState>());
    EXPECT_FALSE(result->IsShown());
    EXPECT_TRUE(result->ShownCards().empty());
    EXPECT_FALSE(hud->IsShown());
}

}  // namespace
