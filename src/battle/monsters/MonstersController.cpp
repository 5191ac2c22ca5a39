#include "battle/monsters/MonstersController.h"

#include <algorithm>

#include "battle/monsters/IDamageTextSpawner.h"
#include "battle/monsters/IMonsterLoot.h"
#include "battle/monsters/MonsterView.h"
#include "battle/player/PlayerController.h"
#include "battle/targeting/TargetProvider.h"
#include "engine/scene/Transform.h"

namespace battle {

MonstersController::MonstersController(PlayerController& playerController,
                                       TargetProvider& targetProvider)
    : _playerController(playerController), _targetProvider(targetProvider) {}

IMonster* MonstersController::RegisterMonster(std::unique_ptr<IMonster> monster) {
    if (!monster) return nullptr;
    IMonster* raw = monster.get();
    // The raw pointer is taken before the move. Subscribing waits for a successful Add, since a
    // refused monster no longer exists.
    if (!_spawnedMonstersBase.Add(std::move(monster))) return nullptr;
    Subscribe(*raw);
    return raw;
}

void MonstersController::Subscribe(IMonster& monster) {
    monster.OnAttackPlayer.Add<&MonstersController::AttackPlayer>(this);
    monster.OnMonsterDeath.Add<&MonstersController::MonsterDeath>(this);
    monster.OnDestroyColliderExit.Add<&MonstersController::DestroyColliderExit>(this);
}

// Must mirror Subscribe: a handler left out here would still be called after the monster has left
// the table.
void MonstersController::Unsubscribe(IMonster& monster) {
    monster.OnAttackPlayer.Remove<&MonstersController::AttackPlayer>(this);
    monster.OnMonsterDeath.Remove<&MonstersController::MonsterDeath>(this);
    monster.OnDestroyColliderExit.Remove<&MonstersController::DestroyColliderExit>(this);
}

void MonstersController::Reserve(int monsters) {
    _spawnedMonstersBase.Reserve(monsters);
    _snapshot.reserve(static_cast<size_t>(std::max(monsters, 0)));
}

void MonstersController::ActivateMonsters() {
    _spawnedMonstersBase.ReleaseRemoved();
    // Ordinary monsters only walk: the board moves them all without calling into any of
    // them. A boss's chase may use skills that change the table, so with one on the field
    // every monster goes through its own ChasePlayer over a snapshot, in the same order.
    const ChaseBoard& chase = _spawnedMonstersBase.Chase();
    if (chase.CustomCount() == 0) {
        chase.Run();
        return;
    }
    _spawnedMonstersBase.Snapshot(_snapshot);
    // Two stages ahead: the monster object far ahead, its transform (read through it) nearer.
    constexpr std::size_t objectAhead = 24, poseAhead = 12;
    const std::size_t n = _snapshot.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + objectAhead < n) __builtin_prefetch(_snapshot[i + objectAhead]);
        if (i + poseAhead < n) _snapshot[i + poseAhead]->PrefetchChase();
        _snapshot[i]->ChasePlayer();
    }
}

void MonstersController::AttackPlayer(int monsterID) {
    IMonster* monster = _spawnedMonstersBase.Find(monsterID);
    if (!monster) return;
    _playerController.RecieveDamage(monster, monster->GetDamage());
}

void MonstersController::DealDamageToMonster(int monsterID, float damage,
                                             skills::PlayerSkillKey source) {
    IMonster* monster = _spawnedMonstersBase.Find(monsterID);
    if (!monster) return;
    if (_damageTexts)
        if (MonsterView* view = monster->GetMonsterView())
            _damageTexts->SpawnDamageText(view->GetTransform(), damage);
    const float before = std::max(monster->GetHealth(), 0.0f);
    monster->ApplyDamage(damage, false);
    const float after = std::max(monster->GetHealth(), 0.0f);
    _damageBySkill.Record(source, static_cast<double>(before - after));
}

void MonstersController::MonsterDeath(IMonster& monster) {
    // Comes first, so that nothing the steps below set off can bring this monster's events back
    // here.
    Unsubscribe(monster);
    // Only a death with health used up counts as a kill and drops experience; a boss counts but
    // drops none. The table removal and the loot below follow in either case.
    if (monster.GetHealth() <= 0.0f) {
        if (_loot && monster.GetMonsterClass() != MonsterClass::Boss) _loot->DropExp(monster);
        ++_frags;
        OnFragsChanged.Invoke(_frags);
    }
    const int id = monster.GetMonsterID();
    _targetProvider.RemoveDeadMonster(monster);
    _spawnedMonstersBase.Remove(id);
    OnMonsterDeath.Invoke(id);
    // Removed monsters stay allocated until the next frame, so `monster` is still valid here.
    HandOutLoot(monster);
}

void MonstersController::HandOutLoot(IMonster& monster) {
    if (!_loot) return;
    switch (monster.GetMonsterClass()) {
        case MonsterClass::Boss:
            _loot->DropFood(monster);
            _loot->DropMagnet(monster);
            _loot->SpawnBossChest(monster);
            break;
        case MonsterClass::MiniBoss:
            _loot->DropFood(monster);
            _loot->DropMagnet(monster);
            _loot->SpawnMiniBossChest(monster);
            break;
        // Its experience, if due, was already dropped in MonsterDeath.
        case MonsterClass::Standart:
            break;
    }
}

// A despawn gives no kill and no loot, but OnMonsterDeath is still raised so that listeners learn
// the id is gone.
void MonstersController::DestroyColliderExit(IMonster& monster) {
    monster.KillMonster();
    Unsubscribe(monster);
    const int id = monster.GetMonsterID();
    _spawnedMonstersBase.Remove(id);
    _targetProvider.RemoveDeadMonster(monster);
    OnMonsterDeath.Invoke(id);
}

// The bomb and clearing are rare and may nest (a bomb that kills a boss ends the wave, which
// clears the field), so each walk has its own snapshot.
void MonstersController::ApplyBomb() {
    std::vector<IMonster*> snapshot;
    _spawnedMonstersBase.Snapshot(snapshot);
    // The damage is zero, so the kill rests on the second argument, which DealDamageToMonster
    // passes as false.
    for (IMonster* monster : snapshot) monster->ApplyDamage(0.0f, true);
}

void MonstersController::ClearAllMonsters() {
    std::vector<IMonster*> snapshot;
    _spawnedMonstersBase.Snapshot(snapshot);
    for (IMonster* monster : snapshot) {
        monster->KillMonster();
        Unsubscribe(*monster);
    }
    // The target lists are emptied before the table they refer to.
    _targetProvider.ClearAllTargets();
    _spawnedMonstersBase.Clear();
}

}  // namespace battle
