#include "engine/ui/UiFocus.h"

#include <cmath>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/UiScreen.h"

namespace engine {
namespace {

// Layout order: higher on screen first (y grows upwards), then further left.
bool Before(const UiScreen::Reach& a, const UiScreen::Reach& b) {
    if (std::fabs(a.screenPoint.y - b.screenPoint.y) > 1.0f)
        return a.screenPoint.y > b.screenPoint.y;
    return a.screenPoint.x < b.screenPoint.x;
}

const UiScreen::Reach* Find(const std::vector<UiScreen::Reach>& reachable, const Button* button) {
    for (const UiScreen::Reach& reach : reachable)
        if (reach.button == button) return &reach;
    return nullptr;
}

}  // namespace

Button* UiFocus::Refresh(UiScreen& screen) {
    const std::vector<UiScreen::Reach>& reachable = screen.ReachableButtons();
    if (Find(reachable, _focused.Get())) return _focused.Get();
    _focused = {};
    if (reachable.empty()) return nullptr;
    const Canvas* top = reachable.back().canvas;
    const UiScreen::Reach* first = nullptr;
    for (const UiScreen::Reach& reach : reachable)
        if (reach.canvas == top && (!first || Before(reach, *first))) first = &reach;
    _focused = first->button;
    return first->button;
}

void UiFocus::Move(UiScreen& screen, Direction direction) {
    if (!Refresh(screen)) return;
    const std::vector<UiScreen::Reach>& reachable = screen.ReachableButtons();
    const Vector2 from = Find(reachable, _focused.Get())->screenPoint;
    const Vector2 axis = direction == Direction::Left    ? Vector2{-1, 0}
                         : direction == Direction::Right ? Vector2{1, 0}
                         : direction == Direction::Up    ? Vector2{0, 1}
                                                         : Vector2{0, -1};
    const UiScreen::Reach* best = nullptr;
    float bestScore = 0.0f;
    for (const UiScreen::Reach& reach : reachable) {
        const Vector2 d{reach.screenPoint.x - from.x, reach.screenPoint.y - from.y};
        const float along = d.x * axis.x + d.y * axis.y;
        if (along <= 1.0f) continue;
        // Straight ahead beats diagonal: sideways distance counts double.
        const float score = along + 2.0f * std::fabs(d.x * axis.y - d.y * axis.x);
        if (!best || score < bestScore) {
            best = &reach;
            bestScore = score;
        }
    }
    if (best) _focused = best->button;
}

void UiFocus::Cycle(UiScreen& screen, bool backwards) {
    if (!Refresh(screen)) return;
    const std::vector<UiScreen::Reach>& reachable = screen.ReachableButtons();
    const UiScreen::Reach* current = Find(reachable, _focused.Get());
    const UiScreen::Reach* next = nullptr;
    const UiScreen::Reach* wrap = nullptr;
    for (const UiScreen::Reach& reach : reachable) {
        if (reach.button == current->button) continue;
        const bool after = backwards ? Before(reach, *current) : Before(*current, reach);
        const auto closer = [&](const UiScreen::Reach* than) {
            return !than || (backwards ? Before(*than, reach) : Before(reach, *than));
        };
        if (after && closer(next)) next = &reach;
        if (!after && closer(wrap)) wrap = &reach;
    }
    if (const UiScreen::Reach* chosen = next ? next : wrap) _focused = chosen->button;
}

bool UiFocus::Press(UiScreen& screen) {
    Button* button = Refresh(screen);
    if (!button) return false;
    button->Click();
    return true;
}

}  // namespace engine
