/*
 * Checks toggles on their own and in a group that keeps at most one of its active members on.
 * Turning a member on switches the previous one off first, and the listeners hear of the changes
 * in that order. Membership follows the active state, so deactivating a toggle takes it out and
 * reactivating it puts it back. The fixture records changes as a name plus + or -, which lets the
 * tests check order as well as outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace {

using engine::GameObject;
using engine::Toggle;
using engine::ToggleGroup;

// A language list: three toggles in one group, each logging its changes.
class ToggleGroupTest : public ::testing::Test {
  protected:
    ToggleGroupTest() : list(ui.Element("list", {0, 0}, {500, 500})) {
        group = &list.AddComponent<ToggleGroup>();
        for (const char* name : {"English", "Russian", "German"}) {
            GameObject& go = ui.Element(name, {0, 0}, {100, 50}, &list);
            Toggle& t = go.AddComponent<Toggle>();
            t.SetGroup(group);
            // The name is copied into the lambda, because the callback runs after the loop
            // variable is gone.
            t.OnValueChanged.AddCallback(
                [this, n = std::string(name)](bool on) { log.push_back(n + (on ? "+" : "-")); });
            toggles.push_back(&t);
        }
    }

    // Comes before list, because members initialize in declaration order and list refers into this
    // scene.
    uitest::UiTestScene ui;
    GameObject& list;
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
};

TEST_F(ToggleGroupTest, TurningOneOnTurnsTheOthersOff) {
    toggles[0]->SetIsOn(true);
    toggles[2]->Click();
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_EQ(group->FirstActiveToggle(), toggles[2]);
    EXPECT_EQ(log, (std::vector<std::string>{"English+", "English-", "German+"}))
        << "the old choice is reported off before the new one on";
}

TEST_F(ToggleGroupTest, TheLastToggleOnStaysOnUnlessSwitchingOffIsAllowed) {
    toggles[1]->SetIsOn(true);
    log.clear();
    toggles[1]->Click();
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_TRUE(log.empty()) << "no change, no event";

    group->SetAllowSwitchOff(true);
    toggles[1]->Click();
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(log, (std::vector<std::string>{"Russian-"}));
}

TEST_F(ToggleGroupTest, SetAllTogglesOffClearsEvenAStrictGroup) {
    toggles[0]->SetIsOn(true);
    // The rule that keeps the last toggle on binds clicks, not this call, and the call leaves the
    // rule in force.
    group->SetAllTogglesOff(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_FALSE(group->IsAllowSwitchOff());
}

TEST_F(ToggleGroupTest, InactiveTogglesLeaveTheGroup) {
    toggles[0]->SetIsOn(true);
    toggles[0]->GetGameObject().SetActive(false);
    EXPECT_EQ(group->ToggleCount(), 2);
    // Two toggles may be on here because the first has left the group. Once it returns, the
    // conflict is settled in its favour.
    toggles[1]->SetIsOn(true);
    EXPECT_TRUE(toggles[0]->IsOn()) << "not a member while inactive";
    toggles[0]->GetGameObject().SetActive(true);
    EXPECT_TRUE(toggles[0]->IsOn()) << "rejoining on wins";
    EXPECT_FALSE(toggles[1]->IsOn());
}

TEST_F(ToggleGroupTest, ACopiedListGetsItsOwnGroup) {
    toggles[0]->SetIsOn(true);
    GameObject& copy = ui.scene.Instantiate(list, &ui.canvasObject.GetTransform());
    auto* copiedGroup = copy.GetComponent<ToggleGroup>();
    ASSERT_NE(copiedGroup, group);
    EXPECT_EQ(copiedGroup->ToggleCount(), 3);
    EXPECT_EQ(group->ToggleCount(), 3);
    // Children keep their creation order, so index 2 is German and index 0 is English.
    Toggle* copiedGerman = copy.GetTransform().GetChild(2)->GetGameObject().GetComponent<Toggle>();
    EXPECT_EQ(copiedGerman->Group(), copiedGroup);
    // Listeners do not carry over to the copy; otherwise the copied toggle would write to the
    // original's log.
    EXPECT_TRUE(copiedGerman->OnValueChanged.Empty());
    copiedGerman->SetIsOn(true);
    EXPECT_TRUE(toggles[0]->IsOn()) << "the original group is untouched";
    EXPECT_FALSE(copy.GetTransform().GetChild(0)->GetGameObject().GetComponent<Toggle>()->IsOn());
}

TEST(Toggle, TheCheckmarkShowsTheState) {
    uitest::UiTestScene ui;
    GameObject& sound = ui.Element("sound", {0, 0}, {100, 50});
    GameObject& mark = ui.Element("mark", {0, 0}, {20, 20}, &sound);
    auto& toggle = sound.AddComponent<Toggle>();
    toggle.SetCheckmark(&mark);
    // Attaching the mark applies the current off state at once.
    EXPECT_FALSE(mark.ActiveSelf());
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(mark.ActiveSelf());
    toggle.SetInteractable(false);
    toggle.Click();
    EXPECT_TRUE(toggle.IsOn()) << "a locked toggle ignores clicks";
}

}  // namespace
