/*
 * Checks when a button accepts a click, how pointer events change its selection state, what a
 * copied button keeps, and the range of an image's fill amount. The button tests share a rig in
 * which a button sits in a panel inside a window with a canvas group, and a listener counts the
 * clicks. The click rules are a table: each entry changes a fresh rig, then the click count,
 * CanBeClicked and the selection state have to agree with it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

using engine::Button;
using engine::CanvasGroup;
using engine::GameObject;
using engine::SelectionState;

// window (CanvasGroup) > panel > button
struct ButtonRig {
    ButtonRig()
        : window(ui.Element("window", {0, 0}, {1080, 1920})),
          panel(ui.Element("panel", {0, 0}, {500, 500}, &window)),
          object(ui.Element("button", {0, 0}, {100, 100}, &panel)),
          group(window.AddComponent<CanvasGroup>()),
          button(object.AddComponent<Button>()) {
        // The listener captures the rig's address, so a rig has to stay where it was built.
        button.OnClick.AddCallback([this] { ++clicks; });
    }

    // Declared first because members are initialised in this order: the objects below are created
    // through `ui`, and the components are then added to those objects.
    uitest::UiTestScene ui;
    GameObject& window;
    GameObject& panel;
    GameObject& object;
    CanvasGroup& group;
    Button& button;
    int clicks = 0;
};

// One way of arranging the rig and its expected outcome. `fires` and `state` are separate because
// a refused click does not always mean a disabled look.
struct ClickRule {
    const char* name;
    std::function<void(ButtonRig&)> arrange;
    bool fires;
    SelectionState state;
};

TEST(ButtonClick, FiresOnlyWhenNothingStopsIt) {
    // Two entries part the rules: a group that lets the pointer through stops the click but leaves
    // the state Normal, and an alpha of 0 stops nothing. Groups on any ancestor shown here count,
    // so the button is locked by the window's group as well as by the panel's.
    const ClickRule rules[] = {
        {"plain button", [](ButtonRig&) {}, true, SelectionState::Normal},
        {"not interactable", [](ButtonRig& r) { r.button.SetInteractable(false); }, false,
         SelectionState::Disabled},
        {"own object inactive", [](ButtonRig& r) { r.object.SetActive(false); }, false,
         SelectionState::Disabled},
        {"parent inactive", [](ButtonRig& r) { r.panel.SetActive(false); }, false,
         SelectionState::Disabled},
        {"component disabled", [](ButtonRig& r) { r.button.SetEnabled(false); }, false,
         SelectionState::Disabled},
        {"group not interactable", [](ButtonRig& r) { r.group.SetInteractable(false); }, false,
         SelectionState::Disabled},
        {"group lets pointer through", [](ButtonRig& r) { r.group.SetBlocksRaycasts(false); },
         false, SelectionState::Normal},
        {"group faded out but interactable", [](ButtonRig& r) { r.group.SetAlpha(0); }, true,
         SelectionState::Normal},
        {"locked group switched off",
         [](ButtonRig& r) {
             r.group.SetInteractable(false);
             // The group stays locked, but a component that is switched off no longer has a say.
             r.group.SetEnabled(false);
         },
         true, SelectionState::Normal},
        {"inner group ignores the locked outer one",
         [](ButtonRig& r) {
             r.group.SetInteractable(false);
             // The panel lies between window and button, so its group cuts off the window's lock
             // before it reaches the button.
             r.panel.AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
         },
         true, SelectionState::Normal},
        {"locked inner group under an open outer one",
         [](ButtonRig& r) { r.panel.AddComponent<CanvasGroup>().SetInteractable(false); }, false,
         SelectionState::Disabled},
    };
    for (const ClickRule& rule : rules) {
        // A new rig for each rule keeps the settings of one from leaking into the next.
        ButtonRig rig;
        rule.arrange(rig);
        rig.button.Click();
        EXPECT_EQ(rig.clicks, rule.fires ? 1 : 0) << rule.name;
        EXPECT_EQ(rig.button.CanBeClicked(), rule.fires) << rule.name;
        EXPECT_EQ(rig.button.GetSelectionState(), rule.state) << rule.name;
    }
}

TEST(ButtonClick, ReactivatedButtonClicksAgain) {
    ButtonRig rig;
    rig.panel.SetActive(false);
    // This click is dropped and not saved up, so the count ends at 1 and not 2.
    rig.button.Click();
    rig.panel.SetActive(true);
    rig.button.Click();
    EXPECT_EQ(rig.clicks, 1);
}

TEST(ButtonClick, PointerStatesDriveTheLook) {
    ButtonRig rig;
    rig.button.OnPointerEnter();
    EXPECT_EQ(rig.button.GetSelectionState(), SelectionState::Highlighted);
    rig.button.OnPointerDown({5, 5});
    EXPECT_EQ(rig.button.GetSelectionState(), SelectionState::Pressed);
    rig.button.OnPointerUp({5, 5});
    // The click follows down and up as an event of its own. The pointer has not left, so the state
    // returns to Highlighted and not to Normal.
    rig.button.OnPointerClick({5, 5});
    EXPECT_EQ(rig.clicks, 1);
    EXPECT_EQ(rig.button.GetSelectionState(), SelectionState::Highlighted);
    // No exit event is sent; going inactive has to clear the hover by itself.
    rig.object.SetActive(false);
    rig.object.SetActive(true);
    EXPECT_EQ(rig.button.GetSelectionState(), SelectionState::Normal)
        << "hover is forgotten when the button goes away";
}

TEST(ButtonClick, ATemplateCopyHasTheSettingsButNoListeners) {
    ButtonRig rig;
    // The settings are changed before copying, so that a copy built with plain defaults would be
    // noticed.
    rig.button.SetInteractable(false);
    auto& image = rig.object.AddComponent<engine::Image>();
    image.SetSpriteName("btn_green");
    image.SetFillAmount(0.25f);

    // Copies the whole window and not just the button, which lets the test find the canvas group
    // on the copy's root as well.
    GameObject& copy = rig.ui.scene.Instantiate(rig.window, &rig.ui.canvasObject.GetTransform());
    auto* copiedButton = copy.GetComponentInChildren<Button>();
    ASSERT_NE(copiedButton, nullptr);
    ASSERT_NE(copiedButton, &rig.button);
    EXPECT_FALSE(copiedButton->IsInteractable());
    EXPECT_TRUE(copiedButton->OnClick.Empty());
    auto* copiedImage = copy.GetComponentInChildren<engine::Image>();
    EXPECT_EQ(copiedImage->SpriteName(), "btn_green");
    EXPECT_EQ(copiedImage->FillAmount(), 0.25f);
    EXPECT_NE(copy.GetComponent<CanvasGroup>(), nullptr);

    // The copy is still locked and would refuse the click anyway. Unlocking it first makes the
    // unchanged count prove that the listener is missing.
    copiedButton->SetInteractable(true);
    copiedButton->Click();
    EXPECT_EQ(rig.clicks, 0) << "the original's listener is not on the copy";
}

TEST(Image, FillAmountStaysInRange) {
    engine::Scene scene;
    auto& image = scene.CreateGameObject("bar").AddComponent<engine::Image>();
    // Besides values below 0 and above 1 there is NaN, which has to become 0. Comparisons with NaN
    // are false, so a clamp made of plain comparisons can let it through.
    const std::pair<float, float> cases[] = {
        {0.4f, 0.4f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {std::nanf(""), 0.0f}};
    for (auto [in, out] : cases) {
        image.SetFillAmount(in);
        EXPECT_EQ(image.FillAmount(), out) << in;
    }
}

}  // namespace
