#pragma once
// Advance widths of a TrueType font read straight from its file (head, hhea, hmtx, cmap), scaled
// as the UI's font atlas scales them: pixel height over ascender minus descender. Measuring
// with these is what the window does when it lays a text out, without a display.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ui_lint {

class TrueTypeMetrics {
  public:
    // False with the reason in `error` when the file is missing or not a TrueType font.
    bool Load(const std::filesystem::path& file, std::string& error);
    // Width of one code point at a pixel height; a code point the font lacks counts as the
    // font's missing-glyph advance, as the atlas draws it.
    float Advance(char32_t codePoint, float pixelHeight) const;
    bool Has(char32_t codePoint) const { return _glyphOf.count(codePoint) > 0; }

  private:
    float _unitsPerPixel = 1.0f;  // ascender - descender, in font units
    std::vector<std::uint16_t> _advances;
    std::unordered_map<char32_t, std::uint16_t> _glyphOf;
};

// Code points of a UTF-8 text; a malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace ui_lint
