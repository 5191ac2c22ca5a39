#pragma once
// Counts every operator new of this test program (the replacement is in CountingAllocator.cpp),
// so a test can show that a stretch of frames allocates nothing.
#include <cstdint>

namespace battle::test {

std::uint64_t AllocationCount();

}  // namespace battle::test
