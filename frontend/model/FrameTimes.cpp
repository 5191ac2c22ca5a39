/*
 * Keeps the latest frame times in a ring and works out median, percentile and mean on request. The
 * order-based figures rearrange a scratch copy, so the ring's own order survives.
 */
#include "FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace frontend {

void FrameTimes::Add(double milliseconds) {
    if (static_cast<int>(_samples.size()) < _capacity) {
        _samples.push_back(milliseconds);
        return;
    }
    // The window is full, so _next points at the oldest sample.
    _samples[static_cast<size_t>(_next)] = milliseconds;
    _next = (_next + 1) % _capacity;
}

double FrameTimes::Median() const {
    if (_samples.empty()) return 0.0;
    _sorted.assign(_samples.begin(), _samples.end());
    const size_t mid = _sorted.size() / 2;
    std::nth_element(_sorted.begin(), _sorted.begin() + static_cast<std::ptrdiff_t>(mid),
                     _sorted.end());
    const double upper = _sorted[mid];
    if (_sorted.size() % 2 == 1) return upper;
    // nth_element leaves nothing above upper before mid, so the largest there is the lower middle:
    // 1, 2, 3, 4 gives 2.5.
    const double lower =
        *std::max_element(_sorted.begin(), _sorted.begin() + static_cast<std::ptrdiff_t>(mid));
    return (lower + upper) * 0.5;
}

double FrameTimes::Percentile(double p) const {
    if (_samples.empty()) return 0.0;
    _sorted.assign(_samples.begin(), _samples.end());
    const double n = static_cast<double>(_sorted.size());
    const double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * n);
    // Rank 0 (p = 0) is lifted to 1 so the index can't wrap; 10 samples at p = 99 give rank 10,
    // index 9.
    const size_t index = static_cast<size_t>(std::max(1.0, rank)) - 1;
    std::nth_element(_sorted.begin(), _sorted.begin() + static_cast<std::ptrdiff_t>(index),
                     _sorted.end());
    return _sorted[index];
}

double FrameTimes::Mean() const {
    if (_samples.empty()) return 0.0;
    double sum = 0.0;
    for (double s : _samples) sum += s;
    return sum / static_cast<double>(_samples.size());
}

}  // namespace frontend
