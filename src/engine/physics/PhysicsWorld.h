#pragma once
// Trigger volumes and their contacts. Once per fixed step the world reads the pose of every
// running collider as it finds the overlapping pairs (Broadphase), compares them
// with the previous step's pairs (ContactSet) and sends the changes: first every
// OnTriggerExit, then every OnTriggerEnter, each in pair-key order. A key is made of the two
// colliders' slots, handed out in registration order and reused last-freed first, so the same
// game gives the same order. The contact rules, including what happens when a collider
// leaves, are in Collider.h. Callbacks may move, deactivate, destroy or add anything; changes
// made during a step are seen by the next one. Once its buffers fit the scene, a step
// allocates nothing.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/Broadphase.h"
#include "engine/physics/ColliderPoses.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/ContactSet.h"

namespace engine {

class Collider;
class Engine;
class GameObject;
class Transform;
struct TransformPose;

class PhysicsWorld {
  public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One fixed step: read collider poses, find overlaps, send enter/exit events.
    void Step(float fixedDeltaSeconds);

    // Collision matrix over layers 0..31 (GameObject::SetLayer); every pair is on by default.
    // Symmetric; a change applies from the next step. Layers outside 0..31 are ignored.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool GetLayerCollision(int layerA, int layerB) const;

    // Grid cell edge in world units; 0 (the default) tunes it to the volumes every step.
    void SetCellSize(float size) { _broadphase.SetCellSize(size); }
    float CellSize() const { return _broadphase.CellSize(); }

    // Room for `colliders` running colliders touching `pairs` pairs at once: registering
    // and stepping within it allocates nothing, so a battle can take it all at its start.
    void Reserve(int colliders, int pairs);

    int ColliderCount() const { return static_cast<int>(_colliders.size()); }
    // Pairs whose Enter has been sent and whose Exit has not.
    int TouchingCount() const { return _contacts.TouchingCount(); }
    bool IsTouching(const Collider& a, const Collider& b) const;

    // The parent last read while finding one step's pairs, and whether it only translates.
    struct ParentCache {
        const Transform* parent = nullptr;
        bool flat = false;
        Vector3 position;
        // The parent last read for a box, and its ancestors' positions from the nearest up
        // when every one of them only translates (a level's chunks sit two such levels down);
        // chainDepth is -1 when some ancestor turns or scales.
        static constexpr int MaxChain = 4;
        const Transform* chainParent = nullptr;
        int chainDepth = -1;
        std::array<Vector3, MaxChain> chain;
    };

  private:
    friend class Collider;

    // One pending Exit for the other side of a leaving collider's pair.
    struct LeaveExit {
        std::uint64_t key;
        Collider* target;
        std::uint32_t targetSlot;
        std::uint32_t targetGeneration;
        int firstComponent;
        int endComponent;  // -1: through the last component
    };

    enum class Kind { Enter, Exit };

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void CollectLeaveExits(std::uint32_t slot);
    struct Member;
    void ReadVolume(int i, Volume& v, std::vector<BoxShape>& boxes, ParentCache& parents) const;
    [[gnu::noinline]] static void ReadAnyVolume(const Member& m, Volume& v,
                                                std::vector<BoxShape>& boxes);
    void UpdateShape(const Collider& collider);
    void UpdateLayer(const Collider& collider);
    void Deliver(int contact, Kind kind);
    void RebuildGroups();
    std::uint32_t SlotCount() const { return static_cast<std::uint32_t>(_slotOwner.size()); }

    Engine& _engine;

    // A running collider with a copy of its shape and the objects its pose is read from, so a
    // step reads one sequential record and the transform instead of three scattered objects.
    struct Member {
        Collider* collider;
        const Transform* transform;
        const TransformPose* pose;  // the transform's, read without touching the transform
        std::int32_t layer;         // the object's, copied so a step never reads the object
        ColliderShape shape;
        std::uint32_t slot;
        std::int32_t objectId;
    };

    std::vector<Member> _colliders;        // running colliders, dense
    std::vector<std::int32_t> _slotIndex;  // by slot: position in _colliders
    std::vector<Collider*> _slotOwner;     // by slot; nullptr while free
    std::vector<std::uint32_t> _slotGeneration;
    std::vector<std::uint32_t> _freeSlots;

    std::array<std::uint32_t, 32> _layerMask{};
    Broadphase::GroupMatrix _groups{};

    Broadphase _broadphase;
    std::vector<std::uint64_t> _found, _sortScratch;
    std::vector<std::uint32_t> _sortCounts;
    ContactSet _contacts;
    std::vector<LeaveExit> _leaveExits;

    // The pair being delivered, and how far: side 0 is the low slot's object, side 1 the
    // high one's; a leave in the middle uses it to end exactly what was started.
    int _current = -1;
    int _currentSide = 0;
    int _currentComponent = 0;
    bool _dispatching = false;
};

}  // namespace engine
