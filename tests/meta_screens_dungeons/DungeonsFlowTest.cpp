/*
 * Plays the dungeons part of the lobby by clicking buttons or entering states, then reads back
 * texts, visibility, active states and inventory. The fixture builds a whole game for each test,
 * and its helpers reach into that game through the entry point and the container. Control runs
 * from MetaStateMachine entering DungeonsMetaState to the list window, from there by a button to
 * the rating window, and from its start button to CoreGameState on the outer game state machine.
 * Tickets and rating rows are put in place before the window that shows them is opened.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/chapters/AllChaptersConfig.h"
#include "battle/chapters/Chapter.h"
#include "battle/progress/ChapterProgressController.h"
#include "container/Container.h"
#include "economy/bank/CurrencyValidator.h"
#include "economy/inventory/InventoryController.h"
#include "economy/items/IResource.h"
#include "economy/items/ItemFactory.h"
#include "engine/core/Engine.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/ICloudDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/CoreGameState.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"
#include "flow/MetaGameState.h"
#include "meta_screens/dungeons/BackgroundDungeonsWindow.h"
#include "meta_screens/dungeons/DungeonsMetaState.h"
#include "meta_screens/dungeons/DungeonsStateMachine.h"
#include "meta_screens/dungeons/MainDungeonsState.h"
#include "meta_screens/dungeons/MainDungeonsWindow.h"
#include "meta_screens/dungeons/RaitingDungeonsState.h"
#include "meta_screens/dungeons/RatingDungeonsWindow.h"
#include "meta_screens/main/AbovePanelStateMachine.h"
#include "meta_screens/main/BackAbovePanelState.h"
#include "meta_screens/main/BackMenuAbovePanel.h"
#include "meta_screens/main/MainButtonsAbovePanel.h"
#include "meta_screens/main/MainScreenUI.h"
#include "meta_screens/main/MenuBottomElement.h"
#include "meta_screens/main/MetaStateMachine.h"
#include "save/SaveSystem.h"
#include "services/rating/EmptyRatingState.h"
#include "services/rating/MainRatingState.h"
#include "services/rating/RaitingController.h"
#include "services/rating/RaitingWindow.h"
#include "services/rating/RatingStateMachine.h"
#include "states/GameStateMachine.h"
#include "support/PastTutorial.h"

namespace {

using economy::ResourceType;

// The lobby through the game's own start-up (real content and container, saves in a private
// folder), opened on the dungeons screen.
class DungeonsFlow : public ::testing::Test {
  protected:
    // Time step handed to RunFrame: one sixtieth of a second, about 0.0167.
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    void SetUp() override {
        // The test's name is part of the folder name, so different tests running side by side in
        // separate processes keep separate saves.
        _home = std::filesystem::temp_directory_path() /
                ("grove-dungeons-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // An interrupted run never reaches TearDown and can leave its folder behind; old saves
        // would make the player no longer new.
        std::filesystem::remove_all(_home);
        // Both variables are set before the scene is built, so nothing in the build or the first
        // frame sees the real user folders. The final 1 overwrites a value left by an earlier test
        // in the same process.
        setenv("XDG_DATA_HOME", (_home / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (_home / "config").c_str(), 1);
        auto built = content::GameScene::Build(_engine.GetScene(),
                                               content::GameScene::DefaultContentDirectory());
        ASSERT_TRUE(built.error.empty()) << built.error;
        _entry = built.entryPoint;
        // Has to precede the first frame: that frame enters the lobby, where a new player would be
        // sent into the tutorial's battle and the MetaGameState check below would fail.
        support::StartPastTheTutorial(*_entry);
        _engine.RunFrame(FrameSeconds);
        _c = _entry->GetContainer();
        ASSERT_NE(_c, nullptr);
        ASSERT_TRUE(Game().IsActiveState<flow::MetaGameState>())
            << "after start-up: " << Game().ActiveStateType().FullName();
    }
    // Also runs when an assertion stopped SetUp half way, so the container may still be null. It
    // goes while the engine member is still alive, and a folder that can't be deleted does not
    // fail the test.
    void TearDown() override {
        if (_c) _c->Dispose();
        std::error_code ignored;
        std::filesystem::remove_all(_home, ignored);
    }

    // Tests rely on this being the instance the game itself uses, since a count or state read
    // through it has to reflect what a click did.
    template <class T>
    T& Get() {
        T* object = _c->Resolve<T>();
        EXPECT_NE(object, nullptr);
        return *object;
    }
    olm::states::GameStateMachine& Game() { return *_entry->GetGameStateMachine(); }
    const flow::EntryPoint::References& Refs() const { return _entry->GetReferences(); }
    meta_screens::MainDungeonsWindow& List() { return *Refs().mainDungeonsWindow.Get(); }
    meta_screens::RatingDungeonsWindow& Rating() { return *Refs().ratingDungeonsWindow.Get(); }
    meta_screens::DungeonsStateMachine& Dungeons() {
        return Get<meta_screens::DungeonsStateMachine>();
    }
    economy::InventoryController& Inventory() { return Get<economy::InventoryController>(); }

    int Tickets() { return Inventory().GetResourceAmount(ResourceType::Ticket); }
    // Empties the stock one ticket at a time, then creates the wanted amount: from 3 tickets,
    // SetTickets(2) spends three times and creates 2. With 0 nothing is created. The assertion
    // leaves only this helper; the calling test is marked failed but goes on.
    void SetTickets(int count) {
        while (Tickets() > 0) Inventory().SpendResource(ResourceType::Ticket, 1);
        if (count > 0) Get<economy::ItemFactory>().CreateResource(ResourceType::Ticket, count);
        ASSERT_EQ(Tickets(), count);
    }
    // Tells a missing stack from one that is present with amount zero, which Tickets() alone can't
    // do.
    bool HasTicketStack() {
        for (const economy::IResource* stack : Inventory().PlayerResources())
            if (stack->GetResourceType() == ResourceType::Ticket) return true;
        return false;
    }
    void OpenDungeons() {
        Get<meta_screens::MetaStateMachine>().Enter<meta_screens::DungeonsMetaState>();
    }
    // The way in leads through the list, because the button that opens the rating dungeon belongs
    // to the list window.
    void OpenRatingDungeon() {
        OpenDungeons();
        List().RatingDungeonButton()->Click();
    }

    engine::Engine _engine;
    // Neither pointer is owned by the fixture. A null _c means there is no container to dispose,
    // which TearDown checks.
    flow::EntryPoint* _entry = nullptr;
    olm::quillon::Container* _c = nullptr;

  private:
    std::filesystem::path _home;
};

TEST_F(DungeonsFlow, TheScreenOpensOnTheListAndTheRatingDungeonShowsRankWaveAndTickets) {
    SetTickets(2);
    OpenDungeons();
    EXPECT_TRUE(Refs().backgroundDungeonsWindow.Get()->IsShown());
    EXPECT_TRUE(List().IsShown());
    EXPECT_TRUE(Dungeons().IsActiveState<meta_screens::MainDungeonsState>());
    // The state was entered through the machine, not by pressing the menu button, so the highlight
    // has to follow the state itself.
    EXPECT_TRUE(Refs()
                    .mainButtonsAbovePanel.Get()
                    ->ElementFor(meta_screens::BottomMenu::Dungeons)
                    ->IsHighlighted());

    List().RatingDungeonButton()->Click();
    EXPECT_TRUE(Dungeons().IsActiveState<meta_screens::RaitingDungeonsState>());
    EXPECT_FALSE(List().IsShown());
    EXPECT_TRUE(Rating().IsShown());
    EXPECT_TRUE(Get<meta_screens::AbovePanelStateMachine>()
                    .IsActiveState<meta_screens::BackAbovePanelState>());
    // A new player has no row in the table and no endless wave yet.
    EXPECT_EQ(Rating().TextRaiting()->GetText(), "----");
    // The label is taken from the same localization as the window, so the check does not depend on
    // the language; only the trailing 0 is fixed.
    EXPECT_EQ(Rating().TextMaxWave()->GetText(),
              Get<engine::Localization>().Translate("Dungeons/MaxWaveFull") + " 0");
    EXPECT_EQ(Rating().TicketsCount()->GetText(), "2");
    EXPECT_EQ(Rating().TicketsCount()->GetColor(), engine::Color::White());
    EXPECT_TRUE(Rating().RatingStartButton()->IsInteractable());
}

TEST_F(DungeonsFlow, TheLastTicketStartsTheEndlessBattleAndLeavesTheStartDisabled) {
    SetTickets(1);
    OpenRatingDungeon();
    Rating().RatingStartButton()->Click();

    EXPECT_EQ(Tickets(), 0);
    // Spending the last ticket has to remove the stack as well, not leave an entry with amount
    // zero.
    EXPECT_FALSE(HasTicketStack());
    ASSERT_TRUE(Game().IsActiveState<flow::CoreGameState>());
    battle::Chapter* chapter = Get<flow::CoreGameState>().CurrentChapter();
    ASSERT_NE(chapter, nullptr);
    // The endless chapter carries the number -1, the same key used with AllChaptersConfig::Find
    // below.
    EXPECT_EQ(chapter->ChapterNumber, -1);

    // Goes straight back to the lobby without playing the battle out; the spent ticket must stay
    // spent.
    Game().Enter<flow::MetaGameState>();
    OpenRatingDungeon();
    EXPECT_EQ(Rating().TicketsCount()->GetText(), "0");
    // The extra parentheses keep the macro from splitting the braced colour at its commas.
    EXPECT_EQ(Rating().TicketsCount()->GetColor(), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(Rating().RatingStartButton()->IsInteractable());
    // A click on the disabled button must change nothing, so the game is still in the lobby
    // afterwards.
    Rating().RatingStartButton()->Click();
    EXPECT_TRUE(Game().IsActiveState<flow::MetaGameState>());
}

TEST_F(DungeonsFlow, BackReturnsToTheListAndLeavingTheScreenHidesEverything) {
    OpenRatingDungeon();
    Refs().backMenuAbovePanel.Get()->BackButton()->Click();
    EXPECT_TRUE(Dungeons().IsActiveState<meta_screens::MainDungeonsState>());
    EXPECT_TRUE(List().IsShown());
    EXPECT_FALSE(Rating().IsShown());

    List().RatingDungeonButton()->Click();
    // The screen is entered a second time while the rating window is open, so the checks below
    // also cover leaving after a re-entry.
    Get<meta_screens::MetaStateMachine>().Enter<meta_screens::DungeonsMetaState>();
    // Disposing the outer machine has to shut down the nested dungeons machine and hide both
    // windows and their shared background.
    Get<meta_screens::MetaStateMachine>().Dispose();
    EXPECT_FALSE(Dungeons().IsActive());
    EXPECT_FALSE(Rating().IsShown());
    EXPECT_FALSE(List().IsShown());
    EXPECT_FALSE(Refs().backgroundDungeonsWindow.Get()->IsShown());
}

TEST_F(DungeonsFlow, TheRatingTableOpensFromTheDungeonAndClosesAgain) {
    auto& ratingMachine = Get<services::RatingStateMachine>();
    services::RaitingWindow& table = *Refs().raitingWindow.Get();
    OpenRatingDungeon();
    Rating().RatingInfoButton()->Click();
    EXPECT_TRUE(ratingMachine.IsActiveState<services::MainRatingState>());
    EXPECT_TRUE(table.IsShown());

    table.CloseButton()->Click();
    EXPECT_TRUE(ratingMachine.IsActiveState<services::EmptyRatingState>());
    EXPECT_FALSE(table.IsShown());
    // Opening it again still closes with one click.
    Rating().RatingInfoButton()->Click();
    table.CloseButton()->Click();
    EXPECT_FALSE(table.IsShown());
}

TEST_F(DungeonsFlow, ThePlayersRankReachesTheDungeonWindowThroughTheRatingRead) {
    const std::string& me = Get<save::SaveSystem>().PlayerId();
    auto& cloud = Get<engine::ICloudDatabase>();
    cloud.Set("EndlessAncientForest/rival", {{"Name", "Rival"}, {"Wave", 40}}, {});
    cloud.Set("EndlessAncientForest/" + me, {{"Name", "Me"}, {"Wave", 12}}, {});
    // Reads the table after both rows are written. Wave 40 stands above wave 12, which gives rank
    // 2. No frame is run before the check, so the result has to be in place by the time the window
    // opens.
    Get<services::RaitingController>().GetLeaders();

    OpenRatingDungeon();
    EXPECT_EQ(Rating().TextRaiting()->GetText(), "2");
}

// Nobody is signed in and the cloud copy is off (the defaults): the rating row is keyed by the
// player id and still written, so the lobby and the dungeon show the rank after one run.
TEST_F(DungeonsFlow, TheFirstEndlessRunPutsThePlayerOnTheRating) {
    battle::Chapter* endless = Get<battle::AllChaptersConfig>().Find(-1);
    ASSERT_NE(endless, nullptr);
    auto& cloud = Get<engine::ICloudDatabase>();
    cloud.Set("EndlessAncientForest/rival", {{"Name", "Rival"}, {"Wave", 40}}, {});
    // Reports a run that reached wave 16. That is below the rival's 40, so the player's new row
    // comes second.
    Get<battle::ChapterProgressController>().ChapterComplete(*endless, 16);
    // Enters the lobby again so that its rank and wave texts are checked after a fresh entry.
    Game().Enter<flow::MetaGameState>();

    meta_screens::MainScreenUI& lobby = *Refs().mainScreenUI.Get();
    EXPECT_EQ(lobby.GetWidgets().rankText->GetText(), "2");
    EXPECT_NE(lobby.GetWidgets().waveText->GetText().find("16"), std::string::npos)
        << lobby.GetWidgets().waveText->GetText();
    OpenRatingDungeon();
    EXPECT_EQ(Rating().TextRaiting()->GetText(), "2");
    EXPECT_EQ(Rating().TextMaxWave()->GetText(),
              Get<engine::Localization>().Translate("Dungeons/MaxWaveFull") + " 16");
}

// The validator is a scene object and outlives the container's controllers.
TEST_F(DungeonsFlow, TheValidatorForgetsTheRatingWhenTheContainerGoes) {
    const std::string& me = Get<save::SaveSystem>().PlayerId();
    // The only row in the table, so the player's rank is 1 whatever the wave.
    Get<engine::ICloudDatabase>().Set("EndlessAncientForest/" + me, {{"Wave", 3}}, {});
    Get<services::RaitingController>().GetLeaders();
    economy::CurrencyValidator* validator = economy::CurrencyValidator::Instance();
    ASSERT_NE(validator, nullptr);
    EXPECT_EQ(validator->CurrentRaitingEndless(), "1");

    _c->Dispose();
    // Keeps TearDown from disposing the same container a second time.
    _c = nullptr;
    EXPECT_EQ(validator->CurrentRaitingEndless(), "");
}

}  // namespace
