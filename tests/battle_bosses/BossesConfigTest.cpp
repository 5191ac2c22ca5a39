/*
 * Checks the boss configuration in three stages. Loading must refuse faulty JSON with an error
 * that gives the file and the path of the fault; binding must match the entries with monster kinds
 * and with the bosses the chapters list; and the game's real content must pass both and leave each
 * boss with skills, an arena and a name. The first two stages use small JSON texts made by the
 * Boss helper, the last one the content directory.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/bosses/BossesConfig.h"
#include "battle/chapters/AllChaptersConfig.h"
#include "battle/chapters/MonsterKindSet.h"
#include "core/ConfigReader.h"
#include "engine/core/Engine.h"
#include "flow/GameAssets.h"
#include "flow/GameScene.h"

namespace battle {
namespace {

constexpr const char* Skill = R"({"type": "RaiseZombie", "skillCooldown": 5, "monstersAmount": 2})";

// Both arguments are pasted in as raw JSON, so the cage carries its own quotes. An empty skills
// text gives an empty list, and a cage other than "Cage" names a key that Cages does not hold.
std::string Boss(const std::string& skills, const std::string& cage = "\"Cage\"") {
    return R"({"Cages": {"Cage": {"Radius": 8}}, "Bosses": {"Ogre": {"NameTerm": "Bosses/Ogre",
              "CageView": )" +
           cage + R"(, "MonsterSkills": [)" + skills + "]}}}";
}

TEST(BossesConfigTest, BadContentIsRefusedNamingTheFault) {
    struct Case {
        std::string text;
        std::string error;
    };
    // The cases cover an empty list, an unknown key or type, a missing field and numbers out of
    // range. In the last one the AuxPointRadius of 5 exceeds the Radius of 4.
    const Case cases[] = {
        {Boss(""),
         "b.json: $.Bosses.Ogre.MonsterSkills: expected a list of at least one "
         "monster skill"},
        {Boss(Skill, "\"Hut\""), "b.json: $.Bosses.Ogre.CageView: expected a key of Cages"},
        {Boss(R"({"type": "FireRain", "skillCooldown": 1})"),
         "b.json: $.Bosses.Ogre.MonsterSkills[0].type: expected a known monster skill class"},
        {Boss(R"({"type": "RaiseZombie", "skillCooldown": 0, "monstersAmount": 1})"),
         "b.json: $.Bosses.Ogre.MonsterSkills[0].skillCooldown: expected more than 0 seconds"},
        {Boss(R"({"type": "RaiseZombie", "skillCooldown": 2, "monstersAmount": 0})"),
         "b.json: $.Bosses.Ogre.MonsterSkills[0].monstersAmount: expected at least 1 monster"},
        {Boss(R"({"type": "BucketMonsterSkill", "skillCooldown": 2, "lavaLifeTime": 3})"),
         "b.json: $.Bosses.Ogre.MonsterSkills[0].timeBetweenDamage: missing"},
        {Boss(R"({"type": "ShockWaveMonsterSkill", "skillCooldown": 2, "chargeTime": 1,
                  "scaleFactor": -2})"),
         "b.json: $.Bosses.Ogre.MonsterSkills[0].scaleFactor: expected a scale above 0"},
        {R"({"Cages": {"Cage": {"Radius": 4, "AuxPointRadius": 5}}, "Bosses": {}})",
         "b.json: $.Cages.Cage.AuxPointRadius: expected a radius from 0 up to the cage's Radius"},
    };
    for (const Case& c : cases) {
        auto reader = content::ConfigReader::FromText(c.text, "b.json");
        BossesConfig config;
        EXPECT_FALSE(BossesConfig::Load(reader, config)) << c.text;
        // Compares only the beginning, so the reader may add more after the expected message.
        EXPECT_EQ(reader.Error().substr(0, c.error.size()), c.error) << reader.Error();
        // A refused text must leave no bosses behind in the config.
        EXPECT_TRUE(config.Bosses().empty());
    }
}

TEST(BossesConfigTest, BindingNeedsAKindForEveryEntryAndAnEntryForEveryChapterBoss) {
    auto reader = content::ConfigReader::FromText(Boss(Skill), "b.json");
    BossesConfig config;
    ASSERT_TRUE(BossesConfig::Load(reader, config)) << reader.Error();

    MonsterKindSet kinds;
    AllChaptersConfig chapters;
    std::string error;
    // No kinds exist yet, so the Ogre entry has nothing to bind to.
    EXPECT_FALSE(config.Bind(kinds, chapters, error));
    EXPECT_EQ(error, "b.json: $.Bosses.Ogre: expected a monster kind of MonsterKinds.json");

    MonsterSpawnConfig& ogre = kinds.Add(std::make_unique<MonsterSpawnConfig>("Ogre"));
    MonsterSpawnConfig& troll = kinds.Add(std::make_unique<MonsterSpawnConfig>("Troll"));
    auto chapter = std::make_unique<Chapter>();
    // Ogre now has both a kind and an entry, while Troll is a chapter boss without an entry, which
    // is the opposite mismatch.
    chapter->BossConfigs = {&ogre, &troll};
    chapters.Add(2, std::move(chapter));
    EXPECT_FALSE(config.Bind(kinds, chapters, error));
    EXPECT_EQ(error, "b.json: $.Bosses: expected an entry for \"Troll\", a boss of chapter 2");
    // Ogre is linked even though Bind failed on Troll. Its kind holds a plain pointer to the skill
    // the config owns, so the config must outlive any use of the kind's skills.
    ASSERT_EQ(ogre.MonsterSkills.size(), 1u);
    EXPECT_EQ(ogre.MonsterSkills[0], config.Find("Ogre")->MonsterSkills[0].get());
}

TEST(BossesConfigTest, EveryBossOfTheContentHasSkillsAndAnArena) {
    flow::GameAssets assets;
    std::string error;
    ASSERT_TRUE(content::GameScene::LoadAssets(GROVE_CONTENT_DIR, assets, error)) << error;
    engine::Engine engine;
    ASSERT_TRUE(
        content::GameScene::BuildTemplates(engine.GetScene(), GROVE_CONTENT_DIR, assets, error))
        << error;
    int bosses = 0;
    for (const auto& [number, chapter] : assets.chapters.ChaptersMap) {
        for (const MonsterSpawnConfig* boss : chapter->BossConfigs) {
            // Counts places in chapters, not distinct kinds, so a boss listed in two chapters
            // counts twice.
            ++bosses;
            EXPECT_FALSE(boss->MonsterSkills.empty()) << boss->Key;
            EXPECT_NE(boss->CageView, nullptr) << boss->Key;
            EXPECT_NE(boss->MonsterView, nullptr) << boss->Key;
            ASSERT_NE(assets.bosses.Find(boss->Key), nullptr) << boss->Key;
            EXPECT_TRUE(assets.localization.HasTerm(assets.bosses.Find(boss->Key)->NameTerm))
                << boss->Key;
        }
        // A chapter with an end needs exactly three bosses; an endless one may list any number.
        if (!chapter->IsEndless) {
            EXPECT_EQ(chapter->BossConfigs.size(), 3u) << number;
        }
    }
    // At least twelve places in all, counting the endless chapters too.
    EXPECT_GE(bosses, 3 * 3 + 3);
}

}  // namespace
}  // namespace battle
