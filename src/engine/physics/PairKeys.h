#pragma once
// Sorting of pair keys ((low slot << 32) | high slot) for the per-step pair diff. An LSD radix
// sort over only the bits that slots in use can have: with 100,000 colliders that is 34 bits,
// three passes, where a comparison sort would cost several times more.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::PairKeys {

// The most `counts` ever holds: up to five passes of 13-bit digits (160 KiB).
inline constexpr std::size_t MaxSortCounts = 5 * ((std::size_t{1} << 13) + 1);

// Sorts ascending; `scratch` and `counts` are reused buffers (counts grows to MaxSortCounts at
// most, once). Every slot in `keys` must be < slotCount.
void Sort(std::vector<std::uint64_t>& keys, std::vector<std::uint64_t>& scratch,
          std::vector<std::uint32_t>& counts, std::uint32_t slotCount);

inline std::uint32_t Low(std::uint64_t key) {
    return static_cast<std::uint32_t>(key >> 32);
}
inline std::uint32_t High(std::uint64_t key) {
    return static_cast<std::uint32_t>(key);
}

}  // namespace engine::PairKeys
