#pragma once
// Which keyboard keys carry out each of the player's actions: two keys an action (the second
// may be empty), no key on two actions. Stored as one JSON object of its own in the save
// ({"up": ["W", "Up"], ...}); a stored table that is damaged, names an unknown key or binds
// a key twice is dropped whole for the defaults, since a half-kept table could leave two
// actions on one key.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/Key.h"

namespace services {

enum class KeyAction { Up, Down, Left, Right, Pause, Bomb, Magnet, Confirm, Back };

inline constexpr std::size_t KeyActionCount = 9;
// Indexed by value: the stored member names, and the last part of the action's term.
inline constexpr std::array<std::string_view, KeyActionCount> KeyActionNames = {
    "up", "down", "left", "right", "pause", "bomb", "magnet", "confirm", "back"};

class KeyBindings {
  public:
    static constexpr int SlotCount = 2;
    using Slots = std::array<engine::Key, SlotCount>;

    // W A S D and the arrows, P, B, M, Return and Space, Escape and Backspace.
    KeyBindings();

    engine::Key Get(KeyAction action, int slot) const;
    const Slots& KeysOf(KeyAction action) const;
    // The action a key carries out; nothing for a key bound to none.
    std::optional<KeyAction> ActionOf(engine::Key key) const;

    struct BindResult {
        bool bound = false;
        // When refused: the action that holds the key already.
        std::optional<KeyAction> holder;
    };
    // Puts `key` in the slot. A key on another action is refused; on the same action's other
    // slot it moves here. None clears the slot.
    BindResult Bind(KeyAction action, int slot, engine::Key key);

    // Empty text gives the defaults and true; otherwise false with the reason when the table
    // is unusable (`out` then holds the defaults). Actions the text lacks keep their defaults
    // when that binds no key twice.
    static bool Parse(std::string_view text, KeyBindings& out, std::string& error);
    std::string ToJson() const;

    bool operator==(const KeyBindings&) const = default;

  private:
    std::array<Slots, KeyActionCount> _keys;
};

}  // namespace services
