/*
 * Checks the geometry under the UI: rects derived from anchors, pivot and size delta, the canvas
 * scale and safe area, and the order in which canvases draw. The rect cases run as a parameterised
 * suite against one parent rect, while the other tests build their own scenes. Rects have their
 * origin at the lower left with y pointing up. Sorting layers are shared static state, so the
 * fixture that changes them resets them after each test.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/log/Log.h"
#include "engine/ui/SortingLayers.h"

namespace {

using engine::Rect;
using engine::Vector2;

// The anchors mark a span as fractions of the parent, and the size is that span plus sizeDelta.
// The pivot then lands at its own fraction of the span, moved by anchoredPosition. For the top bar
// the height is 0 + 100 and the pivot's y is 1000 - 10 = 990, so the rect starts at 990 - 100 =
// 890.
struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;
};

// Parent rect for every case: x 100..500, y 200..1000 (400 x 800).
const RectCase kRectCases[] = {
    {"centred point anchor",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {100, 50},
     {250, 575, 100, 50}},
    {"lower-left pinned, pivot at corner",
     {0, 0},
     {0, 0},
     {0, 0},
     {10, 20},
     {30, 40},
     {110, 220, 30, 40}},
    {"upper-right pinned, pivot at corner",
     {1, 1},
     {1, 1},
     {1, 1},
     {-5, -5},
     {50, 60},
     {445, 935, 50, 60}},
    {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 200, 400, 800}},
    {"stretch with margins",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-20, -40},
     {110, 220, 380, 760}},
    {"top bar: horizontal stretch, pinned to the top",
     {0, 1},
     {1, 1},
     {0.5f, 1},
     {0, -10},
     {0, 100},
     {100, 890, 400, 100}},
    {"pivot moves the rect, not the anchor",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {1, 0},
     {0, 0},
     {100, 100},
     {200, 600, 100, 100}},
    {"stretch pivot offsets the anchored position",
     {0.25f, 0},
     {0.75f, 1},
     {0, 0},
     {10, 0},
     {0, 0},
     {210, 200, 200, 800}},
};

class RectComputation : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectComputation, AnchorsPivotAndOffsetsGiveTheRect) {
    const RectCase& c = GetParam();
    uitest::UiTestScene ui;
    engine::GameObject& parent = ui.Element("parent", {100, 200}, {400, 800});
    engine::GameObject& child = ui.scene.CreateGameObject("child", &parent.GetTransform());
    auto& rect = child.AddComponent<engine::RectTransform>();
    rect.SetAnchors(c.anchorMin, c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetAnchoredPosition(c.anchoredPosition);
    rect.SetSizeDelta(c.sizeDelta);
    EXPECT_EQ(rect.GetRect(), c.expected);
    // The parent rect is passed in directly here, so this calculation and the lookup through the
    // scene must agree.
    EXPECT_EQ(rect.ComputeRect({100, 200, 400, 800}), c.expected);
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// "full stretch" becomes full_stretch. Two cases that differ only in punctuation would collide.
std::string CaseName(const ::testing::TestParamInfo<RectCase>& param) {
    std::string name = param.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, RectComputation, ::testing::ValuesIn(kRectCases), CaseName);

TEST(RectTransform, PlainObjectsBetweenRectsAreSkipped) {
    uitest::UiTestScene ui;
    engine::GameObject& panel = ui.Element("panel", {100, 100}, {200, 200});
    engine::GameObject& group = ui.scene.CreateGameObject("group", &panel.GetTransform());
    // The group has no RectTransform, so the leaf measures from the panel, giving 100 + 10 = 110
    // on both axes.
    engine::GameObject& leaf = ui.Element("leaf", {10, 10}, {5, 5}, &group);
    EXPECT_EQ(leaf.GetComponent<engine::RectTransform>()->GetRect(), (Rect{110, 110, 5, 5}));
}

TEST(RectTransform, SizeWithCurrentAnchorsAccountsForTheStretch) {
    uitest::UiTestScene ui;
    engine::GameObject& bar = ui.Element("bar", {0, 0}, {0, 0});
    auto& rect = *bar.GetComponent<engine::RectTransform>();
    // The anchors span the full 1080 width but no height, so a width of 500 needs a size delta of
    // 500 - 1080 = -580, while the height of 80 is stored as is.
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, 500);
    rect.SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, 80);
    EXPECT_EQ(rect.GetRect().Size(), (Vector2{500, 80}));
    EXPECT_EQ(rect.SizeDelta(), (Vector2{500 - 1080, 80}));
}

struct ScaleCase {
    Vector2 screen;
    float match;
    float scale;
    Vector2 canvasSize;
};

TEST(Canvas, MatchWidthOrHeightScalesFromTheReferenceResolution) {
    // Match blends the width and height ratios to 1080 x 1920: 0 takes the width, 1 the height.
    // The tall phone at match 1 scales by 2400 / 1920 = 1.25, which leaves 1080 / 1.25 = 864 units
    // across. The last row has ratios 2 and 1, and halfway between them is the geometric mean, the
    // square root of 2, not 1.5.
    const ScaleCase cases[] = {
        {{1080, 1920}, 0.5f, 1.0f, {1080, 1920}},
        {{540, 960}, 0.0f, 0.5f, {1080, 1920}},
        {{1080, 2400}, 0.0f, 1.0f, {1080, 2400}},  // tall phone, width matched
        {{1080, 2400}, 1.0f, 1.25f, {864, 1920}},  // same phone, height matched
        {{2160, 1920}, 0.5f, std::sqrt(2.0f), {2160 / std::sqrt(2.0f), 1920 / std::sqrt(2.0f)}},
    };
    for (const ScaleCase& c : cases) {
        uitest::UiTestScene ui;
        ui.canvas->SetMatchWidthOrHeight(c.match);
        ui.canvas->SetScreenSize(c.screen);
        EXPECT_NEAR(ui.canvas->ScaleFactor(), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(ui.canvas->Size().x, c.canvasSize.x, 0.05f);
        EXPECT_NEAR(ui.canvas->Size().y, c.canvasSize.y, 0.05f);
    }
}

TEST(Canvas, AZeroSizedScreenStaysFinite) {
    uitest::UiTestScene ui;
    ui.canvas->SetScreenSize({0, 0});
    EXPECT_TRUE(std::isfinite(ui.canvas->ScaleFactor()));
    EXPECT_GT(ui.canvas->ScaleFactor(), 0.0f);
    EXPECT_TRUE(std::isfinite(ui.canvas->SafeAreaAnchorMax().x));
}

TEST(Canvas, ScreenPointsMapToCanvasUnits) {
    uitest::UiTestScene ui;
    ui.canvas->SetMatchWidthOrHeight(0);
    ui.canvas->SetScreenSize({540, 960});
    // The scale is 540 / 1080 = 0.5, so one pixel covers two canvas units.
    EXPECT_EQ(ui.canvas->ScreenToCanvasPoint({270, 100}), (Vector2{540, 200}));
}

TEST(SafeArea, ANotchedScreenFitsTheRootInsideTheSafeArea) {
    uitest::UiTestScene ui;
    ui.canvas->SetMatchWidthOrHeight(0);
    // 1080 x 2400 pixels, 120 px notch on top and 60 px home bar at the bottom.
    ui.canvas->SetScreen({1080, 2400}, {0, 60, 1080, 2220});
    // The anchors are the safe edges as fractions of the screen: 60 / 2400 = 0.025 and (60 + 2220)
    // / 2400 = 0.95.
    EXPECT_EQ(ui.canvas->SafeAreaAnchorMin(), (Vector2{0, 0.025f}));
    EXPECT_EQ(ui.canvas->SafeAreaAnchorMax(), (Vector2{1, 0.95f}));

    engine::GameObject& root = ui.Element("root", {0, 0}, {0, 0});
    auto& rect = *root.GetComponent<engine::RectTransform>();
    // With the width matched the scale is 1, so the fitted rect reads in pixels, from 60 up to
    // 2280.
    ui.canvas->FitToSafeArea(rect);
    const Rect r = rect.GetRect();
    EXPECT_NEAR(r.y, 60, 1e-3f);
    EXPECT_NEAR(r.Max().y, 2280, 1e-3f);
    EXPECT_NEAR(r.width, 1080, 1e-3f);
}

TEST(SafeArea, SideInsetsOnALandscapeScreen) {
    uitest::UiTestScene ui;
    ui.canvas->SetScreen({2000, 1000}, {100, 0, 1700, 1000});
    EXPECT_EQ(ui.canvas->SafeAreaAnchorMin(), (Vector2{0.05f, 0}));
    EXPECT_EQ(ui.canvas->SafeAreaAnchorMax(), (Vector2{0.9f, 1}));
}

// The layer list outlives a test, so without this reset later tests would see these names.
class SortingLayersTest : public ::testing::Test {
  protected:
    void TearDown() override { engine::SortingLayers::SetLayers({}); }
};

TEST_F(SortingLayersTest, CanvasesDrawByLayerThenOrderThenCreation) {
    ASSERT_TRUE(engine::SortingLayers::SetLayers({"Default", "Windows", "Overlay"}));
    engine::Scene scene;
    auto make = [&](const char* name, const char* layer, int order) {
        auto& c = scene.CreateGameObject(name).AddComponent<engine::Canvas>();
        EXPECT_TRUE(c.SetSortingLayerName(layer));
        c.SetSortingOrder(order);
        return &c;
    };
    engine::Canvas* overlay = make("overlay", "Overlay", -5);
    engine::Canvas* hudTop = make("hudTop", "Default", 10);
    engine::Canvas* window = make("window", "Windows", 0);
    engine::Canvas* hud = make("hud", "Default", 0);
    engine::Canvas* hudTwin = make("hudTwin", "Default", 0);
    // hudTwin stands before hud here, so a sort that merely kept ties in input order would fail;
    // creation order has to settle them. The overlay's order of -5 does not move it forward, as
    // the layer is compared first.
    std::vector<engine::Canvas*> order{overlay, hudTwin, window, hudTop, hud};
    engine::Canvas::SortByDrawOrder(order);
    EXPECT_EQ(order, (std::vector<engine::Canvas*>{hud, hudTwin, hudTop, window, overlay}));
}

TEST_F(SortingLayersTest, UnknownOrDuplicateNamesAreRefused) {
    engine::LogCapture log;
    EXPECT_FALSE(engine::SortingLayers::SetLayers({"UI", "UI"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'UI' is listed twice"));
    // Default is not in this list, yet it takes index 0 and pushes UI to 1.
    ASSERT_TRUE(engine::SortingLayers::SetLayers({"UI"}));
    EXPECT_EQ(engine::SortingLayers::IndexOf("Default"), 0) << "Default is always kept";
    EXPECT_EQ(engine::SortingLayers::IndexOf("UI"), 1);

    engine::Scene scene;
    auto& canvas = scene.CreateGameObject("hud").AddComponent<engine::Canvas>();
    ASSERT_TRUE(canvas.SetSortingLayerName("UI"));
    EXPECT_FALSE(canvas.SetSortingLayerName("Popups"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'hud' cannot use sorting layer 'Popups'"));
    EXPECT_EQ(canvas.SortingLayerName(), "UI");
}

}  // namespace
