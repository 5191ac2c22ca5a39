/*
 * Turns draws from the engine-wide random source into a yes/no result or a weighted index; the
 * drawing stays apart from PickIndex, which depends only on its arguments.
 */
#include "core/ChanceCalculator.h"

#include <algorithm>
#include <climits>

#include "engine/random/Random.h"

namespace battle {

bool ChanceCalculator::CheckChance(float chance) const {
    return engine::Random::Value() < chance / 100.0f;
}

long long ChanceCalculator::TotalWeight(const std::vector<int>& weights) {
    long long total = 0;
    for (int weight : weights) total += std::max(weight, 0);
    return total;
}

int ChanceCalculator::CheckChance(const std::vector<int>& weights) const {
    const long long total = TotalWeight(weights);
    if (total <= 0) return -1;
    // Loaded weights are bounded so the total fits a draw; clamp all the same.
    const int bound = static_cast<int>(std::min<long long>(total, INT_MAX));
    return PickIndex(weights, engine::Random::Range(0, bound));
}

int ChanceCalculator::PickIndex(const std::vector<int>& weights, long long roll) {
    long long sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Same clamp as in TotalWeight, so the bands add up to the total. With weights {2, 0, 3},
        // rolls 0-1 give index 0 and rolls 2-4 give index 2; the zero weight has no band.
        sum += std::max(weights[i], 0);
        if (sum > roll) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace battle
