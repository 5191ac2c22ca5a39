#pragma once
// A rolling record of frame times (milliseconds) for the on-screen counter and the measured
// figures: median, a high percentile and mean over the kept window.
#include <cstddef>
#include <vector>

namespace frontend {

class FrameTimes {
  public:
    explicit FrameTimes(int capacity = 600) : _capacity(capacity > 0 ? capacity : 1) {
        _samples.reserve(static_cast<std::size_t>(_capacity));
        _sorted.reserve(static_cast<std::size_t>(_capacity));
    }
    void Add(double milliseconds);
    int Count() const { return static_cast<int>(_samples.size()); }
    // 0 with no samples; the middle two averaged for an even count.
    double Median() const;
    double Mean() const;
    // The nearest-rank percentile, `p` in 0..100 (99: the slow frames a player notices).
    double Percentile(double p) const;
    void Clear() {
        _samples.clear();
        _next = 0;
    }

  private:
    int _capacity;
    int _next = 0;
    std::vector<double> _samples;
    mutable std::vector<double> _sorted;
};

}  // namespace frontend
