#pragma once
// Rolls of the chests: a percentage chance, and a weighted pick of an index.
#include <vector>

#include "container/Inject.h"

namespace battle {

class ChanceCalculator {
  public:
    QUILLON_INJECT(ChanceCalculator) {}

    // True with `chance` percent: a uniform value in [0, 1] below chance / 100.
    bool CheckChance(float chance) const;
    // An index drawn with probability weight / total; -1 for an empty list or a total of 0.
    int CheckChance(const std::vector<int>& weights) const;
    // The index whose band of the running sum holds `roll` (0 <= roll < total): the first
    // whose running sum exceeds it; -1 when none does. Negative weights count as 0.
    static int PickIndex(const std::vector<int>& weights, long long roll);
    static long long TotalWeight(const std::vector<int>& weights);
};

}  // namespace battle
