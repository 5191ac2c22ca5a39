/*
 * Assembles the rating table window from scene objects: a dimmed backdrop, a panel, a column of
 * table rows and a separate row for the player. Both kinds of row come from BuildRow, which
 * attaches a RaitingElementWindow and gives it pointers to its own widgets. BuildRaitingWindow
 * gathers the rows, close button, cover and status text, and passes them to the window in a single
 * SetWidgets call once all of them exist.
 */
#include "services/rating/RatingWindowsBuilder.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "services/rating/RaitingElementWindow.h"
#include "services/rating/RaitingWindow.h"
#include "ui/UiBuild.h"
#include "ui/UiPalette.h"

namespace services {
namespace {

using battle::UiBuild;
using engine::Color;
using engine::TextAnchor;

using battle::UiPalette::ButtonColor;
using battle::UiPalette::Dim;
using battle::UiPalette::Highlight;
using battle::UiPalette::Panel;
constexpr Color RowColor{0.2f, 0.27f, 0.21f, 1.0f};
constexpr Color Cover{0.05f, 0.07f, 0.05f, 0.9f};
// Shared by the table rows, the player's row and its cover, so they line up; 900 units in the 980
// wide panel leave 40 free on each side.
constexpr float RowWidth = 900.0f;
constexpr float RowHeight = 120.0f;

engine::LayoutGroup& Column(engine::GameObject& object, float spacing) {
    auto& layout = object.AddComponent<engine::LayoutGroup>();
    layout.SetAxis(engine::LayoutAxis::Vertical);
    layout.SetSpacing(spacing);
    return layout;
}

}  // namespace

// The widgets are placed by their centres along the row: the number spans 10 to 130, the frame 140
// to 250, the name 270 to 690 and the value 730 to 890 of the 900 units. Widening one means moving
// its neighbours.
RaitingElementWindow& RatingWindowsBuilder::BuildRow(engine::Scene& scene, const char* name,
                                                     engine::Transform& parent) {
    engine::GameObject& row =
        UiBuild::Element(scene, name, parent, UiBuild::TopLeft, {0, 0}, {RowWidth, RowHeight});
    UiBuild::AddImage(row, "UI/RatingRow", RowColor);
    engine::Transform& root = row.GetTransform();
    engine::GameObject& select = UiBuild::Stretch(scene, "SelectImage", root);
    UiBuild::AddImage(select, "UI/RatingSelect", Highlight);
    // The selection overlay starts off in each row, the player's own included.
    select.SetActive(false);

    RaitingElementWindow::Widgets w;
    w.selectImage = &select;
    w.textNumber = &UiBuild::Label(scene, "Number", root, {0.0f, 0.5f}, {70, 0}, {120, 100}, 52,
                                   TextAnchor::MiddleCenter);
    engine::GameObject& icon =
        UiBuild::Element(scene, "Icon", root, {0.0f, 0.5f}, {195, 0}, {96, 96});
    w.icon = &UiBuild::AddImage(icon, "", Color::White());
    w.icon->SetPreserveAspect(true);
    // The frame shares the icon's centre at 195 and is 14 units larger, which leaves a border of 7
    // on each side.
    engine::GameObject& frame =
        UiBuild::Element(scene, "Frame", root, {0.0f, 0.5f}, {195, 0}, {110, 110});
    w.frame = &UiBuild::AddImage(frame, "", Color::White());
    w.frame->SetPreserveAspect(true);
    w.textName = &UiBuild::Label(scene, "Name", root, {0.0f, 0.5f}, {480, 0}, {420, 100}, 44,
                                 TextAnchor::MiddleLeft);
    w.textValue = &UiBuild::Label(scene, "Value", root, {1.0f, 0.5f}, {-90, 0}, {160, 100}, 52,
                                  TextAnchor::MiddleRight);
    auto& element = row.AddComponent<RaitingElementWindow>();
    element.SetWidgets(w);
    return element;
}

RaitingWindow& RatingWindowsBuilder::BuildRaitingWindow(engine::Scene& scene,
                                                        engine::Transform& canvas) {
    auto& window = UiBuild::Window<RaitingWindow>(scene, "RaitingWindow", canvas);
    // The backdrop takes pointer hits itself, so clicks beside the panel do not reach what lies
    // behind the window.
    UiBuild::AddImage(window.GetGameObject(), "", Dim).SetRaycastTarget(true);
    engine::GameObject& panel = UiBuild::Element(scene, "Panel", window.GetTransform(),
                                                 UiBuild::Center, {0, 0}, {980, 1640});
    UiBuild::AddImage(panel, "UI/Panel", Panel);
    engine::Transform& root = panel.GetTransform();
    UiBuild::Label(scene, "Title", root, UiBuild::Top, {0, -70}, {700, 100}, 64,
                   TextAnchor::MiddleCenter, "Rating/Title");

    RaitingWindow::Widgets w;
    w.closeButton = &UiBuild::Button(scene, "CloseButton", root, UiBuild::TopRight, {-70, -70},
                                     {100, 100}, "UI/Close", ButtonColor, "", 0);
    engine::GameObject& rows =
        UiBuild::Element(scene, "Rows", root, UiBuild::Top, {0, -170}, {RowWidth, 0});
    // The column starts with no height; with its pivot on the top edge it grows downwards from 170
    // below the panel's top.
    rows.GetComponent<engine::RectTransform>()->SetPivot({0.5f, 1.0f});
    w.rect = &Column(rows, 12.0f);
    // Object names count from 1 and slots from 0, so Row1 is stored in slot 0.
    for (int i = 0; i < RaitingWindow::RowCount; ++i) {
        const std::string name = "Row" + std::to_string(i + 1);
        RaitingElementWindow& row = BuildRow(scene, name.c_str(), rows.GetTransform());
        // Table rows start hidden and must be switched on once they have something to show; the
        // player's row below stays active.
        row.GetGameObject().SetActive(false);
        w.raitingElements[static_cast<std::size_t>(i)] = &row;
    }
    engine::GameObject& player =
        UiBuild::Element(scene, "PlayerRow", root, UiBuild::Bottom, {0, 110}, {RowWidth, 0});
    // The pivot is on the bottom edge here, so the player's row grows upwards from 110 above the
    // panel's bottom.
    player.GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0.0f});
    w.rectPlayer = &Column(player, 0.0f);
    w.playerElement = &BuildRow(scene, "PlayerElement", player.GetTransform());
    // The cover is placed by its centre at 110 + 120 / 2 = 170, so it spans 110 to 230, the same
    // strip as the player's row. Change the 110 in both places together.
    engine::GameObject& blocked = UiBuild::Element(scene, "Blocked", root, UiBuild::Bottom,
                                                   {0, 110 + RowHeight / 2}, {RowWidth, RowHeight});
    UiBuild::AddImage(blocked, "UI/RatingBlocked", Cover).SetRaycastTarget(true);
    w.blocked = &blocked;
    w.entryStatus = &UiBuild::Label(scene, "EntryStatus", root, UiBuild::Bottom, {0, 60},
                                    {RowWidth, 60}, 30, TextAnchor::MiddleCenter);
    window.SetWidgets(w);
    return window;
}

}  // namespace services
