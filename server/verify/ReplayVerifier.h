#pragma once
// Plays a rating entry's replay again with this server's game and content, headless, and says
// whether it reaches the wave it claims. Checks the cheap things first (the file, the content,
// the chapter, the caps on frames and battle time) so that a hostile replay is refused before
// a battle is built. A battle reads process-wide state (the random source, the save folder
// named by the environment): one verification a process, which is why the server runs each in
// a process of its own (VerifierProcess).
#include <filesystem>
#include <string_view>

#include "server/rating/ReplayVerdict.h"
#include "server/rating/VerifyConfig.h"

namespace server {

class ReplayVerifier {
  public:
    // `contentDir` empty: the content the game was built with.
    ReplayVerifier(std::filesystem::path contentDir, VerifyLimits limits);

    // Accepted or Refused with the reason; the wall-clock cap is the caller's to enforce.
    ReplayVerdict Check(std::string_view replayBytes, int claimedWave) const;

  private:
    std::filesystem::path _contentDir;
    VerifyLimits _limits;
};

}  // namespace server
