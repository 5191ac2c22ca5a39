#pragma once
// Position, rotation and scale of a GameObject relative to its parent, and the hierarchy.
// World values are computed on demand by walking up the parents (hierarchies are shallow:
// a monster is one or two levels deep), so moving an object never touches its children. The
// local pose itself lives in the TransformPoseStore.
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/TransformPoseStore.h"

namespace engine {

class Transform final : public Component {
  public:
    Transform() { SetReceivesFrameCallbacks(false); }
    ~Transform() override { TransformPoseStore::Release(_pose); }
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 LocalPosition() const { return _pose->position; }
    void SetLocalPosition(Vector3 p) { _pose->position = p; }
    Quaternion LocalRotation() const { return _pose->rotation; }
    void SetLocalRotation(Quaternion r) { _pose->rotation = r.Normalized(); }
    Vector3 LocalScale() const { return _pose->scale; }
    void SetLocalScale(Vector3 s) { _pose->scale = s; }

    Vector3 Position() const { return PositionOf(*_pose); }
    void SetPosition(Vector3 world) { SetPositionOf(*_pose, world); }
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    // Product of the scales up the hierarchy; exact while rotations keep axes aligned.
    Vector3 LossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion r) {
        SetPosition(p);
        SetRotation(r);
    }

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    void LookAt(Vector3 worldTarget, Vector3 up = Vector3::Up());
    // Turns forward along a world direction, keeping the world up (a zero direction is ignored).
    void SetLookDirection(Vector3 worldDirection) { SetLookDirectionOf(*_pose, worldDirection); }
    void Translate(Vector3 worldDelta) { SetPosition(Position() + worldDelta); }

    // A root that only translates: the usual parent of spawned views, whose children's world
    // values are then one addition away instead of a walk through rotations and scales.
    bool IsTranslationOnlyRoot() const {
        return !_pose->parent && _pose->rotation == Quaternion::Identity() &&
               _pose->scale == Vector3::One();
    }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* Parent() const { return _pose->parent; }
    // The record holding the local pose and the parent link (one cache line, stable for the
    // transform's life). Passes over thousands of objects keep it and use the *Of forms
    // below, so they never touch the transform object itself.
    TransformPose& Pose() const { return *_pose; }
    // A root or a child of a translation-only root, the common cases for thousands of movers,
    // is handled inline; the parent is shared by them all, so its record stays in cache.
    static Vector3 PositionOf(const TransformPose& pose) {
        const Transform* parent = pose.parent;
        if (!parent) return pose.position;
        if (parent->IsTranslationOnlyRoot()) return parent->_pose->position + pose.position;
        return PositionUnder(pose);
    }
    static void SetPositionOf(TransformPose& pose, Vector3 world) {
        const Transform* parent = pose.parent;
        if (!parent) {
            pose.position = world;
        } else if (parent->IsTranslationOnlyRoot()) {
            pose.position = world - parent->_pose->position;
        } else {
            SetPositionUnder(pose, world);
        }
    }
    static void SetLookDirectionOf(TransformPose& pose, Vector3 worldDirection) {
        if (worldDirection.SqrMagnitude() < 1e-12f) return;
        if (!pose.parent || pose.parent->IsTranslationOnlyRoot()) {
            // Unit length already: no normalising needed.
            pose.rotation = worldDirection.y == 0.0f
                                ? Quaternion::LevelLookRotation(worldDirection.x, worldDirection.z)
                                : Quaternion::LookRotation(worldDirection);
        } else {
            SetLookDirectionUnder(pose, worldDirection);
        }
    }
    // Keeps the world pose by default; false keeps the local values instead.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const { return _children[static_cast<size_t>(index)]; }
    const std::vector<Transform*>& Children() const { return _children; }
    int GetSiblingIndex() const;
    // Under a parent: moves to the end of its children, so that it draws over its siblings.
    // A root stays where it is.
    void SetAsLastSibling();
    bool IsChildOf(const Transform& other) const;
    Transform* Find(std::string_view childName) const;

  protected:
    std::unique_ptr<Component> Clone() const override { return nullptr; }

  private:
    static Vector3 PositionUnder(const TransformPose& pose);
    static void SetPositionUnder(TransformPose& pose, Vector3 world);
    static void SetLookDirectionUnder(TransformPose& pose, Vector3 worldDirection);

    friend class Scene;
    friend class GameObject;

    void DetachFromParent();

    // Owned; in the store so that passes over many transforms stay dense.
    TransformPose* _pose = TransformPoseStore::Acquire();
    std::vector<Transform*> _children;
};

}  // namespace engine
