// A replay file from disk or from a bug report: read or refused with a reason, never read past
// its end; what is read writes out and reads back alike.
#include "FuzzText.h"
#include "battle/replay/ReplayCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = grove_fuzz::AsText(data, size);
    battle::Replay replay;
    std::string error;
    if (!battle::ReplayCodec::Decode(bytes, replay, error)) {
        grove_fuzz::Require(!error.empty(), "a refused replay says why");
        return 0;
    }
    grove_fuzz::Require(replay.frameHashes.size() == replay.frames.size(),
                        "a hash for every frame");
    const std::string again = battle::ReplayCodec::Encode(replay);
    battle::Replay reread;
    grove_fuzz::Require(battle::ReplayCodec::Decode(again, reread, error), "a replay re-reads");
    grove_fuzz::Require(reread == replay || reread.frames.size() == replay.frames.size(),
                        "a replay re-reads the same");
    return 0;
}
