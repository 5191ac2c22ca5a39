// The tutorial inside the real game as shipped: a new player's start-up, the first battle's
// tutorial window and the first lobby mission.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "container/Container.h"
#include "container/EngineObjectContainer.h"
#include "economy/bank/BankController.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "flow/CoreGameState.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"
#include "flow/MetaGameState.h"
#include "meta_screens/main/MainScreenUI.h"
#include "play/pause/BattleTutorialWindow.h"
#include "play/pause/PauseStateMachine.h"
#include "play/pause/TutorialPauseState.h"
#include "play/states/BattleState.h"
#include "save/SaveSystem.h"
#include "services/tutorial/TutorialManager.h"
#include "states/GameStateMachine.h"

namespace {

// Plays a new player's path through the built game scene: start-up leads straight into the first
// battle, whose tutorial window is clicked away, and the lobby is then entered by hand for the
// first pointed mission. The fixture gives the game an empty folder for its XDG directories before
// the scene is built, which makes the profile new. One tutorial manager is followed across both
// game states, and its step is compared with the stored one after each click.
constexpr float Frame = 1.0f / 60.0f;

class TutorialStartUp : public ::testing::Test {
  protected:
    std::filesystem::path home = std::filesystem::temp_directory_path() / "grove-h46-tutorial";

    // Here the empty folder matters twice: a step left by an earlier run would start the tutorial
    // somewhere other than 0.
    void SetUp() override {
        std::filesystem::remove_all(home);
        // An existing value is overwritten, so a profile in the user's own data directory cannot
        // stand in for the new player.
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    }
    // The container is disposed before the folder is removed, and the engine, being a member, is
    // destroyed after both.
    void TearDown() override {
        if (auto* c = &olm::quillon::Container::Initialize(false)) c->Dispose();
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }
    template <class T>
    T* Get(flow::EntryPoint& entry) {
        return entry.GetContainer()->Resolve<T>();
    }
    template <class T>
    T* Window(flow::EntryPoint& entry) {
        T* window = nullptr;
        entry.GetContainer()->GetEngineObjectContainer().TryGetObject(window);
        return window;
    }
    void RealSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Frame); ++i) engine.RunFrame(Frame);
    }

    engine::Engine engine;
};

TEST_F(TutorialStartUp, ANewPlayerGoesFromTheFirstBattleToTheFirstLobbyMission) {
    auto built =
        content::GameScene::Build(engine.GetScene(), content::GameScene::DefaultContentDirectory());
    ASSERT_NE(built.entryPoint, nullptr) << built.error;
    flow::EntryPoint& entry = *built.entryPoint;
    engine.RunFrame(Frame);
    // Fetched after the first frame and kept to the end of the test, so the same manager has to
    // live through the battle and the return to the lobby.
    services::TutorialManager* tutorial = services::TutorialManager::Instance();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->TutorialStep(), 0);
    ASSERT_TRUE(entry.GetGameStateMachine()->IsActiveState<flow::CoreGameState>())
        << "the first entry of the lobby starts the first battle at once";
    EXPECT_EQ(Get<economy::BankController>(entry)->GetGoldValue(economy::PlayerGoldType::Total),
              1000);

    auto* battle = Get<battle::BattleState>(entry);
    // At most 600 frames, or 10 seconds at 60 a second: a battle that never gets ready fails the
    // next check instead of hanging the test.
    for (int i = 0; i < 600 && !battle->IsReadyToPlay(); ++i) engine.RunFrame(Frame);
    ASSERT_TRUE(battle->IsReadyToPlay());
    // Being ready and being stopped by the tutorial go together: the battle is loaded, but the
    // pause machine already stands in the tutorial's state.
    ASSERT_TRUE(Get<skills::PauseStateMachine>(entry)->IsActiveState<skills::TutorialPauseState>());
    RealSeconds(0.6f);
    Window<skills::BattleTutorialWindow>(entry)->GetButton()->Click();
    EXPECT_EQ(tutorial->TutorialStep(), 1);
    // Read from the save system as well, since the step must be stored at once and not only held
    // in the manager.
    EXPECT_EQ(Get<save::SaveSystem>(entry)->GetValue<int>(save::NameField::TutorialStep), 1);

    // Back in the lobby, the main screen runs the first pointed mission.
    ASSERT_NE(entry.GetGameStateMachine()->Enter<flow::MetaGameState>(), nullptr);
    auto* mainScreen = Window<meta_screens::MainScreenUI>(entry);
    // Compares the object itself, so a second window of the same name would not pass.
    ASSERT_EQ(tutorial->CurrentWindow(), mainScreen);
    // The manager points at a scene object and the widget is a component on it, hence the step to
    // GetGameObject().
    EXPECT_EQ(tutorial->CurrentButton(),
              &mainScreen->GetWidgets().dailyRewardButton->GetGameObject());
    EXPECT_TRUE(tutorial->GetOverlay().backGround->ActiveSelf());
    RealSeconds(0.6f);
    mainScreen->GetWidgets().dailyRewardButton->Click();
    // The press moves the step from 1 to 2, and as the chain stops there, the live and the stored
    // step agree again.
    EXPECT_EQ(tutorial->TutorialStep(), 2);
    EXPECT_FALSE(tutorial->IsMissionRunning()) << "the next mission waits for the main screen";
    EXPECT_EQ(Get<save::SaveSystem>(entry)->GetValue<int>(save::NameField::TutorialStep), 2);
}

}  // namespace
