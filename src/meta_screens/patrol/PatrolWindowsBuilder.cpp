/*
 * Creates the patrol screen and the payout window as scene elements with fixed positions and
 * sizes, then hands both windows pointers to the widgets they work with. Build runs
 * BuildMainWindow and BuildTakeWindow in turn; both make a window under the canvas, add its
 * children, collect pointers in a local Widgets struct and pass that to SetWidgets as the last
 * step. Positions are offsets from the named anchor of the parent with y growing upwards, so those
 * from a Top anchor are negative. No click handlers are attached here, and the only amount written
 * is the energy price.
 */
#include "meta_screens/patrol/PatrolWindowsBuilder.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "meta_screens/patrol/MainPatrolWindow.h"
#include "meta_screens/patrol/PatrolTakeWindow.h"
#include "ui/UiBuild.h"
#include "ui/UiPalette.h"

namespace meta_screens {
namespace {

using battle::UiBuild;
using engine::Color;
using engine::TextAnchor;
using engine::Vector2;

using battle::UiPalette::ButtonColor;
using battle::UiPalette::Dim;
using battle::UiPalette::Panel;
constexpr Color Backdrop{0.08f, 0.12f, 0.09f, 1.0f};
// These two set the TakeButton_5H and TakeButton_ADS claims apart from the plain one, which uses
// the palette's ButtonColor.
constexpr Color EnergyColor{0.25f, 0.45f, 0.8f, 1.0f};
constexpr Color VideoColor{0.62f, 0.34f, 0.08f, 1.0f};

// Fixes the anchor to Top, so a position is read from the top edge of the parent. The term is left
// out for labels that show a value instead of a caption.
engine::Text& Label(engine::Scene& scene, const char* name, engine::Transform& parent,
                    Vector2 position, Vector2 size, int fontSize, TextAnchor alignment,
                    const char* term = "") {
    return UiBuild::Label(scene, name, parent, UiBuild::Top, position, size, fontSize, alignment,
                          term);
}

// One reward kind of the "would pay now" row: an icon over its amount, in a group object that
// the window shows only for an amount above 0.
engine::Text& RewardGroup(engine::Scene& scene, const char* name, engine::Transform& parent,
                          float x, const char* icon, engine::GameObject*& group) {
    // Icon and amount are children of this object, so switching the group switches both. Within
    // its height of 220 the icon takes 5 to 135 from the top and the amount 5 to 65 from the
    // bottom, which leaves 20 between them.
    engine::GameObject& object =
        UiBuild::Element(scene, name, parent, UiBuild::Top, {x, -1130}, {200, 220});
    engine::GameObject& image =
        UiBuild::Element(scene, "Icon", object.GetTransform(), UiBuild::Top, {0, -70}, {130, 130});
    UiBuild::AddImage(image, icon, Color::White()).SetPreserveAspect(true);
    group = &object;
    return UiBuild::Label(scene, "Amount", object.GetTransform(), UiBuild::Bottom, {0, 35},
                          {200, 60}, 46, TextAnchor::MiddleCenter);
}

// A claim button with its caption, and the "left today" count under it.
engine::Button& ClaimButton(engine::Scene& scene, const char* name, engine::Transform& parent,
                            Vector2 position, Color color, const char* term) {
    return UiBuild::Button(scene, name, parent, UiBuild::Bottom, position, {300, 150}, "UI/Button",
                           color, term, 42);
}

}  // namespace

PatrolWindowsBuilder::Result PatrolWindowsBuilder::Build(engine::Scene& scene,
                                                         engine::Transform& canvas,
                                                         battle::RewardItemInfo& entryTemplate) {
    // The result holds plain pointers to windows that belong to the scene. Both are taken from
    // references, so neither is null after Build.
    Result result;
    result.mainPatrolWindow = &BuildMainWindow(scene, canvas);
    result.patrolTakeWindow = &BuildTakeWindow(scene, canvas, entryTemplate);
    return result;
}

MainPatrolWindow& PatrolWindowsBuilder::BuildMainWindow(engine::Scene& scene,
                                                        engine::Transform& canvas) {
    auto& window = UiBuild::Window<MainPatrolWindow>(scene, "MainPatrolWindow", canvas);
    // The backdrop is a raycast target so that it takes the touches that miss the buttons.
    UiBuild::AddImage(window.GetGameObject(), "UI/ScreenBackdrop", Backdrop).SetRaycastTarget(true);
    engine::Transform& root = window.GetTransform();
    MainPatrolWindow::Widgets w;

    // Below the top bar (250 high) and above the bottom menu (220 high).
    Label(scene, "Title", root, {0, -330}, {900, 110}, 76, TextAnchor::MiddleCenter,
          "Patrol/Title");
    // At 130 high and centred on -330 the button starts at -265, just clear of the top bar's 250.
    w.closeButton = &UiBuild::Button(scene, "CloseButton", root, UiBuild::TopRight, {-90, -330},
                                     {130, 130}, "UI/Close", ButtonColor, "", 0);
    engine::GameObject& hero =
        UiBuild::Element(scene, "PatrolHero", root, UiBuild::Top, {0, -600}, {360, 360});
    UiBuild::AddImage(hero, "UI/PatrolHero", Color::White()).SetPreserveAspect(true);
    w.patrolTime =
        &Label(scene, "PatrolTime", root, {0, -850}, {900, 90}, 58, TextAnchor::MiddleCenter);
    // The two hourly rates share a line: at 440 wide and 230 off centre they run from 10 to 450 on
    // either side, so a wider box would make them meet.
    w.goldInHour =
        &Label(scene, "GoldInHour", root, {-230, -940}, {440, 70}, 44, TextAnchor::MiddleCenter);
    w.expInHour =
        &Label(scene, "ExpInHour", root, {230, -940}, {440, 70}, 44, TextAnchor::MiddleCenter);

    // Four groups 200 wide stand 230 apart, which leaves gaps of 30 and keeps the row centred:
    // -345, -115, 115, 345. RewardGroup returns the amount's text and writes the group object
    // through its last argument, so one call fills two widgets.
    w.gold = &RewardGroup(scene, "GoldGroup", root, -345, "Icon/Gold", w.goldGroup);
    w.exp = &RewardGroup(scene, "ExpGroup", root, -115, "Icon/Exp", w.expGroup);
    w.scroll = &RewardGroup(scene, "ScrollGroup", root, 115, "Icon/Scroll", w.scrollGroup);
    w.part = &RewardGroup(scene, "PartGroup", root, 345, "Icon/Part", w.partGroup);
    // Lies at the same height as the reward groups and across them, so it is meant to be seen in
    // their place, not with them. The window gets the object instead of the text because the
    // wording is fixed by the term.
    engine::Text& little = Label(scene, "LittlePatrolTime", root, {0, -1130}, {900, 120}, 46,
                                 TextAnchor::MiddleCenter, "Patrol/LittlePatrolTime");
    w.littlePatrolTime = &little.GetGameObject();

    // The three claims are 300 wide and 340 apart, so 40 stays free between neighbours.
    w.takeButton = &ClaimButton(scene, "TakeButton", root, {-340, 420}, ButtonColor, "Patrol/Take");
    w.takeButton5H =
        &ClaimButton(scene, "TakeButton_5H", root, {0, 420}, EnergyColor, "Patrol/Take5H");
    // A child of the button, so it moves and hides with it. It hangs below the button's bottom
    // edge: that edge is at 420 - 75 = 345, and the text reaches down to 345 - 70 = 275, still
    // above the bottom menu's 220.
    w.energyPrice =
        &UiBuild::Label(scene, "EnergyPrice", w.takeButton5H->GetTransform(), UiBuild::Bottom,
                        {0, -40}, {300, 60}, 40, TextAnchor::MiddleCenter);
    // Taken from the window's own constant, so the shown price follows a change of that constant.
    w.energyPrice->SetText(std::to_string(MainPatrolWindow::EnergyPrice));
    w.takeButtonADS =
        &ClaimButton(scene, "TakeButton_ADS", root, {340, 420}, VideoColor, "Patrol/TakeAd");

    // The label is right-aligned and ends at -170 + 220 = 50, while its count is left-aligned and
    // starts at 135 - 60 = 75. Move the two together, or the gap of 25 changes.
    Label(scene, "EnergyLeftLabel", root, {-170, -1300}, {440, 60}, 38, TextAnchor::MiddleRight,
          "Patrol/EnergyClaimsLeft");
    // The counts start a space after their labels' colons.
    w.energyPatrolCount = &Label(scene, "EnergyPatrolCount", root, {135, -1300}, {120, 60}, 42,
                                 TextAnchor::MiddleLeft);
    // Same columns as the energy row, 65 lower; with boxes 60 high the rows are 5 apart.
    Label(scene, "AdLeftLabel", root, {-170, -1365}, {440, 60}, 38, TextAnchor::MiddleRight,
          "Patrol/VideoClaimsLeft");
    w.patrolAdCount =
        &Label(scene, "PatrolAdCount", root, {135, -1365}, {120, 60}, 42, TextAnchor::MiddleLeft);
    // Must stay after the last assignment to w: a widget filled in later would not be in what the
    // window receives here.
    window.SetWidgets(w);
    return window;
}

PatrolTakeWindow& PatrolWindowsBuilder::BuildTakeWindow(engine::Scene& scene,
                                                        engine::Transform& canvas,
                                                        battle::RewardItemInfo& entryTemplate) {
    auto& window = UiBuild::Window<PatrolTakeWindow>(scene, "PatrolTakeWindow", canvas);
    // The dimming image sits on the window's own object, behind the panel, and takes the touches
    // beside it.
    UiBuild::AddImage(window.GetGameObject(), "", Dim).SetRaycastTarget(true);
    engine::GameObject& panel = UiBuild::Element(scene, "Panel", window.GetTransform(),
                                                 UiBuild::Center, {0, 0}, {980, 1100});
    UiBuild::AddImage(panel, "UI/Panel", Panel);
    // From here on the parent is the panel, so offsets count from the edges of its 980 by 1100
    // area and not from the canvas.
    engine::Transform& root = panel.GetTransform();
    PatrolTakeWindow::Widgets w;
    Label(scene, "Title", root, {0, -90}, {900, 100}, 66, TextAnchor::MiddleCenter,
          "Patrol/Rewards");
    // Spans 190 to 750 from the panel's top, between the title and the claim button. Its width has
    // to suit the window's rows: four entries at a step of 230 put the outer centres 690 apart,
    // which leaves 250 of the 940 for the outer halves of the cards.
    engine::GameObject& rewards =
        UiBuild::Element(scene, "Rewards", root, UiBuild::Top, {0, -470}, {940, 560});
    w.rewardParent = &rewards.GetTransform();
    // Only the address is passed on, so the template must outlive the window's use of it.
    w.entryTemplate = &entryTemplate;
    // The same sprite names as in the reward row of the main window; change them in both places.
    w.goldIcon = "Icon/Gold";
    w.expIcon = "Icon/Exp";
    w.claimButton = &UiBuild::Button(scene, "ClaimButton", root, UiBuild::Bottom, {0, 130},
                                     {420, 140}, "UI/Button", ButtonColor, "Patrol/Claim", 56);
    window.SetWidgets(w);
    return window;
}

}  // namespace meta_screens
