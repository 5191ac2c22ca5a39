/*
 * Builds the game from its default content folder, runs one frame and checks that the calendar and
 * the patrol screen are connected to their windows. The first test asks the container's services
 * directly and watches the error log; the second moves the lobby's state machine into both screens
 * and leaves them by their close buttons. Both run the frame before they ask the entry point for
 * its container, which TearDown disposes of afterwards.
 */
#include <gtest/gtest.h>

#include "container/Container.h"
#include "economy/patrol/PatrolController.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"
#include "meta_screens/main/DailyRewardState.h"
#include "meta_screens/main/MainScreenState.h"
#include "meta_screens/main/MetaStateMachine.h"
#include "meta_screens/patrol/MainPatrolWindow.h"
#include "meta_screens/patrol/PatrolMediator.h"
#include "meta_screens/patrol/PatrolMetaState.h"
#include "play/rewards/RewardController.h"
#include "services/sessions/DailyReward.h"
#include "services/sessions/DailyRewardWindow.h"
#include "services/sessions/SessionManager.h"

namespace {

// The real start-up: the calendar and the patrol screen find their windows and sources.
class StartUpWiring : public ::testing::Test {
  protected:
    engine::Engine engine;
    flow::EntryPoint& Start() {
        auto built = content::GameScene::Build(engine.GetScene(),
                                               content::GameScene::DefaultContentDirectory());
        // EXPECT, because Start returns a value and gtest's ASSERT macros work only in functions
        // that return void.
        EXPECT_TRUE(built.error.empty()) << built.error;
        engine.RunFrame(1.0f / 60.0f);
        return *built.entryPoint;
    }
    void TearDown() override {
        // gtest calls TearDown before it destroys the fixture, so the container is disposed of
        // while the engine member still exists.
        if (auto* c = &olm::quillon::Container::Initialize(false)) c->Dispose();
    }
};

TEST_F(StartUpWiring, TheCalendarAndThePatrolScreenAreReadyInTheLobby) {
    auto built =
        content::GameScene::Build(engine.GetScene(), content::GameScene::DefaultContentDirectory());
    ASSERT_TRUE(built.error.empty()) << built.error;
    // Capture begins between the build and the first frame, a gap that Start does not offer, so
    // errors logged during that frame are counted at the end.
    engine::LogCapture log;
    engine.RunFrame(1.0f / 60.0f);
    olm::quillon::Container& c = *built.entryPoint->GetContainer();
    const flow::EntryPoint::References& refs = built.entryPoint->GetReferences();

    auto* daily = c.Resolve<services::DailyReward>();
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(daily->IsInitialized());
    // The calendar must hold as many reward marks as its window has days.
    EXPECT_EQ(daily->RecievedReward().size(),
              static_cast<std::size_t>(refs.dailyRewardWindow->DayCount()));
    EXPECT_GE(c.Resolve<services::SessionManager>()->NumberSessions(), 1);

    auto* patrol = c.Resolve<meta_screens::PatrolMediator>();
    ASSERT_NE(patrol, nullptr);
    // Shown through the mediator without entering the patrol state, which the next test does. It
    // comes before the error count, so errors from showing and hiding are included.
    patrol->ShowMainWindow();
    EXPECT_TRUE(refs.mainPatrolWindow->IsShown());
    EXPECT_GT(c.Resolve<battle::RewardController>()->PatrolGoldInHour(), 0);
    patrol->HideMainWindow();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0)
        << (log.Entries().empty() ? "" : log.Entries()[0].message);
}

// The lobby opens both screens as states of its machine; their close buttons lead back.
TEST_F(StartUpWiring, TheCalendarAndThePatrolScreenCloseBackToTheMainScreen) {
    flow::EntryPoint& entry = Start();
    olm::quillon::Container& c = *entry.GetContainer();
    const flow::EntryPoint::References& refs = entry.GetReferences();
    auto* lobby = c.Resolve<meta_screens::MetaStateMachine>();
    ASSERT_NE(lobby, nullptr);

    // Enters the state directly instead of pressing a lobby button, so a failure here points at
    // the state or its window.
    ASSERT_NE(lobby->Enter<meta_screens::PatrolMetaState>(), nullptr);
    meta_screens::MainPatrolWindow& patrol = *refs.mainPatrolWindow.Get();
    EXPECT_TRUE(patrol.IsShown());
    patrol.GetWidgets().closeButton->Click();
    // Both checks matter: the machine could be back on the main screen with the patrol window
    // still drawn over it.
    EXPECT_TRUE(lobby->IsActiveState<meta_screens::MainScreenState>());
    EXPECT_FALSE(patrol.IsShown());

    ASSERT_NE(lobby->Enter<services::DailyRewardState>(), nullptr);
    services::DailyRewardWindow& calendar = *refs.dailyRewardWindow.Get();
    EXPECT_TRUE(calendar.IsShown());
    calendar.CloseButton()->Click();
    EXPECT_TRUE(lobby->IsActiveState<meta_screens::MainScreenState>());
    EXPECT_FALSE(calendar.IsShown());
}

}  // namespace
