/*
 * Checks that drop settings are read from JSON completely or not at all. One valid text serves
 * both the success test and the failure table, where each case changes a single fragment of it and
 * expects an error naming the file and the faulty path. Further tests load the shipped content and
 * a text that lacks an entry.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/drops/AllDropItemsConfig.h"
#include "core/ConfigReader.h"

namespace battle {
namespace {

// The order of the entries matters, as the failure cases expect Food at index 1 and Magnet at
// index 2. Their search strings must match this text exactly, spaces included.
constexpr const char* Valid = R"({"AllDropItemsConfigsMap": [
  {"DropItemType": "Exp", "DropItem": {"type": "ExpDropItem",
    "ExpViewList": [{"Radius": 0.2}, {"Radius": 0.3}, {"Radius": 0.4}]}},
  {"DropItemType": "Food", "DropData": {"type": "FoodDropData", "HealthThreshold": 40}},
  {"DropItemType": "Magnet", "DropData": {"type": "MagnetDropData",
    "DropMagnetView": {"Radius": 0.7}}}]})";

// Works on its own copy and changes just the first match. A fragment that is not found fails the
// test, so a stale search string cannot go unnoticed.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(AllDropItemsConfigTest, LoadsEveryEntry) {
    content::ConfigReader reader = content::ConfigReader::FromText(Valid, "drops.json");
    AllDropItemsConfig config;
    ASSERT_TRUE(AllDropItemsConfig::Load(reader, config)) << reader.Error();
    ASSERT_NE(config.Find(DropItemType::Exp), nullptr);
    EXPECT_NE(config.Find(DropItemType::Exp)->DropItem, nullptr);
    // Index 2 is the third radius in ExpViewList, which has one for each gem tier from 0 to 2.
    EXPECT_FLOAT_EQ(config.ExpViewRadii[2], 0.4f);
    auto* food = dynamic_cast<FoodDropData*>(config.Find(DropItemType::Food)->DropData);
    ASSERT_NE(food, nullptr);
    EXPECT_FLOAT_EQ(food->HealthThreshold, 40.0f);
    auto* magnet = dynamic_cast<MagnetDropData*>(config.Find(DropItemType::Magnet)->DropData);
    ASSERT_NE(magnet, nullptr);
    EXPECT_FLOAT_EQ(magnet->ViewRadius, 0.7f);
}

TEST(AllDropItemsConfigTest, TheShippedContentLoads) {
    content::ConfigReader reader = content::ConfigReader::FromFile(std::string(GROVE_CONTENT_DIR) +
                                                                   "/AllDropItemsConfig.json");
    AllDropItemsConfig config;
    EXPECT_TRUE(AllDropItemsConfig::Load(reader, config)) << reader.Error();
}

// Every fault names the file and the JSON path, and leaves the target as it was.
TEST(AllDropItemsConfigTest, BadContentIsReportedWithItsPath) {
    // An empty replacement removes the fragment: without the 0.3 radius the list has two entries
    // instead of three and is refused. Turning Magnet into Food makes a duplicate, reported at the
    // second one, index 2. The path may be just a part of the full path, as it is searched for as
    // a substring.
    const struct {
        const char* from;
        const char* to;
        const char* path;
    } cases[] = {
        {R"("DropItemType": "Food")", R"("DropItemType": "Cake")", "$.AllDropItemsConfigsMap[1]"},
        {R"("type": "FoodDropData")", R"("type": "MagnetDropData")", ".DropData.type"},
        {R"("type": "ExpDropItem")", R"("type": "Gem")", ".DropItem.type"},
        {R"({"Radius": 0.3}, )", "", ".ExpViewList"},
        {R"({"Radius": 0.2})", R"({"Radius": 0})", ".ExpViewList[0].Radius"},
        {R"("HealthThreshold": 40)", R"("HealthThreshold": 140)", ".HealthThreshold"},
        {R"("DropItemType": "Magnet")", R"("DropItemType": "Food")", "[2].DropItemType"},
        {R"(, "HealthThreshold": 40)", "", ".HealthThreshold"},
    };
    for (const auto& c : cases) {
        content::ConfigReader reader =
            content::ConfigReader::FromText(Replace(Valid, c.from, c.to), "drops.json");
        AllDropItemsConfig config;
        EXPECT_FALSE(AllDropItemsConfig::Load(reader, config)) << c.to;
        EXPECT_NE(reader.Error().find("drops.json"), std::string::npos) << reader.Error();
        EXPECT_NE(reader.Error().find(c.path), std::string::npos) << reader.Error();
        // In the Cake case the Exp entry before the fault is valid, yet nothing of it may reach
        // the target.
        EXPECT_TRUE(config.AllDropItemsConfigsMap.empty()) << c.to;
    }
}

TEST(AllDropItemsConfigTest, MissingEntryIsReported) {
    content::ConfigReader reader = content::ConfigReader::FromText(
        R"({"AllDropItemsConfigsMap": [{"DropItemType": "Magnet", "DropData": {"type":
        "MagnetDropData"}}]})",
        "drops.json");
    AllDropItemsConfig config;
    EXPECT_FALSE(AllDropItemsConfig::Load(reader, config));
    EXPECT_NE(reader.Error().find("\"Food\""), std::string::npos) << reader.Error();
}

}  // namespace
}  // namespace battle
