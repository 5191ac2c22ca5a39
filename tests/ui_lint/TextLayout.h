#pragma once
// How the window lays a text out in its rect, measured without a display: the font the
// renderer picks for the size (bold from 30 units up), word wrap at the rect's width when the
// rect is wider than the size, and the best fit that shrinks a text taller than its rect to
// 60 % at most (also when a word is wider than a line). A text with an ellipsis is one line
// cut to the rect. Mark-up texts ("<color=red>3</color>/10") are one line at full size.
#include <string>
#include <string_view>
#include <vector>

#include "ui_lint/TrueTypeMetrics.h"

namespace ui_lint {

struct TextBox {
    float size = 0;    // pixel height drawn
    float width = 0;   // widest line, pixels
    float height = 0;  // lines x size
    int lines = 0;
    bool brokenWord = false;  // a word wider than the line, split inside
    std::string brokenAt;     // that word
};

class TextLayout {
  public:
    TextLayout(const TrueTypeMetrics& regular, const TrueTypeMetrics& bold)
        : _regular(regular), _bold(bold) {}

    // `fontSize` in canvas units, `scale` pixels per unit, the rect in pixels.
    TextBox Fit(std::string_view shown, int fontSize, float scale, float rectWidth,
                float rectHeight, bool ellipsis = false) const;
    // One line's width in pixels.
    float Width(std::u32string_view text, float size, bool bold) const;
    // The text without its colour mark-up.
    static std::string StripMarkup(std::string_view shown);

  private:
    TextBox Wrap(const std::u32string& text, float size, bool bold, float wrap) const;
    float WidestWord(const std::u32string& text, float size, bool bold) const;

    const TrueTypeMetrics& _regular;
    const TrueTypeMetrics& _bold;
};

}  // namespace ui_lint
