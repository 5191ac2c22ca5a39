#pragma once
// Counts every operator new of the battle benchmark (the replacement lives in the .cpp), so it
// can report heap allocations per frame.
#include <cstdint>

namespace bench::BattleAllocationCounter {

std::uint64_t Count();

}  // namespace bench::BattleAllocationCounter
