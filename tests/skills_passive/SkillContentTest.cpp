/*
 * Loads the game's content directory through the game's own asset loader and checks rules that tie
 * the configured skills to each other and to the texts. The tests walk the plain, evolution and
 * equipment collections and look partners up by key, so they can fail from a change in content
 * without any change in code.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "flow/GameAssets.h"
#include "flow/GameScene.h"
#include "skills/registry/IPlayerSkill.h"

namespace skills {
namespace {

class SkillContentTest : public ::testing::Test {
  protected:
    SkillContentTest() {
        std::string error;
        EXPECT_TRUE(content::GameScene::LoadAssets(GROVE_CONTENT_DIR, _assets, error)) << error;
    }
    const PlayerSkillListConfig& Skills() const { return _assets.playerSkills; }
    flow::GameAssets _assets;
};

TEST_F(SkillContentTest, EverySkillIsConfiguredOnceWithShippedTexts) {
    std::set<PlayerSkillKey> keys;
    // One key set serves both maps, so a skill listed as plain and as evolution fails the insert.
    // Together with the final count this means that no key is missing either.
    for (const auto* map : {&Skills().PlayerSkillsMap(), &Skills().EvolutionPlayerSkillsMap()}) {
        for (const auto& [key, config] : *map) {
            const IPlayerSkill& skill = *config->Skill();
            SCOPED_TRACE(std::string(ToString(key)));
            EXPECT_TRUE(keys.insert(key).second);
            EXPECT_TRUE(_assets.localization.HasTerm(skill.SkillName()));
            EXPECT_TRUE(_assets.localization.HasTerm(skill.Description()));
            EXPECT_FALSE(skill.SkillIcon().empty());
        }
    }
    EXPECT_EQ(keys.size(), PlayerSkillKeyNames.size() - 1) << "every key but None";
}

TEST_F(SkillContentTest, EvolvableSkillsNeedDistinctPlainPartnersThatCanBeOwned) {
    std::set<PlayerSkillKey> partners;
    for (const auto& [key, config] : Skills().PlayerSkillsMap()) {
        const IPlayerSkill& skill = *config->Skill();
        if (!skill.CanEvolve()) continue;
        SCOPED_TRACE(std::string(ToString(key)));
        // Searching the plain map alone means that a partner listed only as an evolution is not
        // found.
        const IPlayerSkill* partner =
            Skills().FindPlayerSkill(skill.GetEvolutionRequiredSkillKey());
        ASSERT_NE(partner, nullptr);
        EXPECT_FALSE(partner->CanEvolve() || partner->IsEvolutionSkill());
        // An infinity skill is never kept, so it could never be owned as a partner.
        EXPECT_FALSE(partner->IsInfinity());
        EXPECT_TRUE(partners.insert(partner->PlayerSkillKey()).second)
            << "the offer shows one skill a partner helps to evolve";
    }
    // Partners are distinct, so this is also the number of evolvable skills; adding one to the
    // content means raising it.
    EXPECT_EQ(partners.size(), 6u);
}

TEST_F(SkillContentTest, EquipmentCarriesOnlySkillsThatAreKept) {
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(Skills().EquipmentPlayerSkillsMap().empty());
    for (PlayerSkillKey key : Skills().EquipmentPlayerSkillsMap()) {
        const IPlayerSkill* skill = Skills().FindPlayerSkill(key);
        ASSERT_NE(skill, nullptr);
        EXPECT_FALSE(skill->IsInfinity()) << ToString(key);
    }
}

}  // namespace
}  // namespace skills
