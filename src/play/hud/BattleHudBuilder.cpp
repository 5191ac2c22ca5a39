/*
 * Creates the battle's on-screen objects in code: the HUD window, the attention window with its
 * two banners, the save warning and the damage text template. Build makes all but the save
 * warning, which needs its own call to BuildSaveBanner. The local helpers wrap UiBuild with the
 * sizes and colours shared here, and the builders pass the widgets they made to their window or
 * view through SetWidgets, SetBanners or SetReasonText. Banners and the boss bar are switched off
 * once filled, so they stay hidden until something turns them on.
 */
#include "play/hud/BattleHudBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "play/hud/AttentionMessageWindow.h"
#include "play/hud/BattleHUD.h"
#include "play/hud/DamageTextView.h"
#include "play/hud/SaveBannerView.h"
#include "ui/UiBuild.h"
#include "ui/UiPalette.h"

namespace battle {
namespace {

using engine::Color;
using engine::TextAnchor;
using engine::Vector2;

using UiPalette::Gold;
// Behind every bar built here; the 0.55 alpha lets the battle show through.
constexpr Color BarBack{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Color ExpFill{0.25f, 0.75f, 1.0f, 1.0f};
constexpr Color BadgeInk{0.04f, 0.1f, 0.2f, 1.0f};  // the level on the light blue badge
constexpr Color HealthFill{0.2f, 0.85f, 0.3f, 1.0f};
constexpr Color BossFill{0.85f, 0.1f, 0.1f, 1.0f};
constexpr Color ReloadFill{1.0f, 1.0f, 1.0f, 0.9f};
constexpr Color ButtonColor{0.15f, 0.2f, 0.15f, 0.85f};

void Icon(engine::Scene& scene, const char* name, engine::Transform& parent, Vector2 anchor,
          Vector2 position, const char* sprite, Color color) {
    UiBuild::AddImage(UiBuild::Element(scene, name, parent, anchor, position, {64, 64}), sprite,
                      color);
}

engine::Slider& Bar(engine::Scene& scene, const char* name, engine::Transform& parent,
                    Vector2 anchor, Vector2 position, Vector2 size, Color fill) {
    return UiBuild::AddBar(scene, UiBuild::Element(scene, name, parent, anchor, position, size),
                           BarBack, fill);
}

// Builds the button, then re-anchors its caption from {0, 0} to {1, 0.3}: the full width and the
// lowest 30% of the face, a strip 45 units high on a 150-unit button before the label's own size
// offset. A button with no child called Label is left as UiBuild made it, but a label that is
// found must carry a RectTransform.
engine::Button& Button(engine::Scene& scene, const char* name, engine::Transform& parent,
                       Vector2 anchor, Vector2 position, Vector2 size, const char* sprite,
                       const char* term) {
    engine::Button& button =
        UiBuild::Button(scene, name, parent, anchor, position, size, sprite, ButtonColor, term, 26);
    // The icon fills the face: the caption sits on a strip along the bottom edge.
    if (engine::Transform* label = button.GetTransform().Find("Label"))
        label->GetGameObject().GetComponent<engine::RectTransform>()->SetAnchors({0, 0}, {1, 0.3f});
    return button;
}

// Both banners get the same anchor, position and size, so they would cover each other if shown
// together. Each starts switched off, and AttentionMessageWindow::SetAttention turns one on and
// the other off.
engine::GameObject& Banner(engine::Scene& scene, const char* name, engine::Transform& parent,
                           Color color, const char* term) {
    engine::GameObject& banner =
        UiBuild::Element(scene, name, parent, {0.5f, 0.72f}, {0, 0}, {1000, 220});
    UiBuild::AddImage(banner, "UI/AttentionBanner", color);
    engine::GameObject& label = UiBuild::Stretch(scene, "Text", banner.GetTransform());
    UiBuild::AddText(label, 72, TextAnchor::MiddleCenter, term);
    banner.SetActive(false);
    return banner;
}

}  // namespace

BattleHudBuilder::Result BattleHudBuilder::Build(engine::Scene& scene, engine::Transform& canvas) {
    Result result;
    result.battleHud = &BuildHud(scene, canvas);
    result.attentionWindow = &BuildAttention(scene, canvas);
    result.damageTextTemplate = &BuildDamageText(scene);
    return result;
}

BattleHUD& BattleHudBuilder::BuildHud(engine::Scene& scene, engine::Transform& canvas) {
    BattleHUD& hud = UiBuild::Window<BattleHUD>(scene, "BattleHUD", canvas);
    engine::Transform& root = hud.GetTransform();
    BattleHUD::Widgets w;

    // Top row: battle level and the experience bar across the screen.
    engine::GameObject& badge =
        UiBuild::Element(scene, "LevelBadge", root, UiBuild::TopLeft, {70, -48}, {100, 100});
    // The badge takes the experience bar's colour, so the two read as one piece.
    UiBuild::AddImage(badge, "UI/LevelBadge", ExpFill);
    w.levelText = &UiBuild::AddText(UiBuild::Stretch(scene, "LevelText", badge.GetTransform()), 56,
                                    TextAnchor::MiddleCenter);
    w.levelText->SetColor(BadgeInk);
    engine::GameObject& exp =
        UiBuild::Element(scene, "ExpSlider", root, UiBuild::Top, {0, 0}, {0, 40});
    // Anchored to both top corners, the bar follows the parent's width, and the size delta is
    // added to that width. On a parent 1080 wide it is 1080 - 160 = 920; with a centred pivot and
    // the shift of 60 it runs from 140 to 1060, clear of the level badge, which ends at 120. These
    // calls replace the position and size given to Element.
    auto* expRect = exp.GetComponent<engine::RectTransform>();
    expRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    expRect->SetAnchoredPosition({60, -48});
    expRect->SetSizeDelta({-160, 40});
    w.levelSlider = &UiBuild::AddBar(scene, exp, BarBack, ExpFill);

    // Second row: gold, time, kills and the pause button.
    Icon(scene, "GoldIcon", root, UiBuild::TopLeft, {60, -150}, "Icon/Gold", Gold);
    w.goldText = &UiBuild::Label(scene, "GoldText", root, UiBuild::TopLeft, {210, -150}, {220, 80},
                                 52, TextAnchor::MiddleLeft);
    w.timeText = &UiBuild::Label(scene, "TimeText", root, UiBuild::Top, {0, -150}, {300, 90}, 68,
                                 TextAnchor::MiddleCenter);
    w.killsText = &UiBuild::Label(scene, "KillsText", root, UiBuild::TopRight, {-330, -150},
                                  {220, 80}, 52, TextAnchor::MiddleRight);
    Icon(scene, "KillsIcon", root, UiBuild::TopRight, {-180, -150}, "Icon/Skull", Color::White());
    w.pauseButton = &Button(scene, "PauseButton", root, UiBuild::TopRight, {-70, -150}, {110, 110},
                            "Icon/Pause", "");

    // The boss bar under the top rows, shown only in a boss fight.
    engine::GameObject& bossBar =
        UiBuild::Element(scene, "BossHealthBar", root, UiBuild::Top, {0, -250}, {940, 56});
    w.bossHealthSlider =
        &UiBuild::AddBar(scene, UiBuild::Stretch(scene, "BossHealthSlider", bossBar.GetTransform()),
                         BarBack, BossFill);
    Icon(scene, "BossIcon", bossBar.GetTransform(), {0.0f, 0.5f}, {-10, 0}, "Icon/Boss",
         Color::White());
    // The parent object is the switch, not the slider: the slider and the icon are both its
    // children, so one SetActive shows or hides the whole bar.
    w.bossHealthBar = &bossBar;
    bossBar.SetActive(false);

    // Under the hero, who stays at the centre of the screen.
    w.playerHealthSlider =
        &Bar(scene, "PlayerHealthSlider", root, UiBuild::Center, {0, -110}, {170, 24}, HealthFill);
    // As wide as the health bar and 30 units lower. With centred pivots the health bar ends at
    // -122 and this one starts at -134, which leaves a gap of 12.
    w.attackReloadSlider =
        &Bar(scene, "AttackReloadSlider", root, UiBuild::Center, {0, -140}, {170, 12}, ReloadFill);

    // The two action buttons on the right edge, above the stick's area.
    w.killMonstersButton = &Button(scene, "KillMonstersButton", root, UiBuild::BottomRight,
                                   {-100, 560}, {150, 150}, "Icon/Bomb", "Battle/KillMonsters");
    // 170 units below the kill button; both are 150 high, so 20 units stay free between them.
    // Moving or resizing one means checking the other.
    w.pickMagnetButton = &Button(scene, "PickMagnetButton", root, UiBuild::BottomRight, {-100, 390},
                                 {150, 150}, "Icon/Magnet", "Battle/PickMagnet");

    // Handed over in one go after everything is made: a widget added to the struct must be
    // assigned above this call, or its handle stays empty and its part of the HUD shows nothing.
    hud.SetWidgets(w);
    return hud;
}

AttentionMessageWindow& BattleHudBuilder::BuildAttention(engine::Scene& scene,
                                                         engine::Transform& canvas) {
    auto& window = UiBuild::Window<AttentionMessageWindow>(scene, "AttentionMessageWindow", canvas);
    engine::Transform& root = window.GetTransform();
    engine::GameObject& boss =
        Banner(scene, "BossBanner", root, {0.55f, 0.05f, 0.05f, 0.85f}, "Battle/BossAttention");
    engine::GameObject& invasion = Banner(scene, "InvasionBanner", root,
                                          {0.45f, 0.3f, 0.05f, 0.85f}, "Battle/InvasionAttention");
    // Both banners are still off here, so showing the window alone displays neither; SetAttention
    // has to choose one.
    window.SetBanners(&boss, &invasion);
    return window;
}

// The banner hangs directly on the canvas, not under the HUD window, so hiding the HUD does not
// hide it. The fixed message sits at the top and the reason at the bottom: with centred pivots
// they cover 5 to 105 and 113 to 163 of the 170 units, so a taller text in either would run into
// the other.
SaveBannerView& BattleHudBuilder::BuildSaveBanner(engine::Scene& scene, engine::Transform& canvas) {
    engine::GameObject& banner =
        UiBuild::Element(scene, "SaveBanner", canvas, UiBuild::Top, {0, -430}, {1000, 170});
    UiBuild::AddImage(banner, "UI/AttentionBanner", {0.45f, 0.08f, 0.05f, 0.92f});
    UiBuild::Label(scene, "Text", banner.GetTransform(), UiBuild::Top, {0, -55}, {940, 100}, 30,
                   TextAnchor::MiddleCenter, "Save/CannotSave");
    // Built without a term, unlike the message above it; the view gets the pointer so that the
    // reason can be filled in later.
    engine::Text& reason = UiBuild::Label(scene, "Reason", banner.GetTransform(), UiBuild::Bottom,
                                          {0, 32}, {940, 50}, 26, TextAnchor::MiddleCenter);
    reason.SetColor({1.0f, 0.92f, 0.8f, 1.0f});
    auto& view = banner.AddComponent<SaveBannerView>();
    view.SetReasonText(&reason);
    banner.SetActive(false);
    return view;
}

// The template is placed under the scene's asset root instead of the canvas, so no canvas is
// needed here. Animator, text and view share one object, which lets the view reach the other two
// through GetComponent.
DamageTextView& BattleHudBuilder::BuildDamageText(engine::Scene& scene) {
    engine::GameObject& object =
        scene.CreateGameObject("DamageText", &scene.AssetRoot().GetTransform());
    object.AddComponent<engine::Animator>();
    UiBuild::AddText(object, 44, TextAnchor::MiddleCenter);
    return object.AddComponent<DamageTextView>();
}

}  // namespace battle
