/*
 * Climbs from its own transform towards the root and has the first Canvas met fit this object's
 * rect; without a RectTransform or a Canvas nothing changes.
 */
#include "core/SafeArea.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace core {

void SafeArea::CheckArea() {
    auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    for (engine::Transform* t = &GetTransform(); t; t = t->Parent()) {
        if (auto* canvas = t->GetGameObject().GetComponent<engine::Canvas>()) {
            canvas->FitToSafeArea(*rect);
            return;
        }
    }
}

}  // namespace core
