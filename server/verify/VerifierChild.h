#pragma once
// grovewarden-server --verify-replay: the verifier process. Reads one replay on stdin, plays
// it with ReplayVerifier and writes the verdict as one JSON line on stdout. Its options are
// the caps VerifierProcess passes down: --claimed-wave N --max-bytes N --max-frames N
// --max-seconds S [--content DIR]. The process's own caps (memory, CPU) are set before exec.
#include <string>
#include <vector>

namespace server {

class VerifierChild {
  public:
    static constexpr const char* Flag = "--verify-replay";
    // The process's exit status: 0 with a verdict written, 2 for options it cannot read.
    static int Run(const std::vector<std::string>& args);
};

}  // namespace server
