/*
 * Places and turns a HUD icon in each LateUpdate so that it marks a world target. The target's
 * projection is converted to canvas units, corrected when the target lies behind the camera and
 * clamped to the screen; the gap between the wanted and the clamped point gives the angle. Without
 * a target or a camera the previous placement stays.
 */
#include "battle/targeting/TargetPointer.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace battle {
namespace {
// The nearest canvas up the parent chain decides. A scale factor of zero or less counts as 1,
// which keeps the divisions in LateUpdate defined.
float CanvasScale(const engine::Transform& from) {
    for (const engine::Transform* t = &from; t; t = t->Parent())
        if (auto* canvas = t->GetGameObject().GetComponent<engine::Canvas>())
            return canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
    return 1.0f;
}
}  // namespace

void TargetPointer::LateUpdate() {
    engine::Transform* target = Target.Get();
    engine::Camera* camera = MainCamera.Get() ? MainCamera.Get() : engine::Camera::Main(GetScene());
    if (!target || !camera) return;

    const float scale = CanvasScale(GetTransform());
    const engine::Vector2 screen = camera->PixelSize() / scale;  // canvas units
    engine::Vector3 sp = camera->WorldToScreenPoint(target->Position());
    engine::Vector2 point{sp.x / scale, sp.y / scale};
    const engine::Vector2 centre = screen * 0.5f;

    std::string icon = OutOfScreenIcon;
    engine::Vector3 toTarget = target->Position() - camera->GetTransform().Position();
    bool behind = engine::Vector3::Dot(camera->GetTransform().Forward(), toTarget) < 0.0f;
    bool topEdge = false;
    engine::Vector2 pos = point;
    if (behind) {
        // Behind the camera the projection comes out mirrored through the centre.
        point = centre - (point - centre);
        pos = point;
        // A target behind the camera is pinned to the top or bottom edge by its height, even if
        // the mirrored point falls inside the screen.
        if (camera->GetTransform().Position().y < target->Position().y) {
            topEdge = true;
            pos.y = screen.y;
        } else {
            pos.y = 0.0f;
        }
    } else if (point.x >= 0 && point.x <= screen.x && point.y >= 0 && point.y <= screen.y) {
        icon = PointerIcon;
    }
    _onScreen = icon == PointerIcon;

    const engine::Vector2 size = StartSize * (InterfaceScale / 100.0f);
    const float half = size.x * 0.5f;
    // With a 96-unit icon on a 1920-unit screen, x stays within 48 to 1872. On a screen narrower
    // than the icon, the max keeps the upper bound from dropping below the lower one, which
    // std::clamp does not allow.
    pos.x = std::clamp(pos.x, half, std::max(half, screen.x - half));
    pos.y = std::clamp(pos.y, half, std::max(half, screen.y - half));
    // If nothing moved the point, d is zero and atan2(0, 0) gives 0, leaving the icon unrotated.
    engine::Vector2 d = point - pos;
    float angle = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg;
    _angle = topEdge ? -angle : angle;
    _position = pos;

    if (auto* image = GetGameObject().GetComponent<engine::Image>()) image->SetSpriteName(icon);
    if (auto* rect = GetGameObject().GetComponent<engine::RectTransform>()) {
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetAnchoredPosition(pos);
        rect->SetSizeDelta(size);
    }
    GetTransform().SetLocalRotation(
        engine::Quaternion::AngleAxis(_angle, engine::Vector3::Forward()));
}

}  // namespace battle
