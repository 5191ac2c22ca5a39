#include "battle/monsters/ChaseBoard.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace battle {
namespace {

using engine::Quaternion;
using engine::Transform;
using engine::TransformPose;
using engine::Vector3;

// Quaternion::LevelLookRotation with the level length already known: for a level direction it
// is the length MoveTowards took, so one square root serves both.
inline Quaternion LevelLook(float x, float z, float h) {
    const float w = h + z;
    if (h == 0.0f) return Quaternion::Identity();
    if (w <= 1e-6f * h) return {0.0f, 1.0f, 0.0f, 0.0f};
    const float inv = 1.0f / std::sqrt(x * x + w * w);
    return {0.0f, x * inv, 0.0f, w * inv};
}

// The walk through the transform for a pose under a rotated or scaled parent.
void ChaseAnyPose(TransformPose& pose, Vector3 goal, float maxDistance) {
    const Vector3 from = Transform::PositionOf(pose);
    const Vector3 to = Vector3::MoveTowards(from, goal, maxDistance);
    Transform::SetPositionOf(pose, to);
    if ((goal - to).SqrMagnitude() > 1e-10f) Transform::SetLookDirectionOf(pose, goal - from);
}

}  // namespace

void ChaseBoard::Append() {
    _runners.push_back({});
    _links.push_back(nullptr);
    ++_custom;
}

void ChaseBoard::Bind(int index, Link& link) {
    const auto at = static_cast<std::size_t>(index);
    if (!_links[at]) --_custom;
    _links[at] = &link;
    _runners[at].custom = false;
    link.board = this;
    link.index = index;
}

void ChaseBoard::Unlink(std::size_t index) {
    if (Link* link = _links[index]) {
        link->board = nullptr;
        link->index = -1;
    } else {
        --_custom;
    }
}

void ChaseBoard::SwapRemove(int index) {
    const auto at = static_cast<std::size_t>(index);
    Unlink(at);
    const std::size_t last = _runners.size() - 1;
    if (at != last) {
        _runners[at] = _runners[last];
        _links[at] = _links[last];
        if (_links[at]) _links[at]->index = index;
    }
    _runners.pop_back();
    _links.pop_back();
}

void ChaseBoard::Clear() {
    for (std::size_t i = 0; i < _links.size(); ++i) Unlink(i);
    _runners.clear();
    _links.clear();
    _custom = 0;
}

void ChaseBoard::Reserve(int count) {
    const auto n = static_cast<std::size_t>(count > 0 ? count : 0);
    _runners.reserve(n);
    _links.reserve(n);
}

// Monsters share their target (the hero) and their parent (the spawn root), so both are read
// once and kept while nothing the loop writes could change them: a monster's own pose only
// matters when it is the target or one of the parents.
void ChaseBoard::Run() const {
    constexpr std::size_t kAhead = 8;  // pose lines are scattered: start their loads early
    const Runner* runners = _runners.data();
    const std::size_t n = _runners.size();

    const Transform* target = nullptr;
    Vector3 goal;
    const TransformPose* goalPose = nullptr;        // what the goal was read from
    const TransformPose* goalParentPose = nullptr;  // null: a root target
    bool goalCached = false;

    const Transform* parent = nullptr;
    const TransformPose* parentPose = nullptr;
    bool parentFlat = false;  // a translation-only root: the offset is its position
    Vector3 offset;

    const engine::Time* time = nullptr;
    float deltaTime = 0.0f;

    for (std::size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) __builtin_prefetch(runners[i + kAhead].pose);
        const Runner& r = runners[i];
        if (r.idle) continue;
        if (r.time != time) time = r.time, deltaTime = time->DeltaTime();
        if (!goalCached || r.target != target) {
            target = r.target;
            goal = target->Position();
            goalPose = &target->Pose();
            const Transform* up = target->Parent();
            goalParentPose = up ? &up->Pose() : nullptr;
            // Deeper targets depend on more than two poses: read them afresh every time.
            goalCached = !up || !up->Parent();
        }
        TransformPose& pose = *r.pose;
        const float maxDistance = r.step * deltaTime;
        const Transform* up = pose.parent;
        if (up && up != parent) {
            parent = up;
            parentPose = &up->Pose();
            parentFlat = up->IsTranslationOnlyRoot();
            offset = parentPose->position;
        }
        if (up && !parentFlat) {
            ChaseAnyPose(pose, goal, maxDistance);
        } else {
            // Vector3::MoveTowards and Transform::SetLookDirectionOf, step for step.
            const Vector3 from = up ? offset + pose.position : pose.position;
            const Vector3 d = goal - from;
            const float sqr = d.SqrMagnitude();
            const float m = std::sqrt(sqr);
            const Vector3 to = m <= maxDistance || m == 0.0f ? goal : from + d / m * maxDistance;
            pose.position = up ? to - offset : to;
            if ((goal - to).SqrMagnitude() > 1e-10f && !(sqr < 1e-12f))
                pose.rotation = d.y == 0.0f ? LevelLook(d.x, d.z, m) : Quaternion::LookRotation(d);
        }
        if (&pose == goalPose || &pose == goalParentPose) goalCached = false;
        if (&pose == parentPose) parent = nullptr, parentPose = nullptr;
    }
}

}  // namespace battle
