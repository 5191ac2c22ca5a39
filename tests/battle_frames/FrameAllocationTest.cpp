// A battle's frames after its first second allocate nothing: the physics step, contacts, the
// target bands, the attack cadence and the chase all run on what the first second reserved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle_scenario/BattleRig.h"
#include "engine/log/Log.h"
#include "support/AllocationCounter.h"

namespace battle {
namespace {

struct Field {
    int monsters;
    float heroOrbit;  // units: the hero circles this far from the centre, 0 stands still
};

class FrameAllocation : public ::testing::TestWithParam<Field> {};

// Spreads `count` monsters over a disc around the hero, then stops the waves so the field
// keeps its size.
void Populate(rig::BattleRig& rig, int count) {
    engine::Transform& point = rig.Scene().CreateGameObject("TestSpawnPoint").GetTransform();
    const float radius = std::max(20.0f, std::sqrt(static_cast<float>(count)) * 0.9f);
    while (rig.Monsters().GetSpawnedMonstersBase().Count() < count) {
        const engine::Vector2 at = engine::Random::InsideUnitCircle() * radius;
        point.SetPosition({at.x, 0.0f, at.y});
        if (!rig.Spawner().SummonMonster(point)) break;
    }
}

TEST_P(FrameAllocation, NoFrameAfterTheFirstSecondAllocates) {
    const Field field = GetParam();
    engine::LogCapture quiet;
    rig::BattleRig rig(9);
    rig.Stats().SetEquipmentMultiplier(ParameterType::MaxHealth, 1.0e8f, StatModifyerType::Add);
    rig.StartBattle(1);
    rig.Spawner().Dispose();
    Populate(rig, field.monsters);
    ASSERT_EQ(rig.Monsters().GetSpawnedMonstersBase().Count(), field.monsters);
    engine::Transform* hero = rig.Player().GetPlayerPosition();
    ASSERT_NE(hero, nullptr);

    // The hero's walk takes monsters in and out of every range band and of its body, so
    // contacts, bands and the attack cadence keep changing.
    auto frame = [&](int i) {
        if (field.heroOrbit > 0.0f) {
            const float angle = 0.01f * static_cast<float>(i);
            hero->SetPosition(
                {field.heroOrbit * std::cos(angle), 0.0f, field.heroOrbit * std::sin(angle)});
        }
        rig.RunFrame();
    };
    int i = 0;
    for (; i < 60; ++i) frame(i);
    const std::uint64_t before = bench::AllocationCounter::Count();
    for (; i < 60 + 1200; ++i) frame(i);
    const std::uint64_t allocations = bench::AllocationCounter::Count() - before;
    EXPECT_EQ(allocations, 0u) << "over 1200 frames with " << field.monsters << " monsters";
    EXPECT_GT(rig.Monsters().GetSpawnedMonstersBase().Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Fields, FrameAllocation,
                         ::testing::Values(Field{350, 0.0f}, Field{350, 12.0f},
                                           Field{2000, 20.0f}));

}  // namespace
}  // namespace battle
