#pragma once
// What the lava and the magma bucket share: the reload on the game clock's every-tick event, the
// fan of throws, and the lava pools, which all burn from one list of the monsters standing in
// them. The end of any pool empties the list and stops the burning until the next pool opens.
#include <vector>

#include "engine/scene/Handle.h"
#include "skills/buckets/LavaBucketPlayerSkillView.h"
#include "skills/registry/PlayerSkillBase.h"

namespace battle {
class MonstersController;
class IHero;
}  // namespace battle
namespace core {
class GlobalTimer;
class IDeltaTimeSource;
}  // namespace core

namespace skills {

class BucketSkillBase : public PlayerSkillBase {
  public:
    static constexpr float BucketStepSeconds = 0.2f;  // between the buckets of one throw
    static constexpr int EvenFanCount = 5;            // from this many buckets on, 72° apart
    static constexpr float EvenFanSpread = 72.0f;
    static constexpr float MinSpread = 30.0f;
    static constexpr int ViewPoolSize = 5;

    // One level's values.
    struct Values {
        float damage = 0.0f;        // factor of one lava tick on one monster
        float reload = 0.0f;        // seconds between throws
        float lavaReload = 0.0f;    // seconds between lava ticks
        int bucketsCount = 0;       // per throw
        float range = 0.0f;         // kept; the throw distance is the template's
        float lavaLifeTime = 0.0f;  // seconds a pool lasts
    };

    ~BucketSkillBase() override;

    void Initialize(olm::quillon::Container& container,
                    olm::quillon::EngineObjectContainer& objectContainer, int skillLevel) override;
    void StopUsingSkill() override;
    void PauseUsingSkill() override { DetachReloadCheck(); }
    void RemoveDeadMonster(int monsterID) override;
    void BuildViews(engine::Scene& scene) override;

    const Values& Current() const { return _values; }
    float ElapsedTime() const { return _elapsedTime; }
    bool LavaSpawned() const { return _lavaSpawned; }
    const std::vector<int>& AffectedMonsters() const { return _affectedMonsters; }

  protected:
    BucketSkillBase() = default;

    void LoadView(const content::ConfigNode& node);
    // A reload in progress counts as finished.
    void SetValues(const Values& values);
    void AttachReloadCheck();
    void DetachReloadCheck();
    // The angle between neighbouring buckets of a throw of fewer than five.
    virtual float DrawSpread(int bucketsCount) const = 0;
    // The steps between buckets and the pools' life on real time rather than game time.
    virtual bool UsesRealTime() const { return false; }

  private:
    void ReloadCheck();
    void LavaCheck();
    void Throw();
    void ThrowBucket(int index, int baseAngle, unsigned generation);
    void OpenPool(LavaBucketPlayerSkillView& view, unsigned generation);
    void ClosePool(engine::Handle<LavaBucketPlayerSkillView> pool, unsigned generation);
    void StopListening(LavaBucketPlayerSkillView& view);
    void MonsterEnter(int monsterID) { _affectedMonsters.push_back(monsterID); }
    void MonsterExit(int monsterID);

    LavaBucketPlayerSkillView::Look _look;
    LavaBucketPlayerSkillView* _playerSkillView = nullptr;  // template; owned by the scene

    core::GlobalTimer* _globalTimer = nullptr;
    core::IDeltaTimeSource* _deltaTime = nullptr;
    battle::MonstersController* _monstersController = nullptr;
    battle::IHero* _hero = nullptr;  // not owned
    Values _values;
    float _elapsedTime = 0.0f;
    float _elapsedLavaDamageTime = 0.0f;
    bool _lavaSpawned = false;
    bool _attached = false;
    std::vector<int> _affectedMonsters;  // shared by every pool; a monster in two is listed twice
    std::vector<int> _burning;           // reused copy of the list for one burn
    std::vector<engine::Handle<LavaBucketPlayerSkillView>> _openPools;
    unsigned _generation = 0;  // throws and pools of an earlier battle touch nothing shared
};

}  // namespace skills
