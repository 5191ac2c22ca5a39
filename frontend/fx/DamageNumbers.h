#pragma once
// Floating damage numbers made readable: a hit is drawn larger the bigger it is against the
// hits of the last seconds, and numbers that would cover one another are stacked upward into
// a column; those that would climb too far are left out rather than piled up.
#include <string_view>
#include <vector>

namespace frontend {

// A label on screen: `x` its centre, `y` its bottom (pixels, y down).
struct PlacedLabel {
    float x = 0.0f, y = 0.0f;
    float width = 0.0f, height = 0.0f;
    double value = 0.0;  // the number shown; 0 for a label that is no number
    bool number = false;
    bool hidden = false;
};

class DamageNumbers {
  public:
    DamageNumbers() {
        _order.reserve(512);
        _placed.reserve(512);
    }
    // The number a label shows ("87", "12.5", "1.2K", "3M"); false for other text.
    static bool Parse(std::string_view text, double& value);
    // Size factor of a number: 1 for a typical hit, up to MaxScale for the biggest.
    float ScaleFor(double value) const;
    // Whether a hit stands out enough to be drawn in the hot colour.
    bool IsBig(double value) const { return value >= _typical * 2.5; }
    // Folds the numbers on screen into the typical hit (a slow, frame-rate bound average of
    // their logarithms, so one huge blow does not shrink all the others).
    void Observe(const std::vector<PlacedLabel>& labels);
    // Moves overlapping numbers up; biggest first keep their place.
    void Stack(std::vector<PlacedLabel>& labels);

    static constexpr float MinScale = 0.8f, MaxScale = 1.9f;
    static constexpr float MaxLiftLines = 4.0f;  // heights a number may climb before it hides
    double Typical() const { return _typical; }

  private:
    double _typical = 10.0;
    std::vector<int> _order;  // reserved once
    std::vector<int> _placed;
};

}  // namespace frontend
