#pragma once
// The Redis Cluster slot of a key: CRC16 (XMODEM) of the key, or of its first non-empty
// {hash tag}, modulo 16384.
#include <cstdint>
#include <string_view>

namespace server {

class KeySlot {
  public:
    static constexpr std::uint16_t Count = 16384;
    static std::uint16_t Of(std::string_view key);
    static std::uint16_t Crc16(std::string_view bytes);
};

}  // namespace server
