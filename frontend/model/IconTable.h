#pragma once
// Which Font Awesome icon stands for a sprite name: the UI's sprites are names only, so a
// word in the name ("Gold", "Energy", "PauseIcon") picks the glyph. 0 when nothing fits.
#include <cstdint>
#include <string>
#include <string_view>

namespace frontend {

class IconTable {
  public:
    static std::uint32_t Find(std::string_view spriteName);
    // UTF-8 of a code point; empty for 0.
    static std::string Utf8(std::uint32_t codePoint);
};

}  // namespace frontend
