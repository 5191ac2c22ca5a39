/*
 * Builds the shared generator on the first call, seeded from the system clock's tick count.
 */
#include "engine/random/Random.h"

#include <chrono>

namespace engine {

RandomSource& Random::Source() {
    static RandomSource source(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return source;
}

}  // namespace engine
