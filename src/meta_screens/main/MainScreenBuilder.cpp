/*
 * Creates the lobby's main screen and its three panels in code: scene objects under the given
 * canvas, with literal positions, sizes, sprite names and text terms. Each window gets its widgets
 * as children and receives the pointers to them in one SetWidgets call at the end. The helpers at
 * the top cover shapes that repeat, such as pills, side buttons and dots. Click handling and live
 * values are left to the windows; here the parts only get their starting look, and several of them
 * start inactive.
 */
#include "meta_screens/main/MainScreenBuilder.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "meta_screens/main/AbovePanel.h"
#include "meta_screens/main/BackMenuAbovePanel.h"
#include "meta_screens/main/MainButtonsAbovePanel.h"
#include "meta_screens/main/MainScreenUI.h"
#include "meta_screens/main/MenuBottomElement.h"
#include "ui/UiBuild.h"
#include "ui/UiPalette.h"

namespace meta_screens {
namespace {

using battle::UiBuild;
using engine::Color;
using engine::TextAnchor;
using engine::Vector2;

constexpr Vector2 BottomLeft{0.0f, 0.0f};
using battle::UiPalette::Gold;
// The fourth number is opacity: 0.92 leaves the bars almost solid, while 0.45 makes the pills a
// see-through black.
constexpr Color Bar{0.07f, 0.13f, 0.09f, 0.92f};
constexpr Color Pill{0.0f, 0.0f, 0.0f, 0.45f};
constexpr Color Plate{0.10f, 0.18f, 0.12f, 0.82f};
constexpr Color Emerald{0.3f, 0.95f, 0.55f, 1.0f};
constexpr Color Energy{0.55f, 0.85f, 1.0f, 1.0f};
constexpr Color StartGreen{0.2f, 0.5f, 0.15f, 1.0f};
constexpr Color SideColor{0.22f, 0.42f, 0.30f, 1.0f};
constexpr Color MenuButton{0.16f, 0.30f, 0.21f, 1.0f};
constexpr Color Dot{0.95f, 0.2f, 0.15f, 1.0f};
constexpr Color ExpBack{0.05f, 0.08f, 0.06f, 0.9f};
constexpr Color ExpFill{0.45f, 0.8f, 1.0f, 1.0f};

engine::GameObject& Panel(engine::Scene& scene, const char* name, engine::Transform& parent,
                          Vector2 anchor, Vector2 position, Vector2 size, Color color) {
    engine::GameObject& object = UiBuild::Element(scene, name, parent, anchor, position, size);
    UiBuild::AddImage(object, "", color);
    return object;
}

engine::GameObject& Icon(engine::Scene& scene, const char* name, engine::Transform& parent,
                         Vector2 position, Vector2 size, const char* sprite, Color color) {
    return UiBuild::Picture(scene, name, parent, UiBuild::Center, position, size, sprite, color)
        .GetGameObject();
}

// A round notification mark at the top-right corner of `parent`.
engine::GameObject& NotificationDot(engine::Scene& scene, const char* name,
                                    engine::Transform& parent) {
    engine::GameObject& dot =
        Panel(scene, name, parent, UiBuild::TopRight, {-18, -18}, {44, 44}, Dot);
    dot.SetActive(false);
    return dot;
}

// A currency pill: icon on the left, the amount beside it.
engine::Text& Currency(engine::Scene& scene, const char* name, engine::Transform& parent, float y,
                       const char* sprite, Color color, engine::GameObject*& pill) {
    // The text is the return value, so the pill goes out through the last parameter; callers need
    // it to attach an animator or a button.
    pill = &Panel(scene, name, parent, UiBuild::TopRight, {-190, y}, {320, 64}, Pill);
    Icon(scene, "Icon", pill->GetTransform(), {-125, 0}, {56, 56}, sprite, color);
    return UiBuild::Label(scene, "Text", pill->GetTransform(), UiBuild::Center, {25, 0}, {230, 60},
                          44, TextAnchor::MiddleLeft);
}

// An icon button with its caption along the bottom edge, below the icon.
engine::Button& SideButton(engine::Scene& scene, const char* name, engine::Transform& parent,
                           Vector2 anchor, Vector2 position, const char* sprite, const char* term) {
    // The button gets an empty caption of size 0, because its label is made below with a position
    // and width of its own: 200 wide against a face of 170.
    engine::Button& button = UiBuild::Button(scene, name, parent, anchor, position, {170, 170},
                                             sprite, SideColor, "", 0);
    // The caption is a little wider than the face, so the longest ("Classement") keeps 15 px at
    // 540 x 960.
    UiBuild::Label(scene, "Label", button.GetTransform(), UiBuild::Bottom, {0, 26}, {200, 44}, 30,
                   TextAnchor::MiddleCenter, term);
    return button;
}

}  // namespace

MainScreenBuilder::Panels MainScreenBuilder::BuildPanels(engine::Scene& scene,
                                                         engine::Transform& canvas) {
    // The pointers are borrowed: the windows live on objects in the scene, and the builder keeps
    // nothing.
    Panels panels;
    panels.abovePanel = &BuildAbovePanel(scene, canvas);
    panels.mainButtons = &BuildMainButtons(scene, canvas);
    panels.backMenu = &BuildBackMenu(scene, canvas);
    return panels;
}

MainScreenUI& MainScreenBuilder::BuildMainScreen(engine::Scene& scene, engine::Transform& canvas) {
    auto& window = UiBuild::Window<MainScreenUI>(scene, "MainScreenUI", canvas);
    engine::Transform& root = window.GetTransform();
    MainScreenUI::Widgets w;

    engine::GameObject& plate =
        Panel(scene, "ChapterPlate", root, UiBuild::Bottom, {0, 705}, {800, 120}, Plate);
    w.chapterText = &UiBuild::AddText(UiBuild::Stretch(scene, "ChapterText", plate.GetTransform()),
                                      56, TextAnchor::MiddleCenter);

    engine::GameObject& start =
        UiBuild::Element(scene, "StartButton", root, UiBuild::Bottom, {0, 450}, {600, 200});
    // The button gets no caption of its own, since it carries three children: the label, the
    // energy icon and the cost beside it. The icon and the cost share the height -55 and sit at
    // -30 and 30, either side of the center line.
    w.startButton = &UiBuild::AddButton(scene, start, "UI/LaunchPanel", StartGreen, "", 0);
    UiBuild::Label(scene, "Label", start.GetTransform(), UiBuild::Center, {0, 25}, {560, 100}, 84,
                   TextAnchor::MiddleCenter, "MainScreen/Start");
    Icon(scene, "EnergyIcon", start.GetTransform(), {-30, -55}, {50, 50}, "Icon/Energy", Energy);
    w.energyCostText =
        &UiBuild::Label(scene, "EnergyCostText", start.GetTransform(), UiBuild::Center, {30, -55},
                        {80, 56}, 44, TextAnchor::MiddleLeft);
    // A literal starting value, not read from the energy rules; a different cost shows only when
    // this text is set again.
    w.energyCostText->SetText("5");

    engine::GameObject& warning =
        UiBuild::Element(scene, "Warning", root, UiBuild::Bottom, {0, 595}, {820, 60});
    warning.AddComponent<engine::Animator>();
    UiBuild::AddText(warning, 44, TextAnchor::MiddleCenter, "MainScreen/NotEnoughEnergy")
        .SetColor({1.0f, 0.4f, 0.3f, 1.0f});
    // The window receives only this animator from the warning, not its text. The object must carry
    // the animator before this lookup, and it starts inactive below.
    w.warningAnimation = warning.GetComponent<engine::Animator>();
    warning.SetActive(false);

    // The side buttons stand in two columns, 120 from either edge, at heights -420 and -620: with
    // faces 170 high that leaves 30 between them.
    w.dailyRewardButton = &SideButton(scene, "DailyRewardButton", root, UiBuild::TopLeft,
                                      {120, -420}, "Icon/Daily", "MainScreen/Daily");
    w.dailyRewardDot =
        &NotificationDot(scene, "DailyRewardDot", w.dailyRewardButton->GetTransform());
    w.patrolButton = &SideButton(scene, "PatrolButton", root, UiBuild::TopLeft, {120, -620},
                                 "Icon/Patrol", "MainScreen/Patrol");
    w.settingsButton = &SideButton(scene, "SettingsButton", root, UiBuild::TopRight, {-120, -420},
                                   "Icon/Settings", "MainScreen/Settings");
    w.raitingButton = &SideButton(scene, "RaitingButton", root, UiBuild::TopRight, {-120, -620},
                                  "Icon/Rating", "MainScreen/Rating");
    // Rank and wave use the same -120 offset as the rating button, so they line up under it; the
    // dashes stand until a rank is set.
    w.rankText = &UiBuild::Label(scene, "RankText", root, UiBuild::TopRight, {-120, -735},
                                 {220, 50}, 36, TextAnchor::MiddleCenter);
    w.rankText->SetText("----");
    w.waveText = &UiBuild::Label(scene, "WaveText", root, UiBuild::TopRight, {-120, -780},
                                 {220, 44}, 30, TextAnchor::MiddleCenter);
    w.developerButton =
        &UiBuild::Button(scene, "DeveloperButton", root, BottomLeft, {85, 300}, {130, 70},
                         "UI/DeveloperButton", {0.3f, 0.3f, 0.35f, 0.8f}, "MainScreen/Dev", 28);
    window.SetWidgets(w);
    return window;
}

AbovePanel& MainScreenBuilder::BuildAbovePanel(engine::Scene& scene, engine::Transform& canvas) {
    auto& window = UiBuild::Window<AbovePanel>(scene, "AbovePanel", canvas);
    engine::Transform& root = window.GetTransform();
    AbovePanel::Widgets w;
    UiBuild::SpanAcross(Panel(scene, "Bar", root, UiBuild::Top, {0, -125}, {1080, 250}, Bar));

    engine::GameObject& info = UiBuild::Element(scene, "PlayerInfoButton", root, UiBuild::TopLeft,
                                                {125, -125}, {190, 190});
    w.playerInfoButton = &UiBuild::AddButton(scene, info, "UI/AvatarBack", SideColor, "", 0);
    w.avatar = &UiBuild::AddImage(UiBuild::Stretch(scene, "Avatar", info.GetTransform()),
                                  "Avatar/Default", Color::White());
    // Frame and avatar fill the same button, and the frame is made second because it is drawn over
    // the avatar. It starts fully transparent, the state UpdateFrameIcon also uses for an empty
    // sprite name.
    w.frame = &UiBuild::AddImage(UiBuild::Stretch(scene, "Frame", info.GetTransform()), "",
                                 Color::Clear());
    engine::GameObject& badge =
        Panel(scene, "LevelBadge", info.GetTransform(), BottomLeft, {20, 20}, {76, 76}, Gold);
    w.levelText = &UiBuild::AddText(UiBuild::Stretch(scene, "LevelText", badge.GetTransform()), 40,
                                    TextAnchor::MiddleCenter);
    w.levelText->SetColor({0.15f, 0.1f, 0.0f, 1.0f});

    w.playerName = &UiBuild::Label(scene, "PlayerName", root, UiBuild::TopLeft, {420, -80},
                                   {380, 70}, 46, TextAnchor::MiddleLeft);
    // A name wider than the 380 box is cut with an ellipsis and does not run into the balances on
    // the right.
    w.playerName->SetEllipsis(true);
    engine::GameObject& exp =
        UiBuild::Element(scene, "ExpSlider", root, UiBuild::TopLeft, {420, -160}, {380, 34});
    w.expSlider = &UiBuild::AddBar(scene, exp, ExpBack, ExpFill);

    // Each Currency call overwrites this pointer, so whatever belongs on a pill must be attached
    // before the next call: the two animators follow their own pills at once, and the ad button
    // lands on the energy pill because that call was the last. The pills step down by 75 with a
    // height of 64, leaving 11 between them.
    engine::GameObject* pill = nullptr;
    w.goldText = &Currency(scene, "Gold", root, -50, "Icon/Gold", Gold, pill);
    w.goldAnimation = &pill->AddComponent<engine::Animator>();
    w.emeraldsText = &Currency(scene, "Emeralds", root, -125, "Icon/Emerald", Emerald, pill);
    w.emeraldsAnimation = &pill->AddComponent<engine::Animator>();
    w.energyText = &Currency(scene, "Energy", root, -200, "Icon/Energy", Energy, pill);
    w.energyAdButton =
        &UiBuild::Button(scene, "EnergyAdButton", pill->GetTransform(), UiBuild::Center, {130, 0},
                         {56, 56}, "Icon/Plus", StartGreen, "", 0);
    // Attached to the root and not to the energy pill, so it is switched on and off alone. Hidden
    // until SetRemainingEnergyTimer turns it on.
    w.energyTimerText = &UiBuild::Label(scene, "EnergyTimerText", root, UiBuild::TopRight,
                                        {-190, -262}, {200, 44}, 34, TextAnchor::MiddleCenter);
    w.energyTimerText->GetGameObject().SetActive(false);
    window.SetWidgets(w);
    return window;
}

MainButtonsAbovePanel& MainScreenBuilder::BuildMainButtons(engine::Scene& scene,
                                                           engine::Transform& canvas) {
    auto& window = UiBuild::Window<MainButtonsAbovePanel>(scene, "MainButtonsAbovePanel", canvas);
    engine::Transform& root = window.GetTransform();
    UiBuild::SpanAcross(Panel(scene, "Bar", root, UiBuild::Bottom, {0, 110}, {1080, 220}, Bar));
    struct Entry {
        const char* name;
        const char* sprite;
        const char* term;
    };
    // The order must follow BottomMenu, where Shop is 1: entry i stands for value i + 1, so entry
    // 3 is Dungeons. Swapping two rows would make a button open the other's screen, and could also
    // move the dots, which are attached by index below.
    static constexpr std::array<Entry, MainButtonsAbovePanel::ButtonCount> Entries{{
        {"ShopButton", "Icon/Shop", "MainScreen/Shop"},
        {"CharacterButton", "Icon/Shield", "MainScreen/Character"},
        {"LobbyButton", "Icon/Home", "MainScreen/Lobby"},
        {"DungeonsButton", "Icon/Map", "MainScreen/Dungeons"},
    }};
    std::array<MainButtonsAbovePanel::MenuButton, MainButtonsAbovePanel::ButtonCount> buttons;
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        // Gives -405, -135, 135 and 405, symmetric about the middle. At 250 wide the buttons leave
        // gaps of 20, and the row takes 1060 of the bar's 1080.
        const float x = -405.0f + 270.0f * static_cast<float>(i);
        engine::GameObject& object =
            UiBuild::Element(scene, Entries[i].name, root, UiBuild::Bottom, {x, 110}, {250, 190});
        object.AddComponent<engine::Animator>();
        engine::Button& button =
            UiBuild::AddButton(scene, object, "UI/MenuButton", MenuButton, "", 0);
        engine::Transform& t = object.GetTransform();
        engine::GameObject& highlight =
            Panel(scene, "Highlight", t, UiBuild::Top, {0, -8}, {210, 14}, Gold);
        highlight.SetActive(false);
        engine::GameObject& icon =
            Icon(scene, "Icon", t, {0, 20}, {100, 100}, Entries[i].sprite, Color::White());
        // Placed where the icon is and a little smaller; it starts inactive, so a new button shows
        // its icon. The element receives both objects.
        engine::GameObject& lock =
            Icon(scene, "LockIcon", t, {0, 20}, {90, 90}, "Icon/Lock", Color::White());
        lock.SetActive(false);
        UiBuild::Label(scene, "Label", t, UiBuild::Bottom, {0, 32}, {240, 50}, 34,
                       TextAnchor::MiddleCenter, Entries[i].term);
        auto& element = object.AddComponent<MenuBottomElement>();
        // The animator was added to this object at the start of the loop pass; without it this
        // lookup would have nothing to hand over.
        element.SetWidgets(object.GetComponent<engine::Animator>(), &icon, &lock, &highlight);
        buttons[i] = {&button, &element};
    }
    // Index 0 is the shop button and 1 the character button; the inventory dot sits on the latter.
    engine::GameObject& shopDot =
        NotificationDot(scene, "ShopDot", buttons[0].button->GetTransform());
    engine::GameObject& inventoryDot =
        NotificationDot(scene, "InventoryDot", buttons[1].button->GetTransform());
    window.SetWidgets(buttons, &shopDot, &inventoryDot);
    return window;
}

BackMenuAbovePanel& MainScreenBuilder::BuildBackMenu(engine::Scene& scene,
                                                     engine::Transform& canvas) {
    auto& window = UiBuild::Window<BackMenuAbovePanel>(scene, "BackMenuAbovePanel", canvas);
    engine::Transform& root = window.GetTransform();
    // Same place and size as the bar of the bottom menu, so one strip can replace the other
    // without a jump.
    UiBuild::SpanAcross(Panel(scene, "Bar", root, UiBuild::Bottom, {0, 110}, {1080, 220}, Bar));
    window.SetWidgets(&UiBuild::Button(scene, "BackButton", root, UiBuild::Bottom, {0, 110},
                                       {460, 150}, "UI/BackButton", SideColor, "MainScreen/Back",
                                       56));
    return window;
}

}  // namespace meta_screens
