/*
 * Loads passive skills from small JSON entries and checks the stat buffs and heals they raise as
 * they start, level up, pause and stop. The fixture loads each skill through the type registry,
 * initialises it, and only then listens to its events, recording what arrives in shared lists in
 * order of arrival. Most tests compare those records; the health test also forwards the buffs to a
 * real hero. The final test looks at the loader alone and at the paths named in its errors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle_monsters/BattleFieldFixture.h"
#include "container/Container.h"
#include "core/ConfigReader.h"
#include "skills/passive/BookOfEnchantmentsPlayerSkill.h"
#include "skills/passive/GoldApplePlayerSkill.h"
#include "skills/passive/IncreaseeHealthPlayerSkill.h"
#include "skills/passive/StatPlayerSkillBase.h"
#include "skills/registry/PlayerSkillTypes.h"

namespace skills {
namespace {

using battle::ParameterType;
using battle::StatModifyerType;

// One recorded raise of OnParameterBuff, with its three arguments in order.
struct Buff {
    ParameterType parameter;
    float value;
    StatModifyerType modifyerType;
};

class PassiveSkillTest : public battle::testing::BattleFieldFixture {
  protected:
    PassiveSkillTest() {
        _container.BindInstance<core::GlobalTimer>(&_timer2);
        _container.BindInstance<core::IDeltaTimeSource>(&_delta);
        _container.BindInstance<battle::PlayerController>(_players.get());
    }
    // Skills are stopped while the container and its services still exist. This also reaches a
    // skill that its test has stopped already, so a second stop has to be harmless.
    ~PassiveSkillTest() override {
        for (auto& skill : _loaded) skill->StopUsingSkill();
        _container.Dispose();
    }

    // Listens before the caller can start the skill, otherwise the buff or heal raised by the
    // start would be missed. The returned reference stays valid when more skills are loaded: the
    // vector holds unique_ptrs, and its growth moves only the pointers.
    PlayerSkillBase& Load(const std::string& entry, int level = 0) {
        content::ConfigReader reader = content::ConfigReader::FromText(entry, "skill.json");
        std::unique_ptr<PlayerSkillBase> skill = PlayerSkillTypes::Load(reader.Root());
        EXPECT_TRUE(reader.Ok() && skill) << reader.Error();
        skill->BuildViews(_engine.GetScene());
        skill->Initialize(_container, _objects, level);
        skill->OnParameterBuff.AddCallback([this](ParameterType p, float v, StatModifyerType m) {
            _buffs.push_back({p, v, m});
        });
        skill->OnRestoreHealthPercent.AddCallback(
            [this](int percent) { _heals.push_back(percent); });
        _loaded.push_back(std::move(skill));
        return *_loaded.back();
    }

    // Supplies the fields the entries have in common; the skill's own fields come in `values` as
    // raw JSON without a trailing comma, since the closing brace follows directly.
    static std::string Entry(const std::string& type, const std::string& key, int maxLevel,
                             const std::string& values) {
        return R"({"type": ")" + type + R"(", "playerSkillKey": ")" + key +
               R"(", "skillName": "n", "skillIcon": "i", "description": "d", "maxSkillLevel": )" +
               std::to_string(maxLevel) + R"(, "canEvolve": false, "isInfinity": false, )" +
               values + "}";
    }

    olm::quillon::Container& _container = olm::quillon::Container::Initialize(false);
    std::vector<std::unique_ptr<PlayerSkillBase>> _loaded;
    std::vector<Buff> _buffs;
    std::vector<int> _heals;
};

struct StatCase {
    const char* type;
    const char* key;
    const char* field;
    ParameterType parameter;
    float divisor;  // damage entries are divided by 100 before they are passed on
};

// The type and the key are separate strings that need not match: the health row spells them
// differently, so neither can be derived from the other.
const StatCase StatCases[] = {
    {"IncreaseArmorPlayerSkill", "IncreaseArmorPlayerSkill", "armorMultiplierConfig",
     ParameterType::Armor, 1.0f},
    {"IncreaseDamagePlayerSkill", "IncreaseDamagePlayerSkill", "damageMultiplierConfig",
     ParameterType::Damage, 100.0f},
    {"IncreaseeHealthPlayerSkill", "IncreaseHealthPlayerSkill", "healthMultiplierConfig",
     ParameterType::MaxHealth, 1.0f},
    {"IncreaseSpeedPlayerSkill", "IncreaseSpeedPlayerSkill", "speedMultiplierConfig",
     ParameterType::Speed, 1.0f},
};

// Level n uses the value at index n - 1, so with a maximum of 3 the levels give 10, 20 and 30. The
// fourth value, 40, must not show up in a result.
std::string StatEntry(const StatCase& c) {
    return R"({"type": ")" + std::string(c.type) + R"(", "playerSkillKey": ")" + c.key +
           R"(", "skillName": "n", "skillIcon": "i", "description": "d", "maxSkillLevel": 3,
           "canEvolve": false, "isInfinity": false, ")" +
           c.field + R"(": [10.0, 20.0, 30.0, 40.0]})";
}

// The start takes a skill from level 0 to 1 and raises 10, the next two level-ups raise 20 and 30,
// and the last one raises nothing. The sum is 60, or 0.6 for damage with its divisor of 100.
TEST_F(PassiveSkillTest, StatSkillsAddUpOverLevelsUpToTheirMaximum) {
    for (const StatCase& c : StatCases) {
        SCOPED_TRACE(c.type);
        // All cases write to the same list, so buffs of the previous skill would spoil the count.
        _buffs.clear();
        PlayerSkillBase& skill = Load(StatEntry(c));
        skill.StartUsingSkill();
        skill.LevelUpSkill();
        skill.LevelUpSkill();
        skill.LevelUpSkill();  // at the maximum: nothing
        EXPECT_EQ(skill.SkillLevel(), 3);
        ASSERT_EQ(_buffs.size(), 3u);
        float sum = 0.0f;
        for (const Buff& buff : _buffs) {
            EXPECT_EQ(buff.parameter, c.parameter);
            EXPECT_EQ(buff.modifyerType, StatModifyerType::BaseMultiplier);
            sum += buff.value;
        }
        EXPECT_FLOAT_EQ(sum, 60.0f / c.divisor);
    }
}

// Starting at level 3 gives the single value 30 and not the 10 + 20 + 30 that climbing there would
// have raised.
TEST_F(PassiveSkillTest, AStatSkillStartedAboveLevelZeroRaisesOnlyThatLevel) {
    const StatCase& armor = StatCases[0];
    PlayerSkillBase& skill = Load(StatEntry(armor), 3);
    skill.StartUsingSkill();
    ASSERT_EQ(_buffs.size(), 1u);
    EXPECT_FLOAT_EQ(_buffs[0].value, 30.0f);
}

TEST_F(PassiveSkillTest, BuffsOfLevelsTakenBeforeTheStartAreRaisedAtTheStart) {
    // An equipment skill levelled by a second piece while no hero exists yet.
    const StatCase& armor = StatCases[0];
    // The cast opens up PendingBuffs, which the common base reference is not used for elsewhere.
    // The skill is loaded at level 1, so the level-up before the start brings it to 2.
    auto& skill = static_cast<StatPlayerSkillBase&>(Load(StatEntry(armor), 1));
    skill.LevelUpSkill();
    EXPECT_TRUE(_buffs.empty()) << "nothing reaches a hero that does not exist";
    EXPECT_EQ(skill.PendingBuffs(), 1);
    skill.StartUsingSkill();
    // Kept buffs come out first, then the start's own. Both belong to level 2, which is why 20
    // appears twice and the 10 of level 1 does not.
    ASSERT_EQ(_buffs.size(), 2u);
    EXPECT_FLOAT_EQ(_buffs[0].value, 20.0f);  // the kept level-up
    EXPECT_FLOAT_EQ(_buffs[1].value, 20.0f);  // the start at level 2
    EXPECT_EQ(skill.PendingBuffs(), 0);
}

// The hero goes from 100 to 50 health first, so there is room to see the healing. Each buff raises
// maximum and current health by the same amount: 10 at the start, then 20.
TEST_F(PassiveSkillTest, TheMaxHealthBuffHealsByTheGain) {
    SpawnHero();
    _players->RestoreHealth(-50.0f, false);
    ASSERT_EQ(Hero().Health, 50);
    PlayerSkillBase& skill = Load(StatEntry(StatCases[2]));
    // A second listener passes the buffs on to the hero; the one added by Load only records them.
    skill.OnParameterBuff.AddCallback([this](ParameterType p, float v, StatModifyerType m) {
        _players->ModifyPlayerParameter(p, v, m);
    });
    skill.StartUsingSkill();
    EXPECT_EQ(Hero().MaxHealth, 110);
    EXPECT_EQ(Hero().Health, 60);
    skill.LevelUpSkill();
    // Both percentages are taken from the base of 100, giving 100 + 10 + 20 = 130. Applying the
    // second to the raised 110 would give 132.
    EXPECT_EQ(Hero().MaxHealth, 130);
    EXPECT_EQ(Hero().Health, 80);
}

TEST_F(PassiveSkillTest, TheGoldAppleHealsAtOnceAndThenEveryReloadOfPlay) {
    SpawnHero();  // the hero's regeneration keeps the clock's frame event going
    auto& apple = static_cast<GoldApplePlayerSkill&>(
        Load(Entry("GoldApplePlayerSkill", "GoldApplePlayerSkill", 2,
                   R"("healPowerConfig": [5, 8], "reloadTime": 1.0)")));
    apple.StartUsingSkill();
    RunFrames(1);
    EXPECT_EQ(_heals, std::vector<int>{5});
    // Brackets the one-second reload instead of naming its exact frame: no second heal by frame
    // 56, but one by frame 66.
    RunFrames(55);
    EXPECT_EQ(_heals.size(), 1u);
    RunFrames(10);
    EXPECT_EQ(_heals, (std::vector<int>{5, 5}));
    apple.PauseUsingSkill();
    // 200 frames are about three times the reload, so a pause that let time run on would show up
    // as extra heals.
    RunFrames(200);
    EXPECT_EQ(_heals.size(), 2u) << "paused play heals nothing";
    apple.ContinueUsingSkill();
    // The heal power moves to the second entry, 8, and the level-up cuts the running reload short.
    apple.LevelUpSkill();
    RunFrames(1);
    EXPECT_EQ(_heals, (std::vector<int>{5, 5, 8})) << "a level-up heals at the next tick";
    apple.StopUsingSkill();
    RunFrames(200);
    EXPECT_EQ(_heals.size(), 3u);
}

// With a maximum of 2 the start and the first level-up each raise a buff and the second level-up
// none. The value is 100 + 15 = 115 both times; it does not grow with the level.
TEST_F(PassiveSkillTest, TheBookMultipliesExperienceOnceMorePerLevel) {
    PlayerSkillBase& book =
        Load(Entry("BookOfEnchantmentsPlayerSkill", "BookOfEnchantmentsPlayerSkill", 2,
                   R"("expMultiplier": 15.0)"));
    book.StartUsingSkill();
    book.LevelUpSkill();
    book.LevelUpSkill();
    ASSERT_EQ(_buffs.size(), 2u);
    for (const Buff& buff : _buffs) {
        EXPECT_EQ(buff.parameter, ParameterType::ExpMultiplier);
        EXPECT_EQ(buff.modifyerType, StatModifyerType::Total);
        EXPECT_FLOAT_EQ(buff.value, 115.0f);
    }
}

TEST(PassiveConfigLoad, BadValuesNameTheirPath) {
    struct Case {
        const char* text;
        const char* path;
    };
    // The entries fail in three ways: two values for three levels, a missing reload time, and a
    // percentage that is present but zero. Each entry is itself the root, so the paths start right
    // at its fields.
    const Case cases[] = {
        {R"({"type": "IncreaseSpeedPlayerSkill", "playerSkillKey": "IncreaseSpeedPlayerSkill",
            "skillName": "n", "skillIcon": "i", "description": "d", "maxSkillLevel": 3,
            "canEvolve": false, "isInfinity": false, "speedMultiplierConfig": [5.0, 5.0]})",
         "$.speedMultiplierConfig"},
        {R"({"type": "GoldApplePlayerSkill", "playerSkillKey": "GoldApplePlayerSkill",
            "skillName": "n", "skillIcon": "i", "description": "d", "maxSkillLevel": 1,
            "canEvolve": false, "isInfinity": false, "healPowerConfig": [5]})",
         "$.reloadTime"},
        {R"({"type": "RestoreHealthPlayerSkill", "playerSkillKey": "RestoreHealthPlayerSkill",
            "skillName": "n", "skillIcon": "i", "description": "d", "maxSkillLevel": 1,
            "canEvolve": false, "isInfinity": true, "restoreHealthPercent": 0})",
         "$.restoreHealthPercent"},
    };
    for (const Case& c : cases) {
        content::ConfigReader reader = content::ConfigReader::FromText(c.text, "skill.json");
        PlayerSkillTypes::Load(reader.Root());
        EXPECT_NE(reader.Error().find(c.path), std::string::npos) << reader.Error();
    }
}

}  // namespace
}  // namespace skills
