/*
 * Turns the bytes of a font file into pixel widths, and UTF-8 text into the code points those
 * widths are looked up by. Load walks the table directory, then fills one table of advances by
 * glyph and one map from code point to glyph. Advance joins the two and scales the result; while
 * no advances are loaded it answers with a flat 0.6 of the pixel height.
 */
#include "ui_lint/TrueTypeMetrics.h"

#include <fstream>
#include <iterator>

namespace ui_lint {
namespace {

// Big-endian, as the font format stores its numbers. A read past the end gives 0, so Load can
// follow offsets taken from the file without checking each one.
std::uint32_t U16(const std::vector<unsigned char>& d, std::size_t at) {
    return at + 2 <= d.size() ? (std::uint32_t{d[at]} << 8) | d[at + 1] : 0;
}
// The cast through 16 bits restores the sign: 0xFF38 reads as -200, not 65336.
std::int32_t S16(const std::vector<unsigned char>& d, std::size_t at) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(U16(d, at)));
}
std::uint32_t U32(const std::vector<unsigned char>& d, std::size_t at) {
    return (U16(d, at) << 16) | U16(d, at + 2);
}

}  // namespace

bool TrueTypeMetrics::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot open";
        return false;
    }
    const std::vector<unsigned char> d{std::istreambuf_iterator<char>(in), {}};
    std::size_t head = 0, hhea = 0, hmtx = 0, cmap = 0;
    const std::uint32_t tables = U16(d, 4);
    for (std::uint32_t i = 0; i < tables; ++i) {
        const std::size_t record = 12 + 16 * i;
        // The tag below is copied through raw iterators, without U16's bounds check, so a cut-off
        // directory has to stop here.
        if (record + 16 > d.size()) break;
        const std::string tag(d.begin() + static_cast<long>(record),
                              d.begin() + static_cast<long>(record) + 4);
        const std::size_t offset = U32(d, record + 8);
        if (tag == "head") head = offset;
        if (tag == "hhea") hhea = offset;
        if (tag == "hmtx") hmtx = offset;
        if (tag == "cmap") cmap = offset;
    }
    // Offset 0 can mean "not found" because the file's own header sits there.
    if (!head || !hhea || !hmtx || !cmap) {
        error = file.string() + ": not a TrueType font (head, hhea, hmtx or cmap missing)";
        return false;
    }
    // The descender is normally negative, so subtracting it adds: 800 - (-200) = 1000. The
    // fallback of 1 keeps Advance from dividing by zero.
    const std::int32_t height = S16(d, hhea + 4) - S16(d, hhea + 6);
    _unitsPerPixel = height > 0 ? static_cast<float>(height) : 1.0f;
    const std::uint32_t metrics = U16(d, hhea + 34);
    _advances.resize(metrics);
    for (std::uint32_t i = 0; i < metrics; ++i)
        _advances[i] = static_cast<std::uint16_t>(U16(d, hmtx + 4 * i));

    // The Unicode subtable: (3,10) format 12 when there is one, else (3,1) format 4.
    std::size_t best = 0;
    for (std::uint32_t i = 0, n = U16(d, cmap + 2); i < n; ++i) {
        const std::size_t record = cmap + 4 + 8 * i;
        const std::uint32_t platform = U16(d, record), encoding = U16(d, record + 2);
        const std::size_t sub = cmap + U32(d, record + 4);
        // Format 12 replaces whatever was chosen, format 4 only fills an empty choice, so the
        // order of the records doesn't matter.
        if (platform == 3 && encoding == 10 && U16(d, sub) == 12) best = sub;
        if (platform == 3 && encoding == 1 && U16(d, sub) == 4 && !best) best = sub;
    }
    if (!best) {
        error = file.string() + ": no Unicode character map";
        return false;
    }
    if (U16(d, best) == 12) {
        for (std::uint32_t g = 0, n = U32(d, best + 12); g < n; ++g) {
            const std::size_t group = best + 16 + 12 * g;
            const std::uint32_t first = U32(d, group), last = U32(d, group + 4);
            // The cap also ends the loop when a damaged group claims a last code of 0xFFFFFFFF,
            // which c could never pass.
            for (std::uint32_t c = first; c <= last && c < 0x30000; ++c)
                _glyphOf[c] = static_cast<std::uint16_t>(U32(d, group + 8) + (c - first));
        }
    } else {
        // The field holds twice the segment count. Four parallel arrays follow, with a padding
        // word after the first: 3 segments put ends at 14, starts at 22, deltas at 28 and ranges
        // at 34.
        const std::uint32_t segments = U16(d, best + 6) / 2;
        const std::size_t ends = best + 14, starts = ends + 2 * segments + 2;
        const std::size_t deltas = starts + 2 * segments, ranges = deltas + 2 * segments;
        for (std::uint32_t s = 0; s < segments; ++s) {
            const std::uint32_t first = U16(d, starts + 2 * s), last = U16(d, ends + 2 * s);
            const std::uint32_t delta = U16(d, deltas + 2 * s);
            const std::uint32_t range = U16(d, ranges + 2 * s);
            for (std::uint32_t c = first; c <= last && c != 0xFFFF; ++c) {
                std::uint32_t glyph = 0;
                if (range == 0) {
                    // The sum wraps at 16 bits, which is how a delta goes down: 65 + 65507 gives
                    // glyph 36.
                    glyph = (c + delta) & 0xFFFF;
                } else {
                    // A non-zero range is a byte distance counted from its own slot in the ranges
                    // array.
                    glyph = U16(d, ranges + 2 * s + range + 2 * (c - first));
                    if (glyph) glyph = (glyph + delta) & 0xFFFF;
                }
                // Glyph 0 is left out of the map so that Has reports the code point as lacking.
                if (glyph) _glyphOf[c] = static_cast<std::uint16_t>(glyph);
            }
        }
    }
    return true;
}

float TrueTypeMetrics::Advance(char32_t codePoint, float pixelHeight) const {
    const auto found = _glyphOf.find(codePoint);
    std::size_t glyph = found == _glyphOf.end() ? 0 : found->second;
    if (_advances.empty()) return pixelHeight * 0.6f;
    // Glyphs beyond the advance table share its last entry.
    if (glyph >= _advances.size()) glyph = _advances.size() - 1;
    return static_cast<float>(_advances[glyph]) * pixelHeight / _unitsPerPixel;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const int extra = b < 0x80         ? 0
                          : (b >> 5) == 6  ? 1
                          : (b >> 4) == 14 ? 2
                          : (b >> 3) == 30 ? 3
                                           : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for 1, 2 or 3 further bytes.
        char32_t c = extra == 0 ? b : (b & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            ok = ok && (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(ok ? c : U'\uFFFD');
        // A broken sequence gives up only its first byte, so E2 41 42 still yields A and B after
        // the replacement character.
        i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}

}  // namespace ui_lint
