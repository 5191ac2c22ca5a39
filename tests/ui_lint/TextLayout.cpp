/*
 * Measures text in pixels from font advances and works out the lines and size it takes in a rect.
 * Fit picks the font weight and the starting size, has Wrap lay the text out, and shrinks it in
 * steps while the box is too tall or WidestWord finds a word wider than the line. All of them rest
 * on Width, and no state is kept between calls.
 */
#include "ui_lint/TextLayout.h"

#include <algorithm>

namespace ui_lint {
namespace {

// A no-break space counts too, so Wrap may break a line there. Line feeds are absent because Wrap
// has already split the text at them.
bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u00A0';
}

}  // namespace

float TextLayout::Width(std::u32string_view text, float size, bool bold) const {
    const TrueTypeMetrics& font = bold ? _bold : _regular;
    float width = 0;
    for (char32_t c : text) {
        // The icon font merged into the atlas: at least one em each.
        if (c >= 0xF000 && c <= 0xF2E0) {
            width += size;
            continue;
        }
        width += font.Advance(c, size);
    }
    return width;
}

std::string TextLayout::StripMarkup(std::string_view shown) {
    std::string out;
    for (std::size_t at = 0; at < shown.size();) {
        const std::size_t open = shown.find('<', at);
        if (open == std::string_view::npos) {
            out.append(shown.substr(at));
            break;
        }
        out.append(shown.substr(at, open - at));
        const std::size_t close = shown.find('>', open);
        // An opening bracket that is never closed is ordinary text and is kept to the end.
        if (close == std::string_view::npos) {
            out.append(shown.substr(open));
            break;
        }
        // Only colour tags are dropped; any other tag stays in the text and is measured with it.
        const std::string_view tag = shown.substr(open + 1, close - open - 1);
        if (tag.rfind("color=", 0) != 0 && tag != "/color")
            out.append(shown.substr(open, close - open + 1));
        at = close + 1;
    }
    return out;
}

// Greedy word wrap as the atlas's text drawing does it: breaks at blanks, a line's trailing
// blanks do not count, and a word wider than the whole line is split where it overflows.
TextBox TextLayout::Wrap(const std::u32string& text, float size, bool bold, float wrap) const {
    TextBox box;
    box.size = size;
    std::vector<std::u32string> paragraphs{{}};
    for (char32_t c : text) {
        if (c == U'\n')
            paragraphs.emplace_back();
        else
            paragraphs.back().push_back(c);
    }
    const float blank = Width(U" ", size, bold);
    for (const std::u32string& paragraph : paragraphs) {
        float line = 0;
        bool lineEmpty = true;
        // Counted before any word is read, so an empty paragraph still takes a line: "a", two line
        // feeds and "b" make three, and empty text makes one.
        ++box.lines;
        std::size_t at = 0;
        while (at < paragraph.size()) {
            std::size_t blanks = 0;
            while (at < paragraph.size() && IsBlank(paragraph[at])) ++at, ++blanks;
            std::size_t end = at;
            while (end < paragraph.size() && !IsBlank(paragraph[end])) ++end;
            // Only blanks were left, so they add nothing to the width.
            if (end == at) break;
            const std::u32string_view word(paragraph.data() + at, end - at);
            const float wordWidth = Width(word, size, bold);
            const float lead = lineEmpty ? 0.0f : blank * static_cast<float>(blanks);
            // A wrap of 0 turns wrapping off. The first word of a line never moves down, or an
            // overlong one would leave an empty line above it.
            if (wrap > 0 && !lineEmpty && line + lead + wordWidth > wrap) {
                box.width = std::max(box.width, line);
                ++box.lines;
                line = 0;
                lineEmpty = true;
            }
            if (wrap > 0 && wordWidth > wrap) {
                box.brokenWord = true;
                for (char32_t c : word)
                    box.brokenAt.push_back(static_cast<char>(c < 0x80 ? c : '?'));
                // The split pieces fill whole lines.
                float piece = 0;
                // With a wrap of 100 and letters 30 wide, ten letters split 3, 3, 3 and 1, adding
                // three lines. The last piece stays open for the next word. A letter wider than
                // the line stands alone, as a break needs a piece already begun.
                for (char32_t c : word) {
                    const float w = Width(std::u32string_view(&c, 1), size, bold);
                    if (piece + w > wrap && piece > 0) {
                        box.width = std::max(box.width, piece);
                        ++box.lines;
                        piece = 0;
                    }
                    piece += w;
                }
                line = piece;
            } else {
                line += (lineEmpty ? 0.0f : blank * static_cast<float>(blanks)) + wordWidth;
            }
            lineEmpty = false;
            at = end;
        }
        box.width = std::max(box.width, line);
    }
    box.height = static_cast<float>(box.lines) * size;
    return box;
}

TextBox TextLayout::Fit(std::string_view shown, int fontSize, float scale, float rectWidth,
                        float rectHeight, bool ellipsis) const {
    const bool bold = fontSize >= 30;
    const float baseSize = std::max(6.0f, static_cast<float>(fontSize) * scale);
    // Coloured text is measured without its tags, on unwrapped lines at full size, whatever the
    // rect.
    if (shown.find("<color=") != std::string_view::npos) {
        const std::u32string plain = DecodeUtf8(StripMarkup(shown));
        return Wrap(plain, baseSize, bold, 0.0f);
    }
    const std::u32string text = DecodeUtf8(shown);
    if (ellipsis) {
        TextBox box = Wrap(text, baseSize, bold, 0.0f);
        box.width = std::min(box.width, rectWidth);
        return box;
    }
    float size = baseSize;
    // A rect no wider than the text size switches wrapping off, and with it the check for wide
    // words.
    const float wrap = rectWidth > size ? rectWidth : 0.0f;
    TextBox box = Wrap(text, size, bold, wrap);
    for (int i = 0; i < 3 && size > baseSize * 0.6f; ++i) {
        const float tall =
            rectHeight > 0.0f && box.height > rectHeight * 1.05f ? rectHeight / box.height : 1.0f;
        const float word = wrap > 0.0f ? WidestWord(text, size, bold) : 0.0f;
        const float wide = word > wrap ? wrap / word : 1.0f;
        if (tall >= 1.0f && wide >= 1.0f) break;
        // One step takes off at most a quarter, since smaller text may also need fewer lines.
        // Three lines of 36 px in a height of 40 ask for 40 / 108 = 0.37 but get 0.75, so 27 px;
        // another such step gives 20.25, raised to the floor of 21.6.
        size = std::max(baseSize * 0.6f, size * std::max(0.75f, std::min(tall, wide)));
        box = Wrap(text, size, bold, wrap);
    }
    return box;
}

// Fit needs this because Wrap splits an overlong word and its box width then no longer shows the
// excess. Blank text gives 0, which asks for no shrinking.
float TextLayout::WidestWord(const std::u32string& text, float size, bool bold) const {
    float widest = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == U' ' || text[at] == U'\n')) ++at;
        std::size_t end = at;
        while (end < text.size() && text[end] != U' ' && text[end] != U'\n') ++end;
        if (end > at)
            widest = std::max(widest,
                              Width(std::u32string_view(text.data() + at, end - at), size, bold));
        at = end;
    }
    return widest;
}

}  // namespace ui_lint
