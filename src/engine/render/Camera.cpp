/*
 * Projects world points to screen pixels and finds a scene's main camera. The cached lookup falls
 * back to the plain one, which consults the live-camera count before searching the roots depth
 * first.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Transform& t = GetTransform();
    Vector3 local = t.Rotation().Inverse() * (world - t.Position());
    float depth = local.z;
    // On the camera plane the projection is undefined; nudge it off so the result stays finite.
    float z = std::fabs(depth) < 1e-5f ? (depth < 0 ? -1e-5f : 1e-5f) : depth;
    float tanHalf = std::tan(_fieldOfView * 0.5f * Mathf::Deg2Rad);
    float ndcX = local.x / (z * tanHalf * Aspect());
    float ndcY = local.y / (z * tanHalf);
    // A point on the forward axis has both ndc values 0, so 1080 by 1920 pixels gives (540, 960).
    // The depth returned is the original, not the nudged divisor.
    return {(ndcX + 1.0f) * 0.5f * _pixelSize.x, (ndcY + 1.0f) * 0.5f * _pixelSize.y, depth};
}

namespace {
Camera* FindMain(const GameObject& go) {
    if (go.ActiveInHierarchy() && go.CompareTag("MainCamera"))
        if (auto* camera = go.GetComponent<Camera>(); camera && camera->IsEnabled()) return camera;
    // A parent is tested before its children, and the first match in child order wins.
    for (Transform* child : go.GetTransform().Children())
        if (Camera* found = FindMain(child->GetGameObject())) return found;
    return nullptr;
}
}  // namespace

std::atomic<int>& Camera::Census::Live() {
    static std::atomic<int> count{0};
    return count;
}

Camera* Camera::Main(const Scene& scene) {
    if (Census::Live().load(std::memory_order_relaxed) == 0) return nullptr;
    for (GameObject* root : scene.GetRootGameObjects())
        if (Camera* found = FindMain(*root)) return found;
    return nullptr;
}

Camera* Camera::Main(const Scene& scene, Handle<Camera>& cached) {
    // A cached camera that still qualifies is returned even if another match now comes earlier in
    // the walk.
    if (Camera* camera = cached.Get())
        if (camera->IsEnabled() && camera->GetGameObject().ActiveInHierarchy() &&
            camera->GetGameObject().CompareTag("MainCamera"))
            return camera;
    Camera* found = Main(scene);
    cached = found;
    return found;
}

}  // namespace engine
