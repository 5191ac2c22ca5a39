/*
 * Runs the summoning in two steps: UseSkill places pooled marks at auxiliary points and starts a
 * delayed call, then Summon raises a monster at each mark, recycles the marks and finishes the
 * use. _points carries the marks from one step to the other, and OnStop cancels the call and
 * clears them when the skill is cut short. BuildViews has to run first, since UseSkill gives up
 * without its template.
 */
#include "battle/monster_skills/RaiseZombie.h"

#include "battle/monster_skills/MonsterSpawnPointView.h"
#include "battle/monsters/IMonster.h"
#include "battle/spawning/RandomPointsProvider.h"
#include "battle/spawning/WaveSpawnController.h"
#include "core/ConfigReader.h"
#include "core/ObjectPoolExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenService.h"

namespace skills {

std::unique_ptr<RaiseZombie> RaiseZombie::Load(const content::ConfigNode& node) {
    auto skill = std::make_unique<RaiseZombie>();
    skill->LoadCommon(node);
    const content::ConfigNode amount = node["monstersAmount"];
    skill->_monstersAmount = amount.AsInt();
    if (amount.Exists() && skill->_monstersAmount < 1) amount.Fail("at least 1 monster");
    return skill;
}

std::unique_ptr<RaiseZombie> RaiseZombie::Create(float skillCooldown, int monstersAmount) {
    auto skill = std::make_unique<RaiseZombie>();
    skill->_skillCooldown = skillCooldown;
    skill->_monstersAmount = monstersAmount;
    return skill;
}

void RaiseZombie::BuildViews(engine::Scene& scene) {
    _spawnPointView =
        &MonsterSpawnPointView::BuildTemplate(scene, "RaiseZombieSpawnPointView", MarkRadius);
}

engine::Promise<> RaiseZombie::UseSkill(battle::IMonster& monster) {
    if (!CanUse(monster) || !_spawnPointView || !_tweens) return Done();
    // The + 1 keeps the full amount reachable: with _monstersAmount at 3, a use asks for 1, 2 or 3
    // marks.
    const int count = engine::Random::Range(1, _monstersAmount + 1);
    for (int i = 0; i < count; ++i) {
        engine::Transform* point =
            _services.PointsProvider ? _services.PointsProvider->GetAuxSpawnPoint() : nullptr;
        // Running out of points only shortens the use: if the third of four is null, the two marks
        // already placed still summon.
        if (!point) break;
        MonsterSpawnPointView* mark = core::ObjectPoolExtensions::CreatePoolAndSpawn(
            *_spawnPointView, nullptr, point->Position(), engine::Quaternion::Identity(), 0);
        if (!mark) break;
        if (auto* animator = mark->GetComponent<engine::Animator>()) animator->SetTrigger("Show");
        _points.emplace_back(mark);
    }
    engine::Promise<> use = BeginUse();
    _summonCall = _tweens->DelayedCall(
        SummonDelay, [this] { Summon(); }, true);
    return use;
}

void RaiseZombie::Summon() {
    if (_services.MonstersController) {
        for (const auto& handle : _points)
            if (MonsterSpawnPointView* mark = handle.Get())
                _services.MonstersController->SummonMonster(mark->GetTransform());
    }
    // The marks go back only after the loop, because their transforms tell SummonMonster where to
    // raise the monsters.
    ClearMarks();
    FinishUse();
}

void RaiseZombie::OnStop() {
    // Killed first, so that Summon cannot run for a skill that has been stopped.
    _summonCall.Kill();
    ClearMarks();
}

void RaiseZombie::ClearMarks() {
    for (const auto& handle : _points)
        if (MonsterSpawnPointView* mark = handle.Get()) core::ObjectPoolExtensions::Recycle(mark);
    _points.clear();
}

}  // namespace skills
