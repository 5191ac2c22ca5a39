#pragma once
// Enter and exit events one benchmark variant has seen, counted once per pair.
#include <cstdint>

namespace bench {

struct TriggerCounts {
    std::uint64_t enters = 0;
    std::uint64_t exits = 0;
};

}  // namespace bench
