/*
 * Builds the four character windows in code under one canvas: the frame with its tabs, the worn
 * items, the talents and the item info. Each builder creates the elements, collects pointers to
 * the parts that change at run time in a local Widgets struct, and hands that to the window in one
 * SetWidgets call at the end. Parts that stay fixed, such as backgrounds and most icons, get no
 * pointer. Changing texts and sprites are left blank here for the windows to fill. The helpers in
 * the unnamed namespace make the repeated pieces, and some return a second widget through a
 * reference parameter.
 */
#include "meta_screens/character/CharacterWindowsBuilder.h"

#include <string>

#include "economy/talents/Talent.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "meta_screens/character/CharacterItemInfoWindow.h"
#include "meta_screens/character/CharacterItemsWindow.h"
#include "meta_screens/character/CharacterMainWindow.h"
#include "meta_screens/character/CharacterStatsWindow.h"
#include "meta_screens/character/EquipedItemSlotView.h"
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
using battle::UiPalette::Gold;
// The last number is opacity: Area lets some of the background through, Panel hardly any, and the
// tab and bar colours none.
constexpr Color Area{0.10f, 0.15f, 0.11f, 0.85f};
constexpr Color Panel{0.12f, 0.18f, 0.13f, 0.97f};
constexpr Color Row{0.18f, 0.25f, 0.19f, 0.95f};
constexpr Color Green{0.35f, 0.85f, 0.35f, 1.0f};
constexpr Color TabColor{0.2f, 0.32f, 0.22f, 1.0f};
constexpr Color BarBack{0.08f, 0.1f, 0.08f, 1.0f};

// The middle of the canvas between the top panel and the bottom menu, in centre coordinates.
constexpr float ContentCentreY = -15.0f;
// Below the tabs, where the items and the talents are laid out.
constexpr float TabContentCentreY = -155.0f;

// Puts the animator on an element that already exists, so it acts on the very object whose image
// or button is shown. No state is set here.
engine::Animator& Animated(engine::GameObject& object) {
    return object.AddComponent<engine::Animator>();
}

// A tab button with a highlight strip along its lower edge.
engine::Button& Tab(engine::Scene& scene, const char* name, engine::Transform& parent, float x,
                    const char* term, engine::Animator*& highlight) {
    // Both tabs share this height and differ only in x. With centres at -250 and 250 and a width
    // of 460, a gap of 40 remains between them.
    engine::Button& button = UiBuild::Button(scene, name, parent, UiBuild::Top, {x, -460},
                                             {460, 110}, "UI/Tab", TabColor, term, 48);
    // A child of the button, so it moves with the tab; at 420 wide it stays inside the button's
    // 460.
    engine::GameObject& strip = UiBuild::Element(scene, "Highlight", button.GetTransform(),
                                                 UiBuild::Bottom, {0, 8}, {420, 14});
    UiBuild::AddImage(strip, "", Gold);
    // The caller gets the strip's animator through the reference, since the return value is
    // already taken by the button.
    highlight = &Animated(strip);
    return button;
}

// One square slot that is a button as a whole: the icon, level text and arrow are its children.
EquipedItemSlotView& Slot(engine::Scene& scene, const char* name, engine::Transform& parent,
                          Vector2 position) {
    engine::GameObject& object =
        UiBuild::Element(scene, name, parent, UiBuild::Center, position, {240, 240});
    EquipedItemSlotView::Widgets w;
    w.button = &UiBuild::AddButton(scene, object, "", Color::White(), "", 0);
    // The frame is the Image on the slot object itself, looked up after AddButton has run. Tinting
    // the frame therefore tints the face of the button, and the order of these two lines matters.
    w.frame = object.GetComponent<engine::Image>();
    w.icon = &UiBuild::Picture(scene, "Icon", object.GetTransform(), UiBuild::Center, {0, 0},
                               {180, 180}, "");
    w.levelText = &UiBuild::Label(scene, "LevelText", object.GetTransform(), UiBuild::Bottom,
                                  {0, 26}, {220, 44}, 34, TextAnchor::MiddleCenter);
    // The window gets the arrow's whole object rather than its image, so it can be switched on and
    // off.
    w.arrow = &UiBuild::Picture(scene, "Arrow", object.GetTransform(), UiBuild::TopRight,
                                {-28, -28}, {56, 56}, "Icon/UpgradeArrow", Green)
                   .GetGameObject();
    auto& view = object.AddComponent<EquipedItemSlotView>();
    view.SetWidgets(w);
    // Clear needs the widgets, so it follows SetWidgets. The slot then starts out cleared, before
    // any piece has been assigned.
    view.Clear();
    return view;
}

