#pragma once
// The fonts of the game's UI in the ImGui atlas: DejaVu Sans (regular and bold, Latin and
// Cyrillic) with the Font Awesome icons merged in, and a small one for the developer panel.
#include <string>

struct ImFont;

namespace frontend {

class UiFonts {
  public:
    // Rasterised at this many pixels; drawn scaled to each text's size.
    static constexpr float BaseSize = 48.0f;
    static constexpr float PanelSize = 18.0f;

    // Before the atlas is built. False with the missing file in `error`.
    bool Load(float pixelScale, std::string& error);
    ImFont* Regular() const { return _regular; }
    ImFont* Bold() const { return _bold; }
    ImFont* Panel() const { return _panel; }

  private:
    ImFont* _regular = nullptr;
    ImFont* _bold = nullptr;
    ImFont* _panel = nullptr;
};

}  // namespace frontend
