/*
 * Assembles three windows from code, each in the same order: create the window, lay the backdrop,
 * add the title or hint and the other widgets, then hand the widgets to the window through Bind.
 * The local helpers each build one repeated piece, bind its view or slot, and return it for the
 * caller to collect. Positions are offsets from an anchor point, and the rows are centred by start
 * values worked out for the present counts. The level-up window also gets offsets for a wide
 * layout, and its rhomb rows are sized from the skill configuration.
 */
#include "play/pause/PauseWindowsBuilder.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "play/pause/BattleTutorialWindow.h"
#include "play/pause/LevelUpWindow.h"
#include "play/pause/PauseViews.h"
#include "play/pause/PauseWindow.h"
#include "skills/registry/IPlayerSkill.h"
#include "skills/registry/PlayerSkillListConfig.h"
#include "ui/UiBuild.h"
#include "ui/WideLayout.h"

namespace skills {
namespace {

using battle::UiBuild;
using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vector2;

// Shared colours as red, green, blue and opacity. Dim is the only one that isn't fully opaque, so
// the battle stays faintly visible behind a window.
constexpr Color Dim{0.02f, 0.04f, 0.03f, 0.82f};
constexpr Color Panel{0.14f, 0.20f, 0.15f, 1.0f};
constexpr Color Gold{0.98f, 0.80f, 0.25f, 1.0f};
constexpr Color Red{0.78f, 0.16f, 0.13f, 1.0f};
constexpr Color Green{0.18f, 0.48f, 0.24f, 1.0f};
constexpr Color Grey{0.55f, 0.58f, 0.56f, 1.0f};

// The dimmed backdrop takes the pointer: while the window holds the game, nothing under it
// (the battle HUD's pause button, say) is reachable by mouse or by keyboard focus.
void Backdrop(Scene& scene, Transform& root) {
    UiBuild::AddImage(UiBuild::Stretch(scene, "Dim", root), "", Dim).SetRaycastTarget(true);
}

// One owned-skill cell of the pause window. The frame image sits on the cell object itself, while
// the icon, the question mark and the two star strips are its children, so moving the cell moves
// them all.
SkillsForPauseView& SkillCell(Scene& scene, Transform& parent, Vector2 position) {
    GameObject& cell =
        UiBuild::Element(scene, "SkillCell", parent, UiBuild::Center, position, {140, 170});
    engine::Image& frame = UiBuild::AddImage(cell, "SkillFrame", Panel);
    GameObject& iconObject =
        UiBuild::Element(scene, "Icon", cell.GetTransform(), UiBuild::Center, {0, 15}, {110, 110});
    engine::Image& icon = UiBuild::AddImage(iconObject, "", Color::White());
    // Takes exactly the icon's place and size, so the question mark and a skill icon fill the same
    // spot.
    GameObject& q = UiBuild::Element(scene, "Placeholder", cell.GetTransform(), UiBuild::Center,
                                     {0, 15}, {110, 110});
    UiBuild::AddText(q, 72, engine::TextAnchor::MiddleCenter).SetText("?");
    GameObject& stars =
        UiBuild::Element(scene, "Stars", cell.GetTransform(), UiBuild::Bottom, {0, 18}, {140, 26});
    std::vector<GameObject*> starList;
    for (int i = 0; i < PauseWindowsBuilder::StarsPerCell; ++i) {
        // Stars stand 28 apart around the strip's centre: star 0 at -56, star 2 at 0, star 4 at
        // 56. Being 24 wide they leave gaps of 4 and span 136 of the strip's 140. The -56 start
        // centres five stars only, so it has to change together with StarsPerCell.
        GameObject& star = UiBuild::Element(scene, "Star", stars.GetTransform(), UiBuild::Center,
                                            {-56.0f + 28.0f * static_cast<float>(i), 0}, {24, 24});
        UiBuild::AddImage(star, "Star", Gold);
        starList.push_back(&star);
    }
    // Laid on the same strip as the gold stars, with the same anchor, offset and size, as a single
    // image rather than one per star.
    GameObject& red = UiBuild::Element(scene, "RedStars", cell.GetTransform(), UiBuild::Bottom,
                                       {0, 18}, {140, 26});
    UiBuild::AddImage(red, "StarRed", Red);
    auto& view = cell.AddComponent<SkillsForPauseView>();
    // The view gets its widgets before it is told to show no skill. The cell then stays empty
    // until PauseWindow::SetUpSkillsList gives it one.
    view.Bind(frame, icon, q, stars, red, std::move(starList));
    view.SetEmptySkill();
    return view;
}

// A smaller relative of SkillCell for the level-up window: a framed icon without stars or
// placeholder. It is set transparent once bound, so a place without a skill shows no icon at
// first.
CurrentSkillPauseView& OwnedIcon(Scene& scene, Transform& parent, Vector2 position) {
    GameObject& holder =
        UiBuild::Element(scene, "OwnedSkill", parent, UiBuild::Center, position, {110, 110});
    UiBuild::AddImage(holder, "SkillFrame", Panel);
    GameObject& iconObject = UiBuild::Stretch(scene, "Icon", holder.GetTransform());
    engine::Image& icon = UiBuild::AddImage(iconObject, "", Color::White());
    auto& view = holder.AddComponent<CurrentSkillPauseView>();
    view.Bind(icon);
    view.SetTransparent();
    return view;
}

// One level mark. The grey image on the object itself is the base, and the current and next marks
// are children stretched to its full size, so either one covers the same rhomb. It starts switched
// off.
RombLevelView& Romb(Scene& scene, Transform& parent, Vector2 position) {
    GameObject& romb = UiBuild::Element(scene, "Romb", parent, UiBuild::Center, position, {44, 44});
    UiBuild::AddImage(romb, "RombEmpty", Grey);
    GameObject& current = UiBuild::Stretch(scene, "CurrentLevel", romb.GetTransform());
    UiBuild::AddImage(current, "RombCurrent", Gold);
    GameObject& next = UiBuild::Stretch(scene, "NextLevel", romb.GetTransform());
    UiBuild::AddImage(next, "RombNext", {0.98f, 0.92f, 0.60f, 1.0f});
    auto& view = romb.AddComponent<RombLevelView>();
    view.Bind(current, next);
    view.SetOff();
    return view;
}

// Builds one offer card and collects its widgets in the slot. The whole card is the button, so a
// press anywhere on its 960 by 330 area counts, and its label is left empty because name and
// description have their own texts. The same number of rhombs is laid out whichever skill is
// offered later.
LevelUpWindow::OfferSlot OfferSlot(Scene& scene, Transform& parent, float y, int rombs) {
    LevelUpWindow::OfferSlot slot;
    GameObject& root =
        UiBuild::Element(scene, "OfferSlot", parent, UiBuild::Center, {0, y}, {960, 330});
    slot.Root = &root;
    slot.SkillButton = &UiBuild::AddButton(scene, root, "SkillBgActive", Panel, "", 0);
    // Looked up only after AddButton, since nothing in this function puts an image on the root
    // before that call.
    slot.BgSkill = root.GetComponent<engine::Image>();
    Transform& t = root.GetTransform();
    slot.IconSkill = &UiBuild::AddImage(
        UiBuild::Element(scene, "Icon", t, {0, 0.5f}, {120, 30}, {180, 180}), "", Color::White());
    slot.NameSkillText =
        &UiBuild::AddText(UiBuild::Element(scene, "Name", t, {0, 1}, {560, -50}, {620, 80}), 56,
                          engine::TextAnchor::MiddleLeft);
    slot.DescriptionSkillText = &UiBuild::AddText(
        UiBuild::Element(scene, "Description", t, {0, 0.5f}, {560, -20}, {620, 140}), 36,
        engine::TextAnchor::UpperLeft);
    GameObject& info = UiBuild::Element(scene, "EvolvesWith", t, {1, 1}, {-80, -60}, {120, 120});
    UiBuild::AddImage(info, "EvolutionPanel", {0.30f, 0.18f, 0.40f, 1.0f});
    slot.InfoForActiveSkillForEvolution = &info;
    slot.IconActiveSkillForEvolution = &UiBuild::AddImage(
        UiBuild::Stretch(scene, "PartnerIcon", info.GetTransform()), "", Color::White());
    // The strip is as wide as its rhombs need at 60 each: 5 rhombs give 300, 7 give 420.
    GameObject& standard = UiBuild::Element(scene, "StandardRombs", t, UiBuild::Bottom, {60, 40},
                                            {60.0f * static_cast<float>(rombs), 50});
    slot.StandartRombSkill = &standard;
    for (int i = 0; i < rombs; ++i) {
        // Centres the row for odd and even counts alike. With 5 rhombs x runs -120, -60, 0, 60,
        // 120; with 6 it runs from -150 to 150. A rhomb is 44 wide, so 16 stays free between
        // neighbours.
        const float x = 60.0f * (static_cast<float>(i) - static_cast<float>(rombs - 1) / 2.0f);
        slot.RombsSkill.push_back(&Romb(scene, standard.GetTransform(), {x, 0}));
    }
    // Shares the standard strip's anchor and offset, so the two occupy the same place on the card.
    // Its width is fixed at 300 and doesn't follow the rhomb count.
    GameObject& evolved =
        UiBuild::Element(scene, "EvolvedRombs", t, UiBuild::Bottom, {60, 40}, {300, 50});
    UiBuild::AddImage(evolved, "RombEvolved", Red);
    slot.EvolvedRombSkill = &evolved;
    return slot;
}

}  // namespace

// The order in which cells are pushed here is the order in which PauseWindow fills them, so the
// leftmost cell of a row takes the first skill.
PauseWindow& PauseWindowsBuilder::BuildPauseWindow(Scene& scene, Transform& canvas) {
    auto& window = UiBuild::Window<PauseWindow>(scene, "PauseWindow", canvas);
    Transform& root = window.GetTransform();
    Backdrop(scene, root);
    UiBuild::AddText(UiBuild::Element(scene, "Title", root, UiBuild::Top, {0, -260}, {900, 160}),
                     96, engine::TextAnchor::MiddleCenter, "Pause/Title");
    std::vector<SkillsForPauseView*> active;
    std::vector<SkillsForPauseView*> passive;
    for (int i = 0; i < CellsPerList; ++i) {
        // Six cells 160 apart run from -400 to 400 and so are centred; being 140 wide they leave
        // gaps of 20. Another CellsPerList needs another start value. The rows at 320 and 100
        // leave 50 between cells 170 high.
        const float x = -400.0f + 160.0f * static_cast<float>(i);
        active.push_back(&SkillCell(scene, root, {x, 320}));
        passive.push_back(&SkillCell(scene, root, {x, 100}));
    }
    GameObject& home =
        UiBuild::Element(scene, "HomeButton", root, UiBuild::Bottom, {-220, 320}, {360, 150});
    engine::Button& homeButton =
        UiBuild::AddButton(scene, home, "ButtonRed", Red, "Pause/Home", 56);
    GameObject& resume =
        UiBuild::Element(scene, "ContinueButton", root, UiBuild::Bottom, {220, 320}, {360, 150});
    engine::Button& continueButton =
        UiBuild::AddButton(scene, resume, "ButtonGreen", Green, "Pause/Continue", 56);
    window.Bind(homeButton, continueButton, std::move(active), std::move(passive));
    return window;
}

// The count starts at MinRombs, so an empty configuration or one with only low levels still gives
// 5, while highest levels of 3 and 7 give 7. Entries for which no skill is found are passed over.
int PauseWindowsBuilder::RombCount(const PlayerSkillListConfig& skills) {
    int most = MinRombs;
    for (const auto& entry : skills.PlayerSkillsMap())
        if (const IPlayerSkill* skill = skills.FindPlayerSkill(entry.first))
            most = std::max(most, skill->MaxSkillLevel());
    return most;
}

LevelUpWindow& PauseWindowsBuilder::BuildLevelUpWindow(Scene& scene, Transform& canvas,
                                                       const PlayerSkillListConfig& skills) {
    auto& window = UiBuild::Window<LevelUpWindow>(scene, "LevelUpWindow", canvas);
    Transform& root = window.GetTransform();
    Backdrop(scene, root);
    UiBuild::AddText(UiBuild::Element(scene, "Title", root, UiBuild::Top, {0, -150}, {900, 140}),
                     88, engine::TextAnchor::MiddleCenter, "Pause/LevelUp");
    std::vector<CurrentSkillPauseView*> active;
    std::vector<CurrentSkillPauseView*> passive;
    // In a wide window the offers stand in a row under the owned skills, which move down.
    constexpr float WideIconsDrop = -350.0f;
    for (int i = 0; i < CellsPerList; ++i) {
        // Centred for six icons, from -375 to 375; at 110 wide they stand 40 apart. As in the
        // pause window, the start value depends on CellsPerList.
        const float x = -375.0f + 150.0f * static_cast<float>(i);
        active.push_back(&OwnedIcon(scene, root, {x, 700}));
        passive.push_back(&OwnedIcon(scene, root, {x, 570}));
        // The move is an offset from the normal place: the upper row goes from 700 to 350 and the
        // lower from 570 to 220, which keeps the 130 between them.
        battle::WideLayout::Move(active.back()->GetGameObject(), {0, WideIconsDrop});
        battle::WideLayout::Move(passive.back()->GetGameObject(), {0, WideIconsDrop});
    }
    // Counted once for all three offers, so their rhomb rows have equal length.
    const int rombs = RombCount(skills);
    constexpr std::array<float, LevelUpWindow::SlotCount> SlotY{250, -110, -470};
    constexpr float WideSlotY = -150.0f, WideSlotStep = 1000.0f;
    // Elements of a braced list are evaluated left to right, so the cards are created from top to
    // bottom. They stand 360 apart and are 330 high, which leaves 30 between them. A change of
    // SlotCount needs matching entries here and in SlotY.
    std::array<LevelUpWindow::OfferSlot, LevelUpWindow::SlotCount> slots{
        OfferSlot(scene, root, SlotY[0], rombs), OfferSlot(scene, root, SlotY[1], rombs),
        OfferSlot(scene, root, SlotY[2], rombs)};
    // Turns the column into a row. Slot 0 moves by -1000 and -400, from 250 down to -150; slot 2
    // moves by 1000 and 320, from -470 up to -150. Cards 960 wide at steps of 1000 leave gaps of
    // 40. This must run before the slots are moved into the window, as it reads their roots.
    for (std::size_t i = 0; i < slots.size(); ++i)
        battle::WideLayout::Move(
            *slots[i].Root, {WideSlotStep * (static_cast<float>(i) - 1.0f), WideSlotY - SlotY[i]});
    window.Bind(std::move(slots), LevelUpWindow::Sprites{}, std::move(active), std::move(passive));
    return window;
}

// The smallest of the three: a hint text and one button, whose click TutorialPauseState listens
// for through the window.
BattleTutorialWindow& PauseWindowsBuilder::BuildBattleTutorialWindow(Scene& scene,
                                                                     Transform& canvas) {
    auto& window = UiBuild::Window<BattleTutorialWindow>(scene, "BattleTutorialWindow", canvas);
    Transform& root = window.GetTransform();
    Backdrop(scene, root);
    UiBuild::AddText(UiBuild::Element(scene, "Hint", root, UiBuild::Center, {0, 200}, {900, 400}),
                     60, engine::TextAnchor::MiddleCenter, "Pause/TutorialHint");
    GameObject& ok =
        UiBuild::Element(scene, "TutorialButton", root, UiBuild::Bottom, {0, 360}, {420, 160});
    window.Bind(UiBuild::AddButton(scene, ok, "ButtonGreen", Green, "Pause/TutorialOk", 60));
    return window;
}

}  // namespace skills