// Sprite names the renderer knows a glyph for.
const char* TalentIcon(economy::TalentName name) {
    // Strenght, Stamina and Regeneration use the damage, health and food sprites, so a change to
    // one of those shows up here too.
    switch (name) {
        case economy::TalentName::Strenght:
            return "Icon/Damage";
        case economy::TalentName::Stamina:
            return "Icon/Health";
        case economy::TalentName::Armor:
            return "Icon/Armor";
        case economy::TalentName::Regeneration:
            return "Icon/Food";
    }
    // A number outside the enum still gets a picture.
    return "Icon/Talent";
}

CharacterStatsWindow::TalentView TalentRow(engine::Scene& scene, engine::Transform& parent,
                                           economy::TalentName name, float y) {
    // The talent's name serves twice: as the start of the row's object name and as the end of its
    // term, \"Talents/\" plus the name. A different spelling from ToString would therefore look up
    // a different term.
    const std::string talent(economy::ToString(name));
    engine::GameObject& row = UiBuild::Element(scene, (talent + "Row").c_str(), parent,
                                               UiBuild::Center, {0, y}, {1000, 250});
    UiBuild::AddImage(row, "UI/Panel", Row);
    engine::Transform& t = row.GetTransform();
    UiBuild::Picture(scene, "Icon", t, UiBuild::Center, {-400, 0}, {150, 150}, TalentIcon(name));
    UiBuild::Label(scene, "Name", t, UiBuild::Center, {-110, 70}, {440, 60}, 44,
                   TextAnchor::MiddleLeft, "Talents/" + talent);
    CharacterStatsWindow::TalentView view;
    // Only the look of the bar is set here; its range and value come from InitializeTalentsView on
    // each redraw.
    view.slider = &UiBuild::AddBar(
        scene, UiBuild::Element(scene, "Slider", t, UiBuild::Center, {-110, 0}, {440, 30}), BarBack,
        Gold);
    view.bonusText = &UiBuild::Label(scene, "BonusText", t, UiBuild::Center, {-110, -65}, {440, 56},
                                     42, TextAnchor::MiddleLeft);
    view.increaseText = &UiBuild::Label(scene, "IncreaseText", t, UiBuild::Center, {330, 75},
                                        {260, 50}, 40, TextAnchor::MiddleCenter);
    view.increaseText->SetColor(Green);
    // Made with an empty term and size 0 because the button's face is composed below from a gold
    // icon and a price.
    view.button = &UiBuild::Button(scene, "Button", t, UiBuild::Center, {330, -30}, {260, 120},
                                   "UI/Button", ButtonColor, "", 0);
    // The icon and price hang on the button, not on the row, so they keep their place on it if it
    // is moved.
    engine::Transform& b = view.button->GetTransform();
    UiBuild::Picture(scene, "GoldIcon", b, UiBuild::Center, {-90, 0}, {56, 56}, "Icon/Gold");
    view.priceText = &UiBuild::Label(scene, "PriceText", b, UiBuild::Center, {25, 0}, {170, 80}, 44,
                                     TextAnchor::MiddleCenter);
    return view;
}

// A resource need of the info window: its icon and the "have/need" text.
engine::Text& NeedRow(engine::Scene& scene, const char* name, engine::Transform& parent,
                      Vector2 position, engine::Image*& icon, const char* sprite) {
    // Both parts are placed around the given position, the icon 150 to the left and the text 40 to
    // the right. For x = -240 they land at -390 and -200, and the 70 wide icon ends 5 short of the
    // text.
    icon = &UiBuild::Picture(scene, (std::string(name) + "Icon").c_str(), parent, UiBuild::Top,
                             {position.x - 150, position.y}, {70, 70}, sprite);
    return UiBuild::Label(scene, name, parent, UiBuild::Top, {position.x + 40, position.y},
                          {300, 60}, 40, TextAnchor::MiddleLeft);
}

}  // namespace

