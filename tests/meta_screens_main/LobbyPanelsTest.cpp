/*
 * Checks the lobby's bottom menu and top panel on their own, without the container, saves or state
 * machines. MainScreenBuilder creates each widget under a fresh canvas in the fixture's engine
 * scene; the test then calls the widget directly and reads back highlights, texts, slider values
 * and active flags. No frame is run, so each change has to be visible as soon as the call returns.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta_screens/main/AbovePanel.h"
#include "meta_screens/main/MainButtonsAbovePanel.h"
#include "meta_screens/main/MainScreenBuilder.h"
#include "meta_screens/main/MenuBottomElement.h"

namespace {

using meta_screens::BottomMenu;
using meta_screens::MainButtonsAbovePanel;
using meta_screens::MainScreenBuilder;

class LobbyPanels : public ::testing::Test {
  protected:
    // Makes a new parent on every call, so menus built in one test don't share a canvas. The
    // RectTransform is added before the transform is taken and handed to the builder.
    engine::Transform& Canvas() {
        engine::GameObject& ui = engine.GetScene().CreateGameObject("UI");
        ui.AddComponent<engine::RectTransform>();
        return ui.GetTransform();
    }
    // Which of the four elements carry the highlight, in BottomMenu order.
    static std::vector<bool> Highlights(const MainButtonsAbovePanel& menu) {
        std::vector<bool> lit;
        for (BottomMenu m :
             {BottomMenu::Shop, BottomMenu::Character, BottomMenu::Lobby, BottomMenu::Dungeons})
            lit.push_back(menu.ElementFor(m)->IsHighlighted());
        return lit;
    }

    engine::Engine engine;
};

TEST_F(LobbyPanels, HighlightMovesFromTheCurrentButtonToTheNextOne) {
    struct Case {
        BottomMenu from;
        BottomMenu to;
        std::vector<bool> lit;  // shop, character, lobby, dungeons
    };
    // Null stands for no button: moving to it clears the highlight, and moving from it has nothing
    // to clear. Lobby to Shop must give {true, false, false, false}, with the old button dark
    // again.
    const Case cases[] = {
        {BottomMenu::Lobby, BottomMenu::Shop, {true, false, false, false}},
        {BottomMenu::Lobby, BottomMenu::Lobby, {false, false, true, false}},
        {BottomMenu::Character, BottomMenu::Null, {false, false, false, false}},
        {BottomMenu::Null, BottomMenu::Dungeons, {false, false, false, true}},
    };
    for (const Case& c : cases) {
        // A new menu for each case, so no highlight carries over from the case before.
        auto& menu = MainScreenBuilder::BuildMainButtons(engine.GetScene(), Canvas());
        menu.ChangeActiveMenuBottom(c.from);
        menu.ChangeActiveMenuBottom(c.to);
        EXPECT_EQ(Highlights(menu), c.lit)
            << static_cast<int>(c.from) << " -> " << static_cast<int>(c.to);
        EXPECT_EQ(menu.CurrentMenuBottom(), c.to);
    }
}

TEST_F(LobbyPanels, AClickIsReportedOnceBeforeItsButtonIsHighlightedAndSurvivesHiding) {
    auto& menu = MainScreenBuilder::BuildMainButtons(engine.GetScene(), Canvas());
    // The callback stores the current button as it is during the report. A pair (Shop, Lobby)
    // therefore proves that listeners hear of the click before the highlight moves.
    std::vector<std::pair<BottomMenu, BottomMenu>> seen;  // (clicked, current at the time)
    menu.OnMenuClicked.AddCallback(
        [&](BottomMenu clicked) { seen.emplace_back(clicked, menu.CurrentMenuBottom()); });
    menu.Show();
    EXPECT_EQ(Highlights(menu), (std::vector<bool>{false, false, true, false}))
        << "set-up highlights the kept value";
    // Repeated showing must not attach the click handlers again; otherwise the single click below
    // would be recorded more than once.
    menu.Show();
    menu.Hide();
    menu.Show();
    menu.ButtonFor(BottomMenu::Shop)->Click();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, BottomMenu::Shop);
    EXPECT_EQ(seen[0].second, BottomMenu::Lobby);
    EXPECT_EQ(Highlights(menu), (std::vector<bool>{true, false, false, false}));

    // The click while hidden must neither be reported nor remembered: the next Show still
    // highlights Shop, not Lobby.
    menu.Hide();
    menu.ButtonFor(BottomMenu::Lobby)->Click();
    EXPECT_EQ(seen.size(), 1u) << "a hidden menu ignores its buttons";
    menu.Show();
    EXPECT_EQ(menu.CurrentMenuBottom(), BottomMenu::Shop);
    EXPECT_EQ(Highlights(menu), (std::vector<bool>{true, false, false, false}));
}

TEST_F(LobbyPanels, TheLockIconReplacesTheMenuIcon) {
    auto& menu = MainScreenBuilder::BuildMainButtons(engine.GetScene(), Canvas());
    meta_screens::MenuBottomElement& element = *menu.ElementFor(BottomMenu::Dungeons);
    engine::Transform& button = element.GetTransform();
    engine::GameObject* icon = nullptr;
    engine::GameObject* lock = nullptr;
    // The icons are found by child name, so renaming either in the builder leaves its pointer null
    // and stops the test at the assertion.
    for (engine::Transform* child : button.Children()) {
        if (child->GetGameObject().GetName() == "Icon") icon = &child->GetGameObject();
        if (child->GetGameObject().GetName() == "LockIcon") lock = &child->GetGameObject();
    }
    ASSERT_TRUE(icon && lock);
    element.ShowLock(true);
    EXPECT_FALSE(icon->ActiveSelf());
    EXPECT_TRUE(lock->ActiveSelf());
    element.ShowLock(false);
    EXPECT_TRUE(icon->ActiveSelf());
    EXPECT_FALSE(lock->ActiveSelf());
}

TEST_F(LobbyPanels, TheEnergyCountdownReadsMinutesWithinTheHourAndSeconds) {
    auto& panel = MainScreenBuilder::BuildAbovePanel(engine.GetScene(), Canvas());
    // Only the minutes within the hour are shown: 3900 seconds are 65 minutes and read 05:00, and
    // a full 3600 reads 00:00. A negative time reads as zero.
    const struct {
        long long seconds;
        const char* text;
    } cases[] = {{0, "00:00"},    {65, "01:05"},   {599, "09:59"},  {3599, "59:59"},
                 {3600, "00:00"}, {3900, "05:00"}, {7199, "59:59"}, {-4, "00:00"}};
    for (const auto& c : cases) {
        panel.SetRemainingEnergyTimer(std::chrono::seconds(c.seconds));
        EXPECT_EQ(panel.GetWidgets().energyTimerText->GetText(), c.text) << c.seconds;
    }
    EXPECT_TRUE(panel.GetWidgets().energyTimerText->GetGameObject().ActiveSelf());
    panel.HideRemainingEnergyTimer();
    EXPECT_FALSE(panel.GetWidgets().energyTimerText->GetGameObject().ActiveSelf());
}

TEST_F(LobbyPanels, AccountLevelSetsTheBarRangeAndStartsItAtTheMinimum) {
    auto& panel = MainScreenBuilder::BuildAbovePanel(engine.GetScene(), Canvas());
    const engine::Slider& bar = *panel.GetWidgets().expSlider;
    // The values are level, lower bound, upper bound and current experience. Whole numbers of this
    // size are exact in a float, so comparing with equality is sound.
    panel.SetMetaInformation({2, 6000, 11000, 7500});
    EXPECT_EQ(panel.GetWidgets().levelText->GetText(), "2");
    EXPECT_EQ(bar.MinValue(), 6000.0f);
    EXPECT_EQ(bar.MaxValue(), 11000.0f);
    EXPECT_EQ(bar.Value(), 7500.0f);

    // Takes no current experience, so the bar moves from 7500 to the new minimum, 11000.
    panel.MetaLevelUp(3, 11000, 16000);
    EXPECT_EQ(panel.GetWidgets().levelText->GetText(), "3");
    EXPECT_EQ(bar.MinValue(), 11000.0f);
    EXPECT_EQ(bar.MaxValue(), 16000.0f);
    EXPECT_EQ(bar.Value(), 11000.0f);
    // Experience is the running total, not the part gained within the level: 12500 is passed, not
    // 1500.
    panel.UpdateMetaExp(12500.0f);
    EXPECT_EQ(bar.Value(), 12500.0f);
}

}  // namespace
