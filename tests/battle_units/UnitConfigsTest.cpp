/*
 * Checks the loading of two battle configs: the multiplier rows per monster type and speed type,
 * and the player's health regeneration. The shipped assets have to load with sensible values.
 * Broken documents have to be refused with the JSON path in the error, and the config passed in
 * has to keep its old values. WithTypeRows builds the multiplier documents, so a test supplies
 * only the part that differs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/units/MonsterTypeMultiplyConfig.h"
#include "battle/units/PlayerSpawnConfig.h"
#include "core/ConfigReader.h"

namespace battle {
namespace {

content::ConfigReader Shipped(const char* file) {
    return content::ConfigReader::FromFile(std::filesystem::path(GROVE_CONTENT_DIR) / file);
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    // Starting the backward search at 0 allows a match only at the very beginning, so the rest of
    // a long text is not scanned.
    return text.rfind(prefix, 0) == 0;
}

TEST(MonsterTypeMultiplyConfigTest, TheShippedAssetHasARowForEveryType) {
    auto reader = Shipped("MonsterTypeMultiplyConfig.json");
    MonsterTypeMultiplyConfig config;
    ASSERT_TRUE(MonsterTypeMultiplyConfig::Load(reader, config)) << reader.Error();
    // Normal is the row the others are measured against, so its health factor must be exactly 1.
    // Find returns a pointer, and the load above has to succeed before it is followed.
    EXPECT_EQ(config.Find(MonsterType::Normal)->Health, 1.0f);
    EXPECT_GT(config.Find(MonsterSpeedType::VeryFast)->Speed,
              config.Find(MonsterSpeedType::Slow)->Speed);
}

// A valid document with one row replaced or removed.
std::string WithTypeRows(const std::string& rows) {
    std::string typeRows;
    // Writes every type row except RingHard, each with a trailing comma. The caller's text follows
    // directly and has to supply that row, or something faulty in its place, to close the object
    // properly.
    for (const char* name : {"Weak", "Normal", "Hard", "Range", "RangeNormal", "RangeHard", "Flock",
                             "FlockHard", "Ring"})
        typeRows += std::string("\"") + name +
                    "\":{\"Health\":1,\"Damage\":1,\"AttackSpeed\":1,\"AttackRange\":1,\"Exp\":1},";
    return "{\"MonsterTypeMultiplierMap\":{" + typeRows + rows +
           "},\"MonsterSpeedTypeMultiplierMap\":{"
           "\"Slow\":{\"Health\":1,\"Damage\":1,\"Speed\":1},"
           "\"Normal\":{\"Health\":1,\"Damage\":1,\"Speed\":1},"
           "\"Fast\":{\"Health\":1,\"Damage\":1,\"Speed\":1},"
           "\"VeryFast\":{\"Health\":1,\"Damage\":1,\"Speed\":1}}}";
}

TEST(MonsterTypeMultiplyConfigTest, FaultsNameThePathAndKeepTheAsset) {
    const std::string ringHard =
        "\"RingHard\":{\"Health\":1,\"Damage\":1,\"AttackSpeed\":1,\"AttackRange\":1,\"Exp\":1}";
    struct Case {
        std::string Json;
        std::string Error;
    };
    // An empty Error marks the one document that has to load. It proves that the generated text is
    // valid, so the other rows fail for their own fault. The row with "Other" also lacks RingHard,
    // yet the unknown name is what gets reported.
    const Case cases[] = {
        {WithTypeRows(ringHard), ""},
        {WithTypeRows("\"Hardd\":{}," + ringHard),
         "m.json: $.MonsterTypeMultiplierMap.Hardd: expected a known type name"},
        {WithTypeRows("\"Other\":1"), "m.json: $.MonsterTypeMultiplierMap.Other: expected"},
        {WithTypeRows(
             "\"RingHard\":{\"Health\":1,\"Damage\":1,\"AttackSpeed\":1,\"AttackRange\":1}"),
         "m.json: $.MonsterTypeMultiplierMap.RingHard.Exp: missing"},
        {WithTypeRows(
             "\"RingHard\":{\"Health\":-1,\"Damage\":1,\"AttackSpeed\":1,\"AttackRange\":1,"
             "\"Exp\":1}"),
         "m.json: $.MonsterTypeMultiplierMap.RingHard.Health: expected a multiplier of at least 0"},
        {"{\"MonsterTypeMultiplierMap\":[]}", "m.json: $.MonsterTypeMultiplierMap: expected"},
    };
    for (const Case& c : cases) {
        auto reader = content::ConfigReader::FromText(c.Json, "m.json");
        MonsterTypeMultiplyConfig config;
        // A marker that differs from the 1 in the generated rows, so a partly applied document
        // would show.
        config.MonsterTypeMultiplierMap[0].Health = 9.0f;
        const bool loaded = MonsterTypeMultiplyConfig::Load(reader, config);
        if (c.Error.empty()) {
            EXPECT_TRUE(loaded) << reader.Error();
            // A successful load replaces the marker, so the checks below do not apply.
            continue;
        }
        EXPECT_FALSE(loaded) << c.Json;
        EXPECT_TRUE(StartsWith(reader.Error(), c.Error)) << reader.Error();
        EXPECT_EQ(config.MonsterTypeMultiplierMap[0].Health, 9.0f);
    }
}

TEST(MonsterTypeMultiplyConfigTest, AMissingRowIsNamed) {
    std::string json = WithTypeRows("");
    // With no last row, the comma after Ring stands right before the closing brace. The first ",}"
    // in the text is that spot, and erasing one character leaves valid JSON, so the loader gets as
    // far as noticing the absent row.
    json.erase(json.find(",}"), 1);  // the list of type rows ends after Ring
    auto reader = content::ConfigReader::FromText(json, "m.json");
    MonsterTypeMultiplyConfig config;
    EXPECT_FALSE(MonsterTypeMultiplyConfig::Load(reader, config));
    EXPECT_EQ(reader.Error(), "m.json: $.MonsterTypeMultiplierMap.RingHard: missing");
}

TEST(PlayerSpawnConfigTest, LoadsTheShippedAssetAndRejectsBadRegeneration) {
    auto shipped = Shipped("PlayerSpawnConfig.json");
    PlayerSpawnConfig config;
    ASSERT_TRUE(PlayerSpawnConfig::Load(shipped, config)) << shipped.Error();
    EXPECT_GT(config.HealthRegeneration, 0.0f);

    // The faults are an absent key, a number written as a string, which is not converted, and a
    // value above the percentage range.
    const std::pair<const char*, const char*> faults[] = {
        {"{}", "p.json: $.HealthRegeneration: missing"},
        {R"({"HealthRegeneration": "5"})", "p.json: $.HealthRegeneration: expected a number"},
        {R"({"HealthRegeneration": 120})",
         "p.json: $.HealthRegeneration: expected a percentage from 0 to 100"},
    };
    for (const auto& [json, error] : faults) {
        auto reader = content::ConfigReader::FromText(json, "p.json");
        PlayerSpawnConfig kept;
        // 3 appears in none of the faulty documents, so it survives only if a failed load leaves
        // the config alone.
        kept.HealthRegeneration = 3.0f;
        EXPECT_FALSE(PlayerSpawnConfig::Load(reader, kept));
        EXPECT_TRUE(StartsWith(reader.Error(), error)) << reader.Error();
        EXPECT_EQ(kept.HealthRegeneration, 3.0f);
    }
}

}  // namespace
}  // namespace battle
