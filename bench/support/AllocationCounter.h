#pragma once
// Counts every operator new of the process (the replacement lives in AllocationCounter.cpp),
// so a benchmark can show that its measured frames allocate nothing.
#include <cstdint>

namespace bench::AllocationCounter {

std::uint64_t Count();

}  // namespace bench::AllocationCounter
