/*
 * Checks a scrolling list built from a viewport, a content rect and a layout group. Rebuild places
 * the items and sizes the content from them, and the scroll rect then moves that content within
 * the viewport, using a normalized position that is 1 at the top and 0 at the bottom. Items must
 * therefore be added and laid out before scrolling, since the scroll range depends on the content
 * height.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

// A 400 x 300 viewport at (100, 500) with a column of items in a top-anchored content rect.
class ScrollList : public ::testing::Test {
  protected:
    ScrollList() : viewport(ui.Element("viewport", {100, 500}, {400, 300})) {
        scroll = &viewport.AddComponent<engine::ScrollRect>();
        GameObject& contentObject = ui.scene.CreateGameObject("content", &viewport.GetTransform());
        content = &contentObject.AddComponent<RectTransform>();
        // Anchored and pivoted at its top edge, the content grows downwards from the viewport top
        // at y 800 as the layout makes it taller.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 0});
        layout = &contentObject.AddComponent<engine::LayoutGroup>();
        layout->SetSpacing(10);
        layout->SetPadding({5, 5, 20, 20});
        scroll->SetContent(content);
    }

    RectTransform& AddItem(float height) {
        // The position given here does not matter, since Rebuild overwrites it.
        GameObject& item = ui.Element("item", {0, 0}, {200, height}, &content->GetGameObject());
        return *item.GetComponent<RectTransform>();
    }

    // Must be declared before viewport, whose initializer creates an element in it.
    uitest::UiTestScene ui;
    GameObject& viewport;
    engine::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    engine::LayoutGroup* layout = nullptr;
};

TEST_F(ScrollList, AColumnStacksActiveItemsFromTheTop) {
    RectTransform& a = AddItem(100);
    RectTransform& hidden = AddItem(100);
    RectTransform& b = AddItem(50);
    hidden.GetGameObject().SetActive(false);
    layout->Rebuild();
    // Content top is the viewport top (y 800); padding 20, item 100, spacing 10, item 50.
    EXPECT_EQ(a.GetRect(), (Rect{105, 680, 200, 100}));
    // The hidden item costs neither its height nor a gap: 680 - 10 - 50 = 620.
    EXPECT_EQ(b.GetRect(), (Rect{105, 620, 200, 50}));
    EXPECT_EQ(content->GetRect().height, 20 + 100 + 10 + 50 + 20);
}

TEST_F(ScrollList, ARowStacksLeftToRight) {
    layout->SetAxis(engine::LayoutAxis::Horizontal);
    RectTransform& a = AddItem(100);
    RectTransform& b = AddItem(100);
    layout->SetFitContent(false);
    layout->Rebuild();
    EXPECT_EQ(a.GetRect().x, 105);
    EXPECT_EQ(b.GetRect().x, 105 + 200 + 10);
    EXPECT_EQ(b.GetRect().Max().y, 780);
}

TEST_F(ScrollList, NormalizedPositionRunsFromTopToBottom) {
    for (int i = 0; i < 6; ++i) AddItem(100);
    layout->Rebuild();  // 20 + 6 * 100 + 5 * 10 + 20 = 690 tall, 390 hidden
    std::vector<Vector2> reported;
    scroll->OnValueChanged.AddCallback([&](Vector2 p) { reported.push_back(p); });

    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f) << "starts at the top";
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->GetRect().y, 500) << "bottom of the content at the viewport bottom";
    scroll->SetVerticalNormalizedPosition(0.5f);
    // Halfway through the 390 hidden units, the content top sits 195 above the viewport top.
    EXPECT_NEAR(content->GetRect().Max().y, 800 + 195, 1e-3f);
    EXPECT_EQ(reported.size(), 2u);
    EXPECT_NEAR(reported.back().y, 0.5f, 1e-5f);
}

TEST_F(ScrollList, DragsStopAtTheEnds) {
    for (int i = 0; i < 6; ++i) AddItem(100);
    layout->Rebuild();
    // A positive y moves the content up and reveals what lies lower, so its top goes from 800 to
    // 900.
    scroll->ScrollBy({50, 100});
    EXPECT_NEAR(content->GetRect().Max().y, 900, 1e-3f);
    EXPECT_EQ(content->GetRect().x, 100) << "horizontal scrolling is off";
    scroll->ScrollBy({0, 10000});
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
    EXPECT_FLOAT_EQ(content->GetRect().y, 500);
    scroll->ScrollBy({0, -10000});
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollList, ShortContentStaysAtTheTop) {
    AddItem(100);
    layout->Rebuild();
    // The content is 20 + 100 + 20 = 140 tall in a 300 tall viewport, so there is no range to
    // scroll and the position reads 1 whatever is requested.
    scroll->SetVerticalNormalizedPosition(0);
    scroll->ScrollBy({0, 50});
    EXPECT_EQ(content->GetRect().Max().y, 800);
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
}

}  // namespace
