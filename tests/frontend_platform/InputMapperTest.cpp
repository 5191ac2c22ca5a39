// The window's mapping of SDL keyboard and controller events to the game's commands, on
// made-up events: the default keys, the same keys after rebinding, the keys a rebinding
// capture takes, the fixed window keys and controller buttons, the stick's menu steps and the
// held movement keys that steer.
#include <gtest/gtest.h>

#include <string>

#include "platform/InputMapper.h"

namespace {

using engine::Key;
using flow::UiCommand;
using frontend::InputMapper;
using services::KeyAction;
using services::KeyBindings;
using Kind = InputMapper::Result::Kind;

// Makes a fresh, unmodified press unless told otherwise: pass 1 as repeat for the events SDL sends
// while a key is held, or SDL_KEYUP as type for a release. Only the keycode is filled in, not the
// scancode, so the cases hold as long as the mapper goes by keycode.
SDL_Event KeyEvent(SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint8 repeat = 0,
                   Uint32 type = SDL_KEYDOWN) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

// SDL keeps the button as a Uint8 while its enumerators are a wider signed type, hence the cast;
// the same goes for the axis in AxisEvent.
SDL_Event ButtonEvent(SDL_GameControllerButton button) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

// The sign of value is the direction: positive is right on an x axis and down on a y axis.
SDL_Event AxisEvent(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

// Up on I (W left free), Back on Q alone.
KeyBindings Rebound() {
    // Starts from the default table and changes slots one by one. Slot 1 of Up is not touched,
    // which is why the up arrow still works in the rebound cases.
    KeyBindings bindings;
    EXPECT_TRUE(bindings.Bind(KeyAction::Up, 0, Key::I).bound);
    EXPECT_TRUE(bindings.Bind(KeyAction::Back, 0, Key::Q).bound);
    // Binding Key::None empties the slot. Together with Q replacing the key in slot 0, this takes
    // both Esc and Backspace away from Back.
    EXPECT_TRUE(bindings.Bind(KeyAction::Back, 1, Key::None).bound);
    return bindings;
}

// The table test compares all three fields, so these defaults are also what a Result must hold in
// the fields its kind does not use. A screenshot, for example, has to come back with command Up
// and key None.
struct Expect {
    Kind kind;
    UiCommand command = UiCommand::Up;
    Key key = Key::None;
};

constexpr Expect None{Kind::None};
constexpr Expect Do(UiCommand command) {
    return {Kind::Command, command};
}
// The command stays at the default Up, so a captured key that also carried its usual command, such
// as Back for Esc, would fail.
constexpr Expect Captured(Key key) {
    return {Kind::CapturedKey, UiCommand::Up, key};
}

// Runs each row on its own mapper and compares the whole result, so a row can be added, moved or
// removed without touching the others.
TEST(InputMapper, EachEventAsksWhatItsBindingsSay) {
    struct Case {
        const char* name;
        bool rebound;
        // Handed to Map as its second argument. It turns bindable keys into captured ones, but the
        // d-pad row shows that controller buttons go on giving commands.
        bool capturing;
        SDL_Event event;
        Expect expected;
    };
    const Case cases[] = {
        // The default keys.
        {"W", false, false, KeyEvent(SDLK_w), Do(UiCommand::Up)},
        {"up arrow", false, false, KeyEvent(SDLK_UP), Do(UiCommand::Up)},
        {"A", false, false, KeyEvent(SDLK_a), Do(UiCommand::Left)},
        {"S", false, false, KeyEvent(SDLK_s), Do(UiCommand::Down)},
        {"right arrow", false, false, KeyEvent(SDLK_RIGHT), Do(UiCommand::Right)},
        {"Enter", false, false, KeyEvent(SDLK_RETURN), Do(UiCommand::Confirm)},
        {"keypad Enter", false, false, KeyEvent(SDLK_KP_ENTER), Do(UiCommand::Confirm)},
        {"Space", false, false, KeyEvent(SDLK_SPACE), Do(UiCommand::Confirm)},
        {"Esc", false, false, KeyEvent(SDLK_ESCAPE), Do(UiCommand::Back)},
        {"Backspace", false, false, KeyEvent(SDLK_BACKSPACE), Do(UiCommand::Back)},
        {"P", false, false, KeyEvent(SDLK_p), Do(UiCommand::Pause)},
        {"B", false, false, KeyEvent(SDLK_b), Do(UiCommand::Bomb)},
        {"M", false, false, KeyEvent(SDLK_m), Do(UiCommand::Magnet)},
        {"an unbound key", false, false, KeyEvent(SDLK_q), None},
        {"a repeat", false, false, KeyEvent(SDLK_w, KMOD_NONE, 1), None},
        {"a key going up", false, false, KeyEvent(SDLK_w, KMOD_NONE, 0, SDL_KEYUP), None},
        // Fixed keys.
        {"Tab", false, false, KeyEvent(SDLK_TAB), Do(UiCommand::Next)},
        {"Shift+Tab", false, false, KeyEvent(SDLK_TAB, KMOD_LSHIFT), Do(UiCommand::Previous)},
        {"F11", false, false, KeyEvent(SDLK_F11), {Kind::ToggleFullscreen}},
        {"Alt+Enter", false, false, KeyEvent(SDLK_RETURN, KMOD_LALT), {Kind::ToggleFullscreen}},
        {"F12", false, false, KeyEvent(SDLK_F12), {Kind::Screenshot}},
        // Rebound: the new keys act, the old ones no longer do.
        {"rebound I", true, false, KeyEvent(SDLK_i), Do(UiCommand::Up)},
        {"freed W", true, false, KeyEvent(SDLK_w), None},
        {"up arrow kept", true, false, KeyEvent(SDLK_UP), Do(UiCommand::Up)},
        {"rebound Q", true, false, KeyEvent(SDLK_q), Do(UiCommand::Back)},
        {"freed Esc", true, false, KeyEvent(SDLK_ESCAPE), None},
        {"freed Backspace", true, false, KeyEvent(SDLK_BACKSPACE), None},
        // A rebinding capture takes any bindable key, Esc too; the window keys stay.
        {"captured W", false, true, KeyEvent(SDLK_w), Captured(Key::W)},
        {"captured Esc", false, true, KeyEvent(SDLK_ESCAPE), Captured(Key::Escape)},
        {"captured keypad 4", false, true, KeyEvent(SDLK_KP_4), Captured(Key::Keypad4)},
        {"captured right Ctrl", false, true, KeyEvent(SDLK_RCTRL), Captured(Key::RightCtrl)},
        {"Tab while capturing", false, true, KeyEvent(SDLK_TAB), Do(UiCommand::Next)},
        {"F12 while capturing", false, true, KeyEvent(SDLK_F12), {Kind::Screenshot}},
        // The controller's buttons, the same whatever the keys.
        {"A button", true, false, ButtonEvent(SDL_CONTROLLER_BUTTON_A), Do(UiCommand::Confirm)},
        {"B button", true, false, ButtonEvent(SDL_CONTROLLER_BUTTON_B), Do(UiCommand::Back)},
        {"X button", false, false, ButtonEvent(SDL_CONTROLLER_BUTTON_X), Do(UiCommand::Bomb)},
        {"Y button", false, false, ButtonEvent(SDL_CONTROLLER_BUTTON_Y), Do(UiCommand::Magnet)},
        {"Start", false, false, ButtonEvent(SDL_CONTROLLER_BUTTON_START), Do(UiCommand::Pause)},
        {"d-pad left", false, true, ButtonEvent(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
         Do(UiCommand::Left)},
        {"left shoulder", false, false, ButtonEvent(SDL_CONTROLLER_BUTTON_LEFTSHOULDER),
         Do(UiCommand::PreviousTab)},
        {"right shoulder", false, false, ButtonEvent(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER),
         Do(UiCommand::NextTab)},
        {"guide", false, false, ButtonEvent(SDL_CONTROLLER_BUTTON_GUIDE), None},
        {"right stick", false, false, AxisEvent(SDL_CONTROLLER_AXIS_RIGHTX, 32000), None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A mapper remembers held keys and where the stick was, so sharing one between rows would
        // let an earlier event change a later result.
        InputMapper mapper;
        // A mapper that is given no table works with the default keys, which the rows without
        // rebound rely on.
        if (c.rebound) mapper.SetBindings(Rebound());
        const InputMapper::Result result = mapper.Map(c.event, c.capturing);
        EXPECT_EQ(result.kind, c.expected.kind);
        EXPECT_EQ(result.command, c.expected.command);
        EXPECT_EQ(result.key, c.expected.key);
    }
}

// Feeds one sequence to one mapper, so each expectation depends on the readings before it and the
// order of the rows matters.
TEST(InputMapper, TheStickStepsOnceEachTimeItLeavesTheMiddle) {
    struct Step {
        SDL_GameControllerAxis axis;
        Sint16 value;
        Expect expected;
    };
    // 30000 counts as pushed over and 10000 as the middle. The first 30000 steps right, 32000 is
    // the same push and gives nothing, 10000 ends it, and the next 30000 steps again. A jump from
    // 30000 to -30000 steps left with no middle reading between. The y rows come while x is still
    // at -30000, so each axis has to keep its own state.
    const Step steps[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 30000, Do(UiCommand::Right)},
        {SDL_CONTROLLER_AXIS_LEFTX, 32000, None},  // still over
        {SDL_CONTROLLER_AXIS_LEFTX, 10000, None},  // back in the middle
        {SDL_CONTROLLER_AXIS_LEFTX, 30000, Do(UiCommand::Right)},
        {SDL_CONTROLLER_AXIS_LEFTX, -30000, Do(UiCommand::Left)},  // straight across
        {SDL_CONTROLLER_AXIS_LEFTY, 30000, Do(UiCommand::Down)},   // SDL's y grows down
        {SDL_CONTROLLER_AXIS_LEFTY, -32767, Do(UiCommand::Up)},
    };
    InputMapper mapper;
    int i = 0;
    for (const Step& step : steps) {
        const InputMapper::Result result = mapper.Map(AxisEvent(step.axis, step.value), false);
        // The step number is in the message because several rows share the same axis and value.
        EXPECT_EQ(result.kind, step.expected.kind) << "step " << i;
        EXPECT_EQ(result.command, step.expected.command) << "step " << i;
        ++i;
    }
}

// Steering is read from the keys Map has seen go down and not yet up, looked up in the current
// table, not from the commands Map returns.
TEST(InputMapper, HeldMovementKeysSteerThroughTheBindings) {
    InputMapper mapper;
    mapper.SetBindings(Rebound());
    // The result is dropped on purpose: the call is made for the held keys the mapper records.
    const auto press = [&](SDL_Keycode key, Uint32 type = SDL_KEYDOWN) {
        mapper.Map(KeyEvent(key, KMOD_NONE, 0, type), false);
    };
    press(SDLK_w);
    EXPECT_EQ(mapper.KeySteer(), (engine::Vector2{0, 0})) << "W is no longer up";
    press(SDLK_i);
    press(SDLK_d);
    // Up is +1 in y here, the opposite of SDL's stick, and a diagonal is left as (1, 1) without
    // being scaled to length one.
    EXPECT_EQ(mapper.KeySteer(), (engine::Vector2{1, 1}));
    press(SDLK_LEFT);
    EXPECT_EQ(mapper.KeySteer(), (engine::Vector2{0, 1})) << "left and right cancel";
    // Letting go of D uncovers the left arrow, which has been held all along, so x becomes -1
    // without a new press.
    press(SDLK_d, SDL_KEYUP);
    EXPECT_EQ(mapper.KeySteer(), (engine::Vector2{-1, 1}));
    mapper.ReleaseKeys();
    EXPECT_EQ(mapper.KeySteer(), (engine::Vector2{0, 0})) << "focus lost: nothing held";
}

}  // namespace
