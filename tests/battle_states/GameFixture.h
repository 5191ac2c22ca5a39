#pragma once
// The whole game through its own start-up, with a fresh save and state folder per test, and
// helpers to start a battle and let time pass. Shared by the flow, pause and simulator tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "battle/devtools/ChapterChoiceWindow.h"
#include "battle/devtools/GameSimulation.h"
#include "battle/devtools/SimBot.h"
#include "battle/states/BattleState.h"
#include "container/Container.h"
#include "content/GameScene.h"
#include "engine/random/Random.h"
#include "engine/ui/Button.h"
#include "flow/EntryPoint.h"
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
