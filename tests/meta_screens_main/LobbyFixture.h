#pragma once
// The lobby through the game's own start-up: the real content and container, saves in a
// private folder, one frame run so the meta game state has been entered. A new player's first
// lobby entry starts the tutorial's battle at once; unless a test wants that, the profile
// starts past the tutorial.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "container/Container.h"
#include "engine/core/Engine.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"
#include "flow/MetaGameState.h"
#include "save/SaveSystem.h"
#include "services/tutorial/TutorialManager.h"
#include "states/GameStateMachine.h"
#include "support/PastTutorial.h"

namespace lobby_test {

class LobbyFixture : public ::testing::Test {
  protected:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    void SetUp() override {
        _home = std::filesystem::temp_directory_path() /
                ("grove-lobby-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(_home);
        setenv("XDG_DATA_HOME", (_home / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (_home / "config").c_str(), 1);
        auto built = content::GameScene::Build(engine.GetScene(),
                                               content::GameScene::DefaultContentDirectory());
        ASSERT_TRUE(built.error.empty()) << built.error;
        entry = built.entryPoint;
        BeforeStart();
        if (SkipsTutorial()) support::StartPastTheTutorial(*entry);
        engine.RunFrame(FrameSeconds);
        container = entry->GetContainer();
        ASSERT_NE(container, nullptr);
    }
    virtual bool SkipsTutorial() const { return true; }
    // Between building the scene and its first frame.
    virtual void BeforeStart() {}

    // Stores the step, has the tutorial read it again, and (re)enters the lobby.
    void SetTutorialStepAndEnterLobby(int step) {
        auto& saveSystem = Get<save::SaveSystem>();
        saveSystem.SetValue(save::NameField::TutorialStep, step);
        if (auto* tutorial = services::TutorialManager::Instance())
            tutorial->SetSaveSystem(saveSystem);
        Game().Enter<flow::MetaGameState>();
    }
    void TearDown() override {
        if (container) container->Dispose();
        std::error_code ignored;
        std::filesystem::remove_all(_home, ignored);
    }

    template <class T>
    T& Get() {
        T* object = container->Resolve<T>();
        EXPECT_NE(object, nullptr);
        return *object;
    }
    olm::states::GameStateMachine& Game() { return *entry->GetGameStateMachine(); }
    const flow::EntryPoint::References& Refs() const { return entry->GetReferences(); }

    engine::Engine engine;
    flow::EntryPoint* entry = nullptr;
    olm::quillon::Container* container = nullptr;

  private:
    std::filesystem::path _home;
};

}  // namespace lobby_test
