#pragma once
// The replay file: "GWRP", a format version, the start, the frames run-length coded (a run of
// frames sharing one frame time and a stick reading seen before takes two bytes), the events,
// the frame hashes, and an FNV-1a checksum of all before it.
// Little-endian throughout. Decoding checks every length against what is left, so a damaged or
// cut file is refused with what is wrong and where, never read past its end.
#include <string>
#include <string_view>

#include "battle/replay/Replay.h"

namespace battle {

class ReplayCodec {
  public:
    // Longest accepted: a day of 240 Hz frames, and no table or text bigger than the file.
    static constexpr std::uint32_t MaxFrames = 24u * 3600u * 240u;

    static std::string Encode(const Replay& replay);
    // False with the reason (naming the part of the file and the byte offset) when the bytes
    // are not a whole replay this build can read.
    static bool Decode(std::string_view bytes, Replay& replay, std::string& error);

    static bool WriteFile(const std::string& path, const Replay& replay, std::string& error);
    static bool ReadFile(const std::string& path, Replay& replay, std::string& error);
};

}  // namespace battle
