#pragma once
// A battle field for one skill under test: the real hero, live-monster table, targeting and
// game clock bound in a container, a skill parent, and the skill read from a JSON text with
// every hit it raises recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle_monsters/BattleFieldFixture.h"
#include "container/Container.h"
#include "core/ConfigReader.h"
#include "skills/bow/SkillParentView.h"
#include "skills/registry/PlayerSkillBase.h"

namespace skills::testing {

// The shared fields of a skill entry; `values` holds the rest, without braces.
inline std::string SkillJson(const char* type, int maxLevel, const std::string& values,
                             const char* evolution = nullptr) {
    std::string json = std::string(R"({"type":")") + type + R"(","playerSkillKey":")" + type +
                       R"(","skillName":"n","skillIcon":"i","description":"d","maxSkillLevel":)" +
                       std::to_string(maxLevel) + R"(,"isInfinity":false,)";
    json += evolution
                ? std::string(R"("canEvolve":true,"evolutionRequiredSkillKey":)") +
                      R"("IncreaseDamagePlayerSkill","evolutionSkillKey":")" + evolution + R"(",)"
                : std::string(R"("canEvolve":false,)");
    return json + values + "}";
}

class SkillFieldFixture : public battle::testing::BattleFieldFixture {
  protected:
    SkillFieldFixture() {
        _skillParent =
            &_engine.GetScene().CreateGameObject("Skills").AddComponent<SkillParentView>();
        _objects.Bind(_skillParent);
        _container.BindInstance<core::GlobalTimer>(&_timer2);
        _container.BindInstance<core::IDeltaTimeSource>(&_delta);
        _container.BindInstance<battle::TargetProvider>(&_targets);
        _container.BindInstance<battle::PlayerController>(_players.get());
        _container.BindInstance<battle::MonstersController>(_monsters.get());
        SpawnHero();
    }
    ~SkillFieldFixture() override {
        for (auto& skill : _loaded) skill->StopUsingSkill();
        _container.Dispose();
    }

    // Loaded, its views built, initialised at `level` and listened to.
    template <class TSkill>
    TSkill& Load(const std::string& json, int level = 0) {
        content::ConfigReader reader = content::ConfigReader::FromText(json, "skill.json");
        std::unique_ptr<TSkill> loaded = TSkill::Load(reader.Root());
        EXPECT_TRUE(reader.Ok()) << reader.Error();
        TSkill& skill = *loaded;
        skill.BuildViews(_engine.GetScene());
        skill.Initialize(_container, _objects, level);
        skill.OnMonsterHit.AddCallback(
            [this](int id, float damage) { _hits.emplace_back(id, damage); });
        _loaded.push_back(std::move(loaded));
        return skill;
    }

    // A standing monster with its body trigger on, at `at`; `band` 0..2 puts it in the near,
    // midrange or far band as the hero's range volumes would (-1: none).
    battle::Monster& Monster(engine::Vector3 at, int band = 0, float health = 1.0e6f) {
        battle::Monster& monster = AddMonster(at, health);
        monster.GetMonsterView()->SetStats(health, 10.0f);
        const int id = monster.GetMonsterID();
        if (band == 0) _targets.AddToNearest(id);
        if (band == 1) _targets.AddToMidrange(id);
        if (band >= 0) _targets.AddToFar(id);
        return monster;
    }

    int HitsOn(int id) const {
        int count = 0;
        for (const auto& hit : _hits) count += hit.first == id ? 1 : 0;
        return count;
    }
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / Frame + 0.5f)); }

    olm::quillon::Container& _container = olm::quillon::Container::Initialize(false);
    SkillParentView* _skillParent = nullptr;
    std::vector<std::pair<int, float>> _hits;
    std::vector<std::unique_ptr<PlayerSkillBase>> _loaded;
};

}  // namespace skills::testing
