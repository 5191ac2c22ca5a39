/*
 * Assembles the dungeons screen's three windows in code. Each build method creates a window under
 * the canvas and hangs its images, labels and buttons beneath it; the list and rating windows then
 * receive, through SetWidgets, the widgets they must listen to or fill in. Build runs all three
 * and collects their addresses for the caller. Text that stays fixed is given as a localization
 * term on creation, and text that changes is left for the window to set.
 */
#include "meta_screens/dungeons/DungeonsWindowsBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "meta_screens/dungeons/BackgroundDungeonsWindow.h"
#include "meta_screens/dungeons/MainDungeonsWindow.h"
#include "meta_screens/dungeons/RatingDungeonsWindow.h"
#include "ui/UiBuild.h"
#include "ui/UiPalette.h"

namespace meta_screens {
namespace {

using battle::UiBuild;
using engine::Color;
using engine::TextAnchor;

using battle::UiPalette::ButtonColor;
using battle::UiPalette::Panel;
// Red, green, blue and alpha from 0 to 1: an opaque, very dark green behind the whole screen, with
// a lighter green for the dungeon button so that it stands out.
constexpr Color Backdrop{0.07f, 0.11f, 0.08f, 1.0f};
constexpr Color DungeonColor{0.22f, 0.34f, 0.2f, 1.0f};
constexpr Color InfoColor{0.25f, 0.4f, 0.6f, 1.0f};

}  // namespace

DungeonsWindowsBuilder::Result DungeonsWindowsBuilder::Build(engine::Scene& scene,
                                                             engine::Transform& canvas) {
    Result result;
    // The order matters: windows built later lie over earlier ones, so the backdrop has to come
    // first or it would cover the list and the rating window.
    result.backgroundDungeonsWindow = &BuildBackground(scene, canvas);
    result.mainDungeonsWindow = &BuildMainWindow(scene, canvas);
    result.ratingDungeonsWindow = &BuildRatingWindow(scene, canvas);
    return result;
}

BackgroundDungeonsWindow& DungeonsWindowsBuilder::BuildBackground(engine::Scene& scene,
                                                                  engine::Transform& canvas) {
    auto& window =
        UiBuild::Window<BackgroundDungeonsWindow>(scene, "BackgroundDungeonsWindow", canvas);
    UiBuild::AddImage(window.GetGameObject(), "UI/DungeonsBackground", Backdrop);
    return window;
}

MainDungeonsWindow& DungeonsWindowsBuilder::BuildMainWindow(engine::Scene& scene,
                                                            engine::Transform& canvas) {
    auto& window = UiBuild::Window<MainDungeonsWindow>(scene, "MainDungeonsWindow", canvas);
    engine::Transform& root = window.GetTransform();
    // Offsets count from the named anchor, so a negative y moves the title down from the top edge.
    UiBuild::Label(scene, "Title", root, UiBuild::Top, {0, -380}, {900, 110}, 72,
                   TextAnchor::MiddleCenter, "Dungeons/Title");
    engine::Button& rating =
        UiBuild::Button(scene, "RatingDungeonButton", root, UiBuild::Center, {0, 120}, {900, 420},
                        "UI/DungeonRating", DungeonColor, "Dungeons/EndlessAncientForest", 64);
    // The window raises its selection event from this button's taps, so without this call the list
    // would show a button that selects nothing.
    window.SetWidgets(&rating);
    return window;
}

RatingDungeonsWindow& DungeonsWindowsBuilder::BuildRatingWindow(engine::Scene& scene,
                                                                engine::Transform& canvas) {
    auto& window = UiBuild::Window<RatingDungeonsWindow>(scene, "RatingDungeonsWindow", canvas);
    // Everything below is parented to this panel rather than to the window, so offsets are
    // relative to the panel and moving or resizing it carries the content along.
    engine::GameObject& panel = UiBuild::Element(scene, "Panel", window.GetTransform(),
                                                 UiBuild::Center, {0, 40}, {940, 1180});
    UiBuild::AddImage(panel, "UI/Panel", Panel);
    engine::Transform& root = panel.GetTransform();
    UiBuild::Label(scene, "Title", root, UiBuild::Top, {0, -90}, {860, 110}, 68,
                   TextAnchor::MiddleCenter, "Dungeons/EndlessAncientForest");
    // Not part of the widgets, since this caption never changes. It is right-aligned against the
    // left-aligned rank value: the caption spans x -400 to 40 and the value 50 to 410, so the two
    // read as one line with a gap of 10.
    UiBuild::Label(scene, "RankLabel", root, UiBuild::Top, {-180, -260}, {440, 90}, 52,
                   TextAnchor::MiddleRight, "Dungeons/Rank");

    RatingDungeonsWindow::Widgets w;
    // Created without a term because the window writes the rank, the best wave and the ticket
    // count itself.
    w.textRaiting = &UiBuild::Label(scene, "TextRaiting", root, UiBuild::Top, {230, -260},
                                    {360, 90}, 60, TextAnchor::MiddleLeft);
    w.textMaxWave = &UiBuild::Label(scene, "TextMaxWave", root, UiBuild::Top, {0, -380}, {860, 90},
                                    52, TextAnchor::MiddleCenter);
    engine::GameObject& ticket =
        UiBuild::Element(scene, "TicketIcon", root, UiBuild::Center, {-80, -10}, {120, 120});
    // Keeps an icon that is not square from being stretched to the 120 by 120 box.
    UiBuild::AddImage(ticket, "Icon/Ticket", Color::White()).SetPreserveAspect(true);
    // Sits just right of the icon: the icon ends at x -20 and this label starts at -10, so the
    // pair spans -140 to 150 and looks roughly centred.
    w.ticketsCount = &UiBuild::Label(scene, "TicketsCount", root, UiBuild::Center, {70, -10},
                                     {160, 110}, 64, TextAnchor::MiddleLeft);
    w.ratingStartButton =
        &UiBuild::Button(scene, "RatingStartButton", root, UiBuild::Bottom, {0, 330}, {560, 150},
                         "UI/Button", ButtonColor, "Dungeons/Start", 64);
    w.ratingInfoButton =
        &UiBuild::Button(scene, "RatingInfoButton", root, UiBuild::Bottom, {0, 140}, {560, 120},
                         "UI/Button", InfoColor, "Dungeons/RatingTable", 52);
    // Handed over once every field is filled; a widget added to the struct but not set above would
    // reach the window as null.
    window.SetWidgets(w);
    return window;
}

}  // namespace meta_screens
