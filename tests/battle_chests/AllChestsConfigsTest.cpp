// Loading the chests' configuration: the real content, and broken files named precisely.
#include <gtest/gtest.h>

#include <string>

#include "core/ConfigReader.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "play/chests/AllChestsConfigs.h"
#include "play/chests/BattleChestView.h"
#include "play/chests/BossChest.h"
#include "play/chests/BossChestView.h"
#include "play/chests/InBattleChest.h"

namespace battle {
namespace {

// Reads the content the game ships with, so an edit to that JSON can fail this test without any
// change to the code.
TEST(AllChestsConfigs, TheContentHasEveryChestAndBuildsTheirViews) {
    // The std::string comes first so that the plus joins text; GROVE_CONTENT_DIR has to be defined
    // by the build.
    content::ConfigReader reader = content::ConfigReader::FromFile(std::string(GROVE_CONTENT_DIR) +
                                                                   "/chests/AllChestsConfigs.json");
    AllChestsConfigs config;
    ASSERT_TRUE(AllChestsConfigs::Load(reader, config)) << reader.Error();
    // The engine is needed only for its scene, in which the views are built.
    engine::Engine engine;
    config.BuildTemplates(engine.GetScene());

    // Find gives the entry for a type, and its Chest is held by base type, so the cast also checks
    // that the right class was created.
    auto* battleChest = dynamic_cast<InBattleChest*>(config.Find(ChestType::BattleChest)->Chest);
    ASSERT_NE(battleChest, nullptr);
    // Four weights and four props: the two counts have to stay equal when the content changes.
    EXPECT_EQ(battleChest->ConfigDropWeights.size(), 4u);
    ASSERT_NE(battleChest->ConfigChestView, nullptr);
    EXPECT_EQ(battleChest->ConfigChestView->Props.size(), 4u);
    // Both types are served by the one class BossChest, so the class alone does not tell them
    // apart; GetChestType must repeat the key it was found under.
    for (ChestType type : {ChestType::BossChest, ChestType::MiniBossChest}) {
        auto* chest = dynamic_cast<BossChest*>(config.Find(type)->Chest);
        ASSERT_NE(chest, nullptr) << ToString(type);
        EXPECT_EQ(chest->GetChestType(), type);
        EXPECT_NE(chest->ConfigChestView, nullptr);
    }
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores,
// and it must differ from case to case.
struct BrokenCase {
    const char* name;
    const char* json;
    const char* expected;  // part of the message
};

class BrokenChests : public ::testing::TestWithParam<BrokenCase> {};

// The config starts out empty, so untouched means that it is still empty after the failure, even
// if an earlier entry was good, as in the Duplicate case.
TEST_P(BrokenChests, FailNamingThePathAndLeaveTheConfigUntouched) {
    content::ConfigReader reader = content::ConfigReader::FromText(GetParam().json, "chests.json");
    AllChestsConfigs config;
    EXPECT_FALSE(AllChestsConfigs::Load(reader, config));
    EXPECT_NE(reader.Error().find(GetParam().expected), std::string::npos) << reader.Error();
    EXPECT_TRUE(config.ChestsConfigsMap.empty());
}

// The outer ChestType decides which class the inner type must name, and for boss chests the inner
// ChestType must repeat it. In Duplicate both entries are valid alone; the second fails only
// because the first has taken the type.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenChests,
    ::testing::Values(
        BrokenCase{"UnknownType",
                   R"({"ChestsConfigsMap": [{"ChestType": "GoldChest", "Chest": {}}]})",
                   "$.ChestsConfigsMap[0].ChestType: expected BattleChest, BossChest or"},
        BrokenCase{"WrongClass",
                   R"({"ChestsConfigsMap": [{"ChestType": "BattleChest",
                       "Chest": {"type": "BossChest", "ChestType": "BattleChest"}}]})",
                   "$.ChestsConfigsMap[0].Chest.type: expected \"InBattleChest\""},
        BrokenCase{"ThreeWeights",
                   R"({"ChestsConfigsMap": [{"ChestType": "BattleChest",
                       "Chest": {"type": "InBattleChest", "ConfigDropWeights": [1, 2, 3]}}]})",
                   "ConfigDropWeights: expected four weights"},
        BrokenCase{"NegativeWeight",
                   R"({"ChestsConfigsMap": [{"ChestType": "BattleChest",
                       "Chest": {"type": "InBattleChest", "ConfigDropWeights": [1, -2, 3, 4]}}]})",
                   "ConfigDropWeights[1]: expected a weight from 0"},
        BrokenCase{"MismatchedBossType",
                   R"({"ChestsConfigsMap": [{"ChestType": "MiniBossChest",
                       "Chest": {"type": "BossChest", "ChestType": "BossChest"}}]})",
                   "Chest.ChestType: expected \"MiniBossChest\""},
        BrokenCase{"Duplicate",
                   R"({"ChestsConfigsMap": [
                       {"ChestType": "BossChest", "Chest": {"type": "BossChest", "ChestType": "BossChest"}},
                       {"ChestType": "BossChest", "Chest": {"type": "BossChest", "ChestType": "BossChest"}}]})",
                   "duplicate entry for \"BossChest\""},
        BrokenCase{
            "BadRadius",
            R"({"ChestsConfigsMap": [{"ChestType": "BossChest", "Chest": {"type": "BossChest",
                       "ChestType": "BossChest", "ConfigChestView": {"Radius": 0}}}]})",
            "Radius: expected a radius above 0"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace battle
