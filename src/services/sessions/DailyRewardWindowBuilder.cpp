/*
 * Assembles the daily calendar window: a backdrop, a panel with a title, a column of day tiles and
 * a close button. BuildDay makes one tile and returns handles to the parts that change later;
 * Build collects these in day order and gives them to the window at the end. The caller should
 * pass at least the calendar's length as the number of days, because DailyReward::Initialize
 * refuses a window with fewer tiles.
 */
#include "services/sessions/DailyRewardWindowBuilder.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "services/sessions/DailyRewardWindow.h"
#include "ui/UiBuild.h"
#include "ui/UiPalette.h"

namespace services {
namespace {

using battle::UiBuild;
using engine::Color;
using engine::TextAnchor;

using battle::UiPalette::ButtonColor;
using battle::UiPalette::Dim;
using battle::UiPalette::Panel;
constexpr Color Tile{0.2f, 0.27f, 0.21f, 1.0f};
constexpr Color Taken{0.35f, 0.8f, 0.4f, 1.0f};
// Today's tile: a gold wash light enough to keep its white texts at 4.5:1.
constexpr Color Today{1.0f, 0.84f, 0.2f, 0.25f};
// Tiles of 880 units in the 960 wide panel leave 40 on each side.
constexpr float TileWidth = 880.0f;
constexpr float TileHeight = 130.0f;

// The index counts from 0 while the object name and the visible number count from 1: index 0 gives
// Day1 and the text 1.
DailyRewardDay BuildDay(engine::Scene& scene, engine::Transform& column, int index) {
    const std::string name = "Day" + std::to_string(index + 1);
    engine::GameObject& tile = UiBuild::Element(scene, name.c_str(), column, UiBuild::TopLeft,
                                                {0, 0}, {TileWidth, TileHeight});
    UiBuild::AddImage(tile, "UI/DayTile", Tile);
    engine::Transform& root = tile.GetTransform();
    DailyRewardDay day;

    engine::GameObject& highlight = UiBuild::Stretch(scene, "ActiveDayBG", root);
    UiBuild::AddImage(highlight, "UI/DayHighlight", Today);
    // Highlight, take button and taken mark all start off; DailyReward turns on what applies
    // through the window once the save is loaded.
    highlight.SetActive(false);
    day.ActiveDayBG = &highlight;

    UiBuild::Label(scene, "DayLabel", root, {0.0f, 0.5f}, {120, 0}, {200, 80}, 48,
                   TextAnchor::MiddleLeft, "DailyReward/Day");
    UiBuild::Label(scene, "DayNumber", root, {0.0f, 0.5f}, {250, 0}, {80, 80}, 56,
                   TextAnchor::MiddleCenter)
        .SetText(std::to_string(index + 1));
    engine::GameObject& icon =
        UiBuild::Element(scene, "EmeraldIcon", root, UiBuild::Center, {-40, 0}, {90, 90});
    UiBuild::AddImage(icon, "Icon/Emerald", Color::White()).SetPreserveAspect(true);
    // The amount is left without text here and is filled in through SetDayAmounts.
    day.AmountText = &UiBuild::Label(scene, "Amount", root, UiBuild::Center, {70, 0}, {140, 80}, 52,
                                     TextAnchor::MiddleLeft);

    engine::Button& take =
        UiBuild::Button(scene, "Button", root, {1.0f, 0.5f}, {-140, 0}, {240, 110}, "UI/Button",
                        ButtonColor, "DailyReward/Take", 46);
    take.GetGameObject().SetActive(false);
    day.Button = &take.GetGameObject();
    day.TakeButton = &take;

    // The taken mark has the same anchor, position and size as the take button, so only one of the
    // two should be visible at a time.
    engine::Text& taken =
        UiBuild::Label(scene, "Recived", root, {1.0f, 0.5f}, {-140, 0}, {240, 110}, 46,
                       TextAnchor::MiddleCenter, "DailyReward/Taken");
    taken.SetColor(Taken);
    taken.GetGameObject().SetActive(false);
    day.recivedGameoObject = &taken.GetGameObject();
    return day;
}

}  // namespace

DailyRewardWindow& DailyRewardWindowBuilder::Build(engine::Scene& scene, engine::Transform& canvas,
                                                   int days) {
    auto& window = UiBuild::Window<DailyRewardWindow>(scene, "DailyRewardWindow", canvas);
    // Receives pointer hits, so clicks beside the panel stop at this window.
    UiBuild::AddImage(window.GetGameObject(), "", Dim).SetRaycastTarget(true);
    // Between the top bar (250 high) and the bottom menu (220 high).
    engine::GameObject& panel = UiBuild::Element(scene, "Panel", window.GetTransform(),
                                                 UiBuild::Center, {0, -15}, {960, 1400});
    UiBuild::AddImage(panel, "UI/Panel", Panel);
    engine::Transform& root = panel.GetTransform();
    UiBuild::Label(scene, "Title", root, UiBuild::Top, {0, -80}, {900, 110}, 72,
                   TextAnchor::MiddleCenter, "DailyReward/Title");

    engine::GameObject& column =
        UiBuild::Element(scene, "Days", root, UiBuild::Top, {0, -180}, {TileWidth, 0});
    // Pinned by its top edge, so the fitted column grows downwards.
    column.GetComponent<engine::RectTransform>()->SetPivot({0.5f, 1.0f});
    // Each tile adds 130 units and each gap 14, so seven days take 7 x 130 + 6 x 14 = 994 units
    // below the column's top. Check the room above the close button before making the calendar
    // longer.
    auto& layout = column.AddComponent<engine::LayoutGroup>();
    layout.SetSpacing(14.0f);
    std::vector<DailyRewardDay> tiles;
    for (int i = 0; i < days; ++i) tiles.push_back(BuildDay(scene, column.GetTransform(), i));
    // Runs after the last tile is added, so the layout takes all of them into account.
    layout.Rebuild();

    engine::Button& close =
        UiBuild::Button(scene, "CloseButton", root, UiBuild::Bottom, {0, 110}, {380, 130},
                        "UI/Button", ButtonColor, "DailyReward/Close", 54);
    // The position in the list is the day index the window works with, so the tiles must stay in
    // calendar order.
    window.SetWidgets(std::move(tiles), &layout, &close);
    return window;
}

}  // namespace services
