#include "engine/physics/PairKeys.h"

#include <algorithm>
#include <bit>
#include <cstddef>

#include "engine/physics/Headroom.h"

namespace engine::PairKeys {
namespace {

constexpr int kDigitBits = 13;  // 32 KiB of counters: stays in L1
constexpr size_t kSmall = 96;   // below this an insertion-friendly std::sort wins
static_assert(MaxSortCounts == 5 * ((size_t{1} << kDigitBits) + 1));

}  // namespace

void Sort(std::vector<std::uint64_t>& keys, std::vector<std::uint64_t>& scratch,
          std::vector<std::uint32_t>& counts, std::uint32_t slotCount) {
    const size_t n = keys.size();
    if (n < kSmall) {
        std::sort(keys.begin(), keys.end());
        return;
    }
    // Digits are read from both halves packed side by side: same order, fewer digits.
    const int bits = std::max(1, static_cast<int>(std::bit_width(slotCount)));
    const int totalBits = 2 * bits;
    const int passes = (totalBits + kDigitBits - 1) / kDigitBits;
    const int digitBits = (totalBits + passes - 1) / passes;
    const std::uint64_t digitMask = (std::uint64_t{1} << digitBits) - 1;
    auto packed = [bits](std::uint64_t k) { return (std::uint64_t{Low(k)} << bits) | High(k); };
    ReserveWithHeadroom(scratch, n);
    scratch.resize(n);
    // Every pass's counts from one read of the keys. A pass whose digit is the same for all
    // keys (high digits while few slots pair low) would only copy, and is skipped.
    const size_t digits = size_t{1} << digitBits;
    const size_t stride = digits + 1;
    const size_t used = static_cast<size_t>(passes) * stride;
    if (counts.size() < used) counts.resize(used);
    std::fill(counts.data(), counts.data() + used, 0u);
    std::uint32_t* start = counts.data();
    for (std::uint64_t k : keys) {
        const std::uint64_t v = packed(k);
        std::uint32_t* count = start + 1;
        for (int pass = 0; pass < passes; ++pass, count += stride)
            ++count[(v >> (pass * digitBits)) & digitMask];
    }
    for (int pass = 0; pass < passes; ++pass) {
        std::uint32_t* count = start + static_cast<size_t>(pass) * stride;
        const int shift = pass * digitBits;
        const size_t first = (packed(keys[0]) >> shift) & digitMask;
        if (count[first + 1] == n) continue;
        for (size_t d = 0; d < digits; ++d) count[d + 1] += count[d];
        for (std::uint64_t k : keys) scratch[count[(packed(k) >> shift) & digitMask]++] = k;
        keys.swap(scratch);
    }
}

}  // namespace engine::PairKeys
