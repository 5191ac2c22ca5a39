/*
 * Checks two spawning configs read from JSON: the table that says how many monsters of a type a
 * wave brings, and the presets of points where groups appear. The amounts are tested by rolling
 * often enough to see the whole range. The presets are tested by building their templates in a
 * scene, copying one and moving the copy. For both, broken input has to fail with an exact message
 * that names the JSON path.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/spawning/MonsterSpawnPresetsConfig.h"
#include "battle/spawning/WaveAmountMonstersConfig.h"
#include "core/ConfigReader.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"

namespace {

using battle::MonsterType;
using battle::WaveAmountMonstersConfig;
using content::ConfigReader;

// Waves 1 ... `waves`, each row {weak: [w, w + 2], normal: [1, 1], hard: [-1, 5]}.
nlohmann::json AmountTable(int waves) {
    nlohmann::json map = nlohmann::json::object();
    // JSON keys are strings, hence to_string. The nested pairs become objects, because each inner
    // list holds a string and a value. Wave 3 gets a weak range of 3 to 5.
    for (int w = 1; w <= waves; ++w)
        map[std::to_string(w)] = {{"weak", {{"minAmount", w}, {"maxAmount", w + 2}}},
                                  {"normal", {{"minAmount", 1}, {"maxAmount", 1}}},
                                  {"hard", {{"minAmount", -1}, {"maxAmount", 5}}}};
    return {{"WaveAmountMonsterMap", map}};
}

TEST(WaveAmountMonstersConfig, RollsInclusiveRangesByKindAndWave) {
    ConfigReader reader = ConfigReader::FromText(AmountTable(16).dump(), "w.json");
    WaveAmountMonstersConfig config;
    ASSERT_TRUE(WaveAmountMonstersConfig::Load(reader, config)) << reader.Error();
    // A fixed seed makes the rolls the same on each run.
    engine::Random::InitState(7);
    std::set<int> weakAtThree;
    for (int i = 0; i < 300; ++i) weakAtThree.insert(config.RollAmount(3, MonsterType::Weak));
    // Comparing the whole set proves two things: both ends can be rolled, and nothing outside them
    // is. With 300 rolls over three values, missing one is practically impossible.
    EXPECT_EQ(weakAtThree, (std::set<int>{3, 4, 5}));
    // Past the table an endless run keeps using the last row.
    std::set<int> weakAtForty;
    for (int i = 0; i < 300; ++i) weakAtForty.insert(config.RollAmount(40, MonsterType::Weak));
    // Wave 40 uses row 16, whose weak range is 16 to 16 + 2.
    EXPECT_EQ(weakAtForty, (std::set<int>{16, 17, 18}));
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(config.RollAmount(5, MonsterType::Normal), 1);
        EXPECT_EQ(config.RollAmount(5, MonsterType::Hard), 1) << "negative minAmount gives 1";
        // Range and RingHard have no entry in the table's rows, and the amount for them is 1.
        EXPECT_EQ(config.RollAmount(5, MonsterType::Range), 1);
        EXPECT_EQ(config.RollAmount(5, MonsterType::RingHard), 1);
    }
}

TEST(WaveAmountMonstersConfig, RejectsTablesARunOutgrows) {
    // Seventeen rows less one still leave sixteen, so counting the rows would not find this fault;
    // the loader has to notice the gap itself.
    nlohmann::json gap = AmountTable(17);
    gap["WaveAmountMonsterMap"].erase("9");
    nlohmann::json reversed = AmountTable(16);
    // The row's minAmount is 1, so 0 turns the range around.
    reversed["WaveAmountMonsterMap"]["4"]["normal"]["maxAmount"] = 0;
    nlohmann::json badKey = AmountTable(16);
    // The row under the bad key is a valid copy, which leaves the key as the only fault.
    badKey["WaveAmountMonsterMap"]["zero"] = badKey["WaveAmountMonsterMap"]["1"];
    struct Case {
        nlohmann::json text;
        const char* expected;
    };
    const Case cases[] = {
        {AmountTable(15),
         "w.json: $.WaveAmountMonsterMap.16: missing: expected every wave from 1 to at least 16 "
         "without gaps"},
        {gap,
         "w.json: $.WaveAmountMonsterMap.9: missing: expected every wave from 1 to at least 16 "
         "without gaps"},
        {reversed,
         "w.json: $.WaveAmountMonsterMap.4.normal.maxAmount: expected at least minAmount"},
        {badKey, "w.json: $.WaveAmountMonsterMap.zero: expected a wave number of 1 or more as key"},
    };
    for (const Case& c : cases) {
        ConfigReader reader = ConfigReader::FromText(c.text.dump(), "w.json");
        WaveAmountMonstersConfig config;
        EXPECT_FALSE(WaveAmountMonstersConfig::Load(reader, config));
        EXPECT_EQ(reader.Error(), c.expected);
        EXPECT_TRUE(config.WaveAmountMonsterMap.empty());
    }
}

// Points are [x, z] pairs on the ground. In Flock, each spawn point goes with the destination at
// the same index.
constexpr const char* Presets = R"({"MonsterSpawnPresetMap": {
    "Circle": {"SpawnPoints": [[2, 0], [0, 2], [-2, 0]]},
    "Flock": {"SpawnPoints": [[-5, 0], [-5, 1]], "DestinationPoints": [[5, 0], [5, 1]]},
    "Nest": {"SpawnPoints": [[1, 0]]}}})";

TEST(MonsterSpawnPresetsConfig, BuildsTemplatesWhoseCopiesOwnTheirPoints) {
    ConfigReader reader = ConfigReader::FromText(Presets, "p.json");
    battle::MonsterSpawnPresetsConfig config;
    ASSERT_TRUE(battle::MonsterSpawnPresetsConfig::Load(reader, config)) << reader.Error();
    engine::Scene scene;
    // The preset objects live in a scene, which Load is not given, so they are built in this
    // separate step.
    config.BuildTemplates(scene);
    battle::MonsterSpawnPreset* flock = config.Find(battle::MonsterSpawnType::Flock);
    ASSERT_NE(flock, nullptr);
    // Find returns the base type; the object behind it must still be the flock's own class.
    EXPECT_NE(dynamic_cast<battle::FlockMonsterSpawnPreset*>(flock), nullptr);
    ASSERT_EQ(flock->DestinationPoints.size(), 2u);

    engine::GameObject& copy = scene.Instantiate(flock->GetGameObject());
    auto* placed = copy.GetComponent<battle::MonsterSpawnPreset>();
    ASSERT_NE(placed, nullptr);
    // Moving the copy shows whose points it holds. Destination 1 is [5, 1], so it must now be at x
    // = 5 + 10 = 15 and z = 1; a pointer still aimed at the template's point would read x = 5.
    copy.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    ASSERT_EQ(placed->DestinationPoints.size(), 2u);
    EXPECT_EQ(
        &placed->DestinationPoints[1]->GetGameObject().GetTransform().Parent()->GetGameObject(),
        &copy);
    EXPECT_FLOAT_EQ(placed->DestinationPoints[1]->Position().x, 15.0f);
    EXPECT_FLOAT_EQ(placed->DestinationPoints[1]->Position().z, 1.0f);
}

TEST(MonsterSpawnPresetsConfig, RejectsMissingAndUnknownPresets) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The later cases also lack presets, but the message names the fault inside the entry, so
    // entries are checked before missing presets are reported.
    const Case cases[] = {
        {R"({"MonsterSpawnPresetMap": {"Circle": {"SpawnPoints": [[1, 0]]},
            "Flock": {"SpawnPoints": [[1, 0]], "DestinationPoints": [[2, 0]]}}})",
         "p.json: $.MonsterSpawnPresetMap.Nest: missing"},
        {R"({"MonsterSpawnPresetMap": {"Ring": {"SpawnPoints": [[1, 0]]}}})",
         "p.json: $.MonsterSpawnPresetMap.Ring: unknown preset \"Ring\" (expected Circle, Flock or "
         "Nest)"},
        {R"({"MonsterSpawnPresetMap": {"Flock": {"SpawnPoints": [[1, 0], [2, 0]],
            "DestinationPoints": [[2, 0]]}}})",
         "p.json: $.MonsterSpawnPresetMap.Flock.DestinationPoints: expected one destination per "
         "spawn point"},
        {R"({"MonsterSpawnPresetMap": {"Nest": {"SpawnPoints": [[1, 0, 3]]}}})",
         "p.json: $.MonsterSpawnPresetMap.Nest.SpawnPoints[0]: expected [x, z]"},
        {R"({"MonsterSpawnPresetMap": {"Nest": {"SpawnPoints": []}}})",
         "p.json: $.MonsterSpawnPresetMap.Nest.SpawnPoints: expected at least one point"},
    };
    for (const Case& c : cases) {
        ConfigReader reader = ConfigReader::FromText(c.text, "p.json");
        battle::MonsterSpawnPresetsConfig config;
        EXPECT_FALSE(battle::MonsterSpawnPresetsConfig::Load(reader, config));
        EXPECT_EQ(reader.Error(), c.expected);
    }
}

}  // namespace
