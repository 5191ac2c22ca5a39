// The window's input router in the whole game, on made-up SDL events: while the controls list
// waits for a key, the next key goes to it (and no command with it), and from then on the
// router maps keys through the new table.
#include <gtest/gtest.h>

#include "battle_states/GameFixture.h"
#include "platform/InputRouter.h"
#include "services/settings/ControlsController.h"
#include "services/settings/SettingsManager.h"

namespace battle::test {
namespace {

using engine::Key;
using flow::UiCommand;
using services::KeyAction;

SDL_Event KeyDown(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

class Router : public GameFixture {
  protected:
    // The commands one key asks for, through the router as the window runs it.
    std::vector<UiCommand> Press(SDL_Keycode key) {
        router.Process(KeyDown(key), false, false);
        const frontend::InputRouter::Actions actions = router.TakeActions();
        return {actions.commands.begin(), actions.commands.begin() + actions.commandCount};
    }

    frontend::InputRouter router;
};

TEST_F(Router, AWaitingControlsListTakesTheNextKeyAndTheTableFollows) {
    PlaySeconds(1.0f);
    auto& settings = Get<services::SettingsManager>();
    auto& controls = Get<services::ControlsController>();
    router.Connect(&settings, &controls);
    EXPECT_EQ(Press(SDLK_s), (std::vector<UiCommand>{UiCommand::Down}));
    EXPECT_TRUE(Press(SDLK_k).empty());

    controls.StartWaiting(KeyAction::Down, 0);
    EXPECT_TRUE(Press(SDLK_k).empty()) << "the waiting list takes the key, no command";
    EXPECT_FALSE(controls.WaitingForKey());
    EXPECT_EQ(settings.Bindings().Get(KeyAction::Down, 0), Key::K);
    EXPECT_EQ(Press(SDLK_k), (std::vector<UiCommand>{UiCommand::Down}));
    EXPECT_TRUE(Press(SDLK_s).empty()) << "S is free now";

    // A key another action holds is refused; Esc gives up; both leave the table.
    controls.StartWaiting(KeyAction::Up, 1);
    EXPECT_TRUE(Press(SDLK_p).empty());
    controls.StartWaiting(KeyAction::Up, 1);
    EXPECT_TRUE(Press(SDLK_ESCAPE).empty()) << "Esc ends the wait instead of going back";
    EXPECT_EQ(Press(SDLK_p), (std::vector<UiCommand>{UiCommand::Pause}));
    EXPECT_EQ(Press(SDLK_UP), (std::vector<UiCommand>{UiCommand::Up}));
}

}  // namespace
}  // namespace battle::test
