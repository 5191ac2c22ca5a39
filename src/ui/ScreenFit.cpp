#include "ui/ScreenFit.h"

#include <algorithm>

#include "core/UIWindow.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/WindowVisibility.h"
#include "ui/WideLayout.h"

namespace battle {
namespace {

enum Column { Left, Centre, Right, Count };

constexpr float FloatingMargin = 30.0f;  // canvas units

// The farthest an edge's elements reach in, and the farthest of the other windows than the one
// that reaches farthest: a window's own elements overlap on purpose (a panel behind its tabs).
struct Edge {
    float best = 0.0f, second = 0.0f;
    const engine::GameObject* owner = nullptr;
    void Add(float reach, const engine::GameObject* window) {
        if (window == owner) {
            best = std::max(best, reach);
        } else if (reach > best) {
            second = best;
            best = reach;
            owner = window;
        } else {
            second = std::max(second, reach);
        }
    }
    float Besides(const engine::GameObject* window) const {
        return window == owner ? second : best;
    }
};

// Per column, how far pinned elements reach in from the top and the bottom edge; the widths the
// edges' and the centre's elements take; the height that elements pinned inside need alone,
// and with the other windows' edges.
struct Columns {
    Edge top[Count];
    Edge bottom[Count];
    float leftWidth = 0.0f;
    float rightWidth = 0.0f;
    float centreWidth = 0.0f;
    float alone = 0.0f;
    float middle = 0.0f;
};

// The span a point-anchored element needs along one axis so that it stays inside: `low` and
// `high` are its edges' offsets from the anchor at fraction `at` of the parent.
float SpanFor(float at, float low, float high) {
    float span = 0.0f;
    if (at < 1.0f) span = std::max(span, high / (1.0f - at));
    if (at > 0.0f) span = std::max(span, -low / at);
    return span;
}

// The axes along which a child stretched over the whole window lays its own children out on the
// window's rect: not inset there, and not scrolled or masked up and down.
struct Through {
    bool x = false, y = false;
};
Through PassesThrough(const engine::GameObject& object, const engine::RectTransform& rt) {
    if (rt.AnchorMin() != engine::Vector2{0, 0} || rt.AnchorMax() != engine::Vector2{1, 1})
        return {};
    const engine::Vector2 inset = rt.SizeDelta(), at = rt.AnchoredPosition();
    const bool scrolled =
        object.GetComponent<engine::ScrollRect>() || object.GetComponent<engine::RectMask>();
    return {inset.x == 0.0f && at.x == 0.0f, inset.y == 0.0f && at.y == 0.0f && !scrolled};
}

// A full-window image that takes the pointer: the window holds the screen alone, and what it
// pins at its middle may cover the other windows' edges.
bool TakesTheScreen(const engine::GameObject& object) {
    const auto* image = object.GetComponent<engine::Image>();
    return image && image->IsEnabled() && image->IsRaycastTarget();
}

// The first pass reads the edges, the widths and what stands alone; the second (`middles`) how
// the middle of a window that leaves the screen around it in use clears the others' edges.
void MeasureChildren(const engine::GameObject& parent, const engine::GameObject& window, Columns& c,
                     Through axes, bool middles) {
    for (const engine::Transform* child : parent.GetTransform().Children()) {
        const engine::GameObject& object = child->GetGameObject();
        if (!object.ActiveSelf() || object.GetComponent<core::UIWindow>()) continue;
        const auto* rt = object.GetComponent<engine::RectTransform>();
        if (!rt) continue;
        if (const Through through = PassesThrough(object, *rt); through.x || through.y) {
            MeasureChildren(object, window, c, {axes.x && through.x, axes.y && through.y}, middles);
            continue;
        }
        const engine::Vector2 min = rt->AnchorMin(), max = rt->AnchorMax();
        const engine::Vector2 pivot = rt->Pivot(), at = rt->AnchoredPosition();
        const engine::Vector2 size = rt->SizeDelta();
        // Stretched along an axis, an element follows the window there and needs nothing.
        const bool acrossX = min.x != max.x || !axes.x;
        const bool acrossY = min.y != max.y || !axes.y;
        if (acrossX && acrossY) continue;
        // A panel floating inside the window keeps a margin from its edges.
        const float margin =
            !acrossX && !acrossY && min.x > 0.0f && min.x < 1.0f && min.y > 0.0f && min.y < 1.0f
                ? 2.0f * FloatingMargin
                : 0.0f;
        int column = Count;  // all of them
        float width = 0.0f;
        if (!acrossX) {
            const float left = at.x - pivot.x * size.x, right = at.x + (1.0f - pivot.x) * size.x;
            if (min.x <= 0.0f) {
                column = Left;
                c.leftWidth = std::max(c.leftWidth, right);
            } else if (min.x >= 1.0f) {
                column = Right;
                c.rightWidth = std::max(c.rightWidth, -left);
            } else {
                column = Centre;
                width = SpanFor(min.x, left, right) + margin;
            }
        }
        if (!middles) c.centreWidth = std::max(c.centreWidth, width);
        if (acrossY) continue;
        const float low = at.y - pivot.y * size.y, high = at.y + (1.0f - pivot.y) * size.y;
        for (int i = 0; i < Count; ++i) {
            if (column != Count && column != i) continue;
            if (middles) {
                if (min.y == 0.5f)
                    c.middle = std::max({c.middle, 2.0f * (c.top[i].Besides(&window) + high),
                                         2.0f * (c.bottom[i].Besides(&window) - low)});
            } else if (min.y >= 1.0f) {
                c.top[i].Add(-low, &window);
            } else if (min.y <= 0.0f) {
                c.bottom[i].Add(high, &window);
            }
        }
        if (!middles && min.y > 0.0f && min.y < 1.0f)
            c.alone = std::max(c.alone, SpanFor(min.y, low, high) + margin);
    }
}

void MeasureTree(const engine::GameObject& object, const engine::WindowVisibility& seen, Columns& c,
                 bool middles) {
    if (!object.ActiveSelf()) return;
    // As the window draws: nothing under a see-through group, no window hidden or faded out.
    if (const auto* group = object.GetComponent<engine::CanvasGroup>();
        group && group->IsEnabled() && group->Alpha() <= 0.004f)
        return;
    if (object.GetComponent<core::UIWindow>()) {
        if (!seen.LastLook(object).drawn) return;
        if (!middles || !ScreenFit::HoldsTheScreen(object))
            MeasureChildren(object, object, c, {true, true}, middles);
    }
    for (const engine::Transform* child : object.GetTransform().Children())
        MeasureTree(child->GetGameObject(), seen, c, middles);
}

void ArrangeTree(engine::GameObject& object, bool wide) {
    if (auto* layout = object.GetComponent<WideLayout>())
        if (auto* rect = object.GetComponent<engine::RectTransform>()) layout->Arrange(*rect, wide);
    for (engine::Transform* child : object.GetTransform().Children())
        ArrangeTree(child->GetGameObject(), wide);
}

}  // namespace

ScreenFit::Fit ScreenFit::Compute(engine::Vector2 window, float uiScale, const Need& need) {
    const float w = std::max(1.0f, window.x), h = std::max(1.0f, window.y);
    const float base = std::min(w / DesignWidth, h / WideHeight);
    float s = base * std::clamp(uiScale, MinUiScale, MaxUiScale);
    if (need.width > 0.0f) s = std::min(s, w / need.width);
    if (need.height > 0.0f) s = std::min(s, h / need.height);
    // Columns that do not fit beside each other stack: shrink until they do either.
    if (need.columns > w / s) {
        const float beside = w / need.columns;
        const float stacked = need.stacked > 0.0f ? h / need.stacked : s;
        s = std::min(s, std::max(beside, stacked));
    }
    return {s, {w / s, h / s}, s / base};
}

void ScreenFit::Measure(const engine::Canvas& canvas, const engine::WindowVisibility& seen,
                        Need& need) {
    Columns c;
    MeasureTree(canvas.GetGameObject(), seen, c, false);
    MeasureTree(canvas.GetGameObject(), seen, c, true);
    float topmost = 0.0f, bottommost = 0.0f;
    for (int i = 0; i < Count; ++i) {
        need.height = std::max(need.height, c.top[i].best + c.bottom[i].best);
        topmost = std::max(topmost, c.top[i].best);
        bottommost = std::max(bottommost, c.bottom[i].best);
    }
    need.height = std::max({need.height, c.alone, c.middle});
    need.stacked = std::max({need.stacked, need.height, topmost + bottommost});
    need.width = std::max({need.width, c.centreWidth, c.leftWidth + c.rightWidth});
    need.columns = std::max(need.columns, c.leftWidth + c.centreWidth + c.rightWidth);
}

bool ScreenFit::HoldsTheScreen(const engine::GameObject& window) {
    if (TakesTheScreen(window)) return true;
    for (const engine::Transform* child : window.GetTransform().Children()) {
        const engine::GameObject& object = child->GetGameObject();
        const auto* rt = object.GetComponent<engine::RectTransform>();
        if (!object.ActiveSelf() || !rt) continue;
        const Through through = PassesThrough(object, *rt);
        if (through.x && through.y && TakesTheScreen(object)) return true;
    }
    return false;
}

void ScreenFit::Arrange(engine::Canvas& canvas, bool wide) {
    ArrangeTree(canvas.GetGameObject(), wide);
}

void ScreenFit::Apply(engine::Canvas& canvas, engine::Vector2 window, const Fit& fit) {
    canvas.SetScreen(window, {0, 0, window.x, window.y});
    // Both ratios to the reference are the scale, whatever the canvas's width-height match.
    canvas.SetReferenceResolution(fit.size);
}

}  // namespace battle
