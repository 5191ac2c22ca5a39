/*
 * Checks the talents tab and the main character window by buying levels with real clicks and
 * reading rows, bars, colours and totals. A click on a talent's button spends gold, raises the
 * level and changes the hero's stats, and the windows are expected to follow while they are shown.
 * Several tests run more than one process on the same windows, so levels start again with each
 * Open() while texts in the windows and the notice can remain from before.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/FormatNumsHelper.h"
#include "economy/stats/PlayerStatsController.h"
#include "engine/ui/Slider.h"
#include "meta_screens/character/ItemsCharacterState.h"
#include "meta_screens/character/StatsCharacterState.h"
#include "meta_screens_character/CharacterFixture.h"

namespace meta_screens::testing {
namespace {

using core::FormatNumsHelper;

class StatsTab : public CharacterFixture {
  protected:
    // Opens the tab with plenty of gold and buys `levels` of each talent through its button.
    void BuyLevels(const std::array<int, 4>& levels) {
        // Opens a new process on each call, so levels bought for an earlier case do not add to
        // these.
        Open();
        // Far more than the purchases in these tests cost, so no click is refused for lack of
        // gold.
        SetGold(10000000);
        _machine->Enter<StatsCharacterState>();
        // The position in the array is the TalentName value: Strenght, Stamina, Armor,
        // Regeneration. {0, 2, 1, 3} therefore buys two levels of Stamina and three of
        // Regeneration.
        for (std::size_t i = 0; i < levels.size(); ++i)
            for (int l = 0; l < levels[i]; ++l)
                Click(StatsWindow().Button(static_cast<TalentName>(i)));
    }
};

// Each row shows the sum of the levels bought, what the next one adds and what it costs. Stamina
// at level 2 shows +25, from 10 and 15, and offers +20 for 12000.
TEST_F(StatsTab, RowsShowBonusNextIncreaseAndPrice) {
    BuyLevels({0, 2, 1, 3});
    const struct {
        TalentName name;
        int level;
        const char* bonus;
        const char* increase;
        double price;
    } cases[] = {
        {TalentName::Strenght, 0, "+0", "+1", 1000},
        {TalentName::Stamina, 2, "+25", "+20", 12000},
        {TalentName::Armor, 1, "+4", "+8", 8000},
        {TalentName::Regeneration, 3, "+72", "+48", 16000},
    };
    for (const auto& c : cases) {
        const std::string what(economy::ToString(c.name));
        EXPECT_EQ(LevelOf(c.name), c.level) << what;
        EXPECT_EQ(TextOf(StatsWindow().BonusText(c.name)), c.bonus) << what;
        EXPECT_EQ(TextOf(StatsWindow().IncreaseText(c.name)), c.increase) << what;
        // The price goes through the same formatter as on the screen, so this checks the amount
        // and not the way it is written.
        EXPECT_EQ(TextOf(StatsWindow().PriceText(c.name)), FormatNumsHelper::FormatNums(c.price))
            << what;
        EXPECT_FLOAT_EQ(StatsWindow().Slider(c.name)->Value(), static_cast<float>(c.level));
    }
    // The hero's 100 health plus the 25 from two levels of Stamina.
    EXPECT_EQ(_stats->MaxHealth(), 125) << "the purchases reach the hero";
}

// The highest level sets one common end for the four bars, so their lengths can be compared. With
// 7 as the highest it is 7 × 1.5 = 10.5. At 4 the end stays at 5, although 4 × 1.5 would be 6, and
// from 5 on the factor applies: 7.5.
TEST_F(StatsTab, BarsEndAtFiveOrAtOneAndAHalfTimesTheHighestLevel) {
    const struct {
        std::array<int, 4> levels;
        float max;
    } cases[] = {
        {{0, 2, 7, 1}, 10.5f},
        {{4, 4, 4, 4}, 5.0f},
        {{5, 0, 0, 0}, 7.5f},
    };
    for (const auto& c : cases) {
        BuyLevels(c.levels);
        for (std::size_t i = 0; i < 4; ++i) {
            const engine::Slider* slider = StatsWindow().Slider(static_cast<TalentName>(i));
            EXPECT_FLOAT_EQ(slider->MinValue(), 0.0f);
            EXPECT_FLOAT_EQ(slider->MaxValue(), c.max) << "highest " << c.levels[2];
            EXPECT_FLOAT_EQ(slider->Value(), static_cast<float>(c.levels[i]));
        }
    }
}

TEST_F(StatsTab, OpenedTwiceATapStillBuysOneLevelAndALeftTabBuysNothing) {
    Open();
    SetGold(5000);
    _machine->Enter<StatsCharacterState>();
    _machine->Enter<ItemsCharacterState>();
    _machine->Enter<StatsCharacterState>();
    // Enters the tab while it is already the active one, which is a different path from coming
    // back to it from the items tab.
    _machine->Enter<StatsCharacterState>();
    Click(StatsWindow().Button(TalentName::Armor));
    EXPECT_EQ(LevelOf(TalentName::Armor), 1);
    // One first level at 1000 gold, taken from 5000.
    EXPECT_EQ(Gold(), 4000);
    _machine->Enter<ItemsCharacterState>();
    Click(StatsWindow().Button(TalentName::Armor));
    EXPECT_EQ(LevelOf(TalentName::Armor), 1);
}

TEST_F(StatsTab, AButtonTheGoldDoesNotCoverIsGreyAndBuysNothing) {
    // Compares the button's image with the window's own constant, so the test does not depend on
    // the actual colour.
    auto grey = [this](TalentName name) {
        return StatsWindow()
                   .Button(name)
                   ->GetGameObject()
                   .GetComponent<engine::Image>()
                   ->GetColor() == CharacterStatsWindow::UnaffordableColor;
    };
    // The first level of each talent costs 1000 gold.
    const struct {
        // 999 and 1000 stand on either side of the first price: gold equal to the price is enough.
        int gold;
        bool affordable;
    } cases[] = {{999, false}, {1000, true}, {0, false}};
    for (const auto& c : cases) {
        // Each row needs a new process, because the price of 1000 holds at level 0 and the second
        // row buys a level.
        Open();
        SetGold(c.gold);
        _machine->Enter<StatsCharacterState>();
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(grey(static_cast<TalentName>(i)), !c.affordable) << c.gold;
        // The notice is built once for the whole test and still holds the first row's refusal when
        // the second row buys. The purchase is therefore compared with the text before the click,
        // not with an empty one.
        const std::string saidBefore = _notice->Said();
        Click(StatsWindow().Button(TalentName::Armor));
        EXPECT_EQ(LevelOf(TalentName::Armor), c.affordable ? 1 : 0) << c.gold;
        // A press that buys nothing says why and leaves the gold as it was.
        if (!c.affordable) {
            EXPECT_EQ(_notice->Said(), "Not enough gold: 1,000 needed") << c.gold;
            EXPECT_TRUE(_notice->IsShown());
            EXPECT_EQ(Gold(), c.gold);
        } else {
            EXPECT_EQ(_notice->Said(), saidBefore) << "a purchase says nothing";
        }
        // Bought: the next level's 8000 is out of reach, and the row says so at once.
        EXPECT_EQ(grey(TalentName::Armor), true) << c.gold;
        // Leaves the tab through this row's own machine before the next row opens a new process on
        // the same window.
        _machine->Enter<ItemsCharacterState>();
    }
}

class MainWindowTest : public CharacterFixture {};

TEST_F(MainWindowTest, ShowsTheHerosDamageTruncatedAndFollowsItWhileShown) {
    Open();
    EnchantTo(Bow(), 1);
    _inventory->ApplyEquipmentStats();
    // Fatal, since the texts below depend on this value. 20.5 shows as 20, so the fraction is cut
    // off; after the talent 21 × 1.025 = 21.525 shows as 21.
    ASSERT_FLOAT_EQ(_stats->Damage(), 20.5f);
    _mainMediator->Show();
    EXPECT_EQ(TextOf(MainWindow().DamageText()), "20");
    EXPECT_EQ(TextOf(MainWindow().HealthText()), "100");

    SetGold(100000);
    _talents->LevelUpTalent(TalentName::Strenght);  // +1 base damage: 21 × 1.025
    EXPECT_EQ(TextOf(MainWindow().DamageText()), "21");
    _talents->LevelUpTalent(TalentName::Stamina);
    EXPECT_EQ(TextOf(MainWindow().HealthText()), "110");

    _mainMediator->Hide();
    // The second level takes the hero to 125 health, so the old 110 shows that the hidden window
    // no longer follows the stats.
    _talents->LevelUpTalent(TalentName::Stamina);
    EXPECT_EQ(TextOf(MainWindow().HealthText()), "110") << "a hidden window is left alone";
}

TEST_F(MainWindowTest, TabsHighlightThePressedOneAndRelayThePress) {
    Open();
    int items = 0;
    int stats = 0;
    _mainMediator->OnItemsClicked.AddCallback([&] { ++items; });
    _mainMediator->OnStatsClicked.AddCallback([&] { ++stats; });
    _mainMediator->Show();
    Click(MainWindow().StatsButton());
    EXPECT_EQ(stats, 1);
    // Show and Hide are separate flags on each highlight, and both are checked because a press has
    // to set one and clear the other on either tab.
    EXPECT_TRUE(MainWindow().StatsHighlight()->GetBool("Show"));
    EXPECT_FALSE(MainWindow().StatsHighlight()->GetBool("Hide"));
    EXPECT_FALSE(MainWindow().ItemsHighlight()->GetBool("Show"));
    EXPECT_TRUE(MainWindow().ItemsHighlight()->GetBool("Hide"));

    // Counts like a press of the items button: it moves the highlight and is relayed, with no
    // click made.
    _mainMediator->ShowItems();
    EXPECT_EQ(items, 1);
    EXPECT_TRUE(MainWindow().ItemsHighlight()->GetBool("Show"));
    EXPECT_TRUE(MainWindow().StatsHighlight()->GetBool("Hide"));

    _mainMediator->Hide();
    _mainMediator->Show();
    // Hiding and showing must not add a second listener, or this one click would take the count
    // from 1 to 3.
    Click(MainWindow().ItemsButton());
    EXPECT_EQ(items, 2) << "shown again, a press is relayed once";
    _mainMediator->Hide();
    Click(MainWindow().ItemsButton());
    Click(MainWindow().StatsButton());
    EXPECT_EQ(items, 2);
    EXPECT_EQ(stats, 1);
}

TEST_F(MainWindowTest, TheTutorialHearsTheStatsTabAndTheStrenghtButton) {
    Open();
    int steps = 0;
    // The handler captures a local variable; the fixture's destructor removes it when the test
    // ends.
    core::UIWindow::SetTutorialStepHandler([&] { ++steps; });
    _mainMediator->Show();
    _machine->Enter<StatsCharacterState>();
    // Each window reports its steps after its own subscription, so both are subscribed here, and
    // both are taken off again before the last two clicks.
    MainWindow().SubscribeTutorial();
    StatsWindow().SubscribeTutorial();
    Click(MainWindow().ItemsButton());
    Click(StatsWindow().Button(TalentName::Stamina));
    EXPECT_EQ(steps, 0) << "only the pointed buttons report";
    // One step from each window: the stats tab in the main window and the Strenght button in the
    // stats window.
    Click(MainWindow().StatsButton());
    Click(StatsWindow().Button(TalentName::Strenght));
    EXPECT_EQ(steps, 2);
    MainWindow().UnsubscribeTutorial();
    StatsWindow().UnsubscribeTutorial();
    Click(MainWindow().StatsButton());
    Click(StatsWindow().Button(TalentName::Strenght));
    EXPECT_EQ(steps, 2);
}

}  // namespace
}  // namespace meta_screens::testing
