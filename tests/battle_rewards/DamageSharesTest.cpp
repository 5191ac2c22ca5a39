/*
 * Checks how recorded skill damage becomes the rows of a damage table, and how a share is printed
 * as a percent. The hits of a case go into a fresh ledger, DamageShares::Build turns the ledger
 * into rows through the Describe callback, and the rows are compared in order with the expected
 * terms, amounts and shares. The percent text is tested by itself, without a ledger.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/monsters/DamageBySkill.h"
#include "play/rewards/DamageShares.h"

namespace battle::testing {
namespace {

using skills::PlayerSkillKey;
using K = PlayerSkillKey;

// Every skill but the lava bucket is described, by its key's name.
bool Describe(K key, std::string& icon, std::string& nameTerm) {
    // Returning false leaves both strings untouched and denies the skill a row of its own, so its
    // damage has to turn up in the other row.
    if (key == K::LavaBucketPlayerSkill) return false;
    icon = "icon-" + std::string(skills::ToString(key));
    nameTerm = "term-" + std::string(skills::ToString(key));
    return true;
}

struct Case {
    const char* name;
    std::vector<std::pair<K, double>> hits;
    std::vector<std::pair<std::string, double>> rows;  // name term, damage
};

// The other row stays last whatever its size: 30 unclaimed plus 5 from the lava bucket make 35,
// yet it follows the bow's 10. With seven skills the sixth row goes to it, so 10 and 5 become one
// row of 15.
TEST(DamageShares, RowsAreLargestFirstAndFoldTheRestIntoOther) {
    const std::string other = DamageShares::OtherTerm;
    const Case cases[] = {
        {"NoDamage", {}, {}},
        {"LargestFirstTiesByKey",
         {{K::ThunderPlayerSkill, 50}, {K::BowPlayerSkill, 200}, {K::FireBallsPlayerSkill, 50}},
         {{"term-BowPlayerSkill", 200},
          {"term-FireBallsPlayerSkill", 50},
          {"term-ThunderPlayerSkill", 50}}},
        {"UnclaimedAndUndescribedAreOther",
         {{K::BowPlayerSkill, 10}, {K::None, 30}, {K::LavaBucketPlayerSkill, 5}},
         {{"term-BowPlayerSkill", 10}, {other, 35}}},
        {"SixSkillsFitWithoutOther",
         {{K::BowPlayerSkill, 60},
          {K::FireBallsPlayerSkill, 50},
          {K::ThunderPlayerSkill, 40},
          {K::LightningPlayerSkill, 30},
          {K::DeadlyAuraPlayerSkill, 20},
          {K::MagicLightsPlayerSkill, 10}},
         {{"term-BowPlayerSkill", 60},
          {"term-FireBallsPlayerSkill", 50},
          {"term-ThunderPlayerSkill", 40},
          {"term-LightningPlayerSkill", 30},
          {"term-DeadlyAuraPlayerSkill", 20},
          {"term-MagicLightsPlayerSkill", 10}}},
        {"SevenSkillsFoldTheTwoSmallest",
         {{K::BowPlayerSkill, 60},
          {K::FireBallsPlayerSkill, 50},
          {K::ThunderPlayerSkill, 40},
          {K::LightningPlayerSkill, 30},
          {K::DeadlyAuraPlayerSkill, 20},
          {K::MagicLightsPlayerSkill, 10},
          {K::MagmaBucketPlayerSkill, 5}},
         {{"term-BowPlayerSkill", 60},
          {"term-FireBallsPlayerSkill", 50},
          {"term-ThunderPlayerSkill", 40},
          {"term-LightningPlayerSkill", 30},
          {"term-DeadlyAuraPlayerSkill", 20},
          {other, 15}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DamageBySkill ledger;
        double total = 0;
        for (const auto& [key, damage] : c.hits) {
            ledger.Record(key, damage);
            // Undescribed and unclaimed hits count as well, so a bow hit of 10 among 45 is
            // expected to have the share 10/45.
            total += damage;
        }
        const std::vector<DamageShareRow> rows = DamageShares::Build(ledger, Describe);
        // The loop below indexes both lists with the same i, so a difference in length must end
        // the test here.
        ASSERT_EQ(rows.size(), c.rows.size());
        ASSERT_LE(rows.size(), DamageShares::MaxRows);
        double shares = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].nameTerm, c.rows[i].first) << i;
            EXPECT_DOUBLE_EQ(rows[i].damage, c.rows[i].second) << i;
            EXPECT_DOUBLE_EQ(rows[i].share, c.rows[i].second / total) << i;
            shares += rows[i].share;
        }
        // Without damage there are no rows and the sum stays 0, so the check for 1 would fail.
        if (!rows.empty()) {
            EXPECT_NEAR(shares, 1.0, 1e-12) << "the rows account for all the damage";
        }
    }
}

// Shares round to the nearest whole percent, a half going up: 0.425 shows 43% and 0.005 shows 1%.
// A smaller share that is not zero shows <1%, so 0% is left for no damage.
TEST(DamageShares, PercentsAreWholeAndATraceIsNotShownAsNone) {
    const std::pair<double, const char*> cases[] = {
        {0.0, "0%"},    {0.00001, "<1%"}, {0.004, "<1%"}, {0.005, "1%"},
        {0.425, "43%"}, {0.999, "100%"},  {1.0, "100%"},
    };
    for (const auto& [share, shown] : cases)
        EXPECT_EQ(DamageShares::Percent(share), shown) << share;
}

}  // namespace
}  // namespace battle::testing
