// The controls list in the whole game: reached from the settings window by keys, a key button
// waits for a key and binds it, refuses one another action holds with a message naming that
// action in the player's language, gives up on Escape, resets to the defaults; the table
// outlives a restart, and a damaged stored table falls back to the defaults alone.
#include <gtest/gtest.h>

#include <string>

#include "battle_states/GameFixture.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFocus.h"
#include "flow/UiNavigator.h"
#include "save/SaveSystem.h"
#include "services/settings/ControlsController.h"
#include "services/settings/ControlsWindow.h"
#include "services/settings/SettingsManager.h"
#include "services/settings/SettingsWindow.h"

namespace battle::test {
namespace {

using engine::Key;
using flow::UiCommand;
using services::KeyAction;
using services::KeyBindings;

class Controls : public GameFixture {
  protected:
    // Belongs to the test and not to the game, so the helpers can move the focus and read it
    // between commands.
    engine::UiFocus focus;

    void SetUp() override {
        GameFixture::SetUp();
        PlaySeconds(1.0f);
    }
    services::SettingsManager& Manager() { return Get<services::SettingsManager>(); }
    services::ControlsController& Controller() { return Get<services::ControlsController>(); }
    services::ControlsWindow& List() { return *Window<services::ControlsWindow>(); }
    // Sends one command as the player's keys would, then plays half a second so that a window it
    // opens or closes has changed before the next check. The result is what the navigator returned
    // for the command.
    bool Send(UiCommand command) {
        const bool reached =
            flow::UiNavigator::Apply(screen, focus, game->GetEngine().GetScene(), command);
        PlaySeconds(0.5f);
        return reached;
    }
    // Tab to the lobby's settings button, open the settings, then their controls list.
    void OpenControls() {
        focus.Refresh(screen);
        // The limit of 40 turns an unreachable button into a failed assertion instead of an
        // endless loop.
        for (int i = 0; i < 40 && !IsFocused("SettingsButton"); ++i) Send(UiCommand::Next);
        ASSERT_TRUE(IsFocused("SettingsButton"));
        Send(UiCommand::Confirm);
        ASSERT_TRUE(Window<services::SettingsWindow>()->IsShown());
        // Focused directly, as the order of the widgets inside the settings window is not under
        // test here.
        ASSERT_TRUE(
            focus.FocusOn(screen, Window<services::SettingsWindow>()->GetWidgets().controlsButton));
        Send(UiCommand::Confirm);
        ASSERT_TRUE(List().IsShown());
    }
    // Nothing may have the focus, so the pointer is checked before its name is read.
    bool IsFocused(const char* name) const {
        return focus.Focused() && focus.Focused()->GetGameObject().GetName() == name;
    }
    // The key button pressed as a player would: focused and confirmed.
    void PressKeyButton(KeyAction action, int slot) {
        ASSERT_TRUE(focus.FocusOn(screen, List().KeyButton(action, slot)));
        Send(UiCommand::Confirm);
    }
    // Rows are looked up by the action's enum value, so the window's rows have to stay in the
    // order of KeyAction.
    const std::string& Label(KeyAction action, int slot) {
        return List()
            .GetWidgets()
            .rows[static_cast<std::size_t>(action)]
            .labels[static_cast<std::size_t>(slot)]
            ->GetText();
    }
    const std::string& Message() { return List().GetWidgets().message->GetText(); }
    // The raw text in the save's table, or an empty string when no bindings were ever stored.
    std::string Stored() {
        const auto& fields = Get<save::SaveSystem>().GetSaveData().saveFields;
        const auto it = fields.find("KeyBindings");
        return it == fields.end() ? "" : it->second;
    }
    // Saves first, then destroys the old game before the new one boots from the same save.
    // References and pointers taken from the old game are dead afterwards, which is why the
    // helpers look their objects up on each call.
    void Restart() {
        game->GetEntryPoint().SaveNow();
        game.reset();
        game = std::make_unique<GameSimulation>(content::GameScene::DefaultContentDirectory());
        std::string error;
        ASSERT_TRUE(game->Boot(error)) << error;
        PlaySeconds(1.0f);
    }
};

TEST_F(Controls, AKeyIsBoundRefusedOrGivenUpAndTheTableOutlivesARestart) {
    // A failed ASSERT inside a helper only leaves the helper; this wrapper stops the test as well.
    ASSERT_NO_FATAL_FAILURE(OpenControls());
    EXPECT_EQ(Label(KeyAction::Up, 0), "W");
    EXPECT_EQ(Label(KeyAction::Up, 1), "Up");
    // A dash stands for a slot without a key.
    EXPECT_EQ(Label(KeyAction::Pause, 1), "-");

    PressKeyButton(KeyAction::Up, 0);
    EXPECT_TRUE(Controller().WaitingForKey());
    EXPECT_EQ(Label(KeyAction::Up, 0), "Press a key");
    // True means the key was used up by the waiting slot.
    EXPECT_TRUE(Controller().OfferKey(Key::I));
    EXPECT_FALSE(Controller().WaitingForKey());
    EXPECT_EQ(Manager().Bindings().Get(KeyAction::Up, 0), Key::I);
    EXPECT_EQ(Label(KeyAction::Up, 0), "I");
    // Checked with no time played in between: the binding reaches the save's table at once, not
    // when the window closes.
    EXPECT_NE(Stored().find("\"I\""), std::string::npos) << Stored();

    // Escape gives up waiting; the slot keeps its key.
    PressKeyButton(KeyAction::Down, 1);
    // Escape is itself bound to going back, yet a waiting slot neither binds it nor reports it as
    // held: it takes the key and stops waiting.
    EXPECT_TRUE(Controller().OfferKey(Key::Escape));
    EXPECT_EQ(Manager().Bindings().Get(KeyAction::Down, 1), Key::Down);
    EXPECT_EQ(Label(KeyAction::Down, 1), "Down");
    EXPECT_FALSE(Controller().OfferKey(Key::K)) << "nothing waits any more";

    Send(UiCommand::Back);
    EXPECT_FALSE(List().IsShown()) << "Back closes the list";
    EXPECT_TRUE(Window<services::SettingsWindow>()->IsShown()) << "and leaves the settings";

    Restart();
    // The defaults with one change, so this also shows that the slot given up above was stored
    // unchanged.
    KeyBindings expected;
    expected.Bind(KeyAction::Up, 0, Key::I);
    EXPECT_EQ(Manager().Bindings(), expected);
}

TEST_F(Controls, ARefusalNamesTheHoldingActionInThePlayersLanguage) {
    struct Case {
        engine::Language language;
        const char* message;
    };
    const Case cases[] = {
        {engine::Language::English, "B: already used by Bomb"},
        {engine::Language::German, "B: schon belegt: Bombe"},
        {engine::Language::Spanish, "B: ya en uso: Bomba"},
    };
    ASSERT_NO_FATAL_FAILURE(OpenControls());
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::ToString(c.language));
        // The language changes while the list stays open, so the refusal has to be worded when it
        // happens, with the action's name from the current language.
        Get<engine::Localization>().SetCurrentLanguage(c.language);
        PressKeyButton(KeyAction::Down, 0);
        EXPECT_TRUE(Controller().OfferKey(Key::B));
        EXPECT_EQ(Message(), c.message);
        // The defaults are still in place, since B was refused for Down in each round.
        EXPECT_EQ(Manager().Bindings(), KeyBindings{}) << "nothing changed";
    }

