/*
 * Stores a mask of one flag per pixel for each picture and scores pairs of masks by how much they
 * overlap.
 */
#include "SilhouetteMasks.h"

#include <algorithm>
#include <cstdlib>

namespace frontend {

void SilhouetteMasks::Add(const std::vector<std::uint8_t>& rgb, int width, int height,
                          const std::uint8_t background[3], int tolerance) {
    _width = width;
    _height = height;
    std::vector<bool>& mask = _masks.emplace_back(static_cast<size_t>(width * height), false);
    // Pixels missing from a short buffer stay unset, as background.
    const size_t n = std::min(mask.size(), rgb.size() / 3);
    for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c)
            if (std::abs(static_cast<int>(rgb[i * 3 + static_cast<size_t>(c)]) - background[c]) >
                tolerance) {
                mask[i] = true;
                break;
            }
}

int SilhouetteMasks::Area(int index) const {
    int area = 0;
    for (bool on : _masks[static_cast<size_t>(index)]) area += on ? 1 : 0;
    return area;
}

double SilhouetteMasks::Difference(int a, int b) const {
    const auto& ma = _masks[static_cast<size_t>(a)];
    const auto& mb = _masks[static_cast<size_t>(b)];
    long both = 0, either = 0;
    // Masks of different lengths are compared over their common part only.
    for (size_t i = 0; i < ma.size() && i < mb.size(); ++i) {
        both += (ma[i] && mb[i]) ? 1 : 0;
        either += (ma[i] || mb[i]) ? 1 : 0;
    }
    // Two empty masks would divide zero by zero.
    if (either == 0) return 1.0;
    // With 30 pixels in both and 40 in either, the difference is 0.25.
    return 1.0 - static_cast<double>(both) / static_cast<double>(either);
}

SilhouetteMasks::Closest SilhouetteMasks::ClosestPair() const {
    Closest closest;
    // The first pair is taken whatever its score, so even wholly disjoint masks yield a pair. On a
    // tie the earlier pair stays.
    for (int a = 0; a < Count(); ++a)
        for (int b = a + 1; b < Count(); ++b)
            if (const double d = Difference(a, b); closest.a < 0 || d < closest.difference)
                closest = {a, b, d};
    return closest;
}

}  // namespace frontend
