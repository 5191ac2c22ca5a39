#pragma once
// What a key, a controller button or the window asks of the UI, whatever device sent it.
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
};

}  // namespace flow
