#pragma once
// Contract of every enemy unit of a battle (ordinary monster, mini-boss, boss). A monster is
// named by the instance id of its view object: the key of the live-monster table and of every
// target list.
#include "battle/monsters/MonsterTypes.h"
#include "engine/event/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/ObjectAllocator.h"

namespace core {
class GlobalTimer;
}
namespace engine {
class Transform;
}

namespace battle {

class ChaseBoard;
class MonsterView;

class IMonster {
  public:
    virtual ~IMonster() = default;

    // Monsters come and go by the thousand: slab-allocated so the live ones lie together.
    static void* operator new(std::size_t bytes) {
        return engine::ObjectAllocator::Allocate(bytes);
    }
    static void operator delete(void* block, std::size_t bytes) noexcept {
        engine::ObjectAllocator::Free(block, bytes);
    }

    virtual int GetMonsterID() const = 0;
    virtual float GetHealth() const = 0;
    virtual void SetHealth(float health) = 0;
    virtual float GetDamage() const = 0;  // one hit on the hero, before the hero's armour
    virtual float GetSpeed() const = 0;   // world units per second
    virtual float GetAttackSpeed() const = 0;
    virtual float GetAttackRadius() const = 0;
    virtual float GetAttackDelay() const = 0;  // seconds between two hits while touching
    virtual float GetExp() const = 0;
    virtual bool IsDead() const = 0;  // set once, never cleared
    virtual MonsterView* GetMonsterView() const = 0;
    virtual MonsterType GetMonsterType() const = 0;
    virtual MonsterSpawnType GetMonsterSpawnType() const = 0;
    // Which loot a death yields; fixed by the implementing class.
    virtual MonsterClass GetMonsterClass() const = 0;

    // Ignored once dead; a one-shot takes all remaining health whatever `damage` is.
    virtual void ApplyDamage(float damage, bool isOneShot) = 0;
    // Marks dead and starts the view's death; raises no event.
    virtual void KillMonster() = 0;
    // One frame of movement toward the target.
    virtual void ChasePlayer() = 0;
    // A hint before ChasePlayer: start loading what the chase will read. With tens of
    // thousands of monsters the frame waits on memory, not on arithmetic.
    virtual void PrefetchChase() const {}
    // The table's entry `index` on `board` is this monster's: a unit that walks the plain
    // chase binds to it and keeps it current, so the board moves it without a virtual call.
    // Units that do not bind chase through ChasePlayer.
    virtual void JoinChase(ChaseBoard& /*board*/, int /*index*/) {}
    virtual void ChangeSpeed(float speedFactor) = 0;
    virtual void SetPlayerID(int playerID) = 0;
    virtual void SetDestroyColliderID(int destroyColliderID) = 0;
    // `target` is followed by position every frame; it must outlive the monster's chase.
    virtual void Init(core::GlobalTimer& globalTimer, engine::Vector3 spawnPoint,
                      engine::Transform* target) = 0;

    engine::Event<int> OnAttackPlayer;  // the monster's id
    engine::Event<IMonster&> OnMonsterDeath;
    engine::Event<IMonster&> OnDestroyColliderExit;

  protected:
    IMonster() = default;
    IMonster(const IMonster&) = delete;
    IMonster& operator=(const IMonster&) = delete;
};

}  // namespace battle
