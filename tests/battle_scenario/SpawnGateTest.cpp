#include <gtest/gtest.h>

#include <set>

#include "battle/monsters/IMonster.h"
#include "battle_scenario/BattleRig.h"
#include "engine/log/Log.h"

namespace battle {
namespace {

int LiveCount(rig::BattleRig& rig) {
    return rig.Monsters().GetSpawnedMonstersBase().Count();
}

// Fills the field to `count` monsters through the boss-skill summon path.
void FillTo(rig::BattleRig& rig, int count) {
    engine::Transform& at = *rig.Player().GetPlayerPosition();
    while (LiveCount(rig) < count) ASSERT_NE(rig.Spawner().SummonMonster(at), nullptr);
}

TEST(SpawnGate, AFullFieldOnASlowDeviceStopsTheBatches) {
    struct Case {
        float fps;
        int alive;
        bool spawns;
    };
    const Case cases[] = {{30.0f, 349, true}, {30.0f, 350, false}, {45.0f, 500, true}};
    for (const Case& c : cases) {
        engine::LogCapture quiet;
        rig::BattleRig rig(5);
        rig.StartBattle(1);
        // Long enough for a full averaging second, short of the first monsters arriving.
        for (int i = 0; i < 2 * static_cast<int>(c.fps); ++i) rig.RunFrame(1.0f / c.fps);
        FillTo(rig, c.alive);
        const int before = LiveCount(rig);
        rig.Spawner().OnSecondTick();
        EXPECT_EQ(LiveCount(rig) > before, c.spawns) << c.fps << " fps, " << c.alive << " alive";
    }
}

TEST(SpawnGate, InvasionBatchesAreOneAndAHalfTimesTheKindAmount) {
    engine::LogCapture quiet;
    rig::BattleRig rig(11);
    rig.StartBattle(1);
    for (int i = 0; i < 70; ++i) rig.RunFrame();  // a measured 60 fps keeps the gate open
    // Waves 0 ... 2 pass; the warning at s = 57 of wave 2 makes wave 3 an invasion.
    while (rig.Spawner().GetWaveClock().Wave() < 3) rig.Spawner().OnSecondTick();
    ASSERT_TRUE(rig.Spawner().GetWaveClock().IsMonsterInvasion());
    std::set<int> allowed;
    for (const MonsterSpawnConfig* kind : rig.Chapters().Find(1)->MonsterConfigs.at(3))
        allowed.insert(static_cast<int>(static_cast<float>(kind->Amount) * 1.5f));
    for (int i = 0; i < 10; ++i) {
        const int before = LiveCount(rig);
        rig.Spawner().OnSecondTick();
        const int amount = rig.Spawner().GetLastAmount();
        EXPECT_EQ(LiveCount(rig) - before, amount);
        EXPECT_TRUE(allowed.count(amount)) << amount;
    }
}

}  // namespace
}  // namespace battle
