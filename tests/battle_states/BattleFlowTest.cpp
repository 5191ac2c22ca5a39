// The battle flow through the real start-up: entering, leaving from the pause menu, the end of
// a battle by death or by the last boss, and the waves resuming after a boss.
#include <gtest/gtest.h>

#include <string>

#include "battle/bosses/BossController.h"
#include "battle/bosses/IBoss.h"
#include "battle/chapters/AllChaptersConfig.h"
#include "battle/monsters/MonstersController.h"
#include "battle/player/PlayerController.h"
#include "battle/progress/ChapterProgressController.h"
#include "battle/spawning/WaveSpawnController.h"
#include "battle_states/GameFixture.h"
#include "economy/bank/BankController.h"
#include "economy/bank/CurrencyType.h"
#include "flow/CoreGameState.h"
#include "flow/MetaGameState.h"
#include "play/devtools/DeveloperPanel.h"
#include "play/hud/BattleHUD.h"
#include "play/hud/BattleHudMediator.h"
#include "play/pause/LevelUpWindow.h"
#include "play/pause/PauseStateMachine.h"
#include "play/pause/PauseWindow.h"
#include "play/pause/PlayPauseState.h"
#include "play/states/BattleState.h"
#include "play/states/BattleStateMachine.h"
#include "play/states/BossBattleState.h"
#include "play/states/RewardCoreState.h"
#include "play/states/WaveBattleState.h"
#include "states/CoreStateMachine.h"
#include "states/GameStateMachine.h"

namespace battle::test {
namespace {

using olm::quillon::Type;

// Each test gets its own instance, so the counter and token below start at 0 and the game is
// freshly booted. The helpers that wait do so by running frames, up to a fixed limit, and fail the
// test when the state they wait for has not come by then.
class BattleFlow : public GameFixture {
  protected:
    // Counts the core machine's entries of the reward state.
    int rewardEntries = 0;
    // Stays 0 in tests that never call WatchRewards; TearDown passes it to RemoveCallback either
    // way.
    engine::Event<Type, Type>::Token watch = 0;

    // The callback adds the result of a comparison, so a change into the reward state counts 1 and
    // a change into another state counts 0. It captures this fixture, so it must not outlive it;
    // TearDown takes it off. Call it before the battle starts so that no entry is missed.
    void WatchRewards() {
        watch = Get<olm::states::CoreStateMachine>().OnStateChanged.AddCallback(
            [this](Type, Type to) { rewardEntries += to == Type::Of<RewardCoreState>(); });
    }
    void TearDown() override {
        // Must come before the base TearDown, which destroys the game: Get resolves through the
        // game's container and could not reach the state machine afterwards.
        Get<olm::states::CoreStateMachine>().OnStateChanged.RemoveCallback(watch);
        GameFixture::TearDown();
    }

