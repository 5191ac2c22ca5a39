#pragma once
// What a key, a controller button or the window asks of the UI, whatever device sent it.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace flow {

enum class UiCommand {
    Up,
    Down,
    Left,
    Right,
    Confirm,      // Enter, Space, A: press the focused widget
    Back,         // Esc, Backspace, B: close the top window, pause a battle, leave a screen
    Pause,        // P, Start, the window losing focus
    Next,         // Tab
    Previous,     // Shift+Tab
    NextTab,      // right shoulder: the lobby's next screen
    PreviousTab,  // left shoulder
    Bomb,         // B (rebindable): the battle's kill-all button
    Magnet,       // M (rebindable): the battle's pull-gems button
};

// Indexed by value: the names a command line or a script gives them.
inline constexpr std::array<std::string_view, 13> UiCommandNames = {
    "up",   "down",     "left",    "right",       "confirm", "back",  "pause",
    "next", "previous", "nexttab", "previoustab", "bomb",    "magnet"};

constexpr std::optional<UiCommand> UiCommandFromName(std::string_view name) {
    for (std::size_t i = 0; i < UiCommandNames.size(); ++i)
        if (UiCommandNames[i] == name) return static_cast<UiCommand>(i);
    return std::nullopt;
}

}  // namespace flow
