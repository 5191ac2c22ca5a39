#pragma once
// The battle field of the monsters' tests plus the drops: the real drop content and view
// templates, the drop parent, a container for the item data and the controller wired as the
// monsters' loot. The hero stands at the origin.
#include <memory>
#include <string>

#include "battle/drops/AllDropItemsConfig.h"
#include "battle/drops/DropController.h"
#include "battle/drops/DropParentView.h"
#include "battle/drops/DropViews.h"
#include "battle/drops/ExpDropItem.h"
#include "battle_monsters/BattleFieldFixture.h"
#include "container/Container.h"
#include "core/ConfigReader.h"

namespace battle::testing {

class TestBoss final : public Monster {
  public:
    MonsterClass GetMonsterClass() const override { return MonsterClass::Boss; }
};

class DropFixture : public BattleFieldFixture {
  protected:
    DropFixture() {
        content::ConfigReader reader = content::ConfigReader::FromFile(
            std::string(GROVE_CONTENT_DIR) + "/AllDropItemsConfig.json");
        EXPECT_TRUE(AllDropItemsConfig::Load(reader, _config)) << reader.Error();
        _config.BuildTemplates(_engine.GetScene());
        _objects.Bind(
            &_engine.GetScene().CreateGameObject("DropParentView").AddComponent<DropParentView>());
        _drops.SetContainer(&_container);
        SpawnHero();
        _drops.Initialize(*_players, *_monsters);
    }
    ~DropFixture() override {
        _drops.QuitBattle();
        _container.Dispose();
    }

    // Kills a fresh monster of `type` standing at `at`; its death drops through the loot hook.
    template <class TMonster = Monster>
    void Kill(engine::Vector3 at, float exp, MonsterType type = MonsterType::Weak) {
        TMonster& monster = AddMonster<TMonster>(at);
        monster.SetExp(exp);
        monster.SetMonsterType(type);
        _monsters->DealDamageToMonster(monster.GetMonsterID(), 1000.0f);
    }

    DropExpView& GemView(std::size_t index) { return *_drops.GetDroppedExp().at(index)->GetView(); }

    // Frames until no drop view flies any more (or a generous bound).
    void RunUntilLanded(const std::vector<DropView*>& views) {
        for (int frame = 0; frame < 600; ++frame) {
            bool flying = false;
            for (DropView* view : views) flying = flying || view->IsFlying();
            if (!flying) return;
            RunFrames(1);
        }
        ADD_FAILURE() << "a drop never reached the hero";
    }

    AllDropItemsConfig _config;
    olm::quillon::Container& _container = olm::quillon::Container::Initialize(false);
    DropController _drops{_config, _objects};
};

}  // namespace battle::testing
