/*
 * Keeps a slider's value inside its range and mirrors it in the anchors of the fill and handle. A
 * pointer's canvas point becomes a 0..1 fraction, then a value, and joins key steps and direct
 * sets in Set(), which clamps, stores, moves the anchors and notifies, in that order. Range and
 * look setters also refresh the anchors themselves, since Set() stops early on an unchanged value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/CloneMap.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Slider::Slider(const Slider& other)
    : ClonableComponent(other),
      _minValue(other._minValue),
      _maxValue(other._maxValue),
      _value(other._value),
      _wholeNumbers(other._wholeNumbers),
      _keyStep(other._keyStep),
      _direction(other._direction),
      _fillRect(other._fillRect),
      _handleRect(other._handleRect) {}

float Slider::ClampValue(float value) const {
    const float lo = std::min(_minValue, _maxValue);
    const float hi = std::max(_minValue, _maxValue);
    // NaN fails every comparison, so std::clamp would pass it through and Set() would see a change
    // each time.
    if (std::isnan(value)) return lo;
    float v = std::clamp(value, lo, hi);
    // Rounding can step past a fractional bound; the range wins.
    if (_wholeNumbers) v = std::clamp(std::round(v), lo, hi);
    return v;
}

void Slider::Set(float value, bool notify) {
    const float next = ClampValue(value);
    if (next == _value) return;
    _value = next;
    UpdateVisuals();
    if (notify) OnValueChanged.Invoke(_value);
}

void Slider::Step(int steps) {
    const float range = _maxValue - _minValue;
    float step = _keyStep > 0.0f ? _keyStep : std::fabs(range) / 20.0f;
    // A range of 0 to 4 gives 0.2, which rounds to 0 and is raised to 1; otherwise the value would
    // never move.
    if (_wholeNumbers) step = std::max(1.0f, std::round(step));
    // With the minimum above the maximum the sign flips, so positive steps still head for the
    // maximum.
    SetValue(_value + static_cast<float>(steps) * (range < 0.0f ? -step : step));
}

void Slider::SetMinValue(float min) {
    if (std::isnan(min)) return;
    _minValue = min;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float max) {
    if (std::isnan(max)) return;
    _maxValue = max;
    Set(_value, true);
    // Raising the maximum from 10 to 20 keeps a value of 5 but moves its fraction from 0.5 to
    // 0.25.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
}

float Slider::NormalizedValue() const {
    const float range = _maxValue - _minValue;
    if (std::fabs(range) < 1e-6f) return 0.0f;
    return std::clamp((_value - _minValue) / range, 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    const float t = std::isnan(normalized) ? 0.0f : std::clamp(normalized, 0.0f, 1.0f);
    SetValue(_minValue + (_maxValue - _minValue) * t);
}

void Slider::SetDirection(SliderDirection direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
    _fillRect = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    _handleRect = handle;
    UpdateVisuals();
}

bool Slider::IsHorizontal() const {
    return _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft;
}

bool Slider::IsReversed() const {
    return _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
}

void Slider::SetValueFromPoint(Vector2 canvasPoint) {
    const RectTransform* own = GetComponent<RectTransform>();
    if (!own) return;
    const Rect rect = own->GetRect();
    const float length = IsHorizontal() ? rect.width : rect.height;
    if (length <= 0.0f) return;
    const float offset = IsHorizontal() ? canvasPoint.x - rect.x : canvasPoint.y - rect.y;
    const float t = std::clamp(offset / length, 0.0f, 1.0f);
    // A point 50 units into a 200 unit rect gives 0.25, or 0.75 when reversed.
    SetNormalizedValue(IsReversed() ? 1.0f - t : t);
}

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    const int axis = IsHorizontal() ? 0 : 1;
    auto along = [axis](Vector2 v, float value) {
        (axis == 0 ? v.x : v.y) = value;
        return v;
    };
    if (RectTransform* fill = _fillRect.Get()) {
        Vector2 min{0, 0};
        Vector2 max{1, 1};
        if (IsReversed()) {
            // Reversed, the fill grows from the far end: at 0.25 it spans 0.75 to 1.
            min = along(min, 1.0f - n);
        } else {
            max = along(max, n);
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        const float at = IsReversed() ? 1.0f - n : n;
        // Both anchors meet at one point along the axis and span 0 to 1 across it.
        handle->SetAnchors(along({0, 0}, at), along({1, 1}, at));
    }
}

void Slider::RemapReferences(const CloneMap& map) {
    _fillRect = map.Remap(_fillRect);
    _handleRect = map.Remap(_handleRect);
}

}  // namespace engine
