/*
 * Checks how a slider stores, reports and displays its value. Values set from code or by pointer
 * are clamped to the range and rounded if whole numbers are on; a real change then reaches the
 * listeners and moves the fill and handle anchors. Pointer drags count only between press and
 * release, and a locked slider ignores presses, while code may still set its value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Slider.h"

namespace {

using engine::Slider;
using engine::Vector2;

struct ClampCase {
    float min, max;
    bool whole;
    float input, expected;
};

TEST(SliderValue, IsClampedAndRounded) {
    // Halves round up, so 4.5 gives 5, while -2.6 goes to the nearer -3. NaN must end up as a
    // usable number, here 0.
    const ClampCase cases[] = {
        {0, 10, false, 4.25f, 4.25f},   {0, 10, false, -3, 0},
        {0, 10, false, 12, 10},         {0, 10, true, 4.5f, 5},
        {0, 10, true, 4.49f, 4},        {0, 10.5f, true, 10.4f, 10},
        {0, 10.5f, true, 10.5f, 10.5f},  // rounding up would leave the range
        {10, 0, false, 12, 10},          // reversed bounds still clamp
        {10, 0, false, -1, 0},          {0, 10, false, std::nanf(""), 0},
        {-5, 5, true, -2.6f, -3},
    };
    engine::Scene scene;
    for (const ClampCase& c : cases) {
        auto& slider = scene.CreateGameObject("s").AddComponent<Slider>();
        slider.SetMinValue(c.min);
        slider.SetMaxValue(c.max);
        slider.SetWholeNumbers(c.whole);
        // Set last, so that the value meets the final range and rounding mode.
        slider.SetValue(c.input);
        EXPECT_EQ(slider.Value(), c.expected)
            << c.min << ".." << c.max << (c.whole ? " whole " : " ") << c.input;
    }
}

TEST(SliderValue, ChangesAreReportedOnce) {
    engine::Scene scene;
    auto& slider = scene.CreateGameObject("hp").AddComponent<Slider>();
    slider.SetMaxValue(100);
    std::vector<float> seen;
    slider.OnValueChanged.AddCallback([&](float v) { seen.push_back(v); });
    slider.SetValue(50);
    slider.SetValue(50);
    slider.SetValue(150);  // clamps to 100
    slider.SetValue(300);  // still 100: no change
    // Moves the value to 20 silently, so the last entry, 10, can come only from the shrinking
    // range.
    slider.SetValueWithoutNotify(20);
    slider.SetMaxValue(10);  // the range shrinks under the value
    EXPECT_EQ(seen, (std::vector<float>{50, 100, 10}));
    EXPECT_EQ(slider.Value(), 10);
}

TEST(SliderValue, NormalizedValueAcrossTheRange) {
    engine::Scene scene;
    auto& slider = scene.CreateGameObject("exp").AddComponent<Slider>();
    slider.SetMinValue(100);
    slider.SetMaxValue(300);
    slider.SetValue(150);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.25f);
    slider.SetNormalizedValue(0.5f);
    EXPECT_FLOAT_EQ(slider.Value(), 200);
    // Both bounds are now 100, so dividing by the span would be 0 / 0; the result must be 0
    // instead.
    slider.SetMaxValue(100);
    EXPECT_EQ(slider.NormalizedValue(), 0.0f) << "an empty range";
}

TEST(SliderVisuals, FillAndHandleFollowTheValue) {
    uitest::UiTestScene ui;
    engine::GameObject& bar = ui.Element("bar", {100, 100}, {400, 40});
    auto& slider = bar.AddComponent<Slider>();
    auto& fill = *ui.Element("fill", {0, 0}, {0, 0}, &bar).GetComponent<engine::RectTransform>();
    auto& handle =
        *ui.Element("handle", {0, 0}, {20, 40}, &bar).GetComponent<engine::RectTransform>();
    fill.SetPivot({0.5f, 0.5f});
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    slider.SetValue(0.25f);
    // The value drives the anchors rather than a fixed size: 0.25 of the 400 wide bar gives a fill
    // 100 wide.
    EXPECT_EQ(fill.AnchorMin(), (Vector2{0, 0}));
    EXPECT_EQ(fill.AnchorMax(), (Vector2{0.25f, 1}));
    EXPECT_EQ(fill.GetRect(), (engine::Rect{100, 100, 100, 40}));
    EXPECT_EQ(handle.AnchorMin().x, 0.25f);
    EXPECT_EQ(handle.AnchorMax().x, 0.25f);

    // The fill now hangs from the top, so it spans 1 - 0.25 = 0.75 up to 1. Changing the direction
    // must move it at once, without a new value.
    slider.SetDirection(engine::SliderDirection::TopToBottom);
    EXPECT_EQ(fill.AnchorMin(), (Vector2{0, 0.75f}));
    EXPECT_EQ(fill.AnchorMax(), (Vector2{1, 1}));
}

TEST(SliderPointer, PressAndDragSetTheValueAlongTheRect) {
    uitest::UiTestScene ui;
    engine::GameObject& bar = ui.Element("volume", {100, 100}, {400, 40});
    auto& slider = bar.AddComponent<Slider>();
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    // x 200 is 100 into a 400 wide bar, so the raw value is 0.25 * 10 = 2.5.
    slider.OnPointerDown({200, 120});
    EXPECT_EQ(slider.Value(), 3) << "2.5 rounds up";
    // The bar ends at x 500, so a drag to 1000 pins the value to the maximum.
    slider.OnPointerDrag({1000, 120});
    EXPECT_EQ(slider.Value(), 10);
    slider.OnPointerUp({1000, 120});
    slider.OnPointerDrag({100, 120});
    EXPECT_EQ(slider.Value(), 10) << "a drag after release does nothing";

    slider.SetInteractable(false);
    slider.OnPointerDown({100, 120});
    EXPECT_EQ(slider.Value(), 10);
    slider.SetValue(4);
    EXPECT_EQ(slider.Value(), 4) << "code still sets a locked slider";
}

}  // namespace
