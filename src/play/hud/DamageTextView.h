#pragma once
// A floating damage number: a pooled world-space text that rises above the unit it was hit at
// and goes back to the pool at the end of its flight.
#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Text;
}

namespace battle {

class DamageTextView final : public engine::Component {
  public:
    static constexpr float RiseHeight = 1.5f;       // world units above the spawn point
    static constexpr float RiseSeconds = 0.8f;      // real seconds, so numbers clear in a pause
    static constexpr float HeightAboveUnit = 2.0f;  // where the number starts above the unit

    DamageTextView() { SetReceivesFrameCallbacks(false); }
    // A copy starts still, with no flight.
    DamageTextView(const DamageTextView& other) : engine::Component(other) {
        SetReceivesFrameCallbacks(false);
    }

    // Shows the whole-number part of `number` in `color` and starts the flight. Without an
    // engine the number stays where it is.
    void Play(float number, engine::Color color);

    float Number() const { return _number; }
    bool IsFlying() const { return _flight.IsActive(); }

  protected:
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DamageTextView>(*this);
    }
    void OnDisable() override;

  private:
    engine::Text* TextComponent();

    engine::Handle<engine::Text> _text;
    engine::TweenerHandle _flight;
    float _number = 0.0f;
};

}  // namespace battle
