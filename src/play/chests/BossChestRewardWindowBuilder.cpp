/*
 * Assembles the window's object tree in code and hands the parts to the window through its public
 * pointers. The chest image hangs directly under the root, the hint and open button sit in the
 * closed group, and the title, skill plate and close button sit in the opened group. Switching the
 * two groups therefore changes everything except the chest and the shade.
 */
#include "play/chests/BossChestRewardWindowBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "play/chests/BossChestRewardWindow.h"
#include "ui/UiBuild.h"
#include "ui/UiPalette.h"

namespace battle {

namespace {
constexpr engine::Color Shade{0.02f, 0.04f, 0.03f, 0.85f};
constexpr engine::Color Gold{0.95f, 0.78f, 0.30f, 1.0f};
constexpr engine::Color Plate{0.16f, 0.22f, 0.18f, 0.95f};
constexpr engine::Color Slot{0.28f, 0.36f, 0.30f, 1.0f};
// Slot centres lie 300 apart and slots are 260 wide, which leaves a gap of 40 between neighbours.
constexpr float SlotSize = 260.0f;
constexpr float SlotSpacing = 300.0f;
}  // namespace

BossChestRewardWindow& BossChestRewardWindowBuilder::Build(engine::Scene& scene,
                                                           engine::Transform& canvas) {
    auto& window = UiBuild::Window<BossChestRewardWindow>(scene, "BossChestRewardWindow", canvas);
    engine::Transform& root = window.GetTransform();
    // The shade takes the pointer: while the chest holds the game, the battle HUD under it
    // (pause, bomb, magnet) is reachable neither by mouse nor by keyboard focus.
    UiBuild::AddImage(window.GetGameObject(), "", Shade).SetRaycastTarget(true);

    // Outside both groups, so the chest stays in view while its animator plays from closed to
    // opened.
    engine::GameObject& chest =
        UiBuild::Element(scene, "Chest", root, UiBuild::Center, {0.0f, 250.0f}, {520.0f, 520.0f});
    UiBuild::AddImage(chest, "BossChest", engine::Color::White());
    window.ChestAnimator = &chest.AddComponent<engine::Animator>();
    // These names have to match the strings the window passes to SetTrigger.
    for (const char* trigger : {"Show", "Show2", "Reload"})
        window.ChestAnimator->AddParameter(trigger, engine::AnimatorParameterType::Trigger);

    engine::GameObject& closed = UiBuild::Stretch(scene, "ClosedGroup", root);
    window.ClosedGroup = &closed.AddComponent<engine::CanvasGroup>();
    engine::GameObject& info = UiBuild::Element(scene, "InformationText", closed.GetTransform(),
                                                UiBuild::Center, {0.0f, -150.0f}, {900.0f, 120.0f});
    UiBuild::AddText(info, 48, engine::TextAnchor::MiddleCenter, "Chests/OpenHint");
    window.InformationText = &info;
    // Has the same anchor, offset and size as the close button; the group that blocks raycasts
    // decides which of the two takes the click.
    window.OpenButton = &UiBuild::Button(
        scene, "OpenButton", closed.GetTransform(), UiBuild::Bottom, {0.0f, 360.0f},
        {520.0f, 160.0f}, "ButtonGreen", battle::UiPalette::ButtonColor, "Chests/Open", 56);

    engine::GameObject& opened = UiBuild::Stretch(scene, "OpenedGroup", root);
    window.OpenedGroup = &opened.AddComponent<engine::CanvasGroup>();
    window.OpenedGroup->SetAlpha(0.0f);  // until the chest is opened
    window.OpenedGroup->SetInteractable(false);
    window.OpenedGroup->SetBlocksRaycasts(false);
    UiBuild::Label(scene, "Title", opened.GetTransform(), UiBuild::Top, {0.0f, -260.0f},
                   {900.0f, 140.0f}, 72, engine::TextAnchor::MiddleCenter, "Chests/Reward")
        .SetColor(Gold);
    engine::GameObject& plate =
        UiBuild::Element(scene, "SkillPlate", opened.GetTransform(), UiBuild::Center,
                         {0.0f, -180.0f}, {1000.0f, 380.0f});
    UiBuild::AddImage(plate, "SkillPlate", Plate);
    window.SkillPlate = &plate;
    for (int i = 0; i < BossChestRewardWindow::SlotCount; ++i) {
        // Centres the row on the middle slot: i = 0, 1, 2 gives x = -300, 0, 300. With half a slot
        // on each side the row spans -430 to 430, within the plate's width of 1000. Another
        // SlotCount needs another offset than 1.
        const float x = SlotSpacing * static_cast<float>(i - 1);
        engine::GameObject& slot =
            UiBuild::Element(scene, "SkillSlot", plate.GetTransform(), UiBuild::Center, {x, 0.0f},
                             {SlotSize, SlotSize});
        UiBuild::AddImage(slot, "SkillSlot", Slot);
        // The icon is 260 - 40 = 220 wide, which leaves a border of 20 of the slot on each side.
        engine::GameObject& icon =
            UiBuild::Element(scene, "SkillIcon", slot.GetTransform(), UiBuild::Center, {0.0f, 0.0f},
                             {SlotSize - 40.0f, SlotSize - 40.0f});
        // The window's ShowSkills sets the sprite name later, from the skill at the same index.
        // Icon and slot are pushed in the same pass, so index i means the same place in both
        // lists.
        window.SkillIcons.push_back(&UiBuild::AddImage(icon, "", engine::Color::White()));
        window.SkillSlots.push_back(&slot);
    }
    window.CloseButton = &UiBuild::Button(
        scene, "CloseButton", opened.GetTransform(), UiBuild::Bottom, {0.0f, 360.0f},
        {520.0f, 160.0f}, "ButtonGreen", battle::UiPalette::ButtonColor, "Chests/Take", 56);
    return window;
}

}  // namespace battle
