/*
 * Plays the main lobby screen inside the full game: entry, starting a battle, energy, gold,
 * navigation, the profile, the developer's chapter choice and the tutorial. LobbyFixture starts
 * the game and runs one frame; Lobby adds short accessors, and NewPlayer keeps the tutorial on. A
 * press travels from a widget to a state machine or controller, and the tests read the result at
 * both ends. Many tests enter the lobby more than once, because its handlers are attached on entry
 * and must not pile up. Callbacks that capture locals are removed before the test ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/chapters/AllChaptersConfig.h"
#include "battle/chapters/Chapter.h"
#include "battle/level/LobbyScene.h"
#include "battle/progress/ChapterProgressController.h"
#include "container/EngineObjectContainer.h"
#include "core/FormatNumsHelper.h"
#include "economy/bank/BankController.h"
#include "economy/energy/EnergyConfig.h"
#include "economy/energy/EnergyController.h"
#include "engine/animation/Animator.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "flow/CoreGameState.h"
#include "flow/MetaGameState.h"
#include "meta_screens/character/CharacterStateMachine.h"
#include "meta_screens/character/ItemsCharacterState.h"
#include "meta_screens/character/StatsCharacterState.h"
#include "meta_screens/dungeons/DungeonsMetaState.h"
#include "meta_screens/dungeons/DungeonsStateMachine.h"
#include "meta_screens/dungeons/RaitingDungeonsState.h"
#include "meta_screens/main/AbovePanel.h"
#include "meta_screens/main/AbovePanelStateMachine.h"
#include "meta_screens/main/BackMenuAbovePanel.h"
#include "meta_screens/main/CharacterMetaState.h"
#include "meta_screens/main/DailyRewardState.h"
#include "meta_screens/main/MainAbovePanelState.h"
#include "meta_screens/main/MainButtonsAbovePanel.h"
#include "meta_screens/main/MainScreenState.h"
#include "meta_screens/main/MainScreenUI.h"
#include "meta_screens/main/MainScreenUIMediator.h"
#include "meta_screens/main/MenuBottomElement.h"
#include "meta_screens/main/MetaStateMachine.h"
#include "meta_screens/main/SetingsMetaState.h"
#include "meta_screens/patrol/PatrolMetaState.h"
#include "meta_screens/shop/ShopMetaState.h"
#include "meta_screens_main/LobbyFixture.h"
#include "play/devtools/ChapterChoiceWindow.h"
#include "services/profile/MainPlayerInfoState.h"
#include "services/profile/PlayerInfoStateMachine.h"
#include "services/rating/EmptyRatingState.h"
#include "services/rating/RaitingController.h"
#include "services/rating/RatingStateMachine.h"
#include "services/tutorial/TutorialManager.h"
#include "ui/RefusalNotice.h"

namespace {

using meta_screens::BottomMenu;

// The accessors look their object up at each call, so they need the entry point and container that
// the fixture's SetUp fills in.
class Lobby : public lobby_test::LobbyFixture {
  protected:
    meta_screens::MainScreenUI& Screen() { return *Refs().mainScreenUI.Get(); }
    meta_screens::AbovePanel& Panel() { return *Refs().abovePanel.Get(); }
    meta_screens::MainButtonsAbovePanel& Menu() { return *Refs().mainButtonsAbovePanel.Get(); }
    economy::EnergyController& Energy() { return Get<economy::EnergyController>(); }
    void PressStart() { Screen().GetWidgets().startButton->Click(); }
    bool InBattle() { return Game().IsActiveState<flow::CoreGameState>(); }
    // Returns 0 when no chapter is set, so a missing chapter shows up as a failed comparison with
    // the expected number rather than a null access.
    int BattleChapter() {
        battle::Chapter* chapter = Get<flow::CoreGameState>().CurrentChapter();
        return chapter ? chapter->ChapterNumber : 0;
    }
    // Enters the lobby state directly, without finishing the battle, so no battle result or reward
    // gets into the figures being compared.
    void ReturnToLobby() { Game().Enter<flow::MetaGameState>(); }
};

TEST_F(Lobby, EnteringShowsTheMainScreenWithThePanelAndTheLobbyHighlighted) {
    EXPECT_TRUE(Game().IsActiveState<flow::MetaGameState>());
    EXPECT_TRUE(
        Get<meta_screens::MetaStateMachine>().IsActiveState<meta_screens::MainScreenState>());
    EXPECT_TRUE(Get<meta_screens::AbovePanelStateMachine>()
                    .IsActiveState<meta_screens::MainAbovePanelState>());
    EXPECT_TRUE(Screen().IsShown());
    EXPECT_TRUE(Panel().IsShown());
    EXPECT_TRUE(Menu().IsShown());
    // The back panel belongs to the inner screens and must stay hidden while the main panel is up.
    EXPECT_FALSE(Refs().backMenuAbovePanel.Get()->IsShown());
    EXPECT_TRUE(Refs().lobbyScene.Get()->IsSceneOn());

    for (BottomMenu menu : {BottomMenu::Shop, BottomMenu::Character, BottomMenu::Dungeons})
        EXPECT_FALSE(Menu().ElementFor(menu)->IsHighlighted()) << static_cast<int>(menu);
    EXPECT_TRUE(Menu().ElementFor(BottomMenu::Lobby)->IsHighlighted());

    auto& localization = Get<engine::Localization>();
    battle::Chapter* first = Get<battle::AllChaptersConfig>().Find(1);
    ASSERT_NE(first, nullptr);
    // The expected text is put together from the same translations the screen uses: the prefix,
    // the number 1 between spaces, then the chapter's translated name.
    EXPECT_EQ(Screen().GetWidgets().chapterText->GetText(),
              localization.Translate("Chapters/Ch.") + " 1 " +
                  localization.Translate(first->ChapterName));
    EXPECT_EQ(Panel().GetWidgets().energyText->GetText(),
              std::to_string(Energy().GetCurrentEnergy()) + "/" +
                  std::to_string(Energy().MaxEnergyValue()));
    EXPECT_FALSE(Screen().IsWarningShown());
}

// Each return to the lobby re-enters the same states: a doubled handler would spend twice.
TEST_F(Lobby, StartSpendsFiveEnergyOncePerPressAcrossReturnsToTheLobby) {
    const int cap = Energy().MaxEnergyValue();
    // The starting amount is read rather than assumed; the three presses in this test need at
    // least 15.
    const int energy = Energy().GetCurrentEnergy();
    PressStart();
    ASSERT_TRUE(InBattle());
    EXPECT_EQ(BattleChapter(), 1);
    EXPECT_EQ(Energy().GetCurrentEnergy(), energy - 5);
    // The lobby's machines must all be idle during a battle, so that none of them reacts to events
    // meant for the lobby.
    EXPECT_FALSE(Get<meta_screens::MetaStateMachine>().IsActive());
    EXPECT_FALSE(Get<meta_screens::AbovePanelStateMachine>().IsActive());
    EXPECT_FALSE(Get<services::RatingStateMachine>().IsActive());
    EXPECT_FALSE(Screen().IsShown());
    EXPECT_FALSE(Panel().IsShown());
    EXPECT_FALSE(Menu().IsShown());

    // Round 1 expects the panel to show the start amount less 5 and the press to bring it to less
    // 10; round 2 goes from less 10 to less 15. A handler left over from an earlier entry would
    // spend more.
    for (int round = 1; round <= 2; ++round) {
        ReturnToLobby();
        ASSERT_TRUE(
            Get<meta_screens::MetaStateMachine>().IsActiveState<meta_screens::MainScreenState>());
        // Going into battle stopped the rating machine, so the return has to start it again in its
        // empty state.
        EXPECT_TRUE(
            Get<services::RatingStateMachine>().IsActiveState<services::EmptyRatingState>());
        EXPECT_EQ(Panel().GetWidgets().energyText->GetText(),
                  std::to_string(energy - 5 * round) + "/" + std::to_string(cap));
        PressStart();
        ASSERT_TRUE(InBattle()) << "round " << round;
        EXPECT_EQ(Energy().GetCurrentEnergy(), energy - 5 * (round + 1)) << "round " << round;
    }
}

TEST_F(Lobby, WithoutEnoughEnergyStartWarnsInRedAndNoBattleStarts) {
    const engine::Text& cost = *Screen().GetWidgets().energyCostText;
    // Green alone tells the two colours apart: it is 1 in white and low in red.
    EXPECT_EQ(cost.GetColor().g, 1.0f) << "white with enough energy";
    // Leaves exactly 4, one below the price of 5, to test the edge of the rule.
    ASSERT_TRUE(Energy().TrySpendEnergy(Energy().GetCurrentEnergy() - 4));
    EXPECT_LT(cost.GetColor().g, 0.5f) << "red at 4 energy";

    // The count is compared with its earlier value, so triggers fired before the press don't
    // matter.
    const int warningsBefore = Screen().GetWidgets().warningAnimation->TriggerCount("Show");
    PressStart();
    EXPECT_FALSE(InBattle());
    EXPECT_TRUE(Game().IsActiveState<flow::MetaGameState>());
    // A refused press must not take the remaining energy.
    EXPECT_EQ(Energy().GetCurrentEnergy(), 4);
    EXPECT_TRUE(Screen().IsWarningShown());
    EXPECT_EQ(Screen().GetWidgets().warningAnimation->TriggerCount("Show"), warningsBefore + 1);
    // The warning's text sits on the same object as its animator, so it is reached through that
    // object.
    EXPECT_EQ(Screen()
                  .GetWidgets()
                  .warningAnimation->GetGameObject()
                  .GetComponent<engine::Text>()
                  ->GetText(),
              "Not enough energy: 5 needed");

    // One payment is enough to reach the price again. The colour and the warning must both reset
    // at once, without another press or a new lobby entry.
    Energy().AddEnergyAD();
    EXPECT_EQ(cost.GetColor().g, 1.0f);
    EXPECT_FALSE(Screen().IsWarningShown());
}

TEST_F(Lobby, ASavedChapterMissingFromTheMapStartsTheLastChapter) {
    const auto& chapters = Get<battle::AllChaptersConfig>().ChaptersMap;
    ASSERT_FALSE(chapters.empty());
    // The map is ordered by chapter number, so the last entry holds the highest one. Adding 100 to
    // it gives a number no chapter has.
    const int last = chapters.rbegin()->first;
    Get<battle::ChapterProgressController>().ChangeCurrentChapter(last + 100);
    // Enters the screen again so that it works out its chapter from the changed progress.
    Get<meta_screens::MetaStateMachine>().Enter<meta_screens::MainScreenState>();

    EXPECT_EQ(Get<meta_screens::MainScreenUIMediator>().CurrentChapterNumber(), last);
    EXPECT_NE(Screen().GetWidgets().chapterText->GetText().find(std::to_string(last)),
              std::string::npos);
    // The battle has to fall back to the same chapter the screen shows, not to the saved number.
    PressStart();
    ASSERT_TRUE(InBattle());
    EXPECT_EQ(BattleChapter(), last);
}

TEST_F(Lobby, TheBottomMenuLeavesTheActiveScreenAlone) {
    auto& meta = Get<meta_screens::MetaStateMachine>();
    int changes = 0;
    // Counts state changes, because checking the active state alone would miss the screen being
    // entered again.
    auto token = meta.OnStateChanged.AddCallback(
        [&changes](olm::quillon::Type, olm::quillon::Type) { ++changes; });
    Menu().ButtonFor(BottomMenu::Lobby)->Click();
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(meta.IsActiveState<meta_screens::MainScreenState>());
    EXPECT_TRUE(Menu().ElementFor(BottomMenu::Lobby)->IsHighlighted());
    // The callback writes to a local of this test, while the machine lives on until TearDown; left
    // attached, it could write to a variable that no longer exists.
    meta.OnStateChanged.RemoveCallback(token);
}

TEST_F(Lobby, TheMainScreensButtonsOpenTheirScreens) {
    using olm::quillon::Type;
    auto& meta = Get<meta_screens::MetaStateMachine>();
    const meta_screens::MainScreenUI::Widgets& w = Screen().GetWidgets();
    // The rating entry has to stay last: the check after the loop reads the dungeon state which
    // that click leaves behind.
    const struct {
        const char* name;
        engine::Button* button;
        Type screen;
    } cases[] = {
        {"patrol", w.patrolButton, Type::Of<meta_screens::PatrolMetaState>()},
        {"daily reward", w.dailyRewardButton, Type::Of<services::DailyRewardState>()},
        {"settings", w.settingsButton, Type::Of<services::SetingsMetaState>()},
        {"rating", w.raitingButton, Type::Of<meta_screens::DungeonsMetaState>()},
    };
    for (const auto& c : cases) {
        // The click before has left the main screen, so each case returns there first.
        meta.Enter<meta_screens::MainScreenState>();
        c.button->Click();
        EXPECT_EQ(meta.ActiveStateType(), c.screen) << c.name;
        EXPECT_FALSE(Screen().IsShown()) << c.name;
    }
    // DungeonsMetaState normally opens on the list; coming from this button it must go on to the
    // rating dungeon.
    EXPECT_TRUE(Get<meta_screens::DungeonsStateMachine>()
                    .IsActiveState<meta_screens::RaitingDungeonsState>())
        << "the rating button opens the dungeon's rating at once";
}

TEST_F(Lobby, TheBottomMenuSwitchesScreensAndHighlightsThePressedButton) {
    auto& meta = Get<meta_screens::MetaStateMachine>();
    int changes = 0;
    auto token = meta.OnStateChanged.AddCallback(
        [&changes](olm::quillon::Type, olm::quillon::Type) { ++changes; });
    // Dungeons and Shop are one change each, and the second press on Shop adds none, which makes
    // 2. The later press on Lobby comes after the count is checked.
    Menu().ButtonFor(BottomMenu::Dungeons)->Click();
    EXPECT_TRUE(meta.IsActiveState<meta_screens::DungeonsMetaState>());
    Menu().ButtonFor(BottomMenu::Shop)->Click();
    EXPECT_TRUE(meta.IsActiveState<meta_screens::ShopMetaState>());
    Menu().ButtonFor(BottomMenu::Shop)->Click();
    EXPECT_EQ(changes, 2) << "pressing the open screen's button again enters nothing";
    EXPECT_TRUE(Menu().ElementFor(BottomMenu::Shop)->IsHighlighted());
    for (BottomMenu other : {BottomMenu::Lobby, BottomMenu::Dungeons})
        EXPECT_FALSE(Menu().ElementFor(other)->IsHighlighted()) << static_cast<int>(other);

    Menu().ButtonFor(BottomMenu::Lobby)->Click();
    EXPECT_TRUE(meta.IsActiveState<meta_screens::MainScreenState>());
    EXPECT_TRUE(Screen().IsShown());
    EXPECT_TRUE(Menu().ElementFor(BottomMenu::Lobby)->IsHighlighted());
    EXPECT_FALSE(Menu().ElementFor(BottomMenu::Shop)->IsHighlighted());
    meta.OnStateChanged.RemoveCallback(token);
}

TEST_F(Lobby, TheCharacterScreenOpensOnTheItemsTabAndLeavesItsMachineIdle) {
    auto& character = Get<meta_screens::CharacterStateMachine>();
    Menu().ButtonFor(BottomMenu::Character)->Click();
    EXPECT_TRUE(
        Get<meta_screens::MetaStateMachine>().IsActiveState<meta_screens::CharacterMetaState>());
    EXPECT_TRUE(character.IsActiveState<meta_screens::ItemsCharacterState>());
    Menu().ButtonFor(BottomMenu::Lobby)->Click();
    // Leaving the screen must stop its inner machine too, or it would go on running behind the
    // lobby.
    EXPECT_FALSE(character.IsActive());
}

// The handler is attached on every lobby entry: it must not double after a battle.
TEST_F(Lobby, ThePlayerInfoButtonOpensTheProfileOncePerPress) {
    auto& profile = Get<services::PlayerInfoStateMachine>();
    // Together with the entry made in SetUp this is the third time the lobby is entered. Were the
    // handler attached anew each time without being removed, one press would reach it three times.
    ReturnToLobby();
    ReturnToLobby();
    int enters = 0;
    auto token = profile.OnStateChanged.AddCallback(
        [&enters](olm::quillon::Type, olm::quillon::Type) { ++enters; });
    Panel().GetWidgets().playerInfoButton->Click();
    EXPECT_TRUE(profile.IsActiveState<services::MainPlayerInfoState>());
    EXPECT_EQ(enters, 1);
    profile.OnStateChanged.RemoveCallback(token);
}

TEST_F(Lobby, TheDeveloperChoiceStartsAChapterWithoutSpendingEnergy) {
    auto& meta = Get<flow::MetaGameState>();
    // Visibility is checked twice, by the state's own flag and by the group's alpha, since the
    // flag alone would not show what is drawn.
    const engine::CanvasGroup& group =
        *Refs().chapterChoiceWindow.Get()->GetGameObject().GetComponent<engine::CanvasGroup>();
    EXPECT_FALSE(meta.IsDeveloperChoiceVisible());
    EXPECT_EQ(group.Alpha(), 0.0f) << "put away: nothing of it is drawn over the lobby";
    Screen().GetWidgets().developerButton->Click();
    EXPECT_TRUE(meta.IsDeveloperChoiceVisible());
    EXPECT_EQ(group.Alpha(), 1.0f);

    // Read after the window opens and before the chapter is picked, so the comparison covers just
    // the start of the battle.
    const int energy = Energy().GetCurrentEnergy();
    engine::Button* chapter = Refs().chapterChoiceWindow.Get()->ButtonFor(1);
    ASSERT_NE(chapter, nullptr);
    chapter->Click();
    ASSERT_TRUE(InBattle());
    EXPECT_EQ(BattleChapter(), 1);
    EXPECT_EQ(Energy().GetCurrentEnergy(), energy);

    ReturnToLobby();
    EXPECT_FALSE(meta.IsDeveloperChoiceVisible()) << "each lobby starts with the choice put away";
}

TEST_F(Lobby, ThePanelFollowsGoldAndTheEnergyCountdown) {
    auto& bank = Get<economy::BankController>();
    engine::Animator& zoom = *Panel().GetWidgets().goldAnimation;
    const int zoomsBefore = zoom.TriggerCount("Zoom");
    bank.RecieveGold(1500, false);
    // Compares with the bank's total rather than 1500, and uses the same formatter as the panel
    // expects, so gold already held does not upset the check.
    EXPECT_EQ(
        Panel().GetWidgets().goldText->GetText(),
        core::FormatNumsHelper::FormatNums(bank.GetGoldValue(economy::PlayerGoldType::Total)));
    EXPECT_EQ(zoom.TriggerCount("Zoom"), zoomsBefore + 1);

    engine::GameObject& countdown = Panel().GetWidgets().energyTimerText->GetGameObject();
    while (Energy().GetCurrentEnergy() < Energy().MaxEnergyValue()) Energy().AddEnergyAD();
    EXPECT_FALSE(countdown.ActiveSelf()) << "no countdown with a full meter";
    ASSERT_TRUE(Energy().TrySpendEnergy(5));
    EXPECT_TRUE(countdown.ActiveSelf()) << "a spend from full starts the countdown";
    // Only the length of the mm:ss text is checked, because the exact value depends on the time
    // left.
    EXPECT_EQ(Panel().GetWidgets().energyTimerText->GetText().size(), 5u);
    // A single payment has to cover the 5 just spent; the next line asserts that the meter is
    // really full before the countdown is checked.
    Energy().AddEnergyAD();
    ASSERT_EQ(Energy().GetCurrentEnergy(), Energy().MaxEnergyValue());
    EXPECT_FALSE(countdown.ActiveSelf()) << "hidden at the cap";
    // Spending a second time shows that the countdown can start again after it has been hidden
    // once.
    ASSERT_TRUE(Energy().TrySpendEnergy(5));
    EXPECT_TRUE(countdown.ActiveSelf()) << "back with the next spend from full";
}

// The offline video plays on real time, which the engine's frames advance.
TEST_F(Lobby, TheEnergyVideoButtonPlaysAVideoThatPaysEnergy) {
    while (Energy().GetCurrentEnergy() < Energy().MaxEnergyValue()) Energy().AddEnergyAD();
    // Makes room below the cap; with a full meter the payment could not be seen.
    ASSERT_TRUE(Energy().TrySpendEnergy(15));
    // Worked out before the click, so it holds the amount after the spend plus one payment.
    const int paid =
        Energy().GetCurrentEnergy() + Get<economy::EnergyConfig>().AddEnergyFromAdValue();
    Panel().GetWidgets().energyAdButton->Click();
    // Runs 300 frames of one sixtieth of a second, five seconds in all, within which the video has
    // to end and pay.
    for (int i = 0; i < 5 * 60; ++i) engine.RunFrame(FrameSeconds);
    EXPECT_EQ(Energy().GetCurrentEnergy(), paid);
    EXPECT_EQ(Panel().GetWidgets().energyText->GetText(),
              std::to_string(paid) + "/" + std::to_string(Energy().MaxEnergyValue()));
}

// With no video loaded the energy button says so and pays nothing.
TEST_F(Lobby, TheEnergyVideoButtonWithoutAVideoSaysSo) {
    ASSERT_TRUE(Energy().TrySpendEnergy(15));
    // Taken after the spend and before either press, so any second payment would show in the final
    // sum.
    const int energy = Energy().GetCurrentEnergy();
    Panel().GetWidgets().energyAdButton->Click();  // the one loaded video plays
    Panel().GetWidgets().energyAdButton->Click();  // the next is not loaded yet
    battle::RefusalNotice* notice = nullptr;
    ASSERT_TRUE(container->GetEngineObjectContainer().TryGetObject(notice));
    // Said() is compared with the localization key, not with translated text, so the check holds
    // in any language.
    EXPECT_EQ(notice->Said(), "Refusal/NoVideo");
    EXPECT_TRUE(notice->IsShown());
    // Five seconds have to be enough for the first video to pay and for the notice to disappear.
    for (int i = 0; i < 5 * 60; ++i) engine.RunFrame(FrameSeconds);
    EXPECT_EQ(Energy().GetCurrentEnergy(),
              energy + Get<economy::EnergyConfig>().AddEnergyFromAdValue())
        << "one video, one payment";
    EXPECT_FALSE(notice->IsShown()) << "the notice goes by itself";
}

TEST_F(Lobby, ThePlayersRatingLineShowsDashesWithoutARank) {
    auto& rating = Get<services::RaitingController>();
    // The dashes are meant for an empty rank, so the test first makes sure that the player has
    // none.
    ASSERT_TRUE(rating.PlayerRank().empty());
    // Raises the event by hand, which makes the screen redraw its rating line without reading the
    // table.
    rating.OnGetLeadearboard.Invoke();
    EXPECT_EQ(Screen().GetWidgets().rankText->GetText(), "----");
    EXPECT_EQ(Screen().GetWidgets().waveText->GetText(), "Wave " + rating.PlayerWave());
}

// A profile that has not begun the tutorial, with the content as shipped.
class NewPlayer : public Lobby {
  protected:
    // SetUp asks this before the first frame, so the tutorial is still ahead when the lobby is
    // first entered.
    bool SkipsTutorial() const override { return false; }
};

// The test itself presses nothing: the frame run in SetUp has already entered the lobby, paid the
// gold and started the battle. The start costs the usual 5, so energy is 5 below the maximum.
TEST_F(NewPlayer, TheFirstLobbyEntryPaysTheTutorialGoldAndStartsTheFirstChapter) {
    ASSERT_NE(services::TutorialManager::Instance(), nullptr);
    EXPECT_TRUE(InBattle());
    EXPECT_EQ(BattleChapter(), 1);
    EXPECT_EQ(Energy().GetCurrentEnergy(), Energy().MaxEnergyValue() - 5);
    EXPECT_EQ(Get<economy::BankController>().GetGoldValue(economy::PlayerGoldType::Total), 1000);
    EXPECT_FALSE(Get<meta_screens::MetaStateMachine>().IsActive())
        << "the main screen left at once and listens to nothing";
    EXPECT_FALSE(Screen().IsShown());
}

// A later step points at its button on the main screen's entry instead of starting a battle.
TEST_F(NewPlayer, ALaterStepRunsItsMissionOnTheMainScreen) {
    // SetUp has left this profile in the tutorial's battle, so the helper both stores the step and
    // brings the game back to the lobby.
    SetTutorialStepAndEnterLobby(1);
    services::TutorialManager& tutorial = *services::TutorialManager::Instance();
    EXPECT_TRUE(
        Get<meta_screens::MetaStateMachine>().IsActiveState<meta_screens::MainScreenState>());
    ASSERT_TRUE(tutorial.IsMissionRunning());
    // The mission must point at the very object of the daily reward button, which is why addresses
    // are compared.
    EXPECT_EQ(tutorial.CurrentButton(), &Screen().GetWidgets().dailyRewardButton->GetGameObject());
    Screen().GetWidgets().dailyRewardButton->Click();
    EXPECT_FALSE(tutorial.IsMissionRunning()) << "the press reported the mission";
    // Reporting the mission moves the step on by one, from 1 to 2.
    EXPECT_EQ(tutorial.TutorialStep(), 2);
}

TEST_F(NewPlayer, DuringALaterStepTheCharacterScreenOpensOnTheStatsTab) {
    SetTutorialStepAndEnterLobby(2);
    // The same press opens the items tab for a player past the tutorial; at step 2 it has to open
    // the stats tab.
    Menu().ButtonFor(BottomMenu::Character)->Click();
    EXPECT_TRUE(Get<meta_screens::CharacterStateMachine>()
                    .IsActiveState<meta_screens::StatsCharacterState>());
}

}  // namespace
