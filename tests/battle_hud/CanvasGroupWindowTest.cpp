/*
 * Checks how CanvasGroupWindow ties being seen and being clickable to Show and Hide, using one
 * window that holds a button with a click counter. The plain calls take effect at once; the
 * animated ones need engine frames to finish.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "play/hud/AttentionMessageWindow.h"
#include "ui/UiBuild.h"

namespace battle {
namespace {

// Any window of this family; the attention banner has no rules of its own.
class CanvasGroupWindowTest : public ::testing::Test {
  protected:
    engine::Engine engine;
    // The members are initialised in the order they are declared and each builds on earlier ones
    // (engine, canvas root, window, group, button), so the order must stay.
    engine::GameObject& ui = engine.GetScene().CreateGameObject("UI");
    CanvasGroupWindow& window =
        UiBuild::Window<AttentionMessageWindow>(engine.GetScene(), "Window", ui.GetTransform());
    engine::CanvasGroup& group = *window.GetGameObject().GetComponent<engine::CanvasGroup>();
    engine::Button& button = UiBuild::AddButton(
        engine.GetScene(),
        UiBuild::Element(engine.GetScene(), "Button", window.GetTransform(), {}, {}, {10, 10}), "",
        engine::Color::White(), "", 0);
    int clicks = 0;

    void SetUp() override {
        button.OnClick.AddCallback([this] { ++clicks; });
    }
    void RealSeconds(float seconds) {
        // Frames last 0.1 second, and adding 0.5 rounds the count to the nearest whole, so 0.6
        // seconds gives 6 frames even if the product falls just under 6.
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) engine.RunFrame(0.1f);
    }
};

TEST_F(CanvasGroupWindowTest, SeenAndClickableOnlyWhileShown) {
    EXPECT_EQ(group.Alpha(), 0.0f);
    button.Click();
    EXPECT_EQ(clicks, 0) << "a hidden window lets no click through";
    window.Show();
    EXPECT_EQ(group.Alpha(), 1.0f);
    button.Click();
    EXPECT_EQ(clicks, 1);
    window.Hide();
    EXPECT_EQ(group.Alpha(), 0.0f);
    button.Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasGroupWindowTest, AnimatedShowAndHideKeepTheWindowSeenWhileTheyPlay) {
    window.ShowWithPromise();
    EXPECT_EQ(group.Alpha(), 1.0f) << "seen while it animates in";
    RealSeconds(0.6f);
    window.HideWithPromise();
    // The window stops counting as shown as soon as the hide begins, while the alpha drops only
    // when the animation ends.
    EXPECT_FALSE(window.IsShown());
    EXPECT_EQ(group.Alpha(), 1.0f) << "seen while it animates out";
    RealSeconds(0.6f);
    EXPECT_EQ(group.Alpha(), 0.0f);

    window.HideWithPromise();
    // The interrupted hide must not finish later and set the alpha to 0; the wait is as long as
    // the one that completed a hide above.
    window.Show();  // shown again before the hide animation ends
    RealSeconds(0.6f);
    EXPECT_EQ(group.Alpha(), 1.0f);
    EXPECT_TRUE(window.IsShown());
}

}  // namespace
}  // namespace battle
