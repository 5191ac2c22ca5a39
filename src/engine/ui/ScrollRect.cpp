/*
 * Converts between a content rect's position and a normalized scroll position, and moves the
 * content within its limits. Both ScrollBy and the position setters take a Frame of the two
 * current rects, work out a wanted lower-left corner and hand it to MoveContentTo, the one place
 * that clamps, writes the offset and raises the event. Nothing here reacts to a resize by itself;
 * the next such call clamps against the new sizes.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/CloneMap.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

constexpr float kEpsilon = 1e-4f;

// One axis: where the content's low edge may sit, given the viewport and content spans.
// Short content pins to `shortAtHigh` (top) or the low edge (left).
float ClampLow(float low, float viewLow, float viewLength, float contentLength, bool shortAtHigh) {
    const float hidden = contentLength - viewLength;
    if (hidden <= kEpsilon) return shortAtHigh ? viewLow + viewLength - contentLength : viewLow;
    // With the viewport at 0 and 100 long and content 250 long, 150 is hidden and the low edge may
    // lie from -150 to 0. The check above also keeps the lower bound below the upper one, which
    // std::clamp requires.
    return std::clamp(low, viewLow - hidden, viewLow);
}

float Normalized(float contentLow, float viewLow, float viewLength, float contentLength,
                 float whenShort) {
    const float hidden = contentLength - viewLength;
    if (hidden <= kEpsilon) return whenShort;
    // Continuing those numbers, a low edge of 0 gives 0, -75 gives 0.5 and -150 gives 1.
    return std::clamp((viewLow - contentLow) / hidden, 0.0f, 1.0f);
}

float Sanitized(float v) {
    // std::clamp would pass NaN through, and it would then end up in the content's offset.
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

ScrollRect::ScrollRect(const ScrollRect& other)
    : ClonableComponent(other),
      _content(other._content),
      _horizontal(other._horizontal),
      _vertical(other._vertical) {}

bool ScrollRect::GetFrame(Frame& out) const {
    const RectTransform* view = GetComponent<RectTransform>();
    const RectTransform* content = _content.Get();
    if (!view || !content) return false;
    out.view = view->GetRect();
    out.content = content->GetRect();
    return true;
}

Vector2 ScrollRect::NormalizedPosition() const {
    Frame f;
    // Left and top, the same ends that short content reports.
    if (!GetFrame(f)) return {0, 1};
    return {Normalized(f.content.x, f.view.x, f.view.width, f.content.width, 0.0f),
            Normalized(f.content.y, f.view.y, f.view.height, f.content.height, 1.0f)};
}

void ScrollRect::MoveContentTo(const Frame& f, Vector2 min) {
    RectTransform* content = _content.Get();
    const Vector2 clamped{
        _horizontal ? ClampLow(min.x, f.view.x, f.view.width, f.content.width, false) : f.content.x,
        _vertical ? ClampLow(min.y, f.view.y, f.view.height, f.content.height, true) : f.content.y};
    const Vector2 delta = clamped - f.content.Min();
    // Content already at its end, or on disabled axes, stops here without raising an event.
    if (std::fabs(delta.x) < kEpsilon && std::fabs(delta.y) < kEpsilon) return;
    // ComputeRect adds the anchored position directly to the rect's corner, so the same delta
    // works for any anchors and pivot.
    content->SetAnchoredPosition(content->AnchoredPosition() + delta);
    // Reads the rects again, since `f` still holds the position before the move.
    OnValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    Frame f;
    if (!GetFrame(f)) return;
    const Vector2 hidden = f.content.Size() - f.view.Size();
    // For short content `hidden` is negative, but ClampLow then ignores the requested edge and
    // pins the content.
    MoveContentTo(f, {f.view.x - Sanitized(position.x) * hidden.x,
                      f.view.y - Sanitized(position.y) * hidden.y});
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedPosition({x, VerticalNormalizedPosition()});
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({HorizontalNormalizedPosition(), y});
}

void ScrollRect::ScrollBy(Vector2 delta) {
    Frame f;
    if (!GetFrame(f)) return;
    MoveContentTo(f, f.content.Min() + delta);
}

void ScrollRect::RemapReferences(const CloneMap& map) {
    _content = map.Remap(_content);
}

}  // namespace engine
