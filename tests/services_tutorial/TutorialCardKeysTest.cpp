// The first battle's tutorial card by keys, on the headless widget model: Back over the card
// acknowledges it as its button does (the tutorial steps on, play resumes), and Pause over it
// leaves the card up rather than stepping past the tutorial without it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "container/Container.h"
#include "container/EngineObjectContainer.h"
#include "core/UIWindow.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiScreen.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"
#include "flow/UiNavigator.h"
#include "play/pause/BattleTutorialWindow.h"
#include "play/pause/PauseStateMachine.h"
#include "play/pause/PlayPauseState.h"
#include "play/pause/TutorialPauseState.h"
#include "play/states/BattleState.h"
#include "save/SaveSystem.h"
#include "services/tutorial/TutorialManager.h"
#include "states/GameStateMachine.h"

namespace {

constexpr float CardFrame = 1.0f / 60.0f;

class TutorialCardKeys : public ::testing::Test {
  protected:
    std::filesystem::path home = std::filesystem::temp_directory_path() / "grove-tutorial-keys";

    void SetUp() override {
        std::filesystem::remove_all(home);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    }
    void TearDown() override {
        // The battle is torn down while the controllers it releases into still exist.
        if (entry && entry->GetGameStateMachine()) entry->GetGameStateMachine()->Dispose();
        if (auto* c = &olm::quillon::Container::Initialize(false)) c->Dispose();
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }
    template <class T>
    T* Get() {
        return entry->GetContainer()->Resolve<T>();
    }
    // Frames as the window runs them: each ends with the screen drawn.
    void Play(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / CardFrame); ++i) {
            engine.RunFrame(CardFrame);
            screen.Collect(engine.GetScene());
            screen.Sweep(engine.GetTime().UnscaledTime(), [](const engine::GameObject& o) {
                return o.GetComponent<core::UIWindow>() != nullptr;
            });
        }
    }
    // A new player's start: the first battle, stopped behind the card.
    void StartFirstBattle() {
        auto built = content::GameScene::Build(engine.GetScene(),
                                               content::GameScene::DefaultContentDirectory());
        ASSERT_NE(built.entryPoint, nullptr) << built.error;
        entry = built.entryPoint;
        auto* battle = (engine.RunFrame(CardFrame), Get<battle::BattleState>());
        for (int i = 0; i < 600 && !battle->IsReadyToPlay(); ++i) engine.RunFrame(CardFrame);
        ASSERT_TRUE(battle->IsReadyToPlay());
        Play(0.6f);
        ASSERT_TRUE(Get<skills::PauseStateMachine>()->IsActiveState<skills::TutorialPauseState>());
        card = nullptr;
        entry->GetContainer()->GetEngineObjectContainer().TryGetObject(card);
        ASSERT_TRUE(card && card->IsShown());
    }
    bool Send(flow::UiCommand command) {
        const bool reached = flow::UiNavigator::Apply(screen, focus, engine.GetScene(), command);
        Play(0.6f);
        return reached;
    }
    int StoredStep() {
        return Get<save::SaveSystem>()->GetValue<int>(save::NameField::TutorialStep).value_or(-2);
    }

    engine::Engine engine;
    engine::UiScreen screen;
    engine::UiFocus focus;
    flow::EntryPoint* entry = nullptr;
    skills::BattleTutorialWindow* card = nullptr;
};

TEST_F(TutorialCardKeys, BackAcknowledgesTheCardAsItsButtonDoes) {
    ASSERT_NO_FATAL_FAILURE(StartFirstBattle());
    EXPECT_EQ(flow::UiNavigator::BackButton(screen, engine.GetScene()), card->GetButton());
    EXPECT_TRUE(Send(flow::UiCommand::Back));
    EXPECT_FALSE(card->IsShown());
    EXPECT_TRUE(Get<skills::PauseStateMachine>()->IsActiveState<skills::PlayPauseState>());
    EXPECT_EQ(services::TutorialManager::Instance()->TutorialStep(), 1);
    EXPECT_EQ(StoredStep(), 1);
    EXPECT_EQ(engine.GetTime().TimeScale(), 1.0f) << "play goes on";
    // Past the card, Back pauses the battle as anywhere in play.
    EXPECT_TRUE(Send(flow::UiCommand::Back));
    EXPECT_FALSE(Get<skills::PauseStateMachine>()->IsActiveState<skills::PlayPauseState>());
}

TEST_F(TutorialCardKeys, PauseOverTheCardLeavesItUp) {
    ASSERT_NO_FATAL_FAILURE(StartFirstBattle());
    Send(flow::UiCommand::Pause);
    EXPECT_TRUE(Get<skills::PauseStateMachine>()->IsActiveState<skills::TutorialPauseState>());
    EXPECT_TRUE(card->IsShown());
    EXPECT_EQ(services::TutorialManager::Instance()->TutorialStep(), 0);
}

}  // namespace
