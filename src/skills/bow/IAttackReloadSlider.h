#pragma once
// The battle HUD's attack reload bar as the bow sees it; the HUD's mediator implements it.
namespace skills {

class IAttackReloadSlider {
  public:
    virtual ~IAttackReloadSlider() = default;
    // 0 (empty) .. 1 (full).
    virtual void SetAttackReloadSlider(float value) = 0;
};

}  // namespace skills
