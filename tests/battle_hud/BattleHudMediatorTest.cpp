/*
 * Drives BattleHudMediator on the fixture's battle field and reads the outcome back from the
 * widgets. Input comes as direct calls, as events raised on the monster, player and bank side, and
 * as button clicks. Show clears the HUD and starts listening, Hide stops it, and many of the tests
 * check what holds between or after those two. Seconds only sends ticks of the game clock, while
 * RealSeconds runs frames, which the sliding experience bar and the flying gems need.
 */
#include <gtest/gtest.h>

#include <string>

#include "HudFixture.h"
#include "core/FormatNumsHelper.h"
#include "engine/scene/GameObject.h"

namespace battle::testing {
namespace {

class BattleHudMediatorTest : public HudFixture {};

TEST_F(BattleHudMediatorTest, ShowStartsEveryBattleFromAClearHud) {
    _mediator.Show();
    // From here to Hide the time, level, kills, gold and experience bar are all moved off their
    // starting values, so the second Show has something to clear.
    Seconds(30);
    _mediator.SetBattleLevelText(6);
    _monsters->OnFragsChanged.Invoke(40);
    _bank.RecieveGold(250.0, true);
    _mediator.SetExpSlider(0.0f, 10.0f, 10.0f);
    // Longer than the one-second slide, so the bar has really reached 10 before the HUD is hidden.
    RealSeconds(1.5f);
    _mediator.Hide();

    _mediator.Show();
    EXPECT_EQ(_mediator.PlayTime(), 0);
    EXPECT_EQ(Text(Hud().TimeText()), "00:00");
    EXPECT_EQ(Text(Hud().GoldText()), core::FormatNumsHelper::FormatNums(0));
    EXPECT_EQ(Text(Hud().KillsText()), "0");
    // The text is the battle level plus one, so a fresh battle at level 0 reads "1"; the 6 set
    // above stood for "7".
    EXPECT_EQ(Text(Hud().LevelText()), "1");
    EXPECT_EQ(Hud().LevelSlider()->Value(), 0.0f);
    EXPECT_EQ(Alpha(Hud()), 1.0f);
}

TEST_F(BattleHudMediatorTest, TheTimerCountsOnlyWhileStarted) {
    _mediator.Show();
    Seconds(75);
    EXPECT_EQ(Text(Hud().TimeText()), "01:15");
    _mediator.StopTimer();  // a boss fight
    // These 20 ticks must be lost, not added later: 75 + 5 gives the 80 checked below.
    Seconds(20);
    EXPECT_EQ(Text(Hud().TimeText()), "01:15");
    _mediator.StartTimer();
    _mediator.StartTimer();  // a second start does not count double
    // With two timer subscriptions these five ticks would count as ten and the play time would be
    // 85, not 80.
    Seconds(5);
    EXPECT_EQ(_mediator.PlayTime(), 80);
    EXPECT_EQ(Text(Hud().TimeText()), "01:20");
}

TEST_F(BattleHudMediatorTest, KillsGoldAndLevelTexts) {
    _mediator.Show();
    _monsters->OnFragsChanged.Invoke(12345);
    EXPECT_EQ(Text(Hud().KillsText()), "12,345");
    _bank.RecieveGold(12345.0, true);
    EXPECT_EQ(Text(Hud().GoldText()), core::FormatNumsHelper::FormatNums(12345));
    _mediator.SetBattleLevelText(4);  // a level-up from battle level 3 to 4
    EXPECT_EQ(Text(Hud().LevelText()), "5");
}

TEST_F(BattleHudMediatorTest, RealKillsReachTheKillCounter) {
    _mediator.Show();
    AddMonster({3, 0, 3});
    AddMonster({-3, 0, 3});
    // Here the kill count comes from the monsters the bomb really kills, not from an event raised
    // by the test.
    Hud().KillMonstersButton()->Click();
    EXPECT_EQ(_monsters->GetFrags(), 2);
    EXPECT_EQ(Text(Hud().KillsText()), "2");
}

TEST_F(BattleHudMediatorTest, TheExperienceBarTakesItsRangeAtOnceAndSlidesLinearlyInOneSecond) {
    _mediator.Show();
    _engine.GetTime().SetTimeScale(0.0f);  // a level-up pause does not hold the bar
    _mediator.SetExpSlider(10.0f, 30.0f, 20.0f);
    engine::Slider& bar = *Hud().LevelSlider();
    EXPECT_EQ(bar.MinValue(), 10.0f);
    EXPECT_EQ(bar.MaxValue(), 30.0f);
    EXPECT_EQ(bar.Value(), 10.0f) << "the value starts where it is (clamped into the range)";
    RealSeconds(0.5f);
    // Halfway through the second the bar is halfway from 10 to 20. One frame moves it by about
    // 0.17 (10 / 60), so the tolerance of 0.5 allows for a few frames.
    EXPECT_NEAR(bar.Value(), 15.0f, 0.5f);
    RealSeconds(0.6f);
    EXPECT_FLOAT_EQ(bar.Value(), 20.0f);
    // The old value of 20 lies below the new minimum, so it is clamped up to 30 and the slide
    // starts from there.
    _mediator.SetExpSlider(30.0f, 60.0f, 60.0f);  // the next level's bar starts at its minimum
    EXPECT_EQ(bar.Value(), 30.0f);
    RealSeconds(1.1f);
    EXPECT_FLOAT_EQ(bar.Value(), 60.0f);
}

TEST_F(BattleHudMediatorTest, ANewExperienceValueReplacesTheRunningSlide) {
    _mediator.Show();
    _mediator.SetExpSlider(0.0f, 100.0f, 80.0f);
    RealSeconds(0.25f);
    // The first slide is a quarter done, at about 20 of 80, when the target changes; the bar must
    // settle on 40 and not go on to 80.
    _mediator.SetExpSlider(0.0f, 100.0f, 40.0f);
    RealSeconds(1.1f);
    EXPECT_FLOAT_EQ(Hud().LevelSlider()->Value(), 40.0f);
}

TEST_F(BattleHudMediatorTest, TheHeroHealthBarFollowsHealthAndMaximum) {
    _mediator.Show();
    _mediator.InitializePlayerHealthBar(Hero().MaxHealth);
    engine::Slider& bar = *Hud().PlayerHealthSlider();
    EXPECT_EQ(bar.MinValue(), 0.0f);
    EXPECT_EQ(bar.MaxValue(), 100.0f);
    EXPECT_EQ(bar.Value(), 100.0f);
    _players->RecieveDamage(nullptr, 30.0f);
    // The expected value is read from the hero instead of being written as 70, so the test does
    // not depend on how the damage is worked out.
    EXPECT_EQ(bar.Value(), static_cast<float>(Hero().Health));
    EXPECT_LT(bar.Value(), 100.0f);
    // Only the event is raised and the hero's own maximum stays as it was, so the bar must take
    // its new range from the event's argument.
    _players->OnPlayerMaxHealthChanged.Invoke(150);
    EXPECT_EQ(bar.MaxValue(), 150.0f);
}

TEST_F(BattleHudMediatorTest, TheExperienceBarAndLevelFollowTheHerosGainsWhileShown) {
    _mediator.Show();
    _players->TakeExp(100.0f);  // several levels' worth: one level-up, the rest waits
    const Player& hero = Hero();
    ASSERT_GE(hero.BattleLevel, 1);
    const std::string shown = Text(Hud().LevelText());
    EXPECT_EQ(shown, std::to_string(hero.BattleLevel + 1));
    RealSeconds(1.0f);  // the bar animates in real time
    engine::Slider& bar = *Hud().LevelSlider();
    EXPECT_EQ(bar.MinValue(), hero.CurrentMaxValueExpForLevel());
    EXPECT_EQ(bar.MaxValue(), hero.NextMaxValueExpForLevel());

    _mediator.Hide();
    const float max = bar.MaxValue();
    _players->SkillChosed();  // the waiting level-up, while the HUD is down
    // Proves that the hero did level up while the HUD was hidden; without it, an unchanged bar
    // would show nothing about listening.
    ASSERT_GT(hero.NextMaxValueExpForLevel(), max);
    EXPECT_EQ(Text(Hud().LevelText()), shown);
    EXPECT_EQ(bar.MaxValue(), max);
}

TEST_F(BattleHudMediatorTest, TheBossBarShowsOnlyDuringTheFight) {
    _mediator.Show();
    EXPECT_FALSE(Hud().BossHealthBar()->ActiveSelf());
    _mediator.ShowBossHealthBar(500);
    engine::Slider& bar = *Hud().BossHealthSlider();
    EXPECT_TRUE(Hud().BossHealthBar()->ActiveSelf());
    EXPECT_EQ(bar.MinValue(), 0.0f);
    EXPECT_EQ(bar.MaxValue(), 500.0f);
    EXPECT_EQ(bar.Value(), 500.0f);
    _mediator.UpdateBossHealth(120);
    EXPECT_EQ(bar.Value(), 120.0f);
    _mediator.HideBossHealthBar();
    EXPECT_FALSE(Hud().BossHealthBar()->ActiveSelf());
}

TEST_F(BattleHudMediatorTest, TheBowSetsTheReloadBar) {
    _mediator.Show();
    // The call goes through the interface, so it is the mediator's implementation of it that is
    // tested.
    skills::IAttackReloadSlider& reload = _mediator;
    reload.SetAttackReloadSlider(0.25f);
    EXPECT_EQ(Hud().AttackReloadSlider()->Value(), 0.25f);
}

TEST_F(BattleHudMediatorTest, TheActionButtonsBombAndPullGems) {
    _mediator.Show();
    Kill({2, 0, 0}, 5.0f);
    ASSERT_EQ(_drops.GetDroppedExp().size(), 1u);
    AddMonster({4, 0, 4});
    Hud().KillMonstersButton()->Click();
    EXPECT_EQ(_monsters->GetSpawnedMonstersBase().Count(), 0);
    // The monster killed by the bomb leaves its own gem beside the earlier one: 1 + 1.
    EXPECT_EQ(_drops.GetDroppedExp().size(), 2u);
    Hud().PickMagnetButton()->Click();
    // The pull takes time, so the gems get three seconds of frames to reach the hero and be
    // collected.
    RealSeconds(3.0f);
    EXPECT_TRUE(_drops.GetDroppedExp().empty()) << "every gem was pulled to the hero";
}

TEST_F(BattleHudMediatorTest, AHiddenHudListensToNothing) {
    _mediator.Show();
    Seconds(3);
    _mediator.Hide();
    EXPECT_EQ(Alpha(Hud()), 0.0f);
    int pauses = 0;
    // The listener sits on the mediator's own event, so it stays silent only if the click is not
    // relayed after Hide.
    _mediator.OnPauseClicked.AddCallback([&] { ++pauses; });
    Seconds(10);
    _monsters->OnFragsChanged.Invoke(99);
    _bank.RecieveGold(77.0, true);
    Hud().PauseButton()->Click();
    AddMonster({3, 0, 3});
    Hud().KillMonstersButton()->Click();
    EXPECT_EQ(Text(Hud().TimeText()), "00:03");
    EXPECT_EQ(Text(Hud().KillsText()), "0");
    EXPECT_EQ(Text(Hud().GoldText()), core::FormatNumsHelper::FormatNums(0));
    EXPECT_EQ(pauses, 0);
    // The monster added after Hide outlives the bomb button.
    EXPECT_EQ(_monsters->GetSpawnedMonstersBase().Count(), 1);
}

TEST_F(BattleHudMediatorTest, EnteringAndLeavingBattlesManyTimesNeverMakesOnePressActTwice) {
    for (int battle = 0; battle < 5; ++battle) {
        _mediator.Show();
        // Battles 0, 2 and 4 call Show twice but Hide once, so a second Show must not add
        // listeners that a single Hide would leave behind.
        if (battle % 2 == 0) _mediator.Show();  // a set-up that shows twice
        _mediator.StartTimer();
        _mediator.Hide();
    }
    _mediator.Show();
    int pauses = 0;
    _mediator.OnPauseClicked.AddCallback([&] { ++pauses; });
    int bombs = 0, magnets = 0;
    Hud().OnKillMonsters.AddCallback([&] { ++bombs; });
    Hud().OnPickMagnet.AddCallback([&] { ++magnets; });

    Hud().PauseButton()->Click();
    Hud().KillMonstersButton()->Click();
    Hud().PickMagnetButton()->Click();
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(bombs, 1);
    EXPECT_EQ(magnets, 1);
    // One listener per button, and one relay of each HUD event to the battle.
    EXPECT_EQ(Hud().PauseButton()->OnClick.Count(), 1u);
    EXPECT_EQ(Hud().KillMonstersButton()->OnClick.Count(), 1u);
    EXPECT_EQ(Hud().PickMagnetButton()->OnClick.Count(), 1u);
    // The relay is counted together with this test's callback; one left over from the loop above
    // would make it three.
    EXPECT_EQ(Hud().OnKillMonsters.Count(), 2u);  // the mediator's and this test's
    EXPECT_EQ(Hud().OnPickMagnet.Count(), 2u);
    EXPECT_EQ(_monsters->OnFragsChanged.Count(), 1u);
    // The last Show set the play time back to zero, so one tick must give exactly 1; each extra
    // timer subscription would add another second.
    Seconds(1);
    EXPECT_EQ(_mediator.PlayTime(), 1) << "one timer subscription";
}

TEST_F(BattleHudMediatorTest, WithoutAHudNothingHappens) {
    olm::quillon::EngineObjectContainer empty{nullptr};
    // This mediator shares the fixture's controllers but finds no HUD in its registry. Its calls
    // must all return quietly, leave its timer at zero and not touch the fixture's HUD, which is
    // still hidden.
    BattleHudMediator mediator{empty, _timer2, _bank, *_monsters, *_players, _drops};
    mediator.Show();
    mediator.InitializePlayerHealthBar(100);
    mediator.ShowBossHealthBar(10);
    mediator.SetExpSlider(0, 1, 1);
    mediator.SetAttackReloadSlider(0.5f);
    mediator.Hide();
    EXPECT_EQ(mediator.PlayTime(), 0);
    EXPECT_EQ(Alpha(Hud()), 0.0f);
}

}  // namespace
}  // namespace battle::testing
