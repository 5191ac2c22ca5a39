/*
 * Reads damage values out of label text, sizes them against a running typical hit and spreads
 * overlapping labels upward. Parse supplies the values that the rest works on; Observe moves the
 * typical hit that ScaleFor divides by, and Stack rewrites the positions and hidden flags of the
 * labels in place.
 */
#include "DamageNumbers.h"

#include <algorithm>
#include <cmath>

namespace frontend {

bool DamageNumbers::Parse(std::string_view text, double& value) {
    // "1.2K" gives 1, then 1 + 2 * 0.1 = 1.2, then 1200. A second point ends the number, so
    // "1.2.3" leaves the suffix ".3" and is refused.
    double whole = 0.0, scale = 1.0;
    bool digits = false, point = false;
    size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            if (point) {
                scale *= 0.1;
                whole += (c - '0') * scale;
            } else {
                whole = whole * 10.0 + (c - '0');
            }
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // On failure `value` is left as it was; an empty text, a lone "." or a leading sign ends here.
    if (!digits) return false;
    const std::string_view suffix = text.substr(i);
    double unit = 1.0;
    if (suffix == "K")
        unit = 1e3;
    else if (suffix == "M")
        unit = 1e6;
    else if (suffix == "T")
        unit = 1e9;
    else if (!suffix.empty()) {
        // Longer abbreviations are past trillions; letters only.
        for (char c : suffix)
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
        unit = 1e12;
    }
    value = whole * unit;
    return true;
}

float DamageNumbers::ScaleFor(double value) const {
    // Written as a negation so that NaN also takes the smallest size.
    if (!(value > 0.0)) return MinScale;
    // Ten times the typical hit gives 1.45 and a hundred times 1.9, the cap; a tenth would give
    // 0.55 and is raised to 0.8.
    const double ratio = std::log10(value / _typical);
    return std::clamp(static_cast<float>(1.0 + 0.45 * ratio), MinScale, MaxScale);
}

void DamageNumbers::Observe(const std::vector<PlacedLabel>& labels) {
    double logSum = 0.0;
    int n = 0;
    for (const PlacedLabel& l : labels)
        if (l.number && l.value > 0.0) {
            logSum += std::log(l.value);
            ++n;
        }
    if (n == 0) return;
    // A geometric mean: 10 and 1000 average to 100, not 505. From a typical 10 one call then moves
    // to 10 + 90 * 0.03 = 12.7. The floor of 1 keeps ScaleFor's division valid.
    const double mean = std::exp(logSum / n);
    _typical = std::max(1.0, _typical + (mean - _typical) * 0.03);
}

void DamageNumbers::Stack(std::vector<PlacedLabel>& labels) {
    _order.clear();
    _placed.clear();
    for (int i = 0; i < static_cast<int>(labels.size()); ++i)
        if (labels[static_cast<size_t>(i)].number && !labels[static_cast<size_t>(i)].hidden)
            _order.push_back(i);
    // Stable, so equal values keep their order in the list and do not swap places by chance.
    std::stable_sort(_order.begin(), _order.end(), [&](int a, int b) {
        return labels[static_cast<size_t>(a)].value > labels[static_cast<size_t>(b)].value;
    });
    const auto overlaps = [](const PlacedLabel& a, const PlacedLabel& b) {
        // Widths count at nine tenths: two labels 100 wide collide when their centres are less
        // than 90 apart. Edges that just touch do not collide, so a label set right above another
        // is clear of it.
        return std::fabs(a.x - b.x) * 2.0f < (a.width + b.width) * 0.9f && a.y > b.y - b.height &&
               b.y > a.y - a.height;
    };
    for (int index : _order) {
        PlacedLabel& label = labels[static_cast<size_t>(index)];
        const float start = label.y;
        bool moved = true;
        for (int pass = 0; moved && pass < 16; ++pass) {
            // Each move is strictly upward but may run into a label already checked, so passes
            // repeat until one moves nothing.
            moved = false;
            for (int other : _placed) {
                const PlacedLabel& o = labels[static_cast<size_t>(other)];
                if (!overlaps(label, o)) continue;
                label.y = o.y - o.height;  // just above it
                moved = true;
            }
        }
        // Still moving after 16 passes means no free place was confirmed. A label 20 high may
        // climb 80. A hidden one is not added to `_placed`, so it blocks nobody.
        if (moved || start - label.y > MaxLiftLines * label.height) {
            label.hidden = true;
            continue;
        }
        _placed.push_back(index);
    }
}

}  // namespace frontend
