#pragma once
// The boss fight field with a still boss that has no skills of its own: a test binds a skill
// to it and uses it by hand. Frames are a quarter second (exact in binary); the game clock
// counts a second on the frame after four of them, so its seconds come every fifth frame.
#include <memory>

#include "battle/monster_skills/MonsterSkillBase.h"
#include "battle_bosses/BossFixture.h"

namespace skills::testing {

class MonsterSkillFixture : public battle::testing::BossFixture {
  protected:
    static constexpr float Quarter = 0.25f;

    MonsterSkillFixture() {
        EnterBossWave();
        _boss = &SpawnBossAt({0.0f, 0.0f, 8.0f});
    }
    ~MonsterSkillFixture() override {
        _monsters->ClearAllMonsters();  // the boss stops the skill before it goes
        if (_skill) _skill->StopUseSkill();
    }

    template <class TSkill>
    TSkill& Bind(std::unique_ptr<TSkill> skill) {
        TSkill& ref = *skill;
        ref.BuildViews(_engine.GetScene());
        ref.Initialize(Services(), *_boss);
        _skill = std::move(skill);
        return ref;
    }
    void Quarters(int count) { RunFrames(count, Quarter); }
    // Runs frames until the game clock has counted `count` more seconds.
    void Seconds(int count) {
        int counted = 0;
        const auto token = _timer2.OnSecondTick.AddCallback([&counted] { ++counted; });
        for (int frame = 0; counted < count && frame < 6 * count + 6; ++frame) Quarters(1);
        _timer2.OnSecondTick.RemoveCallback(token);
    }
    void PlaceBoss(engine::Vector3 at) { _boss->GetMonsterView()->GetTransform().SetPosition(at); }
    // The raw hit of the boss's damage times `factor`, after the hero's armour.
    float BossHit(float factor) { return AfterArmor(_boss->GetDamage() * factor); }

    battle::Boss* _boss = nullptr;
    std::unique_ptr<MonsterSkillBase> _skill;
};

}  // namespace skills::testing
