/*
 * Checks that monster kinds and chapters load from JSON with the right values, and that broken
 * input fails with a message naming the file, the JSON path and the fault. Kinds are loaded first,
 * because a chapter lists its monsters by kind name and the chapter loader turns those names into
 * pointers into the MonsterKindSet. Kinds and single chapters are read from text in memory. The
 * index test writes real files to a temporary folder, since an index refers to its chapters by
 * file name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "battle/chapters/AllChaptersConfig.h"
#include "battle/chapters/MonsterKindSet.h"
#include "core/ConfigReader.h"

namespace {

using battle::AllChaptersConfig;
using battle::Chapter;
using battle::MonsterKindSet;
using content::ConfigReader;

// Slime leaves out the multipliers and the spawn type so that their defaults can be checked, Ogre
// sets all three multipliers, and Bat sets the spawn type. The tests compare against these values,
// so both have to change together.
constexpr const char* Kinds = R"({"Kinds": {
    "Slime": {"Amount": 4, "AttackDelay": 1.0, "MonsterType": "Weak", "MonsterSpeedType": "Slow"},
    "Ogre": {"Amount": 1, "AttackDelay": 1.5, "MonsterType": "Hard", "MonsterSpeedType": "Slow",
             "AttackMultiplier": 2.0, "MinHealthMultiplier": 5, "MaxHealthMultiplier": 6},
    "Bat": {"Amount": 6, "AttackDelay": 0.5, "MonsterType": "Flock", "MonsterSpeedType": "Fast",
            "MonsterSpawnType": "Flock"}
}})";

// Loaded chapters point into the returned set, so a test keeps it alive as long as it uses the
// chapter.
MonsterKindSet LoadKinds() {
    MonsterKindSet kinds;
    ConfigReader reader = ConfigReader::FromText(Kinds, "MonsterKinds.json");
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void; after a failure
    // the test goes on with whatever was loaded.
    EXPECT_TRUE(MonsterKindSet::Load(reader, kinds)) << reader.Error();
    return kinds;
}

// A main-line chapter with one boss and the six waves that bound needs; `changes` (a JSON
// object) replaces members of it.
std::string ChapterText(const char* changes = "{}") {
    nlohmann::json chapter = nlohmann::json::parse(R"({"ChapterName": "Chapters/Test",
        "ChapterNameEnum": "MainLine", "IsEndless": false, "ChestSpawnTime": 60,
        "ChapterNumber": 1, "PowerCorrectionFactor": 20, "ChapterGoldList": [5, 8, 12],
        "MonsterConfigs": [["Slime"],["Slime"],["Slime","Ogre"],["Slime"],["Slime"],["Bat"]],
        "MiniBossConfigs": ["Ogre"], "BossConfigs": ["Ogre"], "CircleMonstersConfigs": ["Slime"],
        "FlockMonstersConfigs": ["Bat"], "NestMonstersConfigs": ["Slime"]})");
    // Replaces whole top-level members and merges nothing inside them: {"BossConfigs": []} leaves
    // no boss at all, and the default {} changes nothing.
    chapter.update(nlohmann::json::parse(changes));
    return chapter.dump();
}

TEST(MonsterKindSet, ReadsKindsWithTheirDefaults) {
    MonsterKindSet kinds = LoadKinds();
    const battle::MonsterSpawnConfig* slime = kinds.Find("Slime");
    ASSERT_NE(slime, nullptr);
    EXPECT_EQ(slime->Amount, 4);
    EXPECT_EQ(slime->MonsterType, battle::MonsterType::Weak);
    EXPECT_EQ(slime->MonsterSpeedType, battle::MonsterSpeedType::Slow);
    // Slime names no spawn type, so this is the default, as is the multiplier of 1 below.
    EXPECT_EQ(slime->MonsterSpawnType, battle::MonsterSpawnType::Standart);
    EXPECT_FLOAT_EQ(slime->AttackMultiplier, 1.0f);
    const battle::MonsterSpawnConfig* ogre = kinds.Find("Ogre");
    ASSERT_NE(ogre, nullptr);
    EXPECT_EQ(ogre->MinHealthMultiplier, 5);
    EXPECT_EQ(ogre->MaxHealthMultiplier, 6);
    EXPECT_EQ(kinds.Find("Bat")->MonsterSpawnType, battle::MonsterSpawnType::Flock);
    // An unknown name gives null, which lets a caller tell it from a loaded kind.
    EXPECT_EQ(kinds.Find("Nobody"), nullptr);
}

TEST(MonsterKindSet, NamesTheFaultAndKeepsWhatWasLoaded) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Each kind here has one fault, so the expected message does not depend on the order of the
    // checks. The limits are strict: a delay of 0 fails, and so does a maximum of 5 beside a
    // minimum of 5.
    const Case cases[] = {
        {R"({"Kinds": {"A": {"Amount": 1, "AttackDelay": 1, "MonsterType": "Weakling",
            "MonsterSpeedType": "Slow"}}})",
         "k.json: $.Kinds.A.MonsterType: unknown MonsterType \"Weakling\""},
        {R"({"Kinds": {"A": {"Amount": 1, "AttackDelay": 1, "MonsterType": "Weak",
            "MonsterSpeedType": "Sluggish"}}})",
         "k.json: $.Kinds.A.MonsterSpeedType: unknown MonsterSpeedType \"Sluggish\""},
        {R"({"Kinds": {"A": {"AttackDelay": 1, "MonsterType": "Weak",
            "MonsterSpeedType": "Slow"}}})",
         "k.json: $.Kinds.A.Amount: missing"},
        {R"({"Kinds": {"A": {"Amount": 1, "AttackDelay": 0, "MonsterType": "Weak",
            "MonsterSpeedType": "Slow"}}})",
         "k.json: $.Kinds.A.AttackDelay: expected more than 0 seconds"},
        {R"({"Kinds": {"A": {"Amount": 1, "AttackDelay": 1, "MonsterType": "Weak",
            "MonsterSpeedType": "Slow", "MinHealthMultiplier": 5, "MaxHealthMultiplier": 5}}})",
         "k.json: $.Kinds.A.MaxHealthMultiplier: expected more than MinHealthMultiplier"},
        {R"({"Kinds": {}})", "k.json: $.Kinds: expected an object with at least one kind"},
    };
    for (const Case& c : cases) {
        // Starts from a filled set, so that a failed load has something to lose.
        MonsterKindSet kinds = LoadKinds();
        ConfigReader reader = ConfigReader::FromText(c.text, "k.json");
        EXPECT_FALSE(MonsterKindSet::Load(reader, kinds)) << c.text;
        EXPECT_EQ(reader.Error(), c.expected);
        EXPECT_NE(kinds.Find("Slime"), nullptr) << "a failed load must not lose the old kinds";
    }
}

TEST(AllChaptersConfig, ReadsAChapterAndResolvesItsKinds) {
    MonsterKindSet kinds = LoadKinds();
    ConfigReader reader = ConfigReader::FromText(ChapterText(), "Chapter1.json");
    Chapter chapter;
    ASSERT_TRUE(AllChaptersConfig::LoadChapter(reader, kinds, chapter)) << reader.Error();
    EXPECT_EQ(chapter.ChapterName, "Chapters/Test");
    EXPECT_EQ(chapter.ChapterNumber, 1);
    EXPECT_FLOAT_EQ(chapter.PowerCorrectionFactor, 20.0f);
    // The sizes are asserted because the lines below index into the lists.
    ASSERT_EQ(chapter.MonsterConfigs.size(), 6u);
    ASSERT_EQ(chapter.MonsterConfigs[2].size(), 2u);
    // Compares addresses: the second name of the third wave must resolve to the entry in the set
    // itself, not to a copy.
    EXPECT_EQ(chapter.MonsterConfigs[2][1], kinds.Find("Ogre"));
    EXPECT_EQ(chapter.FlockMonstersConfigs.at(0), kinds.Find("Bat"));
}

TEST(AllChaptersConfig, RejectsChaptersARunCannotPlay) {
    struct Case {
        const char* changes;
        const char* expected;
    };
    // The wave bound is five per boss plus one: 5 * 1 + 1 = 6 and 5 * 2 + 1 = 11. Four bosses
    // would also lack waves, yet the message is about the bosses, so their number is checked
    // before the bound is worked out.
    const Case cases[] = {
        {R"({"MonsterConfigs": [["Slime"],["Slime"],["Slime"],["Slime"],["Slime"]]})",
         "c.json: $.MonsterConfigs: expected at least 6 waves for 1 bosses, found 5"},
        {R"({"BossConfigs": ["Ogre","Ogre"]})",
         "c.json: $.MonsterConfigs: expected at least 11 waves for 2 bosses, found 6"},
        {R"({"BossConfigs": ["Ogre","Ogre","Ogre","Ogre"]})",
         "c.json: $.BossConfigs: expected 1 to 3 bosses, found 4"},
        {R"({"BossConfigs": []})", "c.json: $.BossConfigs: expected 1 to 3 bosses, found 0"},
        {R"({"MonsterConfigs": [["Slime"],["Goblin"],["Slime"],["Slime"],["Slime"],["Slime"]]})",
         "c.json: $.MonsterConfigs[1][0]: unknown monster kind \"Goblin\""},
        {R"({"MonsterConfigs": [["Slime"],[],["Slime"],["Slime"],["Slime"],["Slime"]]})",
         "c.json: $.MonsterConfigs[1]: expected at least one kind"},
        {R"({"NestMonstersConfigs": []})",
         "c.json: $.NestMonstersConfigs: expected at least one kind"},
        {R"({"ChapterNameEnum": "Sideline"})",
         "c.json: $.ChapterNameEnum: unknown ChapterName \"Sideline\""},
        {R"({"ChapterGoldList": [5]})", "c.json: $.ChapterGoldList: expected 3 wave bands of gold"},
        {R"({"ChestSpawnTime": "soon"})",
         "c.json: $.ChestSpawnTime: expected a number, found a string"},
    };
    // The kinds are shared by all cases, while the chapter is new for each, so nothing a failed
    // load leaves behind reaches the next case.
    MonsterKindSet kinds = LoadKinds();
    for (const Case& c : cases) {
        ConfigReader reader = ConfigReader::FromText(ChapterText(c.changes), "c.json");
        Chapter chapter;
        EXPECT_FALSE(AllChaptersConfig::LoadChapter(reader, kinds, chapter)) << c.changes;
        EXPECT_EQ(reader.Error(), c.expected) << c.changes;
    }
}

// Gives each test an empty folder of its own and removes it with its contents afterwards.
class ChapterFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the folder's name, which keeps tests of this fixture out of
        // each other's files.
        _dir =
            std::filesystem::temp_directory_path() /
            ("grove_chapters_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_dir);
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // reader opens it. An existing file of that name is overwritten.
        std::ofstream(_dir / name) << text;
    }
    std::filesystem::path _dir;
};

TEST_F(ChapterFolder, TheIndexKeyMustMatchTheChapter) {
    MonsterKindSet kinds = LoadKinds();
    // This chapter carries number 1, so the key "2" in the first case contradicts it. It stays the
    // same for all cases; only the index is rewritten.
    Write("one.json", ChapterText());
    struct Case {
        const char* index;
        std::string expected;
    };
    const Case cases[] = {
        {R"({"ChaptersMap": {"2": "one.json"}})",
         "one.json: $.ChapterNumber: expected 2, the key that names this file"},
        {R"({"ChaptersMap": {"x": "one.json"}})",
         "index.json: $.ChaptersMap.x: expected a non-zero chapter number as key"},
        {R"({"ChaptersMap": {"1": "absent.json"}})", "absent.json: cannot be opened"},
        {R"({"ChaptersMap": {}})",
         "index.json: $.ChaptersMap: expected an object with at least one chapter"},
    };
    for (const Case& c : cases) {
        Write("index.json", c.index);
        ConfigReader reader = ConfigReader::FromFile(_dir / "index.json");
        AllChaptersConfig all;
        // The message comes back separately from the reader, because the fault can lie in a
        // chapter file while the reader was opened on the index.
        std::string error;
        EXPECT_FALSE(AllChaptersConfig::Load(reader, kinds, all, error)) << c.index;
        // Looks for a part of the message only, as the folder differs from test to test and may
        // stand before the file name.
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_TRUE(all.ChaptersMap.empty());
    }
}

}  // namespace
