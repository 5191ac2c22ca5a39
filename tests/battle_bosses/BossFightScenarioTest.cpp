#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/chapters/AllChaptersConfig.h"
#include "battle/monster_skills/MonsterSkillBase.h"
#include "battle_bosses/BossFixture.h"
#include "core/ObjectPoolExtensions.h"
#include "engine/log/Log.h"
#include "flow/GameAssets.h"
#include "flow/GameScene.h"

namespace battle::testing {
namespace {

// Every boss of the content, with its own skills and arena, fights a hero that stands in the
// middle of the arena for half a minute: the skills cycle, hurt the hero and raise monsters,
// and nothing is logged as a fault.
class BossFightScenarioTest : public BossFixture {
  protected:
    BossFightScenarioTest() {
        std::string error;
        EXPECT_TRUE(content::GameScene::LoadAssets(GROVE_CONTENT_DIR, _assets, error)) << error;
        EXPECT_TRUE(content::GameScene::BuildTemplates(_engine.GetScene(), GROVE_CONTENT_DIR,
                                                       _assets, error))
            << error;
        EnterBossWave();
    }
    ~BossFightScenarioTest() override { _monsters->ClearAllMonsters(); }

    flow::GameAssets _assets;
};

TEST_F(BossFightScenarioTest, EveryContentBossCastsItsSkillsInTurnWithoutFaults) {
    std::set<std::string> seen;
    for (const auto& [number, chapter] : _assets.chapters.ChaptersMap) {
        for (MonsterSpawnConfig* kind : chapter->BossConfigs) {
            if (!seen.insert(kind->Key).second) continue;
            engine::LogCapture log;
            Hero().Health = Hero().MaxHealth;
            BossCageView* cage = BossCageView::Spawn(*kind->CageView, nullptr, {});
            ASSERT_NE(cage, nullptr) << kind->Key;
            _bosses->StartBossFight(*kind, *cage);
            RunFrames(150);
            IBoss* boss = _bosses->GetBoss();
            ASSERT_NE(boss, nullptr) << kind->Key;
            boss->SetHealth(1.0e9f);  // outlives the half minute
            int lastIndex = -1, indexChanges = 0;
            for (int frame = 0; frame < 30 * 60; ++frame) {
                RunFrames(1);
                const int index = static_cast<Boss*>(boss)->GetSkillIndex();
                if (index == lastIndex) continue;
                ++indexChanges;
                lastIndex = index;
            }
            EXPECT_GE(indexChanges, static_cast<int>(kind->MonsterSkills.size())) << kind->Key;
            EXPECT_LT(Hero().Health, Hero().MaxHealth) << kind->Key;
            for (const auto& entry : log.Entries())
                EXPECT_NE(entry.level, engine::LogLevel::Error)
                    << kind->Key << ": " << entry.message;

            _monsters->ApplyBomb();
            _monsters->DealDamageToMonster(boss->GetMonsterID(), 1.0e9f);
            EXPECT_EQ(_bosses->GetBoss(), nullptr) << kind->Key;
            _bosses->StopBossFight();
            _monsters->ClearAllMonsters();
            core::ObjectPoolExtensions::Recycle(cage);
            RunFrames(200);  // views of the fight go back to their pools
            EXPECT_EQ(LiveMonsters(), 0) << kind->Key;
        }
    }
    EXPECT_GE(seen.size(), 12u);
}

}  // namespace
}  // namespace battle::testing
