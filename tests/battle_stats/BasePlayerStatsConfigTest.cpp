/*
 * Loads the player's base stats from JSON and checks both outcomes. The shipped asset has to parse
 * with usable positive values, while a faulty document has to be refused with a message that names
 * the source, the JSON path and the fault. Each faulty text gets its own reader and config, so one
 * failure cannot colour the next.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/ConfigReader.h"
#include "economy/stats/BasePlayerStatsConfig.h"

namespace battle {
namespace {

TEST(BasePlayerStatsConfigTest, TheShippedAssetLoads) {
    auto reader = content::ConfigReader::FromFile(std::filesystem::path(GROVE_CONTENT_DIR) /
                                                  "BasePlayerStatsConfig.json");
    BasePlayerStatsConfig config;
    ASSERT_TRUE(BasePlayerStatsConfig::Load(reader, config)) << reader.Error();
    EXPECT_GT(config.Damage, 0.0f);
    EXPECT_GT(config.MaxHealth, 0);
    EXPECT_GT(config.Speed, 0.0f);
    EXPECT_GT(config.ExpMultiplier, 0.0f);
}

TEST(BasePlayerStatsConfigTest, FaultsNameTheFileAndPathAndKeepTheAsset) {
    struct Case {
        const char* Json;
        const char* Error;
    };
    const Case cases[] = {
        {R"({"Damage":1,"MaxHealth":100,"Armor":0,"Speed":5,"ExpMultiplier":1})",
         "stats.json: $.FoodRestore: missing"},
        {R"({"Damage":1,"MaxHealth":99.5,"Armor":0,"Speed":5,"ExpMultiplier":1,"FoodRestore":1})",
         "stats.json: $.MaxHealth: expected a whole number, found a number"},
        {R"({"Damage":1,"MaxHealth":0,"Armor":0,"Speed":5,"ExpMultiplier":1,"FoodRestore":1})",
         "stats.json: $.MaxHealth: expected a whole number above 0"},
        {R"({"Damage":"x","MaxHealth":1,"Armor":0,"Speed":5,"ExpMultiplier":1,"FoodRestore":1})",
         "stats.json: $.Damage: expected a number, found a string"},
        {R"({"Damage":1,"MaxHealth":1,"Armor":-2,"Speed":5,"ExpMultiplier":1,"FoodRestore":1})",
         "stats.json: $.Armor: expected a number of at least 0"},
    };
    for (const Case& c : cases) {
        auto reader = content::ConfigReader::FromText(c.Json, "stats.json");
        BasePlayerStatsConfig config;
        // A marker that none of the documents contain. The first case has a valid Damage of 1 and
        // fails only on FoodRestore, so a loader that wrote fields as it read them would leave 1
        // here.
        config.Damage = 42.0f;
        EXPECT_FALSE(BasePlayerStatsConfig::Load(reader, config)) << c.Json;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(reader.Error().rfind(c.Error, 0), 0u) << reader.Error();
        EXPECT_EQ(config.Damage, 42.0f);
    }
}

}  // namespace
}  // namespace battle
