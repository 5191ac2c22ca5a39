/*
 * Holds the scene's canvases in draw order and answers pointer queries on them. Collect fills the
 * list that Sweep, Hit and Reachable work from, while the visibility record that Sweep updates is
 * what Hit reads. Reachable gathers clickable selectables and puts each one's centre through Hit,
 * and TopButton picks from its result. PauseButton stands apart and searches the scene directly.
 */
#include "engine/ui/UiScreen.h"

#include <cctype>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// Depth-first, parent before children, skipping inactive subtrees. The name test ignores case, so
// "BtnPause" matches; a matching button that cannot be clicked is passed over and the search goes
// on below it.
Button* FindPause(const GameObject& object) {
    if (!object.ActiveSelf()) return nullptr;
    if (auto* button = object.GetComponent<Button>()) {
        std::string name = object.GetName();
        // std::tolower is undefined for negative values, which bytes above 127 become where char
        // is signed; hence the cast.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name.find("pause") != std::string::npos && button->CanBeClicked()) return button;
    }
    for (const Transform* child : object.GetTransform().Children())
        if (auto* found = FindPause(child->GetGameObject())) return found;
    return nullptr;
}

}  // namespace

void UiScreen::Collect(const Scene& scene) {
    _canvases.clear();
    for (GameObject* root : scene.GetRootGameObjects()) {
        if (!root->ActiveInHierarchy()) continue;
        // Only root objects are looked at, so a canvas nested below one gets no entry of its own.
        if (auto* canvas = root->GetComponent<Canvas>(); canvas && canvas->IsEnabled())
            _canvases.push_back(canvas);
    }
    Canvas::SortByDrawOrder(_canvases);
}

void UiScreen::Sweep(double realTime, const std::function<bool(const GameObject&)>& isWindow) {
    for (Canvas* canvas : _canvases) _visibility.Sweep(*canvas, realTime, isWindow);
}

UiHit UiScreen::Hit(Vector2 screenPoint, const Canvas** canvas) const {
    for (auto it = _canvases.rbegin(); it != _canvases.rend(); ++it) {
        const UiHit hit =
            UiRaycaster::Hit(**it, (*it)->ScreenToCanvasPoint(screenPoint), &_visibility);
        // A hit needs only a graphic, so a plain image on an upper canvas blocks the canvases
        // below it.
        if (!hit) continue;
        if (canvas) *canvas = *it;
        return hit;
    }
    return {};
}

// Records a parent before its children and siblings in order, which gives the bottom-to-top order
// that TopButton and UiFocus rely on.
void UiScreen::CollectSelectables(GameObject& object, const Rect& parentRect,
                                  const Canvas& canvas) {
    if (!object.ActiveSelf()) return;
    Rect rect = parentRect;
    if (!object.GetComponent<Canvas>())
        if (const RectTransform* rt = object.GetComponent<RectTransform>())
            rect = rt->ComputeRect(parentRect);
    if (auto* selectable = object.GetComponent<Selectable>();
        selectable && selectable->CanBeClicked()) {
        // From canvas units to screen units: a rect 100 wide at scale factor 1.5 is 150 wide on
        // screen.
        const float s = canvas.ScaleFactor();
        const Rect drawn{rect.x * s, rect.y * s, rect.width * s, rect.height * s};
        _candidates.push_back(
            {selectable, object.GetComponent<Button>(), &canvas, drawn.Center(), drawn});
    }
    for (Transform* child : object.GetTransform().Children())
        CollectSelectables(child->GetGameObject(), rect, canvas);
}

// The returned list is a member that the next call clears and refills, so pointers into it must
// not be kept.
const std::vector<UiScreen::Reach>& UiScreen::Reachable() {
    _candidates.clear();
    _reachable.clear();
    for (Canvas* canvas : _canvases)
        CollectSelectables(canvas->GetGameObject(), canvas->GetRect(), *canvas);
    // Masks, groups and covering graphics were ignored while collecting; they take effect here,
    // when the centre hits something else or nothing.
    for (const Reach& candidate : _candidates)
        if (Hit(candidate.screenPoint).selectable == candidate.selectable)
            _reachable.push_back(candidate);
    return _reachable;
}

Button* UiScreen::TopButton() {
    const std::vector<Reach>& reachable = Reachable();
    // From the top down, passing over entries that have no Button.
    for (auto it = reachable.rbegin(); it != reachable.rend(); ++it)
        if (it->button) return it->button;
    return nullptr;
}

Button* UiScreen::PauseButton(const Scene& scene) {
    for (const GameObject* root : scene.GetRootGameObjects())
        if (root->ActiveInHierarchy() && root->GetComponent<Canvas>())
            if (auto* found = FindPause(*root)) return found;
    return nullptr;
}

}  // namespace engine
