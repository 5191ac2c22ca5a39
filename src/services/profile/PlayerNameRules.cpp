/*
 * Check decodes a name one code point at a time, tests and counts each, and returns the first
 * fault it meets; edge spaces are looked at last. Describe and RefusalTerm then turn a fault into
 * a plain English text or a term for the player. Nothing is stored between calls.
 */
#include "services/profile/PlayerNameRules.h"

#include <cstdint>
#include <optional>

namespace services {
namespace {

// The next code point of `text` from `position`, advancing it; nothing for a malformed,
// overlong or surrogate sequence.
std::optional<std::uint32_t> NextCodePoint(std::string_view text, std::size_t& position) {
    // The caller must ensure position < text.size(). The cast matters where char is signed: a lead
    // such as 0xC3 would be negative and pass the ASCII test below.
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    std::uint32_t value = 0;
    std::uint32_t lowest = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1Fu;
        lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0Fu;
        lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07u;
        lowest = 0x10000;
    } else {
        return std::nullopt;
    }
    // Each following byte adds six bits: for C3 A9, 0x03 << 6 | 0x29 gives 0xE9. A sequence cut
    // off by the end of the text fails.
    for (int i = 0; i < extra; ++i) {
        if (position >= text.size()) return std::nullopt;
        const auto next = static_cast<unsigned char>(text[position++]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        value = (value << 6) | (next & 0x3Fu);
    }
    // `lowest` catches overlong forms: C0 AF decodes to 0x2F, below 0x80. F4 90 80 80 gives
    // 0x110000, past the last code point.
    if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return value;
}

// Combining marks are outside these ranges, so 0xE9 passes while 'e' followed by 0x301 is refused.
bool IsAllowed(std::uint32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    if (c == ' ' || c == '_' || c == '-') return true;
    // Letters of the Latin-1, Latin extended, Greek and Cyrillic blocks; the signs and
    // punctuation of Latin-1 are not letters.
    if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;
    if (c >= 0x370 && c <= 0x3FF) return true;
    return c >= 0x400 && c <= 0x4FF;
}

}  // namespace

PlayerNameFault PlayerNameRules::Check(std::string_view name) {
    // Also guards front() and back() below, which are undefined on an empty view.
    if (name.empty()) return PlayerNameFault::Empty;
    int characters = 0;
    std::size_t position = 0;
    while (position < name.size()) {
        const std::optional<std::uint32_t> c = NextCodePoint(name, position);
        if (!c) return PlayerNameFault::BadEncoding;
        if (!IsAllowed(*c)) return PlayerNameFault::BadCharacter;
        // Counts code points, not bytes: 16 Cyrillic letters pass with 32 bytes. The scan stops at
        // the 17th, so faults after it go unreported.
        if (++characters > MaxCharacters) return PlayerNameFault::TooLong;
    }
    // Comparing bytes is enough, because in UTF-8 the byte 0x20 occurs only as the space itself.
    if (name.front() == ' ' || name.back() == ' ') return PlayerNameFault::EdgeSpace;
    return PlayerNameFault::None;
}

// The 16 is written out in the text and must be changed along with MaxCharacters.
std::string_view PlayerNameRules::Describe(PlayerNameFault fault) {
    switch (fault) {
        case PlayerNameFault::None:
            return "valid";
        case PlayerNameFault::Empty:
            return "the name is empty";
        case PlayerNameFault::TooLong:
            return "the name is longer than 16 characters";
        case PlayerNameFault::BadEncoding:
            return "the name is not valid UTF-8";
        case PlayerNameFault::BadCharacter:
            return "the name holds a character other than letters, digits, space, '_' or '-'";
        case PlayerNameFault::EdgeSpace:
            return "the name starts or ends with a space";
    }
    return "invalid";
}

const char* PlayerNameRules::RefusalTerm(PlayerNameFault fault) {
    switch (fault) {
        // None shares the term of Empty, so test for None before asking for a refusal.
        case PlayerNameFault::None:
        case PlayerNameFault::Empty:
            return "Refusal/NameEmpty";
        case PlayerNameFault::TooLong:
            return "Refusal/NameTooLong";
        case PlayerNameFault::BadEncoding:
        case PlayerNameFault::BadCharacter:
            return "Refusal/NameCharacters";
        case PlayerNameFault::EdgeSpace:
            return "Refusal/NameEdgeSpace";
    }
    return "Refusal/NameCharacters";
}

}  // namespace services
