/*
 * Keeps each pose relative to its parent and works out world values on request by walking up the
 * parent chain, with nothing cached. Setters do the reverse, turning a world value into the
 * parent's space before storing it. Reparenting also updates the scene's root list and the active
 * state.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

// Requires a parent; it is dereferenced unchecked, as in the other Under methods.
Vector3 Transform::PositionUnder(const TransformPose& pose) {
    return pose.parent->TransformPoint(pose.position);
}

// Scale, then rotation, then position, then the parent's turn. With scale 2 at x = 10 under a
// plain parent at x = 5, local x = 1 gives 12, then 17.
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = _pose->rotation * Vector3::Scale(_pose->scale, local) + _pose->position;
    return _pose->parent ? _pose->parent->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes the outermost parent first, the reverse of TransformPoint: world 17 becomes 12, then
    // 2, then 1. An axis with zero scale has no inverse and yields 0.
    Vector3 p = _pose->parent ? _pose->parent->InverseTransformPoint(world) : world;
    Vector3 unrotated = _pose->rotation.Inverse() * (p - _pose->position);
    auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safeDiv(unrotated.x, _pose->scale.x), safeDiv(unrotated.y, _pose->scale.y),
            safeDiv(unrotated.z, _pose->scale.z)};
}

void Transform::SetPositionUnder(TransformPose& pose, Vector3 world) {
    pose.position = pose.parent->InverseTransformPoint(world);
}

Quaternion Transform::Rotation() const {
    if (!_pose->parent || _pose->parent->IsTranslationOnlyRoot()) return _pose->rotation;
    return _pose->parent->Rotation() * _pose->rotation;
}

void Transform::SetRotation(Quaternion world) {
    Quaternion w = world.Normalized();
    // Has to test the same condition as Rotation, or a rotation that was set would not read back
    // the same.
    if (!_pose->parent || _pose->parent->IsTranslationOnlyRoot()) {
        _pose->rotation = w;
    } else {
        _pose->rotation = (_pose->parent->Rotation().Inverse() * w).Normalized();
    }
}

Vector3 Transform::LossyScale() const {
    return _pose->parent ? Vector3::Scale(_pose->parent->LossyScale(), _pose->scale) : _pose->scale;
}

void Transform::LookAt(Vector3 worldTarget, Vector3 up) {
    Vector3 d = worldTarget - Position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation is kept.
    if (d.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(d, up));
}

void Transform::SetLookDirectionUnder(TransformPose& pose, Vector3 worldDirection) {
    const Quaternion q = Quaternion::LookRotation(worldDirection);
    pose.rotation = (pose.parent->Rotation().Inverse() * q).Normalized();
}

// Changes only the links; root list and active state are left to the caller. The erase relies on a
// parented transform being in its parent's child list.
void Transform::DetachFromParent() {
    if (!_pose->parent) return;
    auto& siblings = _pose->parent->_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    _pose->parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _pose->parent) return;
    if (parent == this || (parent && parent->IsChildOf(*this))) return;  // would make a loop
    // World values are read before the links change, as afterwards they would be computed through
    // the new parent.
    Vector3 worldPos = Position();
    Quaternion worldRot = Rotation();
    Vector3 worldScale = LossyScale();
    bool wasRoot = _pose->parent == nullptr;
    DetachFromParent();
    _pose->parent = parent;
    if (parent) parent->_children.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent ? parent->LossyScale() : Vector3::One();
        auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
        // Divides out the new parent's scale: world scale 6 under a parent of 2 is stored as 3.
        _pose->scale = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y),
                        safeDiv(worldScale.z, ps.z)};
    }
    GameObject& go = GetGameObject();
    // The root list is brought up to date before the refresh, whose callbacks may look at the
    // hierarchy.
    go.GetScene().OnParentChanged(go, wasRoot, parent == nullptr);
    go.RefreshActiveInHierarchy();
}

void Transform::SetAsLastSibling() {
    if (!_pose->parent) return;
    auto& siblings = _pose->parent->_children;
    const auto at = std::find(siblings.begin(), siblings.end(), this);
    // Moves this one to the end and keeps the others in order: A, B, C, D becomes A, C, D, B for
    // B.
    std::rotate(at, at + 1, siblings.end());
}

int Transform::GetSiblingIndex() const {
    if (!_pose->parent) return GetGameObject().GetScene().RootIndexOf(GetGameObject());
    auto& s = _pose->parent->_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

// Counts a transform as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->_pose->parent)
        if (t == &other) return true;
    return false;
}

// Looks at direct children only, inactive ones included, and returns the first exact match.
Transform* Transform::Find(std::string_view childName) const {
    for (Transform* c : _children)
        if (c->GetGameObject().GetName() == childName) return c;
    return nullptr;
}

}  // namespace engine
