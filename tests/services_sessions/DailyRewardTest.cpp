/*
 * Plays the daily calendar through repeated starts of the game and checks the flags, the emeralds
 * and the window. StartOnDay(n) sets the clock, reloads the same save and rebuilds sessions, bank
 * and reward; PressTake then shows the window and clicks the offered day's button. The window and
 * the calendar of 10, 20 and 30 emeralds outlive these starts, so expected totals are sums of
 * those amounts. The last test stands apart and loads calendars from JSON.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SessionsFixture.h"
#include "core/ConfigReader.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"

namespace services::testing {
namespace {

using save::NameField;

class DailyRewardTest : public SessionsFixture {};

TEST_F(DailyRewardTest, TheFirstStartOffersDayOneOfAnUntakenCalendar) {
    // The reference holds only until the next StartOnDay, which destroys this reward; tests with
    // several starts go through _reward instead.
    DailyReward& reward = StartOnDay(0);
    ASSERT_TRUE(reward.IsInitialized());
    EXPECT_EQ(reward.RecievedReward(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(reward.NumberTakedReward(), 0);
    EXPECT_TRUE(TakeButtonShown(0));
    EXPECT_FALSE(TakeButtonShown(1));
    EXPECT_EQ(_window->Day(1).AmountText->GetText(), "20");
}

TEST_F(DailyRewardTest, TakingTwiceOnOneDayGivesTheEmeraldsOnce) {
    StartOnDay(0);
    PressTake();
    EXPECT_EQ(Emeralds(), 10);
    EXPECT_TRUE(TakenMarkShown(0));
    EXPECT_FALSE(TakeButtonShown(0));
    // The button is hidden by now, so the window's handler is called directly: the second take has
    // to be refused behind the button too.
    _window->TakeDailyRewardClick();
    EXPECT_EQ(Emeralds(), 10);

    StartOnDay(0);  // the same day again
    EXPECT_FALSE(TakeButtonShown(0));
    EXPECT_FALSE(TakeButtonShown(1));
    EXPECT_TRUE(TakenMarkShown(0));
    PressTake();
    EXPECT_EQ(Emeralds(), 10);
    // Read from the reloaded save, not from the reward object, so the flag is known to have been
    // stored.
    EXPECT_EQ(_system->GetValue<std::vector<bool>>(NameField::DailyReward),
              (std::vector<bool>{true, false, false}));
}

// Days go strictly in order, one per calendar day: a week away offers the next day only.
TEST_F(DailyRewardTest, AnAbsenceOffersTheNextUntakenDayNotALaterOne) {
    StartOnDay(0);
    PressTake();
    StartOnDay(7);
    EXPECT_EQ(_reward->NumberTakedReward(), 1);
    EXPECT_TRUE(TakeButtonShown(1));
    PressTake();
    EXPECT_EQ(Emeralds(), 10 + 20);
}

TEST_F(DailyRewardTest, AfterTheLastDayTheNextDayOffersDayOneAgain) {
    for (int day = 0; day < 3; ++day) {
        StartOnDay(day);
        PressTake();
    }
    // 10 + 20 + 30. The full calendar starts over only on the next new day, where day one adds 10
    // again and makes 70.
    EXPECT_EQ(Emeralds(), 60);
    StartOnDay(3);
    EXPECT_EQ(_reward->RecievedReward(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(TakeButtonShown(0));
    PressTake();
    EXPECT_EQ(Emeralds(), 70);
}

TEST_F(DailyRewardTest, TurningTheClockBackGivesNoSecondGift) {
    // The take is stored under May 2. Going back to May 1 is then no new day, and returning to May
    // 2 is the same day again, so the total stays at the first day's 10.
    StartOnDay(1);
    PressTake();
    StartOnDay(0);
    EXPECT_TRUE(_reward->RewardRecieved());
    PressTake();
    StartOnDay(1);
    PressTake();
    EXPECT_EQ(Emeralds(), 10);
}

// The calendar was re-authored between two versions: the flags follow it.
TEST_F(DailyRewardTest, AStoredCalendarOfAnotherLengthIsFittedToTheCalendar) {
    struct Case {
        std::vector<bool> stored;
        std::vector<bool> fitted;
    };
    // Five flags are cut to the calendar's three and one flag is padded with untaken days. Both
    // results keep an untaken day, since a fully taken calendar would start over on a new day and
    // hide the fitting.
    const Case cases[] = {
        {{true, true, false, false, true}, {true, true, false}},
        {{true}, {true, false, false}},
    };
    for (const Case& c : cases) {
        StartOnDay(0);
        _system->SetValue(NameField::DailyReward, c.stored);
        StartOnDay(1);
        EXPECT_EQ(_reward->RecievedReward(), c.fitted);
        EXPECT_EQ(_system->GetValue<std::vector<bool>>(NameField::DailyReward), c.fitted);
    }
}

TEST_F(DailyRewardTest, WithoutEnoughDayTilesNothingIsShownOrGiven) {
    // Must come before StartOnDay, which initialises the reward from this calendar; the window
    // already has its three tiles from the fixture.
    _calendar.DailyRewardDataList.push_back({40});  // four days, three tiles
    engine::LogCapture log;
    DailyReward& reward = StartOnDay(0);
    EXPECT_FALSE(reward.IsInitialized());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    reward.Show();
    EXPECT_FALSE(_window->IsShown());
    _window->TakeDailyRewardClick();
    EXPECT_EQ(Emeralds(), 0);
}

TEST_F(DailyRewardTest, ShowingTwiceRelaysOneCloseAndHidingRelaysNone) {
    DailyReward& reward = StartOnDay(0);
    int closes = 0;
    reward.OnCloseButtonClicked_Mediator.AddCallback([&closes] { ++closes; });
    reward.Show();
    // A second Show must not subscribe to the close button again, or one click would count two
    // closes.
    reward.Show();
    _window->CloseButton()->Click();
    EXPECT_EQ(closes, 1);
    reward.Hide();
    EXPECT_FALSE(_window->IsShown());
    // Called directly on the hidden window: after Hide the reward no longer listens, so the count
    // stays at 1.
    _window->OnClose();
    EXPECT_EQ(closes, 1);
}

TEST(DailyRewardDatas, TheCalendarNeedsDaysOfSomeEmeralds) {
    struct Case {
        const char* text;
        // Text the error must contain: a path with the index for a list or an amount out of range,
        // the field's name for a missing field or a wrong kind.
        const char* fault;  // empty: loads
    };
    const Case cases[] = {
        {R"({"DailyRewardDataList": [{"rewardCurency": 5}, {"rewardCurency": 7}]})", ""},
        {R"({"DailyRewardDataList": []})", "$.DailyRewardDataList"},
        {R"({"DailyRewardDataList": [{"rewardCurency": 0}]})", "$.DailyRewardDataList[0]"},
        {R"({"DailyRewardDataList": [{"rewardCurency": "ten"}]})", "rewardCurency"},
        {R"({"Days": []})", "DailyRewardDataList"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        content::ConfigReader reader = content::ConfigReader::FromText(c.text, "Daily.json");
        DailyRewardDatas calendar;
        const bool loaded = DailyRewardDatas::Load(reader, calendar);
        EXPECT_EQ(loaded, *c.fault == '\0');
        if (!loaded) {
            EXPECT_NE(reader.Error().find(c.fault), std::string::npos) << reader.Error();
            // A refused file leaves no half-read days behind.
            EXPECT_TRUE(calendar.DailyRewardDataList.empty());
        }
    }
    content::ConfigReader shipped = content::ConfigReader::FromFile(
        std::string(GROVE_CONTENT_DIR) + "/sessions/DailyRewardDatas.json");
    DailyRewardDatas calendar;
    EXPECT_TRUE(DailyRewardDatas::Load(shipped, calendar)) << shipped.Error();
}

}  // namespace
}  // namespace services::testing
