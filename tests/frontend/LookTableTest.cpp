/*
 * Checks which look the table gives to a monster or a named scene object. MonsterLook builds a
 * look directly from type, speed and the two boss flags, and the first tests compare such looks
 * with each other. The later tests go through Find, which takes a name and a layer, once with the
 * monster kinds from the game's content added and once with the default rules alone. Comparisons
 * rest on the parts of a look, where the body comes first and a crown last.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "../../frontend/model/LookTable.h"
#include "battle/chapters/MonsterKindSet.h"
#include "battle/monsters/BattleLayers.h"
#include "core/ConfigReader.h"

namespace {

using battle::MonsterSpeedType;
using battle::MonsterType;
using frontend::Look;
using frontend::LookTable;
using frontend::Shape;

// The body is the first part; its shape, colour and proportions tell the kind apart.
std::tuple<Shape, float, float, float, float> Body(const Look& look) {
    const auto& p = look.parts[0];
    // Height over width cancels the size, so bodies of 1 by 2 and 2 by 4 count as equal. Width
    // must not be zero. Blue is not compared, so bodies that differ only in blue count as the
    // same.
    return {p.shape, p.color.r, p.color.g, p.scale.y / p.scale.x, p.offset.y};
}

// The set does the comparing: a silhouette equal to an earlier one is dropped on insert, so a
// single clash leaves the set smaller than types times speeds.
TEST(LookTable, EveryTypeAndSpeedPairLooksDifferentWithoutColour) {
    // Shape and proportions alone (no colour) must separate every type and speed pair.
    std::set<std::tuple<Shape, float, int, Shape>> silhouettes;
    // The casts below rely on both enums running from 0 without gaps up to their count.
    for (int t = 0; t < battle::MonsterTypeCount; ++t) {
        for (int s = 0; s < battle::MonsterSpeedTypeCount; ++s) {
            const Look look = LookTable::MonsterLook(
                static_cast<MonsterType>(t), static_cast<MonsterSpeedType>(s), false, false);
            ASSERT_GE(look.partCount, 2);
            EXPECT_TRUE(look.sizeFromCollider);
            const auto& body = look.parts[0];
            // The index is guarded because a look may have only two parts. Shape::Count then fills
            // the slot, so having no third part is itself a distinguishing mark.
            const Shape extra = look.partCount > 2 ? look.parts[2].shape : Shape::Count;
            silhouettes.insert({body.shape, body.scale.y / body.scale.x, look.partCount, extra});
        }
    }
    EXPECT_EQ(silhouettes.size(),
              static_cast<size_t>(battle::MonsterTypeCount * battle::MonsterSpeedTypeCount));
}

TEST(LookTable, SpeedTypesHaveTheirOwnColourAndBossesWearACrown) {
    std::set<std::pair<float, float>> colours;
    for (int s = 0; s < battle::MonsterSpeedTypeCount; ++s) {
        const Look look = LookTable::MonsterLook(MonsterType::Normal,
                                                 static_cast<MonsterSpeedType>(s), false, false);
        colours.insert({look.parts[0].color.r, look.parts[0].color.g});
    }
    EXPECT_EQ(colours.size(), static_cast<size_t>(battle::MonsterSpeedTypeCount));

    // The three looks differ only in the last two arguments, mini boss and boss, so a difference
    // between them comes from the rank and not from type or speed.
    const Look plain =
        LookTable::MonsterLook(MonsterType::Hard, MonsterSpeedType::Slow, false, false);
    const Look mini =
        LookTable::MonsterLook(MonsterType::Hard, MonsterSpeedType::Slow, true, false);
    const Look boss =
        LookTable::MonsterLook(MonsterType::Hard, MonsterSpeedType::Slow, false, true);
    EXPECT_EQ(plain.category, frontend::LookCategory::Monster);
    EXPECT_EQ(boss.category, frontend::LookCategory::Boss);
    // The crown is found as the last part, so a part added behind it in MonsterLook would break
    // these checks.
    const auto& crown = boss.parts[static_cast<size_t>(boss.partCount - 1)];
    const auto& silver = mini.parts[static_cast<size_t>(mini.partCount - 1)];
    EXPECT_EQ(crown.shape, Shape::Cone);
    EXPECT_NE(crown.color.b, silver.color.b) << "gold and silver crowns";
}

TEST(LookTable, EveryKindOfTheContentGetsItsOwnRule) {
    content::ConfigReader reader =
        content::ConfigReader::FromFile(std::string(GROVE_CONTENT_DIR) + "/MonsterKinds.json");
    battle::MonsterKindSet kinds;
    // Ok comes first so that Load is not run on a reader that failed to open or parse the file.
    ASSERT_TRUE(reader.Ok() && battle::MonsterKindSet::Load(reader, kinds)) << reader.Error();
    LookTable table = LookTable::Default();
    table.AddMonsterKinds(kinds);
    for (const auto& [key, kind] : kinds.Kinds()) {
        const Look* look = table.Find(key, battle::BattleLayers::Monsters);
        ASSERT_NE(look, nullptr) << key;
        // The boss flag is taken from the found look itself, so this compares bodies only. Whether
        // the category is right is checked separately below.
        EXPECT_EQ(Body(*look),
                  Body(LookTable::MonsterLook(kind->MonsterType, kind->MonsterSpeedType,
                                              key.ends_with("MiniBoss"),
                                              look->category == frontend::LookCategory::Boss)))
            << key;
        // A key ending in "MiniBoss" also ends in "Boss", so mini bosses are held to the Boss
        // category too, and the comparison above then runs with both flags set.
        if (key.ends_with("Boss")) {
            EXPECT_EQ(look->category, frontend::LookCategory::Boss) << key;
        }
    }
}

TEST(LookTable, RulesApplyExactThenFragmentThenLayer) {
    LookTable table = LookTable::Default();
    struct Case {
        const char* name;
        int layer;
        bool found;
        bool hidden;
        frontend::LookCategory category;
    };
    using C = frontend::LookCategory;
    // "Near" and "AnyRange" share a layer but differ in result: the rule for the exact name is
    // found before the layer's rule, which hides the object.
    const Case cases[] = {
        {"PlayerView", 8, true, false, C::Hero},
        {"DropExpView2", 11, true, false, C::Drop},
        {"DeadlyBowPlayerSkillView", 12, true, false, C::Projectile},  // fragment "BowPlayerSkill"
        {"LightningPlayerSkillView", 0, true, false, C::Effect},
        {"SomeNewMonster", battle::BattleLayers::Monsters, true, false, C::Monster},  // layer
        {"Near", battle::BattleLayers::HeroRanges, true, false, C::World},  // marker, no parts
        {"AnyRange", battle::BattleLayers::HeroRanges, true, true, C::World},
        {"UI", 0, true, true, C::World},
        {"Nothing", 0, false, false, C::World},
    };
    for (const Case& c : cases) {
        const Look* look = table.Find(c.name, c.layer);
        ASSERT_EQ(look != nullptr, c.found) << c.name;
        // Reached with null only where the case expects no rule, since the assertion above has
        // already compared the two.
        if (!look) continue;
        EXPECT_EQ(LookTable::IsHidden(*look), c.hidden) << c.name;
        // A look without parts draws nothing, so its category is left unchecked.
        if (look->partCount > 0) {
            EXPECT_EQ(look->category, c.category) << c.name;
        }
    }
    EXPECT_EQ(table.Find("Near", 9)->partCount, 0) << "range volumes are never drawn";
}

}  // namespace
