// The lobby and a battle by keys alone and by a controller alone, on the headless widget
// model: the commands each device sends (flow::UiCommand) go through the one navigator and
// focus model that the window uses. Back closes the top window (the language list too),
// returns from a lobby screen to the camp and resumes a paused battle; the shoulders step
// through the bottom menu; arrows reach START from every lobby button above it; the bomb and
// magnet keys press the battle's two buttons, and only there.
#include <gtest/gtest.h>

#include <string>

#include "battle_states/GameFixture.h"
#include "economy/energy/EnergyController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFocus.h"
#include "flow/CoreGameState.h"
#include "flow/MetaGameState.h"
#include "flow/UiNavigator.h"
#include "meta_screens/main/MainButtonsAbovePanel.h"
#include "meta_screens/main/MainScreenUI.h"
#include "play/devtools/DeveloperPanel.h"
#include "play/pause/PauseStateMachine.h"
#include "play/pause/PauseWindow.h"
#include "play/pause/PlayPauseState.h"
#include "services/settings/LanguageWindow.h"
#include "services/settings/SettingsWindow.h"

namespace battle::test {
namespace {

using flow::UiCommand;
using meta_screens::BottomMenu;

class UiNavigation : public GameFixture {
  protected:
    engine::UiFocus focus;

    void SetUp() override {
        GameFixture::SetUp();
        PlaySeconds(1.0f);
        ASSERT_TRUE(Machine().IsActiveState<flow::MetaGameState>());
    }
    // One key or button, then time for the windows it opens or closes to animate.
    bool Send(UiCommand command) {
        const bool reached =
            flow::UiNavigator::Apply(screen, focus, game->GetEngine().GetScene(), command);
        PlaySeconds(0.5f);
        return reached;
    }
    std::string Focused() const {
        return focus.Focused() ? focus.Focused()->GetGameObject().GetName() : "";
    }
    // Sends `command` until the focus is on `name`; false when it never gets there.
    bool SendUntil(UiCommand command, const std::string& name, int limit = 16) {
        focus.Refresh(screen);
        for (int i = 0; i < limit && Focused() != name; ++i) Send(command);
        return Focused() == name;
    }
    BottomMenu Screen() {
        auto* menu = Window<meta_screens::MainButtonsAbovePanel>();
        return menu ? menu->CurrentMenuBottom() : BottomMenu::Null;
    }
    void ExpectBattleStartedBy(UiCommand confirm) {
        const int energy = Get<economy::EnergyController>().GetCurrentEnergy();
        EXPECT_TRUE(Send(confirm));
        PlaySeconds(1.0f);
        EXPECT_TRUE(Machine().IsActiveState<flow::CoreGameState>());
        EXPECT_LT(Get<economy::EnergyController>().GetCurrentEnergy(), energy);
    }
};

TEST_F(UiNavigation, DownFromEveryButtonAboveStartReachesIt) {
    const auto& w = Window<meta_screens::MainScreenUI>()->GetWidgets();
    for (engine::Selectable* from : {static_cast<engine::Selectable*>(w.raitingButton),
                                     static_cast<engine::Selectable*>(w.patrolButton)}) {
        SCOPED_TRACE(from->GetGameObject().GetName());
        ASSERT_TRUE(focus.FocusOn(screen, from));
        EXPECT_TRUE(SendUntil(UiCommand::Down, "StartButton", 3));
    }
}

TEST_F(UiNavigation, KeyboardAloneOpensAndClosesTheSettingsAndStartsABattle) {
    auto* settings = Window<services::SettingsWindow>();
    auto* language = Window<services::LanguageWindow>();
    ASSERT_TRUE(settings && language);

    ASSERT_TRUE(SendUntil(UiCommand::Next, "SettingsButton", 40)) << "Tab never got there";
    Send(UiCommand::Confirm);
    ASSERT_TRUE(settings->IsShown());
    ASSERT_TRUE(SendUntil(UiCommand::Down, "LanguageButton"));
    Send(UiCommand::Confirm);
    ASSERT_TRUE(language->IsShown());

    // Esc closes the top window only, one at a time; then nothing is left to close.
    EXPECT_TRUE(Send(UiCommand::Back));
    EXPECT_FALSE(language->IsShown());
    EXPECT_TRUE(settings->IsShown());
    EXPECT_TRUE(Send(UiCommand::Back));
    EXPECT_FALSE(settings->IsShown());
    EXPECT_FALSE(Send(UiCommand::Back)) << "the camp has nothing to go back from";

    ASSERT_TRUE(SendUntil(UiCommand::Down, "StartButton"));
    ExpectBattleStartedBy(UiCommand::Confirm);
}

TEST_F(UiNavigation, ControllerAloneStepsThroughTheScreensAndStartsABattle) {
    ASSERT_EQ(Screen(), BottomMenu::Lobby);
    struct Step {
        UiCommand command;
        BottomMenu screen;
    };
    // The right shoulder, the left one (wrapping past the shop), B back to the camp.
    const Step steps[] = {
        {UiCommand::NextTab, BottomMenu::Dungeons},
        {UiCommand::Back, BottomMenu::Lobby},
        {UiCommand::PreviousTab, BottomMenu::Character},
        {UiCommand::PreviousTab, BottomMenu::Shop},
        {UiCommand::PreviousTab, BottomMenu::Dungeons},
        {UiCommand::NextTab, BottomMenu::Shop},
        {UiCommand::Back, BottomMenu::Lobby},
    };
    for (const Step& step : steps) {
        Send(step.command);
        EXPECT_EQ(Screen(), step.screen) << "after command " << static_cast<int>(step.command);
    }
    PlaySeconds(0.5f);
    ASSERT_TRUE(SendUntil(UiCommand::Up, "StartButton", 4)) << "from the bottom menu";
    ExpectBattleStartedBy(UiCommand::Confirm);

    // In play the d-pad steers: no focus moves; Start pauses, B resumes.
    auto& pause = Get<skills::PauseStateMachine>();
    EXPECT_FALSE(Send(UiCommand::Down));
    EXPECT_TRUE(Send(UiCommand::Pause));
    EXPECT_FALSE(pause.IsActiveState<skills::PlayPauseState>());
    EXPECT_TRUE(Drawn(Window<skills::PauseWindow>()));
    EXPECT_TRUE(Send(UiCommand::Back));
    EXPECT_TRUE(pause.IsActiveState<skills::PlayPauseState>());
    // B in play pauses as Start does.
    EXPECT_TRUE(Send(UiCommand::Back));
    EXPECT_FALSE(pause.IsActiveState<skills::PlayPauseState>());
}

TEST_F(UiNavigation, TheBombKeyClearsTheMonstersInPlayAndDoesNothingInTheLobby) {
    EXPECT_FALSE(Send(UiCommand::Bomb)) << "no battle button in the lobby";
    EXPECT_FALSE(Send(UiCommand::Magnet));
    StartBattle(1);
    auto& panel = Get<DeveloperPanel>();
    // Once the loading screen has gone and monsters are out.
    PlaySeconds(1.0f);
    for (int i = 0; i < 20 && panel.LiveMonsters() == 0; ++i) PlaySeconds(0.5f);
    ASSERT_GT(panel.LiveMonsters(), 0);
    EXPECT_TRUE(Send(UiCommand::Magnet));
    const int before = panel.LiveMonsters();
    EXPECT_TRUE(
        flow::UiNavigator::Apply(screen, focus, game->GetEngine().GetScene(), UiCommand::Bomb));
    Play(2);
    EXPECT_LT(panel.LiveMonsters(), before);
    // Paused, the pause window covers the buttons.
    ASSERT_TRUE(Send(UiCommand::Pause));
    EXPECT_FALSE(Send(UiCommand::Bomb));
}

}  // namespace
}  // namespace battle::test
