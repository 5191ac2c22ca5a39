/*
 * Picks an icon glyph for a sprite name by looking for known words in it, and encodes a code point
 * as text. Find lowers the name and goes down a fixed table until a word fits, so the table's
 * order is part of its meaning. Its 0 for no match comes out of Utf8 as an empty string, so the
 * two can be chained without a test between them.
 */
#include "IconTable.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace frontend {

std::uint32_t IconTable::Find(std::string_view spriteName) {
    // Longer, more specific words first: "goldapple" before "gold".
    static constexpr std::pair<std::string_view, std::uint32_t> Words[] = {
        // Parts, scrolls and tickets before the slot words their names also hold.
        {"part_", 0xF12E},       {"scroll_", 0xF0F6},   {"ticket", 0xF145},
        {"gloves", 0xF256},      {"gauntlet", 0xF256},  {"mitts", 0xF256},
        {"pendant", 0xF0A3},     {"amulet", 0xF0A3},    {"necklace", 0xF0A3},
        {"leggings", 0xF183},    {"trousers", 0xF183},  {"greaves", 0xF183},
        {"boots", 0xF1B0},       {"jerkin", 0xF132},    {"mail", 0xF132},
        {"robe", 0xF132},        {"icon/exp", 0xF005},  {"icon/part", 0xF12E},
        {"icon/scroll", 0xF0F6}, {"pause", 0xF04C},     {"play", 0xF04B},
        {"close", 0xF00D},       {"exit", 0xF00D},      {"settings", 0xF013},
        {"gear", 0xF013},        {"goldapple", 0xF179}, {"apple", 0xF179},
        {"food", 0xF0F5},        {"gold", 0xF155},      {"coin", 0xF155},
        {"emerald", 0xF219},     {"gem", 0xF219},       {"diamond", 0xF219},
        {"energy", 0xF0E7},      {"lightning", 0xF0E7}, {"thunder", 0xF0E7},
        {"heart", 0xF004},       {"health", 0xF004},    {"restore", 0xF004},
        {"star", 0xF005},        {"shield", 0xF132},    {"armor", 0xF132},
        {"chest", 0xF187},       {"lock", 0xF023},      {"bow", 0xF05B},
        {"arrow", 0xF124},       {"fire", 0xF06D},      {"magnet", 0xF076},
        {"book", 0xF02D},        {"speed", 0xF0E4},     {"lamp", 0xF0EB},
        {"lights", 0xF0EB},      {"lava", 0xF043},      {"magma", 0xF043},
        {"vampire", 0xF043},     {"aura", 0xF185},      {"damage", 0xF0E3},
        {"defeat", 0xF119},      {"trophy", 0xF091},    {"rating", 0xF091},
        {"profile", 0xF007},     {"avatar", 0xF007},    {"user", 0xF007},
        {"home", 0xF015},        {"shop", 0xF07A},      {"calendar", 0xF073},
        {"daily", 0xF073},       {"clock", 0xF017},     {"time", 0xF017},
        {"video", 0xF03D},       {"sound", 0xF028},     {"music", 0xF001},
        {"skull", 0xF188},       {"bomb", 0xF1E2},      {"boss", 0xF188},
        {"check", 0xF00C},       {"plus", 0xF067},      {"map", 0xF279},
        {"patrol", 0xF1BB},      {"talent", 0xF0D0},    {"upgrade", 0xF062},
        {"inventory", 0xF290},   {"bag", 0xF290},       {"sword", 0xF0E3},
        {"patrolhero", 0xF21D},
    };
    // The table's words are lower case and compared as they stand, so a new entry with a capital
    // would never match.
    std::string lower(spriteName);
    // tolower needs a value in the range of unsigned char; a plain char with its high bit set may
    // be negative.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // "UI/..." names are panels, tiles and plates: an icon only when the name is the word itself
    // ("UI/Close"), so a "UI/RatingRow" draws a row rather than a trophy.
    const bool shape = lower.rfind("ui/", 0) == 0;
    // The first entry that fits wins, wherever its word stands in the name: "HeartOfGold" gets the
    // "gold" glyph, as "gold" comes before "heart" in the table.
    for (const auto& [word, glyph] : Words)
        if (shape ? lower.substr(3) == word : lower.find(word) != std::string::npos) return glyph;
    return 0;
}

// The first byte's high bits tell the length, and each later byte carries six bits of the value.
// Expects a code point up to 0x10FFFF.
std::string IconTable::Utf8(std::uint32_t c) {
    std::string out;
    if (c == 0) return out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // 0xE9 becomes C3 A9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // The table's glyphs all fall in this range: 0xF155 becomes EF 85 95.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace frontend
