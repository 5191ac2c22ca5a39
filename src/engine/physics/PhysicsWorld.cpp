#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Headroom.h"
#include "engine/physics/PairKeys.h"
#include "engine/physics/TriggerDispatch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

using State = ContactSet::State;

namespace {

// The transform and the collider itself never handle trigger callbacks; skipping them saves
// two cold objects per side without changing what anyone hears.
bool Silent(const GameObject& object, const Component& c, const Collider& own) {
    return &c == &object.GetTransform() || &c == &own;
}

// The common volume, a sphere on a root or under a translation-only root, read
// inline: the same values ReadColliderPose gives, without its two out-of-line walks up the
// hierarchy. False for anything else.
[[gnu::always_inline]] inline bool FlatSphere(const ColliderShape& shape, const TransformPose& t,
                                              PhysicsWorld::ParentCache& last, Vector3& center,
                                              float& radius) {
    if (shape.kind != ColliderShape::Kind::Sphere) return false;
    const Transform* parent = t.parent;
    if (!parent) {
        center = t.position;
    } else {
        // Thousands of volumes share one parent: its record is read once a step.
        if (parent != last.parent) {
            last.parent = parent;
            last.flat = parent->IsTranslationOnlyRoot();
            last.position = parent->LocalPosition();
        }
        if (!last.flat) return false;
        center = last.position + t.position;
    }
    // A translation-only root has unit scale, so the world scale is the local one.
    const Vector3 s = t.scale;
    // An offset centre (a body standing on the ground) turns and scales with the object.
    if (!(shape.center == Vector3::Zero())) {
        // A centre straight above the pivot of an object that only turns about up (a body
        // standing on the ground) stays straight above it: no rotation needed.
        if (shape.center.x == 0.0f && shape.center.z == 0.0f && t.rotation.x == 0.0f &&
            t.rotation.z == 0.0f) {
            center.y += s.y * shape.center.y;
        } else {
            center += t.rotation * Vector3::Scale(s, shape.center);
        }
    }
    radius = shape.size.x * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return true;
}

// A box on its object's origin under ancestors that only translate (the level's chunks and
// chest points): the pose ReadColliderPose gives, without its walks up the hierarchy for the
// position, the scale and the rotation. The position adds the ancestors' offsets one at a
// time, nearest first, as the walk does, so it rounds the same. False for anything else.
inline bool FlatBox(const ColliderShape& shape, const TransformPose& t,
                    PhysicsWorld::ParentCache& last, ColliderPose& pose) {
    if (shape.kind != ColliderShape::Kind::Box || !(shape.center == Vector3::Zero())) return false;
    Vector3 center = t.position;
    if (const Transform* parent = t.parent) {
        if (parent != last.chainParent) {
            last.chainParent = parent;
            last.chainDepth = 0;
            for (const Transform* up = parent; up; up = up->Parent()) {
                const TransformPose& p = up->Pose();
                if (last.chainDepth == PhysicsWorld::ParentCache::MaxChain ||
                    !(p.rotation == Quaternion::Identity()) || !(p.scale == Vector3::One())) {
                    last.chainDepth = -1;
                    break;
                }
                last.chain[static_cast<std::size_t>(last.chainDepth++)] = p.position;
            }
        }
        if (last.chainDepth < 0) return false;
        for (int k = 0; k < last.chainDepth; ++k)
            center = center + last.chain[static_cast<std::size_t>(k)];
    }
    // Under unit-scale, unturned ancestors the world scale and rotation are the local ones.
    BoxColliderPose(shape, center, t.scale, t.rotation, pose);
    return true;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : _engine(engine) {
    _layerMask.fill(~std::uint32_t{0});
    RebuildGroups();
}

PhysicsWorld::~PhysicsWorld() {
    // Colliders of a scene that outlives the engine must not call back into a freed world.
    for (Member& m : _colliders) m.collider->_world = nullptr;
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return;
    auto a = static_cast<size_t>(layerA), b = static_cast<size_t>(layerB);
    if (collide) {
        _layerMask[a] |= 1u << b;
        _layerMask[b] |= 1u << a;
    } else {
        _layerMask[a] &= ~(1u << b);
        _layerMask[b] &= ~(1u << a);
    }
    RebuildGroups();
}

bool PhysicsWorld::GetLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
    return (_layerMask[static_cast<size_t>(layerA)] >> layerB) & 1u;
}

// Group g = layer * 2 + isTrigger; two groups report when their layers collide and at least
// one of the two is a trigger.
void PhysicsWorld::RebuildGroups() {
    for (int g = 0; g < 64; ++g) {
        std::uint64_t row = 0;
        for (int h = 0; h < 64; ++h) {
            bool layers = (_layerMask[static_cast<size_t>(g >> 1)] >> (h >> 1)) & 1u;
            if (layers && ((g & 1) || (h & 1))) row |= std::uint64_t{1} << h;
        }
        _groups[static_cast<size_t>(g)] = row;
    }
}

void PhysicsWorld::Reserve(int colliders, int pairs) {
    const auto n = static_cast<size_t>(std::max(colliders, 0));
    const auto p = std::max(static_cast<size_t>(std::max(pairs, 0)), 2 * n);
    _colliders.reserve(n);
    _slotIndex.reserve(n);
    _slotOwner.reserve(n);
    _slotGeneration.reserve(n);
    _freeSlots.reserve(n);
    _broadphase.Reserve(colliders);
    // Broadphase::BeginStep asks for a quarter more than the last step's pairs.
    ReserveWithHeadroom(_found, p + p / 4);
    _sortScratch.reserve(_found.capacity());
    _sortCounts.reserve(PairKeys::MaxSortCounts);
    _contacts.Reserve(2 * p, static_cast<std::uint32_t>(n));
}

bool PhysicsWorld::IsTouching(const Collider& a, const Collider& b) const {
    if (a._world != this || b._world != this || &a == &b) return false;
    int i = _contacts.Find(Broadphase::Key(a._slot, b._slot));
    return i >= 0 && _contacts.StateAt(i) == State::Touching;
}

void PhysicsWorld::Register(Collider& collider) {
    if (collider._world) return;
    std::uint32_t slot;
    if (!_freeSlots.empty()) {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        slot = SlotCount();
        _slotOwner.push_back(nullptr);
        _slotGeneration.push_back(0);
        _slotIndex.push_back(-1);
    }
    _slotOwner[slot] = &collider;
    collider._world = this;
    collider._slot = slot;
    _slotIndex[slot] = static_cast<std::int32_t>(_colliders.size());
    const GameObject& object = collider.GetGameObject();
    _colliders.push_back({&collider, &object.GetTransform(), &object.GetTransform().Pose(),
                          object.GetLayer(), collider._shape, slot, object.GetInstanceID()});
}

void PhysicsWorld::UpdateLayer(const Collider& collider) {
    _colliders[static_cast<size_t>(_slotIndex[collider._slot])].layer =
        collider.GetGameObject().GetLayer();
}

void PhysicsWorld::UpdateShape(const Collider& collider) {
    _colliders[static_cast<size_t>(_slotIndex[collider._slot])].shape = collider._shape;
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (collider._world != this) return;
    const std::uint32_t slot = collider._slot;
    const size_t base = _leaveExits.size();
    CollectLeaveExits(slot);

    // Off the books before any callback runs: nothing more is reported about this collider,
    // and a collider added by a callback may take the slot.
    const std::int32_t index = _slotIndex[slot];
    _colliders[static_cast<size_t>(index)] = _colliders.back();
    _slotIndex[_colliders[static_cast<size_t>(index)].slot] = index;
    _colliders.pop_back();
    _slotIndex[slot] = -1;
    _slotOwner[slot] = nullptr;
    ++_slotGeneration[slot];
    _freeSlots.push_back(slot);
    collider._world = nullptr;

    // Exits of nested leaves are appended past our range and removed before they return.
    const size_t end = _leaveExits.size();
    std::sort(_leaveExits.begin() + static_cast<std::ptrdiff_t>(base),
              _leaveExits.begin() + static_cast<std::ptrdiff_t>(end),
              [](const LeaveExit& a, const LeaveExit& b) { return a.key < b.key; });
    for (size_t e = base; e < end; ++e) {
        const LeaveExit exit = _leaveExits[e];
        GameObject& target = exit.target->GetGameObject();
        int stop = exit.endComponent < 0 ? target.ComponentCount() : exit.endComponent;
        for (int i = exit.firstComponent; i < stop; ++i) {
            // The target may leave too, from one of these very callbacks.
            if (_slotGeneration[exit.targetSlot] != exit.targetGeneration) break;
            Component& c = target.GetComponentAt(i);
            if (!Silent(target, c, *exit.target)) TriggerDispatch::Exit(c, collider);
        }
    }
    _leaveExits.resize(base);
}

// What each pair of the leaving collider still owes the other side, decided before anything
// is sent; every such pair ends here.
void PhysicsWorld::CollectLeaveExits(std::uint32_t slot) {
    _contacts.ForEachOf(slot, [&](int k) {
        State state = _contacts.StateAt(k);
        if (state == State::Gone) return;
        _contacts.SetState(k, State::Gone);
        if (state == State::Entering) return;  // its Enter was never sent
        std::uint64_t key = _contacts.KeyAt(k);
        int side = PairKeys::Low(key) == slot ? 1 : 0;  // the other collider's side
        std::uint32_t otherSlot = side == 1 ? PairKeys::High(key) : PairKeys::Low(key);
        int first = 0, end = -1;
        if (k == _current) {
            if (state == State::Touching) {  // Enter in delivery: undo what it reached
                if (side > _currentSide) return;
                if (side == _currentSide) end = _currentComponent + 1;
            } else {  // Exit in delivery: finish what it has not reached
                if (side < _currentSide) return;
                if (side == _currentSide) first = _currentComponent + 1;
            }
        }
        _leaveExits.push_back(
            {key, _slotOwner[otherSlot], otherSlot, _slotGeneration[otherSlot], first, end});
    });
}

// Member i's volume; pose records are one line each but not in collider order, so the reader
// fetches a few ahead and the misses overlap instead of queueing. The common sphere is read
// inline; anything else goes through the full pose walk.
inline void PhysicsWorld::ReadVolume(int i, Volume& v, std::vector<BoxShape>& boxes,
                                     ParentCache& parents) const {
    constexpr size_t kAhead = 16;
    const auto at = static_cast<size_t>(i);
    if (at + kAhead < _colliders.size()) __builtin_prefetch(_colliders[at + kAhead].pose);
    const Member& m = _colliders[at];
    Vector3 center;
    float radius;
    if (FlatSphere(m.shape, *m.pose, parents, center, radius)) {
        v.x = center.x, v.y = center.y, v.z = center.z;
        v.ex = v.ey = v.ez = radius;
        v.box = -1;
    } else if (ColliderPose box; FlatBox(m.shape, *m.pose, parents, box)) {
        v.x = box.center.x, v.y = box.center.y, v.z = box.center.z;
        v.ex = box.extents.x, v.ey = box.extents.y, v.ez = box.extents.z;
        v.box = static_cast<std::int32_t>(boxes.size());
        boxes.push_back({box.halfSize.x, box.halfSize.y, box.halfSize.z, box.yawCos, box.yawSin});
    } else {
        ReadAnyVolume(m, v, boxes);
    }
    v.group = static_cast<std::uint8_t>(m.layer * 2 + m.shape.isTrigger);
    v.slot = m.slot, v.owner = m.objectId;
}

void PhysicsWorld::ReadAnyVolume(const Member& m, Volume& v, std::vector<BoxShape>& boxes) {
    ColliderPose pose;
    ReadColliderPose(m.shape, *m.transform, pose);
    v.x = pose.center.x, v.y = pose.center.y, v.z = pose.center.z;
    v.ex = pose.extents.x, v.ey = pose.extents.y, v.ez = pose.extents.z;
    v.box = -1;
    if (pose.isBox) {
        v.box = static_cast<std::int32_t>(boxes.size());
        boxes.push_back(
            {pose.halfSize.x, pose.halfSize.y, pose.halfSize.z, pose.yawCos, pose.yawSin});
    }
}

void PhysicsWorld::Step(float /*fixedDeltaSeconds*/) {
    if (_dispatching) {
        Log::Error("engine: PhysicsWorld::Step called from a trigger callback; ignored");
        return;
    }
    (void)_engine;
    // Poses do not change while the pairs are found: callbacks only run afterwards.
    ParentCache parents;
    _broadphase.FindPairs(
        static_cast<int>(_colliders.size()), _groups,
        [this, &parents](int i, Volume& v, std::vector<BoxShape>& boxes) {
            ReadVolume(i, v, boxes, parents);
        },
        _found);
    PairKeys::Sort(_found, _sortScratch, _sortCounts, SlotCount());
    _contacts.Merge(_found, SlotCount());

    _dispatching = true;
    // Indices stay valid: nothing is added to or removed from the set until the next Merge.
    const auto exiting = _contacts.Exiting();
    for (size_t i = 0; i < exiting.size(); ++i) Deliver(exiting[i], Kind::Exit);
    const auto entering = _contacts.Entering();
    for (size_t i = 0; i < entering.size(); ++i) Deliver(entering[i], Kind::Enter);
    _dispatching = false;
}

void PhysicsWorld::Deliver(int contact, Kind kind) {
    const State pending = kind == Kind::Enter ? State::Entering : State::Exiting;
    if (_contacts.StateAt(contact) != pending) return;  // ended by a leave meanwhile
    const State during = kind == Kind::Enter ? State::Touching : State::Exiting;
    _contacts.SetState(contact, during);
    std::uint64_t key = _contacts.KeyAt(contact);
    Collider* sides[2] = {_slotOwner[PairKeys::Low(key)], _slotOwner[PairKeys::High(key)]};
    _current = contact;
    for (int side = 0; side < 2; ++side) {
        _currentSide = side;
        Collider& other = *sides[1 - side];
        GameObject& target = sides[side]->GetGameObject();
        const int count = target.ComponentCount();  // components added meanwhile wait
        for (int i = 0; i < count; ++i) {
            _currentComponent = i;
            Component& c = target.GetComponentAt(i);
            if (Silent(target, c, *sides[side])) continue;
            if (kind == Kind::Enter) {
                TriggerDispatch::Enter(c, other);
            } else {
                TriggerDispatch::Exit(c, other);
            }
            if (_contacts.StateAt(contact) != during) {  // a side left: it sent what was owed
                _current = -1;
                return;
            }
        }
    }
    if (kind == Kind::Exit) _contacts.SetState(contact, State::Gone);
    _current = -1;
}

}  // namespace engine
