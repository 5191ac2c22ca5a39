#include <gtest/gtest.h>

#include <string>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiScreen.h"

namespace {

using engine::Button;
using engine::GameObject;
using engine::UiFocus;
using Dir = engine::UiFocus::Direction;

// Four buttons, 200 x 100, by lower-left corner:   A (100,1500)   B (500,1500)
//                                                   C (100,1000)   D (500,1100)
class Focus : public ::testing::Test {
  protected:
    Focus() {
        a = MakeButton("A", {100, 1500});
        b = MakeButton("B", {500, 1500});
        c = MakeButton("C", {100, 1000});
        d = MakeButton("D", {500, 1100});
        screen.Collect(ui.scene);
    }
    Button* MakeButton(const std::string& name, engine::Vector2 at, GameObject* parent = nullptr) {
        GameObject& go = ui.Element(name, at, {200, 100}, parent);
        go.AddComponent<engine::Image>();
        return &go.AddComponent<Button>();
    }
    Button* Named(const std::string& name) {
        for (Button* button : {a, b, c, d})
            if (button->GetGameObject().GetName() == name) return button;
        return nullptr;
    }
    void FocusOn(Button* button) {
        // Walk there in layout order, as Tab would.
        for (int i = 0; i < 8 && focus.Refresh(screen) != button; ++i) focus.Cycle(screen, false);
        ASSERT_EQ(focus.Focused(), button);
    }

    uitest::UiTestScene ui;
    engine::UiScreen screen;
    UiFocus focus;
    Button *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
};

TEST_F(Focus, StartsOnTheFirstButtonInLayoutOrder) {
    EXPECT_EQ(focus.Refresh(screen), a);
}

TEST_F(Focus, ArrowsGoToTheNearestButtonThatWay) {
    struct Case {
        const char* from;
        Dir direction;
        const char* to;
    };
    const Case cases[] = {
        {"A", Dir::Right, "B"}, {"A", Dir::Down, "C"},  // straight below beats the nearer diagonal
        {"B", Dir::Down, "D"},  {"C", Dir::Right, "D"}, {"C", Dir::Up, "A"},
        {"D", Dir::Left, "C"},  {"A", Dir::Left, "A"},  // nothing that way: the focus stays
        {"C", Dir::Down, "C"},
    };
    for (const Case& k : cases) {
        FocusOn(Named(k.from));
        focus.Move(screen, k.direction);
        EXPECT_EQ(focus.Focused()->GetGameObject().GetName(), k.to) << k.from;
    }
}

TEST_F(Focus, TabCyclesInLayoutOrderAndWraps) {
    FocusOn(a);
    Button* const forward[] = {b, d, c, a};
    for (Button* next : forward) {
        focus.Cycle(screen, false);
        EXPECT_EQ(focus.Focused(), next);
    }
    focus.Cycle(screen, true);
    EXPECT_EQ(focus.Focused(), c) << "backwards from the first wraps to the last";
}

TEST_F(Focus, AWindowOnTopTakesTheFocusAndKeepsIt) {
    FocusOn(d);
    GameObject& window = ui.Element("window", {0, 0}, {1080, 1920});
    window.AddComponent<engine::Image>();
    Button* ok = MakeButton("Ok", {400, 800}, &window);
    screen.Collect(ui.scene);
    EXPECT_EQ(focus.Refresh(screen), ok) << "the focus stayed on a button the window hides";
    for (Dir direction : {Dir::Up, Dir::Left, Dir::Right, Dir::Down}) {
        focus.Move(screen, direction);
        EXPECT_EQ(focus.Focused(), ok) << "moved under the window";
    }
    int clicks = 0;
    ok->OnClick.AddCallback([&] { ++clicks; });
    EXPECT_TRUE(focus.Press(screen));
    EXPECT_EQ(clicks, 1);

    window.SetActive(false);
    screen.Collect(ui.scene);
    EXPECT_EQ(focus.Refresh(screen), a) << "a closed window gives the focus back";
}

// A lobby's shape: a narrow side button high on the right, a wide button in the middle below
// it and a menu button straight below the side one at the bottom. Centre to centre the menu
// button looks nearer the column; edge to edge the wide one is the next one down.
TEST(FocusLayout, DownFromANarrowButtonReachesTheWideOneBelowIt) {
    uitest::UiTestScene ui;
    const auto make = [&](const char* name, engine::Vector2 at, engine::Vector2 size) {
        GameObject& go = ui.Element(name, at, size);
        go.AddComponent<engine::Image>();
        return &go.AddComponent<Button>();
    };
    Button* side = make("Side", {875, 1215}, {170, 170});
    Button* wide = make("Wide", {240, 450}, {600, 200});
    Button* menu = make("Menu", {820, 15}, {250, 190});
    engine::UiScreen screen;
    screen.Collect(ui.scene);
    UiFocus focus;
    ASSERT_TRUE(focus.FocusOn(screen, side));
    focus.Move(screen, Dir::Down);
    EXPECT_EQ(focus.Focused(), wide);
    focus.Move(screen, Dir::Down);
    EXPECT_EQ(focus.Focused(), menu);
    focus.Move(screen, Dir::Up);
    EXPECT_EQ(focus.Focused(), wide);
}

// A switch and a 0-100 slider in a column: both take the focus; confirm flips the switch;
// left and right step the slider (a twentieth of its range, clamped) without leaving it, up
// and down leave it.
TEST_F(Focus, TogglesAndSlidersAreFocusedAndOperatedByKeys) {
    for (Button* button : {a, b, c, d}) button->GetGameObject().SetActive(false);
    GameObject& switchObject = ui.Element("Switch", {100, 900}, {200, 100});
    switchObject.AddComponent<engine::Image>();
    auto& toggle = switchObject.AddComponent<engine::Toggle>();
    GameObject& sliderObject = ui.Element("Volume", {100, 600}, {600, 60});
    sliderObject.AddComponent<engine::Image>();
    auto& slider = sliderObject.AddComponent<engine::Slider>();
    slider.SetMaxValue(100.0f);
    slider.SetWholeNumbers(true);
    slider.SetValue(90.0f);
    screen.Collect(ui.scene);

    EXPECT_EQ(focus.Refresh(screen), &toggle);
    EXPECT_TRUE(focus.Press(screen));
    EXPECT_TRUE(toggle.IsOn());
    focus.Move(screen, Dir::Down);
    ASSERT_EQ(focus.Focused(), &slider);
    struct Step {
        Dir direction;
        float value;
    };
    const Step steps[] = {
        {Dir::Left, 85}, {Dir::Right, 90}, {Dir::Right, 95}, {Dir::Right, 100}, {Dir::Right, 100}};
    for (const Step& step : steps) {
        focus.Move(screen, step.direction);
        EXPECT_EQ(focus.Focused(), &slider);
        EXPECT_FLOAT_EQ(slider.Value(), step.value);
    }
    EXPECT_TRUE(focus.Press(screen)) << "a slider takes the press and ignores it";
    EXPECT_FLOAT_EQ(slider.Value(), 100.0f);
    focus.Move(screen, Dir::Up);
    EXPECT_EQ(focus.Focused(), &toggle);
}

TEST_F(Focus, NothingToPress) {
    for (Button* button : {a, b, c, d}) button->GetGameObject().SetActive(false);
    screen.Collect(ui.scene);
    EXPECT_EQ(focus.Refresh(screen), nullptr);
    EXPECT_FALSE(focus.Press(screen));
    focus.Move(screen, Dir::Up);
    focus.Cycle(screen, false);
    EXPECT_EQ(focus.Focused(), nullptr);
}

}  // namespace
