// Whole battle frames through the real controllers: physics triggers, the game clock, hero
// movement, every monster's chase and attack cadence, hit relay and targeting upkeep. Spawning
// is stopped once the field is filled, so the measured frames are steady ones.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "../../tests/battle_scenario/BattleRig.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "support/AllocationCounter.h"

namespace {

using Clock = std::chrono::steady_clock;

// Spreads `count` monsters over a disc around the hero at roughly constant density.
void Populate(battle::rig::BattleRig& rig, int count) {
    engine::Transform& point = rig.Scene().CreateGameObject("BenchSpawnPoint").GetTransform();
    const float radius = std::max(20.0f, std::sqrt(static_cast<float>(count)) * 0.9f);
    // Past the room a battle takes at its start: the bench makes the rest itself.
    rig.Monsters().Reserve(count);
    rig.Targets().Reserve(count);
    rig.Timer().OnEveryTick.Reserve(static_cast<std::size_t>(count) + 64);
    engine::PhysicsWorld& physics = rig.Engine().GetPhysics();
    physics.Reserve(physics.ColliderCount() + 2 * count, 8 * count);
    while (rig.Monsters().GetSpawnedMonstersBase().Count() < count) {
        const engine::Vector2 at = engine::Random::InsideUnitCircle() * radius;
        point.SetPosition({at.x, 0.0f, at.y});
        if (!rig.Spawner().SummonMonster(point)) break;
    }
}

void BM_BattleFrame(benchmark::State& state) {
    const int monsters = static_cast<int>(state.range(0));
    engine::LogCapture quiet;
    battle::rig::BattleRig rig(42);
    rig.Stats().SetEquipmentMultiplier(battle::ParameterType::MaxHealth, 1.0e8f,
                                       battle::StatModifyerType::Add);
    rig.StartBattle(1);
    rig.Spawner().Dispose();  // no more batches: the field stays as populated
    Populate(rig, monsters);
    for (int i = 0; i < 120; ++i) rig.RunFrame();  // contacts settle, pools and lists grow

    std::vector<double> frameNs;
    frameNs.reserve(1 << 16);
    const std::uint64_t allocationsBefore = bench::AllocationCounter::Count();
    for (auto _ : state) {
        const auto start = Clock::now();
        rig.RunFrame();
        const auto end = Clock::now();
        if (frameNs.size() < frameNs.capacity())
            frameNs.push_back(std::chrono::duration<double, std::nano>(end - start).count());
    }
    const std::uint64_t allocations = bench::AllocationCounter::Count() - allocationsBefore;

    std::sort(frameNs.begin(), frameNs.end());
    double sum = 0.0;
    for (double ns : frameNs) sum += ns;
    const double mean = frameNs.empty() ? 0.0 : sum / static_cast<double>(frameNs.size());
    const double p99 = frameNs.empty() ? 0.0 : frameNs[frameNs.size() * 99 / 100];
    const double live = rig.Monsters().GetSpawnedMonstersBase().Count();
    state.counters["live"] = live;
    state.counters["touching"] = rig.Engine().GetPhysics().TouchingCount();
    state.counters["frame_us_mean"] = mean / 1000.0;
    state.counters["frame_us_p99"] = p99 / 1000.0;
    state.counters["ns_per_monster_mean"] = mean / std::max(1.0, live);
    state.counters["ns_per_monster_p99"] = p99 / std::max(1.0, live);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) /
        static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}

BENCHMARK(BM_BattleFrame)->Arg(350)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrame)->Arg(2000)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrame)->Arg(10000)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrame)->Arg(100000)->Iterations(60)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
