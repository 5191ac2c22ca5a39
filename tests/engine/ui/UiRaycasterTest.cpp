/*
 * Checks which graphic, selectable and scroll rect a point on a canvas resolves to. The topmost
 * eligible graphic in draw order takes the hit, and the button or scroll rect it belongs to is
 * then found on it or its parents. Hidden, disabled, masked or pass-through graphics leave the
 * point to whatever lies below, whereas a locked button still takes the hit but yields no
 * selectable.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"

namespace {

using engine::Button;
using engine::GameObject;
using engine::Image;
using engine::UiRaycaster;

// Two overlapping windows, each a full-screen backdrop image with a button image on it.
class RaycastOrder : public ::testing::Test {
  protected:
    // The point (200, 200) lies inside all four elements, so tests there show which one wins. At
    // (120, 120) just the two backdrops and the lower button overlap, because the upper button
    // starts at 150.
    RaycastOrder()
        : lower(ui.Element("lower", {0, 0}, {1080, 1920})),
          lowerButton(ui.Element("lowerButton", {100, 100}, {200, 200}, &lower)),
          upper(ui.Element("upper", {0, 0}, {600, 600})),
          upperButton(ui.Element("upperButton", {150, 150}, {100, 100}, &upper)) {
        lower.AddComponent<Image>();
        upper.AddComponent<Image>();
        for (GameObject* b : {&lowerButton, &upperButton}) {
            b->AddComponent<Image>();
            b->AddComponent<Button>();
        }
    }

    engine::UiHit HitAt(engine::Vector2 p) { return UiRaycaster::Hit(*ui.canvas, p); }
    Button* ButtonOf(GameObject& go) { return go.GetComponent<Button>(); }

    // Declared before the references, since members initialize in this order: the scene must exist
    // before the elements, and each window before its button.
    uitest::UiTestScene ui;
    GameObject& lower;
    GameObject& lowerButton;
    GameObject& upper;
    GameObject& upperButton;
};

TEST_F(RaycastOrder, LaterSiblingsAndChildrenAreOnTop) {
    EXPECT_EQ(HitAt({200, 200}).selectable, ButtonOf(upperButton));
    const engine::UiHit backdrop = HitAt({120, 120});
    EXPECT_EQ(backdrop.graphic, upper.GetComponent<Image>())
        << "the upper window hides the lower button";
    // The upper backdrop has no button of its own, and the covered lower button must not be picked
    // up instead.
    EXPECT_EQ(backdrop.selectable, nullptr);
    EXPECT_EQ(HitAt({700, 700}).graphic, lower.GetComponent<Image>());
    EXPECT_FALSE(HitAt({2000, 100})) << "outside every element";
}

TEST_F(RaycastOrder, SiblingOrderDecides) {
    // Reattaching puts an object last among its siblings, so doing upper first and lower second
    // leaves lower on top.
    upper.GetTransform().SetParent(nullptr);
    upper.GetTransform().SetParent(&ui.canvasObject.GetTransform());
    lower.GetTransform().SetParent(nullptr);
    lower.GetTransform().SetParent(&ui.canvasObject.GetTransform());
    EXPECT_EQ(HitAt({200, 200}).selectable, ButtonOf(lowerButton)) << "lower is now drawn last";
}

TEST_F(RaycastOrder, WhatIsHiddenOrPassThroughIsSkipped) {
    auto& group = upper.AddComponent<engine::CanvasGroup>();
    // The group covers its children too, so the upper button lets the point through along with its
    // backdrop.
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(HitAt({200, 200}).selectable, ButtonOf(lowerButton))
        << "fading window lets clicks through";
    group.SetBlocksRaycasts(true);

    upper.SetActive(false);
    EXPECT_EQ(HitAt({200, 200}).selectable, ButtonOf(lowerButton)) << "inactive window";
    upper.SetActive(true);

    // Both upper images have to be taken out, because either would still catch the point; one
    // loses its target flag and the other is disabled.
    upper.GetComponent<Image>()->SetRaycastTarget(false);
    upperButton.GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(HitAt({200, 200}).selectable, ButtonOf(lowerButton))
        << "no raycast targets left above";
}

TEST_F(RaycastOrder, ANonInteractableButtonSwallowsTheClick) {
    ButtonOf(upperButton)->SetInteractable(false);
    const engine::UiHit hit = HitAt({200, 200});
    // The hit stays on the locked button rather than falling through to the lower one, so a click
    // there does not trigger something underneath.
    EXPECT_EQ(hit.graphic, upperButton.GetComponent<Image>());
    EXPECT_EQ(hit.selectable, nullptr);

    // Unlocked again, so the next result can come only from the group.
    ButtonOf(upperButton)->SetInteractable(true);
    upper.AddComponent<engine::CanvasGroup>().SetInteractable(false);
    EXPECT_EQ(HitAt({200, 200}).selectable, nullptr) << "locked by its window's group";
}

TEST_F(RaycastOrder, ALabelOnAButtonLeadsToTheButton) {
    // The label covers the whole button, so once it is a target it is hit first, and the button is
    // found through its parent.
    GameObject& label = ui.Element("label", {0, 0}, {100, 100}, &upperButton);
    auto& text = label.AddComponent<engine::Text>();
    EXPECT_FALSE(text.IsRaycastTarget()) << "labels do not catch hits by default";
    text.SetRaycastTarget(true);
    const engine::UiHit hit = HitAt({200, 200});
    EXPECT_EQ(hit.graphic, &text);
    EXPECT_EQ(hit.selectable, ButtonOf(upperButton));
}

TEST_F(RaycastOrder, ADisabledCanvasIsNotHit) {
    ui.canvas->SetEnabled(false);
    EXPECT_FALSE(HitAt({200, 200}));
}

TEST(RaycastMask, ItemsScrolledOutOfTheViewportCannotBeClicked) {
    uitest::UiTestScene ui;
    GameObject& below = ui.Element("below", {0, 0}, {1080, 1920});
    below.AddComponent<Image>();
    below.AddComponent<Button>();
    GameObject& viewport = ui.Element("list", {0, 500}, {400, 300});
    viewport.AddComponent<engine::RectMask>();
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    GameObject& content = ui.Element("content", {0, -300}, {400, 600}, &viewport);
    scroll.SetContent(content.GetComponent<engine::RectTransform>());
    // Content spans y 200..800 and the viewport 500..800: the first item is shown, the
    // second is scrolled below the viewport.
    GameObject& item = ui.Element("shown", {0, 300}, {400, 100}, &content);
    // This item spans y 200..300 on the canvas, its position being relative to the content at 500
    // - 300 = 200.
    GameObject& hidden = ui.Element("hidden", {0, 0}, {400, 100}, &content);
    for (GameObject* go : {&item, &hidden}) {
        go->AddComponent<Image>();
        go->AddComponent<Button>();
    }

    const engine::UiHit inside = UiRaycaster::Hit(*ui.canvas, {50, 550});
    EXPECT_EQ(inside.selectable, item.GetComponent<Button>());
    EXPECT_EQ(inside.scrollRect, &scroll);
    // The point is inside the hidden item's rect but under the viewport bottom at 500, so the mask
    // rules the item out and the full-screen button behind takes the hit.
    const engine::UiHit outside = UiRaycaster::Hit(*ui.canvas, {50, 250});
    EXPECT_EQ(outside.selectable, below.GetComponent<Button>()) << "the clipped item is not there";
    EXPECT_EQ(outside.scrollRect, nullptr);
}

}  // namespace
