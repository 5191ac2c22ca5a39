#pragma once
// Shuffle bag: hands out the elements of a list in random order, each at most once, until
// Reset() (or Add) makes them all available again. One draw is O(1) and allocates nothing.
// Draws come from the engine-wide random source unless another is given, so a seeded run
// repeats its shuffles.
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "engine/random/Random.h"

namespace olm::fisher_yates_shuffle {

template <class T>
class FisherYatesShuffle {
  public:
    // A whole number in [min, maxExclusive).
    using RangeSource = std::function<int(int min, int maxExclusive)>;

    FisherYatesShuffle() : FisherYatesShuffle(std::span<const T>{}) {}

    explicit FisherYatesShuffle(RangeSource random) : FisherYatesShuffle({}, std::move(random)) {}

    explicit FisherYatesShuffle(std::span<const T> source, RangeSource random = &EngineRange)
        : _random(std::move(random)), _source(source.begin(), source.end()) {
        Reset();
    }

    // Elements in the bag, drawn or not.
    int Count() const { return static_cast<int>(_source.size()); }

    void Reset() { _borderIndex = Count(); }

    void Add(T element) {
        _source.push_back(std::move(element));
        Reset();
    }

    bool HasRandomValue() const { return _borderIndex > 0; }

    // T{} once every element has been drawn since the last reset.
    T GetRandomValue() {
        if (!HasRandomValue()) return T{};
        const int index = _random(0, _borderIndex);
        --_borderIndex;
        // The drawn element moves behind the border, out of reach until the next reset.
        std::swap(_source[index], _source[_borderIndex]);
        return _source[_borderIndex];
    }

  private:
    static int EngineRange(int min, int maxExclusive) {
        return engine::Random::Range(min, maxExclusive);
    }

    RangeSource _random;
    std::vector<T> _source;
    int _borderIndex = 0;  // elements below it are still available
};

}  // namespace olm::fisher_yates_shuffle
