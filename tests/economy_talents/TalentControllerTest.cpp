/*
 * Checks the prices of talent levels, the stats they add and how purchases are stored and
 * restored. Each Boot builds a new bank, stats and talent controller over the same save store, so
 * a second Boot in a test shows what survived. A purchase runs through gold, level, player stat,
 * analytics message and saved list, and the tests check that a refused one leaves the gold and the
 * levels alone. Damaged saves are tried both as a bad level and as an unreadable list.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "container/EngineObjectContainer.h"
#include "economy/bank/BankController.h"
#include "economy/bank/CurrencyValidator.h"
#include "economy/bank/IWaveProvider.h"
#include "economy/stats/BasePlayerStatsConfig.h"
#include "economy/stats/PlayerStatsController.h"
#include "economy/talents/TalentController.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "outlets/analytics/Analytics.h"
#include "outlets/analytics/EmbeddedAnalytics.h"
#include "save/SaveFixture.h"

namespace economy {
namespace {

using save::NameField;

class NoWave final : public IWaveProvider {
  public:
    int GetCurrentWave() const override { return 1; }
};

class TalentTest : public save::testing::SaveFixture {
  protected:
    // The folder belongs to the base fixture, so it exists before this sink is built. The same
    // sink then serves in all four roles.
    TalentTest() : _analyticsSink(_folder.Path() / "analytics") {
        // The expected stats below are these base values plus the talent's amount, for example 10
        // + 1 damage or 100 + 25 health.
        _baseStats.Damage = 10.0f;
        _baseStats.MaxHealth = 100;
        _baseStats.Armor = 1.0f;
        _baseStats.FoodRestore = 20.0f;
        _analytics.SetSinks(_analyticsSink, _analyticsSink, _analyticsSink, _analyticsSink);
        _scene.CreateGameObject("Validator").AddComponent<CurrencyValidator>();
    }

    // A new process on the same store with `gold` stored, then the talents initialised.
    TalentController& Boot(double gold) {
        // The old controllers go first, users before what they use, because the talents were built
        // on the bank and the bank on the previous save system.
        _talents.reset();
        _bank.reset();
        save::SaveSystem& system = Start();
        // The gold has to be stored before the bank is initialised for the bank to start with it.
        system.SetValue(NameField::PlayerGold, gold);
        _stats = std::make_unique<battle::PlayerStatsController>(_baseStats);
        _bank = std::make_unique<BankController>(system, _wave);
        _bank->Initialize();
        _talents = std::make_unique<TalentController>(system, *_bank, *_stats, _analytics);
        _talents->Initialize();
        return *_talents;
    }

    int Gold() const { return _bank->GetGoldValue(PlayerGoldType::Total); }
    int LevelOf(TalentName name) const {
        for (const Talent& talent : _talents->PlayerTalents())
            if (talent.Name == name) return talent.Level;
        // No level is negative, so -1 marks a talent absent from the list.
        return -1;
    }

    battle::BasePlayerStatsConfig _baseStats;
    NoWave _wave;
    olm::quillon::EngineObjectContainer _engineObjects{nullptr};
    services::EmbeddedAnalytics _analyticsSink;
    services::Analytics _analytics{_engineObjects};
    // Members are destroyed in reverse order, so the talents go before the bank and the stats they
    // were built on.
    std::unique_ptr<battle::PlayerStatsController> _stats;
    std::unique_ptr<BankController> _bank;
    std::unique_ptr<TalentController> _talents;
};

TEST_F(TalentTest, PricesFollowTheThreeBands) {
    struct Case {
        int level;
        double gold;
    };
    // Level 1 has its own price. Levels 2, 3 and 20 cost level * 2 * 2000, so 20 costs 80000.
    // Level 21 adds a flat 3000 and costs 87000, and by level 30 the factor is 3, which gives
    // 183000. The rows for 20 and 21 pin the edge between two bands.
    const Case cases[] = {
        {1, 1000.0},
        {2, 8000.0},
        {3, 12000.0},
        {20, 80000.0},
        {21, 21 * 2 * 2000 + 3000.0},
        {22, 22 * 2 * 2000 + 3000.0},
        {30, 30 * 3 * 2000 + 3000.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(TalentController::GetRequiredGold(c.level), c.gold) << c.level;
}

TEST_F(TalentTest, EachTalentAddsItsGrowingAmountToItsStat) {
    struct Case {
        TalentName name;
        int level;
        float value;
    };
    // The values are totals for the level, not the last step: Stamina gives 10 at level 1 and 25
    // at level 2, so the second level alone adds 15.
    const Case cases[] = {
        {TalentName::Stamina, 0, 0.0f},       {TalentName::Stamina, 2, 25.0f},
        {TalentName::Regeneration, 3, 72.0f}, {TalentName::Strenght, 4, 10.0f},
        {TalentName::Armor, 2, 12.0f},        {TalentName::Strenght, 0, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(TalentController::GetTalentValue(c.name, c.level), c.value)
            << ToString(c.name) << " " << c.level;
}

TEST_F(TalentTest, ExactlyTheGoldOfALevelBuysIt) {
    TalentController& talents = Boot(1000.0);
    talents.LevelUpTalent(TalentName::Strenght);
    EXPECT_EQ(LevelOf(TalentName::Strenght), 1);
    EXPECT_EQ(Gold(), 0);
    EXPECT_FLOAT_EQ(_stats->Damage(), 11.0f) << "level 1 adds 1 damage";
    EXPECT_EQ(_analytics.LastMessage().count("Strenght"), 1u);
    // The first purchase stores the full list, untouched talents included. Names are saved as the
    // enum's numbers, so renumbering TalentName would change the meaning of existing saves.
    EXPECT_EQ(_system->GetValue<nlohmann::json>(NameField::PlayerTalents).value(),
              nlohmann::json::parse(R"([{"Name": 0, "Level": 1}, {"Name": 1, "Level": 0},
                                        {"Name": 2, "Level": 0}, {"Name": 3, "Level": 0}])"));
}

TEST_F(TalentTest, TooLittleGoldChangesNothing) {
    // Level 1 costs 1000 and leaves 7999, one short of the 8000 for level 2.
    TalentController& talents = Boot(8999.0);
    talents.LevelUpTalent(TalentName::Stamina);
    ASSERT_EQ(LevelOf(TalentName::Stamina), 1);
    talents.LevelUpTalent(TalentName::Stamina);  // 8000 needed, 7999 left
    EXPECT_EQ(LevelOf(TalentName::Stamina), 1);
    EXPECT_EQ(Gold(), 7999);
    EXPECT_EQ(_stats->MaxHealth(), 110);
}

TEST_F(TalentTest, AFreshProfileStoresNothingUntilTheFirstPurchase) {
    TalentController& talents = Boot(0.0);
    ASSERT_EQ(talents.PlayerTalents().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(talents.PlayerTalents()[i].Name, static_cast<TalentName>(i));
        EXPECT_EQ(talents.PlayerTalents()[i].Level, 0);
    }
    // There is no gold for this purchase, and a refused purchase must not write the default list
    // either.
    talents.LevelUpTalent(TalentName::Armor);
    EXPECT_TRUE(_system->Check_IsNullOrEmpty(NameField::PlayerTalents));
    EXPECT_FLOAT_EQ(_stats->Armor(), 1.0f);
}

TEST_F(TalentTest, StoredLevelsComeBackWithTheirStats) {
    Boot(0.0);
    _system->SetValue(NameField::PlayerTalents, std::vector<Talent>{{TalentName::Strenght, 0},
                                                                    {TalentName::Stamina, 2},
                                                                    {TalentName::Armor, 0},
                                                                    {TalentName::Regeneration, 3}});
    CountSeconds(1);
    Boot(0.0);
    // The second Boot made new controllers, so these levels can only come from the store. Health
    // is 100 + 25 and food restore is 20 + 72.
    EXPECT_EQ(LevelOf(TalentName::Stamina), 2);
    EXPECT_EQ(_stats->MaxHealth(), 125);
    EXPECT_FLOAT_EQ(_stats->FoodRestore(), 92.0f);
}

// A level out of its range is a count gone wrong, not an unreadable list: the others stay and
// buying goes on.
TEST_F(TalentTest, AStoredLevelOutOfRangeIsReadAsTheNearestEnd) {
    struct Case {
        // Held as JSON so that one table can carry both whole numbers and doubles far outside the
        // range of int.
        nlohmann::json Stored;
        int Level;
    };
    // The upper end is one below the int maximum, so level + 1 can still be computed without
    // overflow.
    const Case cases[] = {{-3, 0}, {-1e300, 0}, {1e300, std::numeric_limits<int>::max() - 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Stored.dump());
        Boot(0.0);
        nlohmann::json list = nlohmann::json::parse(R"([{"Name": 0, "Level": 0},
            {"Name": 1, "Level": 2}, {"Name": 2, "Level": 0}, {"Name": 3, "Level": 0}])");
        list[0]["Level"] = c.Stored;
        _system->SetValue(NameField::PlayerTalents, list);
        CountSeconds(1);
        engine::LogCapture log;
        TalentController& talents = Boot(1000.0);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Level"));
        EXPECT_EQ(LevelOf(TalentName::Strenght), c.Level);
        EXPECT_EQ(LevelOf(TalentName::Stamina), 2);
        // Level 1 costs exactly the 1000 in the bank. The purchase going through shows that a
        // corrected level does not block buying.
        talents.LevelUpTalent(TalentName::Armor);
        EXPECT_EQ(LevelOf(TalentName::Armor), 1);
        EXPECT_EQ(Gold(), 0);
    }
}

TEST_F(TalentTest, AStoredListThatCannotBeReadIsNeitherReplacedNorPaidInto) {
    Boot(0.0);
    // Name 9 matches no talent and the level is absent, so the list as a whole is unreadable.
    _system->SetValue(NameField::PlayerTalents, nlohmann::json::parse(R"([{"Name": 9}])"));
    CountSeconds(1);
    engine::LogCapture log;
    TalentController& talents = Boot(5000.0);
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_NE(log.Entries().back().message.find("TalentController: PlayerTalents"),
              std::string::npos);
    EXPECT_EQ(LevelOf(TalentName::Strenght), 0);
    // The 5000 gold would cover the 1000 for level 1, so the refusal comes from the unreadable
    // list and not from the price. The stored text must stay as it was, because saving the default
    // levels would destroy it.
    talents.LevelUpTalent(TalentName::Strenght);
    EXPECT_EQ(Gold(), 5000);
    EXPECT_EQ(_system->GetValue<nlohmann::json>(NameField::PlayerTalents).value(),
              nlohmann::json::parse(R"([{"Name": 9}])"));
}

}  // namespace
}  // namespace economy
