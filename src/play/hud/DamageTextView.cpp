/*
 * Shows a number and tweens it upwards, then hands the object back to its pool. Play starts the
 * flight, its completion recycles the view, and OnDisable stops a flight that is cut short.
 */
#include "play/hud/DamageTextView.h"

#include "core/FormatNumsHelper.h"
#include "core/ObjectPoolExtensions.h"
#include "core/WholeNumber.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

namespace battle {

// Looks the text up on first use and again whenever the handle is empty.
engine::Text* DamageTextView::TextComponent() {
    if (engine::Text* text = _text.Get()) return text;
    _text = GetGameObject().GetComponent<engine::Text>();
    return _text.Get();
}

void DamageTextView::Play(float number, engine::Color color) {
    _number = number;
    if (engine::Text* text = TextComponent()) {
        text->SetText(core::FormatNumsHelper::FormatNums(core::ToWholeNumber(number)));
        text->SetColor(color);
    }
    engine::Scene& scene = GetScene();
    if (!scene.HasEngine()) return;
    engine::Transform& transform = GetTransform();
    // Measured from the current position, so the object must be placed before Play: a start at
    // height 3 ends at 4.5.
    const engine::Vector3 top = transform.Position() + engine::Vector3(0.0f, RiseHeight, 0.0f);
    engine::Handle<DamageTextView> self(this);
    _flight = scene.GetEngine()
                  .GetTweens()
                  .MoveTo(transform, top, RiseSeconds)
                  .SetEase(engine::Ease::OutQuad)
                  .SetUpdate(true)
                  .OnComplete([self] {
                      // The handle is checked because the view may be destroyed before the tween
                      // completes.
                      if (DamageTextView* view = self.Get())
                          core::ObjectPoolExtensions::Recycle(view);
                  });
}

// A number recycled or switched off mid-flight does not fly on in the pool.
void DamageTextView::OnDisable() {
    _flight.Kill();
}

}  // namespace battle
