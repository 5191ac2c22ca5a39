#pragma once
// Boss skill: marks up to `_monstersAmount` auxiliary points of the arena and, a second later,
// raises one monster of the current wave at each mark.
#include <memory>
#include <vector>

#include "battle/monster_skills/MonsterSkillBase.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenHandle.h"

namespace skills {

class MonsterSpawnPointView;

class RaiseZombie final : public MonsterSkillBase {
  public:
    static constexpr float SummonDelay = 1.0f;  // real seconds from the marks to the monsters
    static constexpr float MarkRadius = 1.0f;

    // Reads "skillCooldown" and "monstersAmount" (at least 1).
    static std::unique_ptr<RaiseZombie> Load(const content::ConfigNode& node);
    static std::unique_ptr<RaiseZombie> Create(float skillCooldown, int monstersAmount);

    const char* TypeName() const override { return "RaiseZombie"; }
    void BuildViews(engine::Scene& scene) override;
    engine::Promise<> UseSkill(battle::IMonster& monster) override;

    int MarkCount() const { return static_cast<int>(_points.size()); }
    int GetMonstersAmount() const { return _monstersAmount; }

  protected:
    void OnStop() override;
    bool StartsCoolingDown() const override { return true; }

  private:
    void Summon();
    void ClearMarks();

    MonsterSpawnPointView* _spawnPointView = nullptr;  // template
    int _monstersAmount = 1;
    std::vector<engine::Handle<MonsterSpawnPointView>> _points;
    engine::TweenerHandle _summonCall;
};

}  // namespace skills