    // The next counted second enters the boss wave `wave` (the schedule's numbering).
    void GoToBossWave(int wave) {
        std::string error;
        // ChangeWave takes a number one higher than the schedule's: GoToBossWave(5) asks for wave
        // 6, the same 6 the defeat test later reads as its record.
        ASSERT_TRUE(Get<DeveloperPanel>().ChangeWave(wave + 1, error)) << error;
        auto& battles = Get<BattleStateMachine>();
        // Stops at the first frame that finds the boss state active, so the caller starts close to
        // the arena's opening and not after a fixed 120 frames.
        for (int i = 0; i < 120 && !battles.IsActiveState<BossBattleState>(); ++i) Frames(1);
        ASSERT_TRUE(battles.IsActiveState<BossBattleState>());
    }
    // Expects the boss state to be active already, so call GoToBossWave first. The check is an
    // EXPECT because ASSERT returns without a value and does not compile in a function that
    // returns a reference.
    IBoss& WaitForBoss() {
        auto& bosses = Get<BossController>();
        for (int i = 0; i < 300 && !bosses.GetBoss(); ++i) Frames(1);
        EXPECT_NE(bosses.GetBoss(), nullptr) << "the boss appears 2 s after the arena";
        return *bosses.GetBoss();
    }
    bool InReward() {
        return Get<olm::states::CoreStateMachine>().IsActiveState<RewardCoreState>();
    }
};

TEST_F(BattleFlow, TheLobbysChapterStartsItsBattleAndPlayBeginsInTheWaves) {
    StartBattle(1);
    ASSERT_TRUE(Machine().IsActiveState<flow::CoreGameState>());
    Chapter* chapter = Get<AllChaptersConfig>().Find(1);
    // Both states are compared with the config's entry by address: they must hold that very
    // Chapter object, not an equal one.
    EXPECT_EQ(Get<flow::CoreGameState>().CurrentChapter(), chapter);
    EXPECT_EQ(Get<BattleState>().CurrentChapter(), chapter);
    EXPECT_TRUE(Get<skills::PauseStateMachine>().IsActiveState<skills::PlayPauseState>());
    EXPECT_TRUE(Get<BattleStateMachine>().IsActiveState<WaveBattleState>());
    Frames(60 * 5);
    EXPECT_GT(Get<MonstersController>().GetSpawnedMonstersBase().Count(), 0);
}

TEST_F(BattleFlow, LeavingFromThePauseMenuPaysNothingAndRecordsNothing) {
    WatchRewards();
    StartBattle(1);
    Frames(60 * 20);
    auto& bank = Get<economy::BankController>();
    auto& progress = Get<ChapterProgressController>();
    // The values are taken after the 1200 frames of play and just before leaving, so whatever the
    // battle itself changed is already in them and a difference below can only come from the way
    // out.
    const int gold = bank.GetGoldValue(economy::PlayerGoldType::Total);
    const int record = progress.CurrentChapterWaveRecord();
    const int unlocked = progress.MaxChapterNumber();
    const auto meta = Get<PlayerController>().GetMetaInformation();

    Window<BattleHUD>()->PauseButton()->Click();
    // The pause window needs its show animation before IsShown is tested. RealSeconds turns the
    // time into frames, and those advance even while the pause holds game time.
    RealSeconds(0.6f);
    auto* pause = Window<skills::PauseWindow>();
    ASSERT_TRUE(pause->IsShown());
    pause->HomeButton()->Click();

    // No frame runs between the click and these checks, so the return to the lobby has to be
    // complete when Click returns.
    EXPECT_TRUE(Machine().IsActiveState<flow::MetaGameState>());
    EXPECT_EQ(rewardEntries, 0);
    EXPECT_EQ(bank.GetGoldValue(economy::PlayerGoldType::Total), gold);
    EXPECT_EQ(progress.CurrentChapterWaveRecord(), record);
    EXPECT_EQ(progress.MaxChapterNumber(), unlocked);
    EXPECT_EQ(Get<PlayerController>().GetMetaInformation(), meta);
    // The pause must not leak into the lobby: time has to run at normal speed again, although play
    // was never resumed from the menu.
    EXPECT_EQ(game->GetEngine().GetTime().TimeScale(), 1.0f);
    EXPECT_EQ(Get<MonstersController>().GetSpawnedMonstersBase().Count(), 0);
}

TEST_F(BattleFlow, DyingInABossFightEndsInDefeatAndRecordsTheCurrentWave) {
    WatchRewards();
    StartBattle(1);
    GoToBossWave(5);
    WaitForBoss();
    Get<PlayerController>().RecieveDamage(nullptr, 1e9f);
    // Checked without running a frame: the blow has to carry the flow into the reward state before
    // RecieveDamage returns.
    ASSERT_TRUE(InReward());
    EXPECT_FALSE(Get<RewardCoreState>().IsWin());
    EXPECT_EQ(Get<ChapterProgressController>().CurrentChapterWaveRecord(), 6)
        << "the 1-based wave of the fight";
    EXPECT_FALSE(Get<BattleStateMachine>().IsActive()) << "the boss fight was torn down";
    EXPECT_EQ(Get<BossController>().GetBoss(), nullptr);
    // Gives a second handling of the same death 300 frames to show up; it would raise
    // rewardEntries to 2.
    Frames(60 * 5);
    EXPECT_EQ(rewardEntries, 1) << "the death is handled once";
}

TEST_F(BattleFlow, AfterABossThatIsNotTheLastTheWavesResumeTwoSecondsLater) {
    StartBattle(1);
    GoToBossWave(5);
    WaitForBoss().ApplyDamage(1e9f, false);
    auto& battles = Get<BattleStateMachine>();
    ASSERT_TRUE(battles.IsActiveState<WaveBattleState>());
    EXPECT_FALSE(InReward());
    auto& waves = Get<WaveBattleState>();
    auto& monsters = Get<MonstersController>();
    auto& hud = Get<BattleHudMediator>();
    // Read before any frame runs after the boss's fall, so it is the value the timer has to keep
    // through the wait.
    const int playTime = hud.PlayTime();
    EXPECT_TRUE(waves.IsResumePending());
    // Stops 0.1 s short of the two-second delay, so the checks after it still fall inside the
    // wait.
    RealSeconds(1.9f);
    EXPECT_EQ(monsters.GetSpawnedMonstersBase().Count(), 0) << "nothing spawns meanwhile";
    EXPECT_EQ(hud.PlayTime(), playTime) << "the wave timer stands meanwhile";
    // Brings the total to 3.4 s, which leaves about 1.4 s after the delay for a spawn and for the
    // play time to move on.
    RealSeconds(1.5f);
    EXPECT_FALSE(waves.IsResumePending());
    EXPECT_GT(monsters.GetSpawnedMonstersBase().Count(), 0);
    EXPECT_GT(hud.PlayTime(), playTime);
}

TEST_F(BattleFlow, TheLastBossEndsTheBattleInVictoryAndUnlocksTheNextChapter) {
    WatchRewards();
    StartBattle(1);
    GoToBossWave(15);
    WaitForBoss().ApplyDamage(1e9f, false);
    ASSERT_TRUE(InReward());
    EXPECT_TRUE(Get<RewardCoreState>().IsWin());
    // The save is fresh for each test, so winning chapter 1 is what raises the highest chapter to
    // 2.
    EXPECT_EQ(Get<ChapterProgressController>().MaxChapterNumber(), 2);
    EXPECT_FALSE(Get<BattleStateMachine>().IsActive()) << "no wave resumes";
    Frames(60 * 5);
    EXPECT_EQ(Get<MonstersController>().GetSpawnedMonstersBase().Count(), 0);
    EXPECT_EQ(rewardEntries, 1);
}

TEST_F(BattleFlow, TheResultsOkReturnsToTheLobbyAndANewBattleStartsClean) {
    StartBattle(1);
    // Here the hero dies in the waves, with no boss fight to tear down, so the result window is
    // reached by the other route.
    Get<PlayerController>().RecieveDamage(nullptr, 1e9f);
    ASSERT_TRUE(InReward());
    auto& machine = Machine();
    game->Bot().SetAcceptResults(true);
    // The bot acts before each frame, so its press is processed by the frame that follows. The
    // limit of 1200 frames turns a stuck result window into a failure instead of an endless loop.
    for (int i = 0; i < 60 * 20 && !machine.IsActiveState<flow::MetaGameState>(); ++i) {
        game->Bot().Frame();
        Frames(1);
    }
    ASSERT_TRUE(machine.IsActiveState<flow::MetaGameState>());
    // StartBattle presses a button of the lobby, which is why the return to it is asserted first.
    StartBattle(1);
    EXPECT_TRUE(Get<BattleStateMachine>().IsActiveState<WaveBattleState>());
    EXPECT_EQ(Get<MonstersController>().GetFrags(), 0);
}

// A level-up offer up when the battle ends (the last boss's magnet pays the experience as it
// falls) used to stay on screen over the result window, and the bot, answering the offer
// first, never pressed the result's OK: careers stopped with the lobby not showing.
TEST_F(BattleFlow, AnOfferUpWhenTheBattleEndsLeavesWithItAndTheResultReturnsToTheLobby) {
    struct Case {
        const char* ending;
        bool bossFight;
    };
    const Case cases[] = {{"the hero dies", false}, {"the last boss falls", true}};
    // Both cases run in one game, so the second battle also starts from the lobby that the first
    // one returned to.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        StartBattle(1);
        if (c.bossFight) GoToBossWave(15);
        // The boss is awaited before the offer is raised, while play still runs, because the offer
        // holds the game.
        IBoss* boss = c.bossFight ? &WaitForBoss() : nullptr;
        Get<PlayerController>().OnBattleLevelUp.Invoke(2);
        RealSeconds(0.6f);  // the offer's show animation
        auto* offer = Window<skills::LevelUpWindow>();
        ASSERT_TRUE(offer && offer->IsShown());
        if (boss) {
            boss->ApplyDamage(1e9f, false);
        } else {
            Get<PlayerController>().RecieveDamage(nullptr, 1e9f);
        }
        ASSERT_TRUE(InReward());
        RealSeconds(0.6f);  // the offer's hide animation
        EXPECT_FALSE(offer->IsShown()) << "the offer outlived its battle";
        auto& machine = Machine();
        game->Bot().SetAcceptResults(true);
        for (int i = 0; i < 60 * 20 && !machine.IsActiveState<flow::MetaGameState>(); ++i) {
            game->Bot().Frame();
            Frames(1);
        }
        // Switched off again so that the second case begins with the bot in the same setting as
        // the first.
        game->Bot().SetAcceptResults(false);
        ASSERT_TRUE(machine.IsActiveState<flow::MetaGameState>()) << "the result was not taken";
        EXPECT_FALSE(offer->IsShown());
    }
}

}  // namespace
}  // namespace battle::test
