#pragma once
// A battle field with the hero, the container the skills resolve from, and skills loaded from
// JSON text exactly as the content loader reads them, their views built in the scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle_monsters/BattleFieldFixture.h"
#include "container/Container.h"
#include "core/ConfigReader.h"
#include "skills/registry/PlayerSkillTypes.h"

namespace skills::testing {

class AuraFixture : public battle::testing::BattleFieldFixture {
  protected:
    AuraFixture() {
        _container.BindInstance<core::GlobalTimer>(&_timer2);
        _container.BindInstance<core::IDeltaTimeSource>(&_delta);
        _container.BindInstance<battle::PlayerController>(_players.get());
        // Deaths reach owned skills through the skills controller; here, the skill under test.
        _monsters->OnMonsterDeath.AddCallback([this](int id) {
            if (_watched) _watched->RemoveDeadMonster(id);
        });
    }
    ~AuraFixture() override {
        for (auto& skill : _loaded) skill->StopUsingSkill();
        _container.Dispose();
    }

    // The skill of one configuration entry, initialised at `level` and recording its hits.
    template <class TSkill>
    TSkill& Load(const std::string& entry, int level = 0) {
        content::ConfigReader reader = content::ConfigReader::FromText(entry, "skill.json");
        std::unique_ptr<PlayerSkillBase> skill = PlayerSkillTypes::Load(reader.Root());
        EXPECT_TRUE(reader.Ok() && skill) << reader.Error();
        auto* typed = dynamic_cast<TSkill*>(skill.get());
        EXPECT_NE(typed, nullptr);
        skill->BuildViews(_engine.GetScene());
        skill->Initialize(_container, _objects, level);
        skill->OnMonsterHit.AddCallback([this](int id, float damage) {
            _hits.push_back({id, damage});
        });
        _watched = skill.get();
        _loaded.push_back(std::move(skill));
        return *typed;
    }

    // A monster that the skill volumes can see, standing still at `at`.
    battle::Monster& Standing(engine::Vector3 at, float health = 1000.0f) {
        battle::Monster& monster = AddMonster(at, health);
        monster.GetMonsterView()->SetStats(health, 10.0f);
        return monster;
    }

    int HitsOn(int id) const {
        int count = 0;
        for (const Hit& hit : _hits) count += hit.id == id ? 1 : 0;
        return count;
    }

    struct Hit {
        int id;
        float damage;
    };

    olm::quillon::Container& _container = olm::quillon::Container::Initialize(false);
    std::vector<std::unique_ptr<PlayerSkillBase>> _loaded;
    IPlayerSkill* _watched = nullptr;
    std::vector<Hit> _hits;
};

}  // namespace skills::testing
