// The key bindings table: binding refuses a key another action holds, and the stored text is
// taken whole or, when damaged in any way, dropped for the defaults with the reason.
#include <gtest/gtest.h>

#include <string>

#include "services/settings/KeyBindings.h"

namespace {

using engine::Key;
using services::KeyAction;
using services::KeyBindings;

TEST(KeyBindingsTable, BindingRefusesAKeyOfAnotherActionAndMovesOneOfItsOwn) {
    struct Case {
        const char* name;
        KeyAction action;
        int slot;
        Key key;
        bool bound;
        // Set only when another action holds the key. A slot that does not exist is refused too,
        // but with no holder.
        std::optional<KeyAction> holder;
        Key slot0;  // the action's keys afterwards
        Key slot1;
    };
    // Each action has slots 0 and 1. Binding Left's second key to its first slot moves it: slot 0
    // gets the arrow key and slot 1 is left empty, so a key never sits in two places. Key::None
    // clears a slot and can't conflict.
    const Case cases[] = {
        {"a free key", KeyAction::Up, 0, Key::I, true, {}, Key::I, Key::Up},
        {"the second slot", KeyAction::Bomb, 1, Key::Num1, true, {}, Key::B, Key::Num1},
        {"held by pause", KeyAction::Down, 0, Key::P, false, KeyAction::Pause, Key::S, Key::Down},
        {"held by back", KeyAction::Confirm, 1, Key::Escape, false, KeyAction::Back, Key::Return,
         Key::Space},
        {"its own other slot", KeyAction::Left, 0, Key::Left, true, {}, Key::Left, Key::None},
        {"its own same slot", KeyAction::Right, 0, Key::D, true, {}, Key::D, Key::Right},
        {"cleared", KeyAction::Back, 1, Key::None, true, {}, Key::Escape, Key::None},
        {"no such slot", KeyAction::Up, 2, Key::I, false, {}, Key::W, Key::Up},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new table of defaults per row, so no row depends on the one before.
        KeyBindings bindings;
        const KeyBindings::BindResult result = bindings.Bind(c.action, c.slot, c.key);
        EXPECT_EQ(result.bound, c.bound);
        EXPECT_EQ(result.holder, c.holder);
        EXPECT_EQ(bindings.Get(c.action, 0), c.slot0);
        EXPECT_EQ(bindings.Get(c.action, 1), c.slot1);
        // Key::None marks an empty slot and belongs to no single action, so there is no owner to
        // look up.
        if (c.bound && c.key != Key::None) {
            EXPECT_EQ(bindings.ActionOf(c.key), c.action);
        }
    }
}

TEST(KeyBindingsTable, AStoredTableIsTakenWholeOrDroppedForTheDefaults) {
    KeyBindings rebound;
    ASSERT_TRUE(rebound.Bind(KeyAction::Up, 0, Key::I).bound);
    ASSERT_TRUE(rebound.Bind(KeyAction::Magnet, 1, Key::Keypad5).bound);
    // Pause has no second key by default, so binding its first slot gives the same table as the
    // stored text with F and an empty string.
    KeyBindings pauseOnF;
    ASSERT_TRUE(pauseOnF.Bind(KeyAction::Pause, 0, Key::F).bound);
    struct Case {
        const char* name;
        std::string text;
        bool ok;
        KeyBindings expected;
        const char* reason;  // in the error
    };
    // Actions lacking in the text take their defaults before keys are compared. Pause on F
    // therefore loads, while pause on W collides with the default W of up, though the text names W
    // once. A key twice on one action is refused here, whereas Bind would move it.
    const Case cases[] = {
        {"nothing stored", "", true, KeyBindings{}, ""},
        {"written back", rebound.ToJson(), true, rebound, ""},
        {"an older table lacking actions", R"({"pause": ["F", ""]})", true, pauseOnF, ""},
        {"a lacking action's default taken", R"({"pause": ["W", ""]})", false, KeyBindings{},
         "W on two actions"},
        {"one key twice", R"({"up": ["I", ""], "down": ["I", ""]})", false, KeyBindings{},
         "I on two actions"},
        {"twice on one action", R"({"up": ["I", "I"]})", false, KeyBindings{}, "I on two"},
        {"an unknown key", R"({"bomb": ["Hyper", ""]})", false, KeyBindings{}, "\"bomb\""},
        {"a number for a key", R"({"bomb": [5, ""]})", false, KeyBindings{}, "unknown key"},
        {"one key for two slots", R"({"back": ["Escape"]})", false, KeyBindings{}, "two"},
        {"not JSON", R"({"up": ["I", "")", false, KeyBindings{}, "not a JSON object"},
        {"not an object", "[]", false, KeyBindings{}, "not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from a changed table shows that a refused text brings the defaults and does not
        // just leave the old bindings.
        KeyBindings read = rebound;  // whatever was there before is replaced
        std::string error;
        EXPECT_EQ(KeyBindings::Parse(c.text, read, error), c.ok);
        EXPECT_EQ(read, c.expected);
        // An empty reason is found in any string, so for the good rows it is the next check that
        // proves there was no error.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(error.empty(), c.ok) << error;
    }
}

TEST(KeyBindingsTable, EveryKeyNameReadsBackAsItsKey) {
    // Starts at 1 to leave out the value that has no name to read back.
    for (int i = 1; i < static_cast<int>(Key::Count); ++i) {
        const auto key = static_cast<Key>(i);
        EXPECT_EQ(engine::KeyFromName(engine::KeyName(key)), key) << i;
    }
    // An empty string is no key's name, although the stored table uses it for an empty slot; the
    // table has to handle that case itself.
    EXPECT_EQ(engine::KeyFromName(""), std::nullopt);
    EXPECT_EQ(engine::KeyName(Key::Count), "");
}

}  // namespace
