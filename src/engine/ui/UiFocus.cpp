/*
 * Moves one focus among the selectables that UiScreen reports as reachable and presses the one it
 * rests on. Move, Cycle and Press first go through Refresh, which keeps the current focus or picks
 * a new one, and then look the focused entry up in a newly built list. The entries live in storage
 * that UiScreen reuses, so they serve within one call, and the handle in _focused carries the
 * focus to the next.
 */
#include "engine/ui/UiFocus.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiScreen.h"

namespace engine {
namespace {

// Layout order: higher on screen first (y grows upwards), then further left.
bool Before(const UiScreen::Reach& a, const UiScreen::Reach& b) {
    // Heights within one screen unit count as the same row: centres at y 100.5 and 100 are ordered
    // by x, while y 102 comes before y 100 whatever their x.
    if (std::fabs(a.screenPoint.y - b.screenPoint.y) > 1.0f)
        return a.screenPoint.y > b.screenPoint.y;
    return a.screenPoint.x < b.screenPoint.x;
}

// The result points into `reachable`, so it goes stale once UiScreen rebuilds that list. A null
// `selectable` matches nothing, since the listed ones are not null.
const UiScreen::Reach* Find(const std::vector<UiScreen::Reach>& reachable,
                            const Selectable* selectable) {
    for (const UiScreen::Reach& reach : reachable)
        if (reach.selectable == selectable) return &reach;
    return nullptr;
}

// The gap between two intervals on one axis; 0 when they overlap.
float Gap(float minA, float maxA, float minB, float maxB) {
    // At most one of the differences is positive: for 0..10 and 25..30 they are 15 and -30, so the
    // gap is 15.
    return std::max({0.0f, minB - maxA, minA - maxB});
}

bool Horizontal(const Slider& slider) {
    return slider.Direction() == SliderDirection::LeftToRight ||
           slider.Direction() == SliderDirection::RightToLeft;
}

}  // namespace

Selectable* UiFocus::Refresh(UiScreen& screen) {
    const std::vector<UiScreen::Reach>& reachable = screen.Reachable();
    if (Find(reachable, _focused.Get())) return _focused.Get();
    _focused = {};
    if (reachable.empty()) return nullptr;
    // The list runs bottom to top, so its last entry lies on the top-most canvas that has anything
    // reachable.
    const Canvas* top = reachable.back().canvas;
    const UiScreen::Reach* first = nullptr;
    for (const UiScreen::Reach& reach : reachable)
        if (reach.canvas == top && (!first || Before(reach, *first))) first = &reach;
    _focused = first->selectable;
    return first->selectable;
}

// On failure the focus stays where it was.
bool UiFocus::FocusOn(UiScreen& screen, const Selectable* selectable) {
    const UiScreen::Reach* reach = Find(screen.Reachable(), selectable);
    if (!reach) return false;
    _focused = reach->selectable;
    return true;
}

void UiFocus::Move(UiScreen& screen, Direction direction) {
    if (!Refresh(screen)) return;
    // A vertical slider does not get in here, so all four directions can leave it.
    if (auto* slider = dynamic_cast<Slider*>(_focused.Get());
        slider && Horizontal(*slider) &&
        (direction == Direction::Left || direction == Direction::Right)) {
        // Pressing towards the slider's high end steps up: Left on a RightToLeft slider compares
        // false with false, which gives true and Step(1).
        const bool up = (direction == Direction::Right) ==
                        (slider->Direction() == SliderDirection::LeftToRight);
        slider->Step(up ? 1 : -1);
        return;
    }
    const std::vector<UiScreen::Reach>& reachable = screen.Reachable();
    // Refresh has just found the focus in the same list, so the lookup succeeds.
    const UiScreen::Reach& from = *Find(reachable, _focused.Get());
    const Vector2 axis = direction == Direction::Left    ? Vector2{-1, 0}
                         : direction == Direction::Right ? Vector2{1, 0}
                         : direction == Direction::Up    ? Vector2{0, 1}
                                                         : Vector2{0, -1};
    const bool vertical = axis.x == 0.0f;
    const Rect& a = from.screenRect;
    const UiScreen::Reach* best = nullptr;
    float bestScore = 0.0f;
    for (const UiScreen::Reach& reach : reachable) {
        const Vector2 d{reach.screenPoint.x - from.screenPoint.x,
                        reach.screenPoint.y - from.screenPoint.y};
        // The dot product is the distance ahead along the axis. Requiring more than one unit also
        // drops the focused entry itself, whose distance is 0.
        if (d.x * axis.x + d.y * axis.y <= 1.0f) continue;
        // Edge to edge, not centre to centre: a wide button beside a narrow one's column is
        // still the next one down. Sideways distance counts double, so straight ahead wins.
        const Rect& b = reach.screenRect;
        const float along = vertical ? Gap(a.y, a.y + a.height, b.y, b.y + b.height)
                                     : Gap(a.x, a.x + a.width, b.x, b.x + b.width);
        const float sideways = vertical ? Gap(a.x, a.x + a.width, b.x, b.x + b.width)
                                        : Gap(a.y, a.y + a.height, b.y, b.y + b.height);
        // A button 40 below in the same column scores 40; one 10 below but 20 to the side scores
        // 10 + 40 = 50 and loses.
        const float score = along + 2.0f * sideways;
        if (!best || score < bestScore) {
            best = &reach;
            bestScore = score;
        }
    }
    if (best) _focused = best->selectable;
}

// One pass finds both answers: `next` is the nearest entry past the current one in the cycling
// direction, `wrap` the one furthest back at the other end. With A, B, C in layout order and the
// focus on C, going forwards leaves `next` null and makes `wrap` A.
void UiFocus::Cycle(UiScreen& screen, bool backwards) {
    if (!Refresh(screen)) return;
    const std::vector<UiScreen::Reach>& reachable = screen.Reachable();
    const UiScreen::Reach* current = Find(reachable, _focused.Get());
    const UiScreen::Reach* next = nullptr;
    const UiScreen::Reach* wrap = nullptr;
    for (const UiScreen::Reach& reach : reachable) {
        if (reach.selectable == current->selectable) continue;
        const bool after = backwards ? Before(reach, *current) : Before(*current, reach);
        const auto closer = [&](const UiScreen::Reach* than) {
            return !than || (backwards ? Before(*than, reach) : Before(reach, *than));
        };
        if (after && closer(next)) next = &reach;
        if (!after && closer(wrap)) wrap = &reach;
    }
    // When the focused entry is the only one, both are null and the focus stays.
    if (const UiScreen::Reach* chosen = next ? next : wrap) _focused = chosen->selectable;
}

bool UiFocus::Press(UiScreen& screen) {
    Selectable* selectable = Refresh(screen);
    if (!selectable) return false;
    // The click lands on the centre, the same point whose hit test made the selectable reachable.
    selectable->OnPointerClick(Find(screen.Reachable(), selectable)->screenPoint);
    return true;
}

}  // namespace engine
