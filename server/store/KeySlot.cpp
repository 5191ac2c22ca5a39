/*
 * Turns a key into its cluster slot: Of narrows the key to its hash tag, if it has one, and Crc16
 * hashes what is left.
 */
#include "server/store/KeySlot.h"

namespace server {

std::uint16_t KeySlot::Crc16(std::string_view bytes) {
    std::uint16_t crc = 0;
    for (char c : bytes) {
        crc = static_cast<std::uint16_t>(crc ^ (static_cast<std::uint8_t>(c) << 8));
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<std::uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

std::uint16_t KeySlot::Of(std::string_view key) {
    const std::size_t open = key.find('{');
    if (open != std::string_view::npos) {
        const std::size_t close = key.find('}', open + 1);
        // "{m1}/a" and "{m1}/b" both hash "m1"; an empty tag, as in "a{}b", or an unclosed brace
        // leaves the whole key to be hashed.
        if (close != std::string_view::npos && close > open + 1)
            key = key.substr(open + 1, close - open - 1);
    }
    return static_cast<std::uint16_t>(Crc16(key) % Count);
}

}  // namespace server
