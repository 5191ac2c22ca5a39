/*
 * Checks that the battle reward configuration is read from JSON completely or not at all. The
 * texts go through ConfigReader into BattleRewardConfig::Load; a good one fills the fields, and a
 * faulty one must fail, leave the target as it was and put the file and the place of the fault
 * into the reader's error. The faulty texts are made from the one valid text by swapping a single
 * entry.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ConfigReader.h"
#include "play/rewards/BattleRewardConfig.h"

namespace battle {
namespace {

// The fault cases look up pieces of this text literally, so a change of spacing or numbers here
// must be repeated there.
constexpr const char* Valid = R"({
    "FirstChapterGold": 100, "ChapterGoldIncrement": 50, "FirstChapterExp": 40,
    "ChapterExpIncrement": 20, "FirstChapterEnchantScrolls": 1, "FirstChapterEquipmentParts": 1.5,
    "DropChance": 30, "EndlessWaveThreshold": 10, "EndlessChapterGold": 20,
    "EndlessChapterExp": 5, "EndlessChapterEnchantScrolls": 1, "EndlessChapterEquipmentParts": 1
})";

// Changes the first match only. The searched text must occur: otherwise find gives npos and
// std::string::replace throws. The text is taken by value, so the original stays usable for the
// next case.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

TEST(BattleRewardConfig, TheShippedConfigurationLoads) {
    // Reads the real content file, so a bad edit of the game's own numbers fails here.
    auto reader = content::ConfigReader::FromFile(std::string(GROVE_CONTENT_DIR) +
                                                  "/BattleRewardConfig.json");
    BattleRewardConfig config;
    ASSERT_TRUE(BattleRewardConfig::Load(reader, config)) << reader.Error();
    EXPECT_GT(config.FirstChapterGold, 0.0f);
    EXPECT_GT(config.EndlessWaveThreshold, 0);
}

TEST(BattleRewardConfig, ReadsEveryField) {
    auto reader = content::ConfigReader::FromText(Valid, "BattleRewardConfig.json");
    BattleRewardConfig config;
    ASSERT_TRUE(BattleRewardConfig::Load(reader, config)) << reader.Error();
    EXPECT_EQ(config.ChapterGoldIncrement, 50.0f);
    EXPECT_EQ(config.FirstChapterEquipmentParts, 1.5f);
    EXPECT_EQ(config.DropChance, 30.0f);
    EXPECT_EQ(config.EndlessWaveThreshold, 10);
    EXPECT_EQ(config.EndlessChapterExp, 5.0f);
}

TEST(BattleRewardConfig, AFaultNamesTheFileAndPathAndChangesNothing) {
    // The faults are a chance above 100, two negative numbers, a text in place of a number, and an
    // entry left out altogether.
    const struct {
        const char* from;
        const char* to;
        const char* path;
    } cases[] = {
        {"\"DropChance\": 30", "\"DropChance\": 130", "$.DropChance"},
        {"\"FirstChapterGold\": 100", "\"FirstChapterGold\": -1", "$.FirstChapterGold"},
        {"\"EndlessWaveThreshold\": 10", "\"EndlessWaveThreshold\": -2", "$.EndlessWaveThreshold"},
        {"\"EndlessChapterExp\": 5", "\"EndlessChapterExp\": \"five\"", "$.EndlessChapterExp"},
        {"\"ChapterExpIncrement\": 20,", "", "ChapterExpIncrement"},
    };
    for (const auto& c : cases) {
        auto reader = content::ConfigReader::FromText(Replace(Valid, c.from, c.to),
                                                      "BattleRewardConfig.json");
        BattleRewardConfig config;
        // A marker that differs from both the 100 of the valid text and the -1 of the fault, so a
        // partly applied load would show.
        config.FirstChapterGold = 7.0f;
        EXPECT_FALSE(BattleRewardConfig::Load(reader, config)) << c.to;
        EXPECT_NE(reader.Error().find("BattleRewardConfig.json"), std::string::npos);
        EXPECT_NE(reader.Error().find(c.path), std::string::npos) << reader.Error();
        EXPECT_EQ(config.FirstChapterGold, 7.0f);
    }
}

}  // namespace
}  // namespace battle
