/*
 * Turns animator triggers into a timed fade for each object. Read consumes the triggers, updates
 * the state kept under the object's instance id and stores the resulting look, which LastLook
 * returns without touching the animator. Sweep calls Read down a canvas. The times given to Read,
 * Sweep and ShownSeconds must come from one clock, as they are subtracted from each other.
 */
#include "engine/ui/WindowVisibility.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

constexpr int ShowHash = Animator::StringToHash("Show");
constexpr int HideHash = Animator::StringToHash("Hide");
// The hit test in UiRaycaster.cpp cuts off at the same alpha; the two must stay equal for drawing
// and pressing to agree.
constexpr float Transparent = 0.004f;

// Runs from 0 at t = 0 to 1 at t = 1 and overshoots on the way: t = 0.5 gives about 1.09, so a
// window's scale passes 1 before it settles.
float EaseOutBack(float t) {
    const float c1 = 1.70158f, c3 = c1 + 1.0f;
    const float u = t - 1.0f;
    return 1.0f + c3 * u * u * u + c1 * u * u;
}

}  // namespace

WindowVisibility::Look WindowVisibility::Read(GameObject& object, bool isWindow, double time) {
    auto* animator = object.GetComponent<Animator>();
    if (!animator) return {};
    const bool hasShow = animator->HasParameter(ShowHash);
    const bool hasHide = animator->HasParameter(HideHash);
    // Such an object gets no state, and its triggers are left unconsumed.
    if (!isWindow && !hasHide) return {};
    auto [it, added] = _states.try_emplace(object.GetInstanceID());
    State& state = it->second;
    // A new state's changedAt lies far in the past, so at time 0 the progress is already clamped
    // to 1: a window starts fully hidden, anything else fully shown, with no fade.
    if (added) state.shown = !isWindow;
    const bool show = hasShow && animator->ConsumeTrigger(ShowHash);
    const bool hide = hasHide && animator->ConsumeTrigger(HideHash);
    // Both since the last read (a hide, then a show for the next level-up in the same frame):
    // the one asked for last wins, whatever order they are read in.
    if (show || hide) {
        // The order is asked for after both triggers were consumed, so consuming one must not
        // erase it.
        const bool shown = show && (!hide || animator->TriggerSetOrder(ShowHash) >
                                                 animator->TriggerSetOrder(HideHash));
        state.shown = shown;
        state.changedAt = time;
    }
    const float t = static_cast<float>(time - state.changedAt);
    Look look;
    if (state.shown) {
        const float p = std::clamp(t / ShowSeconds, 0.0f, 1.0f);
        look.alpha = p;
        look.scale = 0.9f + 0.1f * EaseOutBack(p);
    } else {
        // 0.1 s into a hide, p is 0.4, alpha 0.6 and scale 0.98; at 0.25 s the object stops being
        // drawn.
        const float p = std::clamp(t / HideSeconds, 0.0f, 1.0f);
        look.drawn = p < 1.0f;
        look.alpha = look.drawn ? 1.0f - p : 0.0f;
        look.scale = 1.0f - 0.05f * p;
    }
    state.look = look;
    return look;
}

WindowVisibility::Look WindowVisibility::LastLook(const GameObject& object) const {
    auto it = _states.find(object.GetInstanceID());
    return it == _states.end() ? Look{} : it->second.look;
}

double WindowVisibility::ShownSeconds(const GameObject& object, double time) const {
    auto it = _states.find(object.GetInstanceID());
    // An object that was never read also gives -1.
    if (it == _states.end() || !it->second.shown) return -1.0;
    return time - it->second.changedAt;
}

void WindowVisibility::Sweep(Canvas& canvas, double time,
                             const std::function<bool(const GameObject&)>& isWindow) {
    if (!canvas.IsActiveAndEnabled()) return;
    SweepNode(canvas.GetGameObject(), 1.0f, time, isWindow);
}

void WindowVisibility::SweepNode(GameObject& object, float alpha, double time,
                                 const std::function<bool(const GameObject&)>& isWindow) {
    if (!object.ActiveSelf()) return;
    // A group that ignores its parents replaces the alpha inherited so far, window fades included.
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->IsEnabled())
        alpha = group->IsIgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
    // Read comes before both exits below, so a hidden window still notices its show trigger, while
    // its descendants stay unread.
    const Look look = Read(object, isWindow(object), time);
    if (!look.drawn) return;
    alpha *= look.alpha;
    if (alpha <= Transparent) return;
    for (Transform* child : object.GetTransform().Children())
        SweepNode(child->GetGameObject(), alpha, time, isWindow);
}

}  // namespace engine
