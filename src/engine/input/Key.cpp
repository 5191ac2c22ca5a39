/*
 * Translates between key values and their printable names through one table indexed by the key's
 * value. Going from key to name is a bounds-checked index, going back is a linear search of the
 * same table, so the two directions can't disagree.
 */
#include "engine/input/Key.h"

#include <array>
#include <cstddef>

namespace engine {
namespace {

constexpr std::size_t KeyNameCount = static_cast<std::size_t>(Key::Count);

// Indexed by the key's value.
constexpr std::array<std::string_view, KeyNameCount> KeyNames = {
    "",         "A",        "B",         "C",          "D",        "E",         "F",
    "G",        "H",        "I",         "J",          "K",        "L",         "M",
    "N",        "O",        "P",         "Q",          "R",        "S",         "T",
    "U",        "V",        "W",         "X",          "Y",        "Z",         "0",
    "1",        "2",        "3",         "4",          "5",        "6",         "7",
    "8",        "9",        "Up",        "Down",       "Left",     "Right",     "Space",
    "Return",   "Escape",   "Backspace", "Insert",     "Delete",   "Home",      "End",
    "PageUp",   "PageDown", "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt",
    "RightAlt", "-",        "=",         "[",          "]",        ";",         "'",
    ",",        ".",        "/",         "\\",         "`",        "Keypad0",   "Keypad1",
    "Keypad2",  "Keypad3",  "Keypad4",   "Keypad5",    "Keypad6",  "Keypad7",   "Keypad8",
    "Keypad9",  "F1",       "F2",        "F3",         "F4",       "F5",        "F6",
    "F7",       "F8",       "F9",        "F10"};

// Too many names don't compile, while a forgotten one leaves the last element empty and fails
// here. Two swapped names would pass, so keep the order by hand.
static_assert(KeyNames.back() == "F10", "one name per key, in the enum's order");

}  // namespace

std::string_view KeyName(Key key) {
    const auto i = static_cast<std::size_t>(key);
    // Key::Count and anything above it give an empty view instead of reading past the table.
    return i < KeyNameCount ? KeyNames[i] : std::string_view{};
}

std::optional<Key> KeyFromName(std::string_view name) {
    if (name.empty()) return std::nullopt;
    // Starts at 1, so the key with value 0 is never returned. The match is exact and
    // case-sensitive: "A" gives the key with value 1, "a" gives nothing.
    for (std::size_t i = 1; i < KeyNameCount; ++i)
        if (KeyNames[i] == name) return static_cast<Key>(i);
    return std::nullopt;
}

}  // namespace engine