// Creates every window under the same canvas and returns their addresses. The windows are
// components on scene objects, so the result only points at them and owns nothing.
CharacterWindowsBuilder::Result CharacterWindowsBuilder::Build(engine::Scene& scene,
                                                               engine::Transform& canvas) {
    Result result;
    result.characterMainWindow = &BuildMainWindow(scene, canvas);
    result.characterItemsWindow = &BuildItemsWindow(scene, canvas);
    result.characterStatsWindow = &BuildStatsWindow(scene, canvas);
    result.characterItemInfoWindow = &BuildItemInfoWindow(scene, canvas);
    return result;
}

CharacterMainWindow& CharacterWindowsBuilder::BuildMainWindow(engine::Scene& scene,
                                                              engine::Transform& canvas) {
    auto& window = UiBuild::Window<CharacterMainWindow>(scene, "CharacterMainWindow", canvas);
    engine::Transform& root = window.GetTransform();
    // With a height of 1450 around -15 the backdrop reaches from -740 to 710 in centre
    // coordinates.
    UiBuild::AddImage(
        UiBuild::Element(scene, "Area", root, UiBuild::Center, {0, ContentCentreY}, {1080, 1450}),
        "", Area);
    CharacterMainWindow::Widgets w;
    // Icon and number form a pair 170 apart, and the health pair repeats that spacing from 90 to
    // 260. The icons are fixed, so only the texts go into the widgets.
    UiBuild::Picture(scene, "DamageIcon", root, UiBuild::Top, {-380, -330}, {90, 90},
                     "Icon/Damage");
    w.damageText = &UiBuild::Label(scene, "DamageText", root, UiBuild::Top, {-210, -330}, {240, 90},
                                   56, TextAnchor::MiddleLeft);
    UiBuild::Picture(scene, "HealthIcon", root, UiBuild::Top, {90, -330}, {90, 90}, "Icon/Health");
    w.healthText = &UiBuild::Label(scene, "HealthText", root, UiBuild::Top, {260, -330}, {240, 90},
                                   56, TextAnchor::MiddleLeft);
    // One call fills two widgets: the button by return value and the highlight by reference. They
    // are different members, so the order of the two writes does not matter.
    w.itemsButton = &Tab(scene, "ItemsTabButton", root, -250, "Character/Items", w.activeGoItems);
    w.statsButton = &Tab(scene, "StatsTabButton", root, 250, "Character/Stats", w.activeGoSats);
    window.SetWidgets(w);
    return window;
}

CharacterItemsWindow& CharacterWindowsBuilder::BuildItemsWindow(engine::Scene& scene,
                                                                engine::Transform& canvas) {
    auto& window = UiBuild::Window<CharacterItemsWindow>(scene, "CharacterItemsWindow", canvas);
    engine::Transform& root = window.GetTransform();
    // Slot rows lie 330 apart around this line, at 175, -155 and -485. Slots are 240 high, which
    // leaves 90 between them.
    constexpr float y = TabContentCentreY;
    // A faint backdrop at 35% opacity. It is 380 wide and so ends at 190 on each side, while the
    // slots begin at 240.
    UiBuild::Picture(scene, "HeroFigure", root, UiBuild::Center, {0, y}, {380, 720}, "Icon/User",
                     {1.0f, 1.0f, 1.0f, 0.35f});
    CharacterItemsWindow::Widgets w;
    // Each slot is assigned by name, so its place on screen is independent of its slot number.
    // SetWidgets has to put it under the right number.
    w.weapon = &Slot(scene, "WeaponSlot", root, {-360, y + 330});
    w.body = &Slot(scene, "BodySlot", root, {-360, y});
    w.belt = &Slot(scene, "BeltSlot", root, {-360, y - 330});
    w.neklace = &Slot(scene, "NeklaceSlot", root, {360, y + 330});
    w.gloves = &Slot(scene, "GlovesSlot", root, {360, y});
    w.boots = &Slot(scene, "BootsSlot", root, {360, y - 330});
    window.SetWidgets(w);
    return window;
}

