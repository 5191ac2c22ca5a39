// The settings screen in the real lobby: opened from the main screen, closed back to it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "container/Container.h"
#include "container/EngineObjectContainer.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"
#include "meta_screens/main/MainScreenState.h"
#include "meta_screens/main/MainScreenUI.h"
#include "meta_screens/main/MetaStateMachine.h"
#include "meta_screens/main/SetingsMetaState.h"
#include "services/settings/LanguageWindow.h"
#include "services/settings/SettingsStateMachine.h"
#include "services/settings/SettingsWindow.h"
#include "support/PastTutorial.h"

namespace {

// Builds the game scene in a real engine, steps frames until the lobby's main screen is active,
// then clicks through to the settings, the language list and back. The fixture points the XDG
// directories at a temporary folder in SetUp(), before the test body builds the scene. Windows are
// found through the entry point's container and driven by Click() on their own widgets. The result
// is judged on three sides: the active meta state, each window's IsShown() and the settings
// machine.
constexpr float Frame = 1.0f / 60.0f;

class SettingsStartUp : public ::testing::Test {
  protected:
    std::filesystem::path home = std::filesystem::temp_directory_path() / "grove-h46-settings";

    // Files left by a run that never reached TearDown() would otherwise be there at this start-up
    // too.
    void SetUp() override {
        std::filesystem::remove_all(home);
        // The last argument, 1, replaces a value already set in the environment, so a user's own
        // directories are not used.
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    }
    // The engine is a member and is destroyed only after TearDown(), so the container is disposed
    // while the scene still exists.
    void TearDown() override {
        if (auto* c = &olm::quillon::Container::Initialize(false)) c->Dispose();
        // With an error_code, a folder that cannot be removed does not throw out of the teardown.
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }
    template <class T>
    T* Window(flow::EntryPoint& entry) {
        T* window = nullptr;
        entry.GetContainer()->GetEngineObjectContainer().TryGetObject(window);
        return window;
    }
    // The quotient is cut to a whole number, so a rest shorter than a frame is dropped: 0.61
    // seconds is 36.6 frames and runs 36.
    void RealSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Frame); ++i) engine.RunFrame(Frame);
    }

    engine::Engine engine;
};

TEST_F(SettingsStartUp, TheMainScreensSettingsButtonOpensTheScreenAndCloseReturns) {
    auto built =
        content::GameScene::Build(engine.GetScene(), content::GameScene::DefaultContentDirectory());
    ASSERT_NE(built.entryPoint, nullptr) << built.error;
    flow::EntryPoint& entry = *built.entryPoint;
    support::StartPastTheTutorial(entry);
    engine.RunFrame(Frame);
    RealSeconds(0.6f);
    auto& meta = *entry.GetContainer()->Resolve<meta_screens::MetaStateMachine>();
    ASSERT_TRUE(meta.IsActiveState<meta_screens::MainScreenState>());

    // No frame runs between a click and its check from here on: each state change has to happen
    // inside Click() itself.
    Window<meta_screens::MainScreenUI>(entry)->GetWidgets().settingsButton->Click();
    ASSERT_TRUE(meta.IsActiveState<services::SetingsMetaState>());
    auto* settings = Window<services::SettingsWindow>(entry);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->IsShown());
    settings->GetWidgets().languageButton->Click();
    EXPECT_TRUE(Window<services::LanguageWindow>(entry)->IsShown());
    // The list is closed before the settings, so the settings' own close button is pressed from
    // their main state.
    Window<services::LanguageWindow>(entry)->CloseButton()->Click();
    settings->GetWidgets().closeButton->Click();
    EXPECT_TRUE(meta.IsActiveState<meta_screens::MainScreenState>());
    EXPECT_FALSE(settings->IsShown());
    // A hidden window is not enough: the inner machine must be left too, or the settings would
    // stay half open behind the main screen.
    EXPECT_FALSE(entry.GetContainer()->Resolve<services::SettingsStateMachine>()->IsActive());
}

}  // namespace
