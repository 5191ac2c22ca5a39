#pragma once
// The whole game through its own start-up, with a fresh save and state folder per test, and
// helpers to start a battle and let time pass. Shared by the flow, pause and simulator tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "container/Container.h"
#include "core/UIWindow.h"
#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiScreen.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"
#include "flow/GameSimulation.h"
#include "play/devtools/ChapterChoiceWindow.h"
#include "play/devtools/SimBot.h"
#include "play/states/BattleState.h"
#include "states/GameStateMachine.h"

namespace battle::test {

class GameFixture : public ::testing::Test {
  protected:
    std::filesystem::path home;
    std::unique_ptr<GameSimulation> game;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        home = std::filesystem::temp_directory_path() /
               ("grove-h22-" + std::string(info->test_suite_name()) + "-" + info->name());
        std::filesystem::remove_all(home);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
        engine::Random::InitState(7);
        game = std::make_unique<GameSimulation>(content::GameScene::DefaultContentDirectory());
        std::string error;
        ASSERT_TRUE(game->Boot(error)) << error;
    }

    void TearDown() override {
        game.reset();
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }

    template <class T>
    T& Get() {
        T* object = game->GetContainer().Resolve<T>();
        EXPECT_NE(object, nullptr);
        return *object;
    }

    template <class T>
    T* Window() {
        T* window = nullptr;
        game->GetContainer().GetEngineObjectContainer().TryGetObject(window);
        return window;
    }

    olm::states::GameStateMachine& Machine() {
        return *game->GetEntryPoint().GetGameStateMachine();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) game->RunFrame();
    }
    // Frames run on real time even while the game's time scale is 0.
    void RealSeconds(float seconds) {
        Frames(static_cast<int>(seconds / game->FrameSeconds() + 0.5f));
    }

    // What the window would draw and a pointer reach, kept by Play().
    engine::UiScreen screen;

    // Frames as the window runs them: each ends with the screen drawn.
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            game->RunFrame();
            screen.Collect(game->GetEngine().GetScene());
            screen.Sweep(game->GetEngine().GetTime().UnscaledTime(),
                         [](const engine::GameObject& o) {
                             return o.GetComponent<core::UIWindow>() != nullptr;
                         });
        }
    }
    void PlaySeconds(float seconds) {
        Play(static_cast<int>(seconds / game->FrameSeconds() + 0.5f));
    }
    bool Drawn(const engine::Component* window) {
        const double now = game->GetEngine().GetTime().UnscaledTime();
        return window && screen.Visibility().LastLook(window->GetGameObject()).drawn &&
               screen.Visibility().ShownSeconds(window->GetGameObject(), now) >= 0.0;
    }
    // A press at the button's centre, through the hit test; false when something else (or
    // nothing drawn) is there.
    bool Press(engine::Button* button) {
        for (const engine::UiScreen::Reach& reach : screen.Reachable())
            if (reach.button == button) {
                button->Click();
                return true;
            }
        return false;
    }
    // Presses the lobby's button for the chapter and waits until play has started.
    void StartBattle(int chapter) {
        auto* choice = Window<ChapterChoiceWindow>();
        ASSERT_NE(choice, nullptr);
        engine::Button* button = choice->ButtonFor(chapter);
        ASSERT_NE(button, nullptr) << "no button for chapter " << chapter;
        button->Click();
        auto& battle = Get<BattleState>();
        for (int i = 0; i < 600 && !battle.IsReadyToPlay(); ++i) game->RunFrame();
        ASSERT_TRUE(battle.IsReadyToPlay());
    }
};

}  // namespace battle::test
