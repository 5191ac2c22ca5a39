// The patrol payout through the game's own start-up, with the process stopped and the game
// built again on the same save folder: a period pays once, however its window is left.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "container/Container.h"
#include "economy/bank/BankController.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"
#include "flow/MetaGameState.h"
#include "meta_screens/main/MainButtonsAbovePanel.h"
#include "meta_screens/main/MainScreenUI.h"
#include "meta_screens/main/MenuBottomElement.h"
#include "meta_screens/main/MetaStateMachine.h"
#include "meta_screens/patrol/MainPatrolWindow.h"
#include "meta_screens/patrol/PatrolMetaState.h"
#include "meta_screens/patrol/PatrolTakeWindow.h"
#include "save/SaveSystem.h"
#include "services/tutorial/TutorialManager.h"
#include "states/GameStateMachine.h"

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;

// How the payout window is left before the process stops.
enum class Leave { NotAtAll, Claim, BottomMenu, PatrolClose };

class PatrolRestart : public ::testing::Test {
  protected:
    PatrolRestart() {
        std::filesystem::remove_all(_home);
        setenv("XDG_DATA_HOME", (_home / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (_home / "config").c_str(), 1);
    }
    ~PatrolRestart() override {
        Stop();
        std::error_code ignored;
        std::filesystem::remove_all(_home, ignored);
    }

    // One run of the game up to the lobby, past the tutorial; a new player's first patrol is
    // ten minutes old.
    void Run() {
        Stop();
        _engine = std::make_unique<engine::Engine>();
        auto built = content::GameScene::Build(_engine->GetScene(),
                                               content::GameScene::DefaultContentDirectory());
        ASSERT_TRUE(built.error.empty()) << built.error;
        _entry = built.entryPoint;
        _engine->RunFrame(FrameSeconds);
        _container = _entry->GetContainer();
        ASSERT_NE(_container, nullptr);
        auto& saveSystem = *_container->Resolve<save::SaveSystem>();
        saveSystem.SetValue(save::NameField::TutorialStep, services::TutorialManager::FinishedStep);
        if (auto* tutorial = services::TutorialManager::Instance())
            tutorial->SetSaveSystem(saveSystem);
        _entry->GetGameStateMachine()->Enter<flow::MetaGameState>();
    }
    // The process ends: no last save, as when it is killed.
    void Stop() {
        if (_container) _container->Dispose();
        _container = nullptr;
        _entry = nullptr;
        _engine.reset();
    }
    // Real seconds of frames; each whole one is a counted second, which writes the save.
    void Seconds(int count) {
        for (int i = 0; i < count * 60 + 6; ++i) _engine->RunFrame(FrameSeconds);
    }

    int Gold() {
        return _container->Resolve<economy::BankController>()->GetGoldValue(
            economy::PlayerGoldType::Total);
    }
    const flow::EntryPoint::References& Refs() const { return _entry->GetReferences(); }
    meta_screens::PatrolTakeWindow& Payout() { return *Refs().patrolTakeWindow.Get(); }
    void OpenPatrolAndTake() {
        Refs().mainScreenUI.Get()->GetWidgets().patrolButton->Click();
        ASSERT_TRUE(_container->Resolve<meta_screens::MetaStateMachine>()
                        ->IsActiveState<meta_screens::PatrolMetaState>());
        Refs().mainPatrolWindow.Get()->GetWidgets().takeButton->Click();
    }
    void LeavePayout(Leave leave) {
        switch (leave) {
            case Leave::NotAtAll:
                return;
            case Leave::Claim:
                Payout().ClaimButton()->Click();
                return;
            case Leave::BottomMenu:
                Refs()
                    .mainButtonsAbovePanel.Get()
                    ->ButtonFor(meta_screens::BottomMenu::Shop)
                    ->Click();
                return;
            case Leave::PatrolClose:
                Refs().mainPatrolWindow.Get()->GetWidgets().closeButton->Click();
                return;
        }
    }

    std::filesystem::path _home = std::filesystem::temp_directory_path() / "grove-patrol-restart";
    std::unique_ptr<engine::Engine> _engine;
    flow::EntryPoint* _entry = nullptr;
    olm::quillon::Container* _container = nullptr;
};

TEST_F(PatrolRestart, APeriodPaysOnceHoweverItsWindowIsLeftAndWheneverTheGameStops) {
    struct Case {
        const char* Name;
        Leave How;
        int SecondsOpen;   // counted with the payout window open
        int SecondsAfter;  // counted after it was left, before the stop
    };
    const Case cases[] = {
        {"StoppedAsItOpened", Leave::NotAtAll, 0, 0},
        {"StoppedWhileOpenAfterASave", Leave::NotAtAll, 1, 0},
        {"ClaimedThenStopped", Leave::Claim, 0, 0},
        {"ClaimedThenSaved", Leave::Claim, 1, 1},
        {"BottomMenuThenStopped", Leave::BottomMenu, 0, 0},
        {"BottomMenuAfterASave", Leave::BottomMenu, 1, 0},
        {"BottomMenuThenSaved", Leave::BottomMenu, 0, 1},
        {"PatrolClosedThenStopped", Leave::PatrolClose, 1, 0},
        {"PatrolClosedThenSaved", Leave::PatrolClose, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove_all(_home);
        Run();
        Seconds(1);  // the lobby as a returning player's, stored
        const int gold = Gold();
        OpenPatrolAndTake();
        ASSERT_TRUE(Payout().IsShown());
        const int paid = Gold() - gold;
        ASSERT_GT(paid, 0) << "a new player's ten minutes pay";
        Seconds(c.SecondsOpen);
        LeavePayout(c.How);
        EXPECT_EQ(Payout().IsShown(), c.How == Leave::NotAtAll);
        Seconds(c.SecondsAfter);

        // Opened again after each of three restarts, with each claim tried.
        for (int restart = 1; restart <= 3; ++restart) {
            Run();
            OpenPatrolAndTake();
            if (Payout().IsShown()) Payout().ClaimButton()->Click();
            Seconds(1);
            EXPECT_EQ(Gold(), gold + paid) << "after restart " << restart;
        }
        Stop();
    }
}

}  // namespace