    // Reset restores the defaults after any change.
    PressKeyButton(KeyAction::Magnet, 0);
    Controller().OfferKey(Key::N);
    // Without a real change first, the reset below would pass even if it did nothing.
    ASSERT_NE(Manager().Bindings(), KeyBindings{});
    ASSERT_TRUE(focus.FocusOn(screen, List().GetWidgets().resetButton));
    Send(UiCommand::Confirm);
    EXPECT_EQ(Manager().Bindings(), KeyBindings{});
    EXPECT_EQ(Label(KeyAction::Magnet, 0), "M");
    // Resetting writes the default table into the save, so an older binding cannot come back at
    // the next start.
    EXPECT_EQ(Stored(), KeyBindings{}.ToJson());
}

TEST_F(Controls, ADamagedStoredTableFallsBackToTheDefaultsAlone) {
    // All three are valid JSON, so they pass through the save and fail only as bindings: a number
    // in place of two keys, W on two actions, and a list in place of an object.
    const char* damaged[] = {"{\"up\": 7}", "{\"up\": [\"W\", \"\"], \"down\": [\"W\", \"\"]}",
                             "[\"W\"]"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        // Fetched anew in each round, because Restart destroys the save system along with the
        // game.
        auto& save = Get<save::SaveSystem>();
        save.SetValue(save::NameField::KeyBindings, nlohmann::json::parse(text));
        save.SetValue(save::NameField::PlayerSettings, nlohmann::json{{"soundVolume", 40}});
        const int errors = engine::Log::ErrorCount();
        Restart();
        // One error for the whole table, however much of it is wrong, and none for the preferences
        // next to it.
        EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
        EXPECT_EQ(Manager().Bindings(), KeyBindings{});
        EXPECT_EQ(Manager().Preferences().soundVolume, 40) << "the other settings are kept";
    }
}

}  // namespace
}  // namespace battle::test
