#include "engine/physics/PairKeys.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/physics/Headroom.h"

namespace engine::PairKeys {
namespace {

constexpr int kDigitBits = 13;  // 32 KiB of counters: stays in L1
constexpr size_t kSmall = 96;   // below this an insertion-friendly std::sort wins

}  // namespace

void Sort(std::vector<std::uint64_t>& keys, std::vector<std::uint64_t>& scratch,
          std::uint32_t slotCount) {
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
    std::array<std::uint32_t, (1u << kDigitBits) + 1> start;
    for (int pass = 0; pass < passes; ++pass) {
        const int shift = pass * digitBits;
        std::fill(start.begin(), start.begin() + (1 << digitBits) + 1, 0u);
        for (std::uint64_t k : keys) ++start[((packed(k) >> shift) & digitMask) + 1];
        for (int d = 0; d < (1 << digitBits); ++d) start[d + 1u] += start[static_cast<size_t>(d)];
        for (std::uint64_t k : keys) scratch[start[(packed(k) >> shift) & digitMask]++] = k;
        keys.swap(scratch);
    }
}

}  // namespace engine::PairKeys
