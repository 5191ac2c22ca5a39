/*
 * Drives the bank through gains, spending and restarts, and compares the amounts in the save
 * system, the values the bank reports and the events it raised. Begin stores starting amounts and
 * builds a bank on them, Restart builds another on the same store, and InitializeChapter begins a
 * battle with the chapter's gold list and battle gold at zero. Gold enters and leaves the player's
 * total in whole numbers, while battle gold, its record and emeralds keep their fractions.
 * Reported values and events are whole numbers even where the stored amount is not, except for
 * battle gold and emeralds read directly as doubles.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BankFixture.h"
#include "core/WholeNumber.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"

namespace economy::testing {
namespace {

using save::NameField;

// What an amount too large for an int is reported as: 3e9 + 5 gold is stored in full, but
// announced and returned as this.
constexpr int Highest = std::numeric_limits<int>::max();

class BankControllerTest : public BankFixture {};

TEST_F(BankControllerTest, GoldChangesFollowTheWholeNumberRules) {
    struct Case {
        const char* Name;
        double StartGold;
        double StartRecord;
        std::function<void(BankController&)> Act;
        double StoredGold;
        double BattleGold;
        double StoredRecord;
        // The rows list the events in the order of the struct: gold, battle gold, record,
        // emeralds. An empty list means that the event must not be raised.
        BankEvents Events;
    };
    const std::vector<Case> cases = {
        {"FractionBelowOneAddsNothingButIsAnnounced",
         50,
         0,
         [](BankController& b) { b.RecieveGold(0.4, false); },
         50,
         0,
         0,
         {{50}, {}, {}, {}}},
        {"BattleGoldKeepsTheFractionTheTotalDoesNot",
         0,
         0,
         [](BankController& b) {
             // Each call adds 37 to the total, which makes 74, while battle gold sums to 75.8 and
             // is announced as 37 and then 75. The record starts at 0, so it follows battle gold.
             b.RecieveGold(37.9, true);
             b.RecieveGold(37.9, true);
         },
         74,
         75.8,
         75.8,
         {{37, 74}, {37, 75}, {37, 75}, {}}},
        {"SpendingTakesTheWholeNumber",
         100,
         0,
         [](BankController& b) { b.SpendGold(10.7); },
         90,
         0,
         0,
         {{90}, {}, {}, {}}},
        {"SpendingMoreThanOwnedGoesNegative",
         5,
         0,
         [](BankController& b) { b.SpendGold(8); },
         -3,
         0,
         0,
         {{-3}, {}, {}, {}}},
        {"ThreeThousandMillionIsReportedAtTheLimit",
         3e9,
         0,
         [](BankController& b) { b.RecieveGold(5, false); },
         3e9 + 5,
         0,
         0,
         {{Highest}, {}, {}, {}}},
        {"RecordRisesOnlyWhenStrictlyGreater",
         0,
         50,
         [](BankController& b) {
             // 50 only equals the stored record and raises no record event. The further 0.5 makes
             // 50.5, which is stored and announced as 50; the total gains nothing from it but is
             // announced again.
             b.RecieveGold(50, true);
             b.RecieveGold(0.5, true);
         },
         50,
         50.5,
         50.5,
         {{50, 50}, {50, 50}, {50}, {}}},
    };
    for (const Case& c : cases) {
        BankController& bank = Begin(c.StartGold, c.StartRecord);
        bank.InitializeChapter(_mainLine.Gold());
        c.Act(bank);
        EXPECT_DOUBLE_EQ(Stored(NameField::PlayerGold), c.StoredGold) << c.Name;
        EXPECT_EQ(bank.GetGoldValue(PlayerGoldType::Total), core::ToWholeNumber(c.StoredGold))
            << c.Name;
        EXPECT_DOUBLE_EQ(bank.PlayerBattleGold(), c.BattleGold) << c.Name;
        // This value is 0 in every row, even with 75.8 collected; the running battle amount is
        // read through PlayerBattleGold.
        EXPECT_EQ(bank.GetGoldValue(PlayerGoldType::Battle), 0) << c.Name;
        EXPECT_DOUBLE_EQ(Stored(NameField::PlayerBattleGoldRecord), c.StoredRecord) << c.Name;
        EXPECT_EQ(_events.Gold, c.Events.Gold) << c.Name;
        EXPECT_EQ(_events.BattleGold, c.Events.BattleGold) << c.Name;
        EXPECT_EQ(_events.Record, c.Events.Record) << c.Name;
    }
}

TEST_F(BankControllerTest, ZeroPaysDroppedGoldByWaveBand) {
    struct Case {
        int Wave;
        bool Endless;
        double Base;  // the amount before the random factor
    };
    // The rows sit at the edges of the bands: waves 1 and 5 pay the first entry of the gold list,
    // 6 and 10 the second, 11 and 30 the third. The endless chapter has one entry, 10, and adds 25
    // for each wave, so wave 12 has a base of 10 + 300 = 310.
    const std::vector<Case> cases = {
        {1, false, 100},    {5, false, 100},    {6, false, 1000},       {10, false, 1000},
        {11, false, 10000}, {30, false, 10000}, {1, true, 10 + 25 * 1}, {12, true, 10 + 25 * 12},
    };
    for (const Case& c : cases) {
        BankController& bank = Begin();
        bank.InitializeChapter((c.Endless ? _endless : _mainLine).Gold());
        _wave.Wave = c.Wave;
        // Seeding twice with the same number lets the test draw the factor first and the bank draw
        // the same one afterwards. This holds only while the bank's draw is its first since the
        // seeding and uses the same two limits.
        engine::Random::InitState(99);
        const double factor = static_cast<double>(engine::Random::Range(
            BankController::DroppedGoldMinFactor, BankController::DroppedGoldMaxFactor));
        engine::Random::InitState(99);

        // An amount of exactly 0 asks for dropped gold, unlike 0.4, which is a gain that rounds
        // down to nothing.
        bank.RecieveGold(0.0, true);

        const double dropped = c.Base * factor;
        EXPECT_DOUBLE_EQ(bank.PlayerBattleGold(), dropped) << "wave " << c.Wave;
        EXPECT_EQ(bank.GetGoldValue(PlayerGoldType::Total), core::ToWholeNumber(dropped))
            << "wave " << c.Wave;
    }
}

TEST_F(BankControllerTest, ChangesStartFromTheStoredValue) {
    BankController& bank = Begin(10, 0, 10);
    // Changed in the store after the bank has read 10 and 10. Results of 501 and 42.5, not 11 and
    // 12.5, show that a change starts from the store and not from a copy in the bank.
    _system->SetValue(NameField::PlayerGold, 500.0);
    _system->SetValue(NameField::Emeralds, 40.0);
    bank.RecieveGold(1, false);
    bank.RecieveEmeralds(2.5);
    EXPECT_EQ(bank.GetGoldValue(PlayerGoldType::Total), 501);
    EXPECT_DOUBLE_EQ(bank.GetEmeraldsValue(), 42.5);
    EXPECT_DOUBLE_EQ(Stored(NameField::Emeralds), 42.5);
}

TEST_F(BankControllerTest, EmeraldsChangeAsHeldAndSpendCurrencyRoutesByType) {
    BankController& bank = Begin(100, 0, 100);
    bank.SpendCurrency(CurrencyType::Emeralds, 10.5);
    bank.SpendCurrency(CurrencyType::Gold, 10.5);
    // A value that names no currency takes nothing from either balance and raises no event.
    bank.SpendCurrency(static_cast<CurrencyType>(7), 1000);
    bank.SpendEmeralds(0.25);
    EXPECT_DOUBLE_EQ(bank.GetEmeraldsValue(), 89.25);
    EXPECT_DOUBLE_EQ(Stored(NameField::Emeralds), 89.25);
    // 100 - 10.5 leaves 89.5 and 0.25 less leaves 89.25; both are announced as 89.
    EXPECT_EQ(_events.Emeralds, (std::vector<int>{89, 89}));
    EXPECT_EQ(bank.GetGoldValue(PlayerGoldType::Total), 90);
    EXPECT_EQ(_events.Gold, std::vector<int>{90});
}

// What the bank reads back stays within 0..MaxAmount, the fix logged with the key.
TEST_F(BankControllerTest, StoredAmountsOutOfRangeAreReadAsTheNearestEnd) {
    struct Case {
        NameField Field;
        nlohmann::json Stored;
        double Read;
    };
    const Case cases[] = {
        {NameField::PlayerGold, -1000000, 0},
        {NameField::PlayerGold, 1e300, BankController::MaxAmount},
        {NameField::Emeralds, -0.5, 0},
        {NameField::Emeralds, 1e300, BankController::MaxAmount},
        {NameField::PlayerBattleGoldRecord, -20, 0},
    };
    for (const Case& c : cases) {
        const std::string key(save::ToString(c.Field));
        SCOPED_TRACE(key + " " + c.Stored.dump());
        Begin();
        // Written after Begin, which has stored valid amounts, so the bank built by Restart is the
        // first to read the bad one.
        _system->SetValue(c.Field, c.Stored);
        engine::LogCapture log;
        BankController& bank = Restart();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, key));
        // These calls change neither balance, but they make the bank write both back, which puts
        // the corrected amount into the store.
        bank.RecieveEmeralds(0);
        bank.RecieveGold(0.5, false);
        // Gold received outside a battle does not write the record, so this row checks what the
        // bank reports instead of what is stored.
        if (c.Field == NameField::PlayerBattleGoldRecord) {
            EXPECT_EQ(bank.GetGoldValue(PlayerGoldType::BattleRecord), 0);
        } else {
            EXPECT_DOUBLE_EQ(Stored(c.Field), c.Read);
        }
    }
}

TEST_F(BankControllerTest, RecordPersistsAcrossRunsAndANewBattleStartsAtZero) {
    BankController& first = Begin();
    first.InitializeChapter(_mainLine.Gold());
    first.RecieveGold(75.8, true);

    CountSeconds(1);  // written to the device
    Start();
    // Restart replaces the bank that first refers to, so first must not be used from here on.
    BankController& second = Restart();
    EXPECT_EQ(second.GetGoldValue(PlayerGoldType::BattleRecord), 75);
    EXPECT_EQ(second.GetGoldValue(PlayerGoldType::Total), 75);

    second.InitializeChapter(_mainLine.Gold());
    // 20 stays below the record of 75.8, so the record is neither stored nor announced again.
    second.RecieveGold(20, true);
    EXPECT_DOUBLE_EQ(second.PlayerBattleGold(), 20);
    EXPECT_DOUBLE_EQ(Stored(NameField::PlayerBattleGoldRecord), 75.8);
    EXPECT_TRUE(_events.Record.empty());
    second.InitializeChapter(_mainLine.Gold());
    EXPECT_DOUBLE_EQ(second.PlayerBattleGold(), 0);
    EXPECT_EQ(_events.BattleGold, std::vector<int>{20}) << "the reset is silent";
}

}  // namespace
}  // namespace economy::testing
