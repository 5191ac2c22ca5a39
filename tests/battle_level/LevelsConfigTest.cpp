// Loading the level templates: the real content binds every chapter; broken files and dangling
// level names are reported precisely.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/chapters/AllChaptersConfig.h"
#include "battle/level/LevelView.h"
#include "battle/level/LevelsConfig.h"
#include "core/ConfigReader.h"
#include "engine/core/Engine.h"
#include "flow/GameAssets.h"
#include "flow/GameScene.h"

namespace battle {
namespace {

// LoadAssets reads the files without a scene; BuildTemplates then needs the loaded assets to make
// the levels and link the chapters to them, so the order is fixed.
TEST(LevelsConfig, TheContentGivesEveryChapterItsLevel) {
    auto assets = std::make_unique<flow::GameAssets>();
    std::string error;
    ASSERT_TRUE(content::GameScene::LoadAssets(GROVE_CONTENT_DIR, *assets, error)) << error;
    engine::Engine engine;
    ASSERT_TRUE(
        content::GameScene::BuildTemplates(engine.GetScene(), GROVE_CONTENT_DIR, *assets, error))
        << error;
    // An empty map would let the loop below pass without checking anything.
    ASSERT_FALSE(assets->chapters.ChaptersMap.empty());
    for (const auto& [number, chapter] : assets->chapters.ChaptersMap) {
        ASSERT_NE(chapter->LevelView, nullptr) << "chapter " << number;
        // Pointer equality: the chapter holds the very template kept under its key, not a copy.
        EXPECT_EQ(chapter->LevelView, assets->levels.Find(chapter->LevelViewKey));
        EXPECT_FALSE(chapter->LevelView->ListPointForChest.empty());
        EXPECT_FALSE(chapter->LevelView->Chunks.empty());
        EXPECT_EQ(chapter->LevelView->ChunkGrass, assets->levels.GetChunkGrass());
    }
}

// The config is filled in code, past the checks of Load, so the mismatch first comes up when
// BuildTemplates matches chapters to levels.
TEST(LevelsConfig, AChapterNamingAnUnknownLevelStopsTheBuild) {
    LevelsConfig levels;
    levels.Levels.push_back(LevelCreatorSettings{});
    levels.Levels.back().Key = "Known";
    AllChaptersConfig chapters;
    auto chapter = std::make_unique<Chapter>();
    chapter->LevelViewKey = "Missing";
    chapters.Add(2, std::move(chapter));
    engine::Engine engine;
    std::string error;
    EXPECT_FALSE(levels.BuildTemplates(engine.GetScene(), chapters, error));
    EXPECT_NE(error.find("chapter 2"), std::string::npos) << error;
    EXPECT_NE(error.find("\"Missing\""), std::string::npos) << error;
}

// The name becomes the suffix of the generated test, so googletest wants it unique and made of
// letters and digits.
struct BrokenCase {
    const char* name;
    const char* level;     // the one level's members after "Key"
    const char* expected;  // part of the message
};

class BrokenLevels : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenLevels, FailNamingThePathAndLeaveTheConfigUntouched) {
    // The member text follows a comma and is closed by the braces added here, so it must not end
    // in a comma.
    const std::string json = std::string(R"({"Levels": [{"Key": "L", )") + GetParam().level + "}]}";
    content::ConfigReader reader = content::ConfigReader::FromText(json, "levels.json");
    LevelsConfig config;
    EXPECT_FALSE(LevelsConfig::Load(reader, config));
    EXPECT_NE(reader.Error().find(GetParam().expected), std::string::npos) << reader.Error();
    EXPECT_TRUE(config.Levels.empty());
}

// These are macros because the compiler joins neighbouring string literals, which named constants
// would not allow. This one ends in a comma and needs members after it; GOOD_REST has no closing
// comma and goes last.
#define GOOD_SIZES R"("FrequencyChestPoint": [10, 10], "OffsetChestPoint": [10, 10], )"
#define GOOD_REST \
    R"("ChunkSize": 50, "ChestPointZone": 12, "PlayerSpawnPoint": [5, 1, 5], "Seed": 1)"

// One member is broken per case, so the message has to point at that member. On a ground of 100 an
// offset of 60 exceeds half, 50; a chunk edge of 120 exceeds the side; z 100 lies past the last
// tile, 99. With size 0 the otherwise good offsets and chunk edge are too large as well, so the
// size has to be reported first.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenLevels,
    ::testing::Values(
        BrokenCase{"ZeroSize", R"("SizeGround": [0, 100], )" GOOD_SIZES GOOD_REST,
                   "$.Levels[0].SizeGround[0]: expected at least 1"},
        BrokenCase{"OneNumberSize", R"("SizeGround": [100], )" GOOD_SIZES GOOD_REST,
                   "$.Levels[0].SizeGround: expected two whole numbers"},
        BrokenCase{"WideOffset",
                   R"("SizeGround": [100, 100], "FrequencyChestPoint": [10, 10],
                      "OffsetChestPoint": [60, 10], )" GOOD_REST,
                   "OffsetChestPoint: expected offsets of at most half"},
        BrokenCase{"ZeroFrequency",
                   R"("SizeGround": [100, 100], "FrequencyChestPoint": [10, 0],
                      "OffsetChestPoint": [10, 10], )" GOOD_REST,
                   "FrequencyChestPoint[1]: expected at least 1"},
        BrokenCase{
            "HugeChunk",
            R"("SizeGround": [100, 100], )" GOOD_SIZES
            R"("ChunkSize": 120, "ChestPointZone": 12, "PlayerSpawnPoint": [5, 1, 5], "Seed": 1)",
            "ChunkSize: expected a chunk edge from 1"},
        BrokenCase{
            "SpawnOffTheGround",
            R"("SizeGround": [100, 100], )" GOOD_SIZES
            R"("ChunkSize": 50, "ChestPointZone": 12, "PlayerSpawnPoint": [5, 1, 100], "Seed": 1)",
            "PlayerSpawnPoint: expected a point on the ground"},
        BrokenCase{"MissingZone",
                   R"("SizeGround": [100, 100], )" GOOD_SIZES
                   R"("ChunkSize": 50, "PlayerSpawnPoint": [5, 1, 5], "Seed": 1)",
                   "ChestPointZone"}),
    [](const auto& p) { return std::string(p.param.name); });

// Both entries are valid by themselves; the second is the one reported, hence index 1.
TEST(LevelsConfig, TwoLevelsOfOneNameAreRefused) {
    const std::string level =
        std::string(R"({"Key": "Twin", "SizeGround": [100, 100], )") + GOOD_SIZES GOOD_REST "}";
    content::ConfigReader reader = content::ConfigReader::FromText(
        R"({"Levels": [)" + level + ", " + level + "]}", "levels.json");
    LevelsConfig config;
    EXPECT_FALSE(LevelsConfig::Load(reader, config));
    EXPECT_NE(reader.Error().find("$.Levels[1].Key: duplicate level \"Twin\""), std::string::npos)
        << reader.Error();
}

}  // namespace
}  // namespace battle
