#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Vector3 Transform::Position() const {
    if (!_parent) return _localPosition;
    if (_parent->IsTranslationOnlyRoot()) return _parent->_localPosition + _localPosition;
    return _parent->TransformPoint(_localPosition);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = _localRotation * Vector3::Scale(_localScale, local) + _localPosition;
    return _parent ? _parent->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = _parent ? _parent->InverseTransformPoint(world) : world;
    Vector3 unrotated = _localRotation.Inverse() * (p - _localPosition);
    auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safeDiv(unrotated.x, _localScale.x), safeDiv(unrotated.y, _localScale.y),
            safeDiv(unrotated.z, _localScale.z)};
}

void Transform::SetPosition(Vector3 world) {
    if (!_parent) {
        _localPosition = world;
    } else if (_parent->IsTranslationOnlyRoot()) {
        _localPosition = world - _parent->_localPosition;
    } else {
        _localPosition = _parent->InverseTransformPoint(world);
    }
}

Quaternion Transform::Rotation() const {
    if (!_parent || _parent->IsTranslationOnlyRoot()) return _localRotation;
    return _parent->Rotation() * _localRotation;
}

void Transform::SetRotation(Quaternion world) {
    Quaternion w = world.Normalized();
    if (!_parent || _parent->IsTranslationOnlyRoot()) {
        _localRotation = w;
    } else {
        _localRotation = (_parent->Rotation().Inverse() * w).Normalized();
    }
}

Vector3 Transform::LossyScale() const {
    return _parent ? Vector3::Scale(_parent->LossyScale(), _localScale) : _localScale;
}

void Transform::LookAt(Vector3 worldTarget, Vector3 up) {
    Vector3 d = worldTarget - Position();
    if (d.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(d, up));
}

void Transform::SetLookDirection(Vector3 worldDirection) {
    if (worldDirection.SqrMagnitude() < 1e-12f) return;
    Quaternion q = Quaternion::LookRotation(worldDirection);
    // Already unit length: under a plain parent it is the local rotation as it stands.
    if (!_parent || _parent->IsTranslationOnlyRoot()) {
        _localRotation = q;
    } else {
        SetRotation(q);
    }
}

void Transform::DetachFromParent() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent == this || (parent && parent->IsChildOf(*this))) return;  // would make a loop
    Vector3 worldPos = Position();
    Quaternion worldRot = Rotation();
    Vector3 worldScale = LossyScale();
    bool wasRoot = _parent == nullptr;
    DetachFromParent();
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent ? parent->LossyScale() : Vector3::One();
        auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
        _localScale = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y),
                       safeDiv(worldScale.z, ps.z)};
    }
    GameObject& go = GetGameObject();
    go.GetScene().OnParentChanged(go, wasRoot, parent == nullptr);
    go.RefreshActiveInHierarchy();
}

int Transform::GetSiblingIndex() const {
    if (!_parent) return GetGameObject().GetScene().RootIndexOf(GetGameObject());
    auto& s = _parent->_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &other) return true;
    return false;
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* c : _children)
        if (c->GetGameObject().GetName() == childName) return c;
    return nullptr;
}

}  // namespace engine