CharacterStatsWindow& CharacterWindowsBuilder::BuildStatsWindow(engine::Scene& scene,
                                                                engine::Transform& canvas) {
    auto& window = UiBuild::Window<CharacterStatsWindow>(scene, "CharacterStatsWindow", canvas);
    engine::Transform& root = window.GetTransform();
    CharacterStatsWindow::Widgets w;
    // Offsets from the tab's centre line, 280 apart for rows 250 high, so 30 stays free between
    // them. The first row lands at 265 and the last at -575. The loop reads one entry per talent,
    // so a new talent needs a new entry.
    constexpr float rowsY[] = {420, 140, -140, -420};
    // The index is talent number and widget position at once, which is the order
    // CharacterStatsWindow::View reads. Reordering the enum therefore moves the rows along with
    // it.
    for (std::size_t i = 0; i < economy::TalentNameCount; ++i)
        w[i] = TalentRow(scene, root, static_cast<economy::TalentName>(i),
                         TabContentCentreY + rowsY[i]);
    window.SetWidgets(w);
    return window;
}

CharacterItemInfoWindow& CharacterWindowsBuilder::BuildItemInfoWindow(engine::Scene& scene,
                                                                      engine::Transform& canvas) {
    auto& window =
        UiBuild::Window<CharacterItemInfoWindow>(scene, "CharacterItemInfoWindow", canvas);
    // Dims and blocks the screens below while the piece is examined.
    UiBuild::AddImage(window.GetGameObject(), "", Dim).SetRaycastTarget(true);
    // Everything that follows hangs on this panel rather than on the window, so the offsets count
    // from the panel's edges and not from the screen's.
    engine::GameObject& panel = UiBuild::Element(scene, "Panel", window.GetTransform(),
                                                 UiBuild::Center, {0, 0}, {980, 1500});
    UiBuild::AddImage(panel, "UI/Panel", Panel);
    engine::Transform& root = panel.GetTransform();
    CharacterItemInfoWindow::Widgets w;

    // Image and animator share one object and the icon is its child, so what the animator does to
    // the frame's transform carries the icon along.
    engine::GameObject& frame =
        UiBuild::Element(scene, "Frame", root, UiBuild::Top, {-300, -190}, {260, 260});
    w.frame = &UiBuild::AddImage(frame, "", Color::White());
    w.animatorUpgradeFrame = &Animated(frame);
    w.icon = &UiBuild::Picture(scene, "Icon", frame.GetTransform(), UiBuild::Center, {0, 0},
                               {200, 200}, "");

    // The name is stretched over this plate and follows its size. The plate's image goes into the
    // widgets as well, so the window can colour it.
    engine::GameObject& plate =
        UiBuild::Element(scene, "Rectangle", root, UiBuild::Top, {150, -120}, {580, 110});
    w.rectangle = &UiBuild::AddImage(plate, "", Color::White());
    w.nameText = &UiBuild::AddText(UiBuild::Stretch(scene, "NameText", plate.GetTransform()), 48,
                                   TextAnchor::MiddleCenter);
    w.rarityText = &UiBuild::Label(scene, "RarityText", root, UiBuild::Top, {150, -220}, {580, 60},
                                   40, TextAnchor::MiddleCenter);
    w.levelText = &UiBuild::Label(scene, "LevelText", root, UiBuild::Top, {150, -290}, {580, 60},
                                  40, TextAnchor::MiddleCenter);

    // The animator sits on the plate, and the markers and the value are children of it, so they
    // move as one.
    engine::GameObject& basePlate =
        UiBuild::Element(scene, "BaseParameterPlate", root, UiBuild::Top, {0, -430}, {900, 110});
    UiBuild::AddImage(basePlate, "UI/Plate", Row);
    w.animatorEnchantPlashkaParameters = &Animated(basePlate);
    engine::Transform& b = basePlate.GetTransform();
    // Both markers occupy the same spot and would overlap if shown together. They are passed as
    // objects so that each can be hidden whole.
    w.damageMarker = &UiBuild::Picture(scene, "DamageMarker", b, UiBuild::Center, {-380, 0},
                                       {80, 80}, "Icon/Damage")
                          .GetGameObject();
    w.healthMarker = &UiBuild::Picture(scene, "HealthMarker", b, UiBuild::Center, {-380, 0},
                                       {80, 80}, "Icon/Health")
                          .GetGameObject();
    w.baseParameterText = &UiBuild::Label(scene, "BaseParameterText", b, UiBuild::Center, {0, 0},
                                          {600, 90}, 56, TextAnchor::MiddleCenter);

    for (int i = 0; i < ParameterLines; ++i) {
        const std::string name = "ParameterText" + std::to_string(i + 1);
        w.parameterTexts.push_back(&UiBuild::Label(scene, name.c_str(), root, UiBuild::Top,
                                                   {0, -540.0f - 62.0f * static_cast<float>(i)},
                                                   {860, 56}, 38, TextAnchor::MiddleLeft));
    }

    // This plate and the next have the same place and size, so they are alternatives and only one
    // should be active at a time. Their texts are fixed terms, which is why the widgets hold just
    // the two objects.
    engine::GameObject& locked =
        UiBuild::Element(scene, "LockedSkill", root, UiBuild::Top, {0, -880}, {900, 90});
    UiBuild::AddImage(locked, "UI/Plate", Row);
    UiBuild::Picture(scene, "LockIcon", locked.GetTransform(), UiBuild::Center, {-400, 0}, {60, 60},
                     "Icon/Lock");
    UiBuild::AddText(UiBuild::Stretch(scene, "Text", locked.GetTransform()), 36,
                     TextAnchor::MiddleCenter, "Character/SkillLocked");
    w.lockedSkill = &locked;
    engine::GameObject& skill =
        UiBuild::Element(scene, "SkillInformation", root, UiBuild::Top, {0, -880}, {900, 90});
    UiBuild::AddImage(skill, "UI/Plate", Gold);
    UiBuild::AddText(UiBuild::Stretch(scene, "Text", skill.GetTransform()), 36,
                     TextAnchor::MiddleCenter, "Character/SkillInfo");
    w.skillInformation = &skill;

    // Aligned to the top, so a short description starts at the same height as a long one.
    w.descriptionText = &UiBuild::Label(scene, "DescriptionText", root, UiBuild::Top, {0, -1000},
                                        {880, 110}, 34, TextAnchor::UpperCenter);

    // The scroll and part icons start without a sprite and go into the widgets, so the window can
    // set the picture later.
    w.needScrollText = &NeedRow(scene, "NeedScrollText", root, {-240, -1120}, w.scrollImage, "");
    // The gold icon never changes, so its pointer ends in a local that is dropped.
    engine::Image* goldIcon = nullptr;
    w.needGoldText = &NeedRow(scene, "NeedGoldText", root, {-240, -1200}, goldIcon, "Icon/Gold");
    w.needPartText = &NeedRow(scene, "NeedPartText", root, {240, -1120}, w.partImage, "");
    // Slot sprites without a picture of their own read as coloured tiles.
    w.scrollImage->SetColor({0.55f, 0.75f, 1.0f, 1.0f});
    // Relies on the NeedRow calls above, which are what set the two image pointers.
    w.partImage->SetColor({0.95f, 0.7f, 0.35f, 1.0f});

    // The two buttons mirror each other at -230 and 230; at 400 wide they leave 60 between them.
    w.enchantButton =
        &UiBuild::Button(scene, "EnchantButton", root, UiBuild::Top, {-230, -1340}, {400, 120},
                         "UI/Button", ButtonColor, "Upgrades/Enchant", 48);
    // Placed on the button's own object, so the animation plays on the button that was pressed.
    w.animatorEnchantBtn = &Animated(w.enchantButton->GetGameObject());
    w.upgradeButton =
        &UiBuild::Button(scene, "UpgradeButton", root, UiBuild::Top, {230, -1340}, {400, 120},
                         "UI/Button", ButtonColor, "Upgrades/Upgrade", 48);
    w.animatorUpgradeBtn = &Animated(w.upgradeButton->GetGameObject());
    w.closeButton = &UiBuild::Button(scene, "CloseButton", root, UiBuild::TopRight, {-60, -60},
                                     {90, 90}, "UI/Close", Color{0.7f, 0.2f, 0.2f, 1.0f}, "", 0);
    // Passed as localization terms, like the labels above, and not as finished text.
    w.termsLocDamage = "Character/Damage";
    w.termsLocHealth = "Character/Health";
    w.termsLocArmor = "Character/Armor";
    w.termsLocSpeed = "Character/Speed";
    // Has to stay last, because the struct is complete only here; a widget assigned to it
    // afterwards would not reach the window.
    window.SetWidgets(w);
    return window;
}

}  // namespace meta_screens
