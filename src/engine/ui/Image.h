#pragma once
// A sprite drawn into the element's rect, optionally only partly (bars, radial cooldowns).
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// None draws the whole sprite; the others show FillAmount of it along that direction.
enum class FillMethod { None, Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image final : public ClonableComponent<Image, Graphic> {
  public:
    // Sprite asset name; empty draws a plain rectangle in the colour.
    const std::string& SpriteName() const { return _spriteName; }
    void SetSpriteName(std::string name) { _spriteName = std::move(name); }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    // 0..1; NaN (a ratio over a zero maximum) reads as 0.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool IsPreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

  private:
    std::string _spriteName;
    FillMethod _fillMethod = FillMethod::None;
    float _fillAmount = 1.0f;
    bool _preserveAspect = false;
};

}  // namespace engine
