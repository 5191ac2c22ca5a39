/*
 * Turns a boss fight's active attacks into circles on the ground and scores points against them.
 * Gather empties its list, adds zones from the living boss's skills, then lets GatherPools append
 * the pools found among the scene's roots; with no boss, or a dead one, it returns the empty list
 * before looking at either. Depth is static and reads only the list it is given, so one gathered
 * list can be weighed at many points.
 */
#include "play/devtools/SimBotHazards.h"

#include <cmath>

#include "battle/bosses/BossController.h"
#include "battle/bosses/IBoss.h"
#include "battle/monster_skills/BucketMonsterSkillView.h"
#include "battle/monster_skills/MonsterSpawnPointView.h"
#include "battle/monster_skills/ShockWaveMonsterSkill.h"
#include "battle/monster_skills/ShockWaveMonsterSkillView.h"
#include "battle/monster_skills/SkyFallMonsterSkill.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace battle {

const std::vector<SimBotHazards::Zone>& SimBotHazards::Gather() {
    _zones.clear();
    IBoss* boss = _bosses ? _bosses->GetBoss() : nullptr;
    if (!boss || boss->IsDead()) return _zones;
    for (skills::IMonsterSkill* skill : boss->GetSkillList()) {
        if (auto* fall = dynamic_cast<skills::SkyFallMonsterSkill*>(skill)) {
            const skills::MonsterSpawnPointView* mark = fall->GetTargetView();
            if (fall->IsUsingSkill() && mark) {
                const engine::Vector3 at = mark->GetTransform().Position();
                // The circle goes round the square's corners: a mark radius of 2 gives about 2.83.
                _zones.push_back({at.x, at.z, mark->Radius * BoxToCircle});
            }
        } else if (auto* shock = dynamic_cast<skills::ShockWaveMonsterSkill*>(skill)) {
            const skills::ShockWaveMonsterSkillView* wave = shock->GetActiveWave();
            if (shock->IsCharging() && wave) {
                const engine::Vector3 at = wave->GetTransform().Position();
                _zones.push_back({at.x, at.z, ShockWaveReach});
            }
        }
    }
    GatherPools();
    return _zones;
}

// Pools are spawned at the scene's root; a boss fight has few roots, so the walk is short.
void SimBotHazards::GatherPools() {
    if (!_scene) return;
    for (const engine::GameObject* root : _scene->GetRootGameObjects()) {
        if (!root->ActiveInHierarchy()) continue;
        const auto* pool = root->GetComponent<skills::BucketMonsterSkillView>();
        if (!pool || pool->IsDestroying()) continue;
        const auto* trigger = root->GetComponent<engine::SphereCollider>();
        // Without a collider the radius is 0, yet Depth still keeps Margin around the centre.
        const float radius = trigger ? trigger->Radius() : 0.0f;
        // Lava is tested first, so a pool adds one zone at most.
        if (pool->IsLavaShown()) {
            const engine::Vector3 at = pool->GetTransform().Position();
            _zones.push_back({at.x, at.z, radius});
        } else if (pool->IsBucketShown()) {
            const engine::Vector3 at = pool->GetPositionForLava();
            _zones.push_back({at.x, at.z, radius});
        }
    }
}

float SimBotHazards::Depth(const std::vector<Zone>& zones, float x, float z) {
    float depth = 0.0f;
    for (const Zone& zone : zones) {
        const float dx = x - zone.x;
        const float dz = z - zone.z;
        // With radius 2, a point 1.5 from the centre scores 2 + 0.8 - 1.5 = 1.3, and one 2.8 or
        // further scores nothing; overlapping zones add up.
        const float inside = zone.radius + Margin - std::sqrt(dx * dx + dz * dz);
        if (inside > 0.0f) depth += inside;
    }
    return depth;
}

}  // namespace battle
