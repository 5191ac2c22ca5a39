#pragma once
// A value between a minimum and a maximum, shown by a fill rect (and optionally a handle)
// whose anchors follow the value, and set by a pointer along the slider's own rect. A copy
// made by Instantiate starts with no listeners.
#include <cmath>

#include "engine/event/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public ClonableComponent<Slider, Selectable> {
  public:
    Slider() = default;
    Slider(const Slider& other);

    // Always within [MinValue, MaxValue] (either order), rounded when WholeNumbers; NaN
    // gives the low end. Changing the range or rounding re-clamps the value.
    float Value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float MinValue() const { return _minValue; }
    void SetMinValue(float min);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float max);
    bool IsWholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    // 0..1 between min and max; 0 when the range is empty.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    SliderDirection Direction() const { return _direction; }
    void SetDirection(SliderDirection direction);
    RectTransform* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* fill);
    RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* handle);

    // Keys and the d-pad move the value by whole steps towards the maximum (positive) or the
    // minimum; a step is KeyStep, or a twentieth of the range while that is 0.
    void Step(int steps);
    float KeyStep() const { return _keyStep; }
    void SetKeyStep(float step) { _keyStep = std::isnan(step) ? 0.0f : std::fabs(step); }

    // Sets the value from a canvas point along the slider's rect (pointer press and drag).
    void SetValueFromPoint(Vector2 canvasPoint);

    Event<float> OnValueChanged;

  protected:
    void RemapReferences(const CloneMap& map) override;
    void Pressed(Vector2 canvasPoint) override { SetValueFromPoint(canvasPoint); }
    void Dragged(Vector2 canvasPoint) override { SetValueFromPoint(canvasPoint); }
    void Clicked(Vector2 /*canvasPoint*/) override {}

  private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    bool IsReversed() const;
    bool IsHorizontal() const;
    void UpdateVisuals();

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
    float _keyStep = 0.0f;
    SliderDirection _direction = SliderDirection::LeftToRight;
    Handle<RectTransform> _fillRect;
    Handle<RectTransform> _handleRect;
};

}  // namespace engine
