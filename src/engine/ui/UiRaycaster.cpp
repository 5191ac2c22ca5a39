/*
 * Resolves a canvas point in two passes. TopMost walks down from the canvas object, handing rect
 * and group state from parent to child, and returns the first raycast target that contains the
 * point. Hit then climbs from that graphic to the canvas object and picks up the nearest enabled
 * Selectable and ScrollRect on the way.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/WindowVisibility.h"

namespace engine {

namespace {

bool Enabled(const Component* c) {
    return c && c->IsActiveAndEnabled();
}

// Depth-first in reverse draw order: later siblings first, children before their parent.
Graphic* TopMost(const GameObject& object, const Rect& parentRect, CanvasGroupState groups,
                 bool isCanvas, Vector2 point, const WindowVisibility* seen) {
    if (!object.ActiveInHierarchy()) return nullptr;
    Rect rect = parentRect;
    // The canvas object uses the rect passed in; an object without a RectTransform hands its
    // parent's rect on unchanged.
    if (!isCanvas) {
        if (const RectTransform* rt = object.GetComponent<RectTransform>())
            rect = rt->ComputeRect(parentRect);
    }
    // Tested before the children, so a mask cuts off its whole subtree. Without a mask, a child
    // that sticks out of its parent's rect can still be hit.
    if (Enabled(object.GetComponent<RectMask>()) && !rect.Contains(point)) return nullptr;
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->IsEnabled())
        groups = group->Apply(groups);
    if (seen) {
        // What the window does not draw (a hidden window, a transparent group) takes no press.
        const WindowVisibility::Look look = seen->LastLook(object);
        if (!look.drawn) return nullptr;
        // Fades multiply on the way down: two windows at 0.05, one inside the other, give 0.0025
        // and end the search of that subtree.
        groups.alpha *= look.alpha;
        if (groups.alpha <= 0.004f) return nullptr;
    }

    const Transform& t = object.GetTransform();
    for (int i = t.ChildCount(); i-- > 0;) {
        if (Graphic* hit =
                TopMost(t.GetChild(i)->GetGameObject(), rect, groups, false, point, seen))
            return hit;
    }
    // Rules out this object's own graphic only; the children were already searched, each with its
    // own group applied.
    if (!groups.blocksRaycasts) return nullptr;
    Graphic* graphic = object.GetComponent<Graphic>();
    if (Enabled(graphic) && graphic->IsRaycastTarget() && rect.Contains(point)) return graphic;
    return nullptr;
}

}  // namespace

UiHit UiRaycaster::Hit(const Canvas& canvas, Vector2 canvasPoint, const WindowVisibility* seen) {
    UiHit hit;
    if (!canvas.IsActiveAndEnabled()) return hit;
    const GameObject& root = canvas.GetGameObject();
    hit.graphic = TopMost(root, canvas.GetRect(), {}, true, canvasPoint, seen);
    if (!hit.graphic) return hit;

    bool handlerFound = false;
    for (const Transform* t = &hit.graphic->GetTransform(); t; t = t->Parent()) {
        const GameObject& object = t->GetGameObject();
        if (!handlerFound) {
            if (Selectable* s = object.GetComponent<Selectable>(); Enabled(s)) {
                // The nearest enabled Selectable ends the search even when it cannot be clicked,
                // so the press does not pass to a clickable one further up.
                handlerFound = true;
                if (s->CanBeClicked()) hit.selectable = s;
            }
        }
        if (!hit.scrollRect) {
            if (ScrollRect* scroll = object.GetComponent<ScrollRect>(); Enabled(scroll))
                hit.scrollRect = scroll;
        }
        // Components on the canvas object itself still count; those above it do not.
        if (&object == &root) break;
    }
    return hit;
}

}  // namespace engine
