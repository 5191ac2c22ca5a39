// The canvases' scale for a window: the player's UI scale on the window's own size, bounded by
// what the windows on screen pin to their edges and centre.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WindowVisibility.h"
#include "ui/CanvasGroupWindow.h"
#include "ui/ScreenFit.h"
#include "ui/UiBuild.h"
#include "ui/WideLayout.h"

namespace battle {
namespace {

TEST(ScreenFit, ScalesByTheWindowAndTheAskedScaleWithinWhatThePinnedContentNeeds) {
    struct Case {
        const char* name;
        engine::Vector2 window;
        float uiScale;
        ScreenFit::Need need;
        float scale;
        float shown;
    };
    const Case cases[] = {
        {"phone portrait keeps the 1080-unit width", {540, 960}, 1.0f, {}, 0.5f, 1.0f},
        {"720p is 1440 units high", {1280, 720}, 1.0f, {}, 0.5f, 1.0f},
        {"1080p at 150 %", {1920, 1080}, 1.5f, {}, 1.125f, 1.5f},
        {"a scale past the range is clamped", {1280, 720}, 3.0f, {}, 0.75f, 1.5f},
        {"and below it", {1280, 720}, 0.1f, {}, 0.375f, 0.75f},
        {"a tall dialog bounds the height", {1280, 720}, 1.0f, {900, 1800, 1800, 900}, 0.4f, 0.8f},
        {"a full phone column cannot grow", {540, 960}, 1.5f, {1080, 1040, 1570, 1510}, 0.5f, 1.0f},
        // 3:4: at 0.667 the canvas is 1080 wide, too narrow for the columns side by side (1510),
        // so they stack (1600 high) unless the columns fit first (720 / 1510 = 0.477).
        {"narrow columns stack", {720, 960}, 1.0f, {1060, 1040, 1600, 1510}, 0.6f, 0.9f},
        {"a shrink that fits the columns beside each other wins",
         {720, 960},
         1.0f,
         {1060, 1040, 3000, 1200},
         0.6f,
         0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenFit::Fit fit = ScreenFit::Compute(c.window, c.uiScale, c.need);
        EXPECT_NEAR(fit.scale, c.scale, 1e-4f);
        EXPECT_NEAR(fit.shownUiScale, c.shown, 1e-4f);
        EXPECT_NEAR(fit.size.x * fit.scale, c.window.x, 0.01f);
        EXPECT_NEAR(fit.size.y * fit.scale, c.window.y, 0.01f);
        EXPECT_GE(fit.size.x + 0.01f, c.need.width);
        EXPECT_GE(fit.size.y + 0.01f, c.need.height);
    }
}

// A lobby-like window (corners and a bottom stack), a dialog with a centred panel, and a
// hidden window whose panel must not count.
class Measured : public ::testing::Test {
  protected:
    engine::Engine engine;
    engine::Scene& scene = engine.GetScene();
    engine::GameObject& root = scene.CreateGameObject("Canvas");
    engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
    engine::WindowVisibility seen;
    CanvasGroupWindow& lobby = Window("Lobby");
    CanvasGroupWindow& items = Window("Items");
    CanvasGroupWindow& dialog = Window("Dialog");
    CanvasGroupWindow& hidden = Window("Hidden");
    engine::GameObject* scrolled = nullptr;

    void SetUp() override {
        engine::Transform& l = lobby.GetTransform();
        UiBuild::Stretch(scene, "Backdrop", l);
        UiBuild::Element(scene, "Side", l, UiBuild::TopLeft, {120, -600}, {200, 200});
        UiBuild::Element(scene, "Corner", l, UiBuild::TopRight, {-150, -100}, {300, 100});
        UiBuild::Element(scene, "Start", l, UiBuild::Bottom, {0, 500}, {800, 200});
        engine::GameObject& bar =
            UiBuild::Element(scene, "Bar", l, UiBuild::Bottom, {0, 100}, {0, 200});
        bar.GetComponent<engine::RectTransform>()->SetAnchors({0, 0}, {1, 0});
        // Another window's figure at the middle must clear the lobby's start button below it;
        // the lobby's own elements may overlap (none of its own is at the middle here).
        UiBuild::Element(scene, "Hero", items.GetTransform(), UiBuild::Center, {0, 100},
                         {200, 400});
        // A dimmed dialog covers the lobby's edges on purpose; a plain container is read
        // through: its children are the window's.
        UiBuild::AddImage(UiBuild::Stretch(scene, "Dim", dialog.GetTransform()), "", {})
            .SetRaycastTarget(true);
        engine::GameObject& plain = UiBuild::Stretch(scene, "Plain", dialog.GetTransform());
        UiBuild::Element(scene, "Panel", plain.GetTransform(), UiBuild::Center, {0, 50},
                         {900, 1600});
        UiBuild::Element(scene, "Panel", hidden.GetTransform(), UiBuild::Center, {0, 0},
                         {3000, 3000});
        // A scrolled area inset from the top: its content's width counts, its height scrolls.
        engine::GameObject& viewport = UiBuild::Stretch(scene, "Viewport", l);
        viewport.GetComponent<engine::RectTransform>()->SetSizeDelta({0, -250});
        scrolled = &UiBuild::Element(scene, "Content", viewport.GetTransform(), UiBuild::Top,
                                     {0, 0}, {1000, 5000});
    }
    CanvasGroupWindow& Window(const char* name) {
        return UiBuild::Window<CanvasGroupWindow>(scene, name, root.GetTransform());
    }
    ScreenFit::Need Measure() {
        seen.Sweep(canvas, 10.0, [](const engine::GameObject& o) {
            return o.GetComponent<core::UIWindow>() != nullptr;
        });
        ScreenFit::Need need;
        ScreenFit::Measure(canvas, seen, need);
        return need;
    }
};

TEST_F(Measured, EdgesAddUpPerColumnAndOnlyDrawnWindowsCount) {
    lobby.Show();
    items.Show();
    ScreenFit::Need need = Measure();
    // Left: 700 from the top over the bar's 200; right: 150 + 200; centre: the start's 600
    // from the bottom and the hero reaching 100 below the middle: 2 x 700.
    EXPECT_FLOAT_EQ(need.height, 1400.0f);
    EXPECT_FLOAT_EQ(need.stacked, 1400.0f);
    EXPECT_FLOAT_EQ(need.width, 1000.0f);  // the scrolled content
    EXPECT_FLOAT_EQ(need.columns, 220.0f + 1000.0f + 300.0f);

    dialog.Show();
    need = Measure();
    // 2 x (50 + 800), centred on the window's middle, with a 30-unit margin above and below;
    // over the lobby's edges, as it dims them.
    EXPECT_FLOAT_EQ(need.height, 1760.0f);
    EXPECT_FLOAT_EQ(need.width, 1000.0f);  // the panel's 900 and margins stay under the content
}

TEST_F(Measured, AWideWindowTakesTheWidePlacementsAndATallOneGetsThemBack) {
    lobby.Show();
    WideLayout::Move(*scrolled, {0, 0}, {2000, 2500});
    scrolled->SetActive(false);  // a hidden element is arranged too, for when it shows
    auto* rect = scrolled->GetComponent<engine::RectTransform>();
    for (const bool wide : {true, false, true}) {
        SCOPED_TRACE(wide);
        ScreenFit::Arrange(canvas, wide);
        EXPECT_EQ(rect->SizeDelta(),
                  wide ? engine::Vector2(2000, 2500) : engine::Vector2(1000, 5000));
    }
    scrolled->SetActive(true);
    EXPECT_FLOAT_EQ(Measure().width, 2000.0f);
    EXPECT_TRUE(ScreenFit::IsWide({1280, 720}));
    EXPECT_FALSE(ScreenFit::IsWide({1024, 768}));
}

}  // namespace
}  // namespace battle
