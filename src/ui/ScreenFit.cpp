#include "ui/ScreenFit.h"

#include <algorithm>

#include "core/UIWindow.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/WindowVisibility.h"
#include "ui/WideLayout.h"

namespace battle {
namespace {

enum Column { Left, Centre, Right, Count };

constexpr float FloatingMargin = 30.0f;  // canvas units

// Per column, how far pinned elements reach in from the top and the bottom edge; the widths the
// edges' and the centre's elements take; the height that elements pinned inside need alone.
struct Columns {
    float top[Count] = {};
    float bottom[Count] = {};
    float leftWidth = 0.0f;
    float rightWidth = 0.0f;
    float centreWidth = 0.0f;
    float alone = 0.0f;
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

void MeasureChildren(const engine::GameObject& parent, Columns& c, Through axes) {
    for (const engine::Transform* child : parent.GetTransform().Children()) {
        const engine::GameObject& object = child->GetGameObject();
        if (!object.ActiveSelf() || object.GetComponent<core::UIWindow>()) continue;
        const auto* rt = object.GetComponent<engine::RectTransform>();
        if (!rt) continue;
        if (const Through through = PassesThrough(object, *rt); through.x || through.y) {
            MeasureChildren(object, c, {axes.x && through.x, axes.y && through.y});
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
                c.centreWidth = std::max(c.centreWidth, SpanFor(min.x, left, right) + margin);
            }
        }
        if (acrossY) continue;
        const float low = at.y - pivot.y * size.y, high = at.y + (1.0f - pivot.y) * size.y;
        float* reach = nullptr;
        float extent = 0.0f;
        if (min.y >= 1.0f) {
            reach = c.top;
            extent = -low;
        } else if (min.y <= 0.0f) {
            reach = c.bottom;
            extent = high;
        } else {
            c.alone = std::max(c.alone, SpanFor(min.y, low, high) + margin);
            continue;
        }
        for (int i = 0; i < Count; ++i)
            if (column == Count || column == i) reach[i] = std::max(reach[i], extent);
    }
}

void MeasureTree(const engine::GameObject& object, const engine::WindowVisibility& seen,
                 Columns& c) {
    if (!object.ActiveSelf()) return;
    // As the window draws: nothing under a see-through group, no window hidden or faded out.
    if (const auto* group = object.GetComponent<engine::CanvasGroup>();
        group && group->IsEnabled() && group->Alpha() <= 0.004f)
        return;
    if (object.GetComponent<core::UIWindow>()) {
        if (!seen.LastLook(object).drawn) return;
        MeasureChildren(object, c, {true, true});
    }
    for (const engine::Transform* child : object.GetTransform().Children())
        MeasureTree(child->GetGameObject(), seen, c);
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
    MeasureTree(canvas.GetGameObject(), seen, c);
    float topmost = 0.0f, bottommost = 0.0f;
    for (int i = 0; i < Count; ++i) {
        need.height = std::max(need.height, c.top[i] + c.bottom[i]);
        topmost = std::max(topmost, c.top[i]);
        bottommost = std::max(bottommost, c.bottom[i]);
    }
    need.height = std::max(need.height, c.alone);
    need.stacked = std::max({need.stacked, need.height, topmost + bottommost});
    need.width = std::max({need.width, c.centreWidth, c.leftWidth + c.rightWidth});
    need.columns = std::max(need.columns, c.leftWidth + c.centreWidth + c.rightWidth);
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
