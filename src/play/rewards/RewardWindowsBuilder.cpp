#include "play/rewards/RewardWindowsBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "play/rewards/CompleteWindow.h"
#include "play/rewards/ResourcesInformationWindow.h"
#include "play/rewards/RewardItemInfo.h"
#include "ui/UiBuild.h"
#include "ui/UiPalette.h"

namespace battle {
namespace {

using engine::Color;
using engine::TextAnchor;
using engine::Vector2;
using UiPalette::ButtonColor;
using UiPalette::Dim;
using UiPalette::Gold;
// Text on the gold plates.
constexpr engine::Color DarkInk{0.16f, 0.1f, 0.02f, 1.0f};
using UiPalette::Panel;

// Dims and blocks what lies below, so a click never reaches the battle behind the window.
void Backdrop(engine::GameObject& window) {
    UiBuild::AddImage(window, "", Dim).SetRaycastTarget(true);
}

// Labels of the result window hang from its top edge.
engine::Text& Label(engine::Scene& scene, const char* name, engine::Transform& parent,
                    Vector2 position, Vector2 size, int fontSize, TextAnchor alignment,
                    const char* term = "") {
    return UiBuild::Label(scene, name, parent, UiBuild::Top, position, size, fontSize, alignment,
                          term);
}

// A label on the left of the centre line and its value on the right.
engine::Text& StatRow(engine::Scene& scene, const char* labelName, const char* valueName,
                      engine::Transform& parent, float y, const char* term) {
    Label(scene, labelName, parent, {-230, y}, {420, 80}, 52, TextAnchor::MiddleRight, term);
    return Label(scene, valueName, parent, {230, y}, {420, 80}, 60, TextAnchor::MiddleLeft);
}

engine::Button& TextButton(engine::Scene& scene, const char* name, engine::Transform& parent,
                           Vector2 anchor, Vector2 position, Vector2 size, const char* term) {
    return UiBuild::Button(scene, name, parent, anchor, position, size, "UI/Button", ButtonColor,
                           term, 56);
}

}  // namespace

RewardWindowsBuilder::Result RewardWindowsBuilder::Build(engine::Scene& scene,
                                                         engine::Transform& canvas) {
    Result result;
    result.completeWindow = &BuildCompleteWindow(scene, canvas, BuildCard(scene));
    result.resourcesInformationWindow = &BuildInformationWindow(scene, canvas);
    return result;
}

RewardItemInfo& RewardWindowsBuilder::BuildCard(engine::Scene& scene) {
    engine::GameObject& card =
        UiBuild::Element(scene, "RewardItemInfo", scene.AssetRoot().GetTransform(), UiBuild::Center,
                         {0, 0}, {200, 200});
    card.AddComponent<engine::Animator>();
    engine::Button& button = UiBuild::AddButton(scene, card, "UI/RewardFrame", Panel, "", 0);
    engine::GameObject& icon =
        UiBuild::Element(scene, "Icon", card.GetTransform(), UiBuild::Center, {0, 15}, {140, 140});
    engine::Image& image = UiBuild::AddImage(icon, "", Color::White());
    image.SetPreserveAspect(true);
    engine::Text& text = UiBuild::Label(scene, "Amount", card.GetTransform(), UiBuild::Bottom,
                                        {0, 28}, {190, 56}, 42, TextAnchor::MiddleCenter);
    auto& info = card.AddComponent<RewardItemInfo>();
    info.SetWidgets(&image, &text, &button);
    return info;
}

CompleteWindow& RewardWindowsBuilder::BuildCompleteWindow(engine::Scene& scene,
                                                          engine::Transform& canvas,
                                                          RewardItemInfo& cardTemplate) {
    auto& window = UiBuild::Window<CompleteWindow>(scene, "CompleteWindow", canvas);
    Backdrop(window.GetGameObject());
    engine::Transform& root = window.GetTransform();
    CompleteWindow::Widgets w;

    engine::GameObject& plate =
        UiBuild::Element(scene, "WinPlate", root, UiBuild::Top, {0, -260}, {820, 190});
    UiBuild::AddImage(plate, "UI/WinPlate", Gold);
    UiBuild::AddText(UiBuild::Stretch(scene, "Text", plate.GetTransform()), 96,
                     TextAnchor::MiddleCenter, "Battle/Victory")
        .SetColor(DarkInk);
    w.winPlate = &plate;

    w.waveText = &StatRow(scene, "WaveLabel", "WaveText", root, -470, "Battle/Wave");
    w.bestWaveText =
        &StatRow(scene, "BestWaveLabel", "BestWaveText", root, -560, "Battle/BestWave");
    w.killsText = &StatRow(scene, "KillsLabel", "KillsText", root, -650, "Battle/Kills");

    Label(scene, "RewardsLabel", root, {0, -770}, {800, 80}, 56, TextAnchor::MiddleCenter,
          "Battle/Rewards");
    engine::GameObject& cards =
        UiBuild::Element(scene, "Cards", root, UiBuild::Top, {0, -1100}, {940, 560});
    w.cardParent = &cards.GetTransform();
    w.cardTemplate = &cardTemplate;
    w.expIcon = "Icon/Exp";
    w.goldIcon = "Icon/Gold";
    w.okButton =
        &TextButton(scene, "OkButton", root, UiBuild::Bottom, {0, 230}, {420, 140}, "Battle/Ok");
    window.SetWidgets(w);
    return window;
}

ResourcesInformationWindow& RewardWindowsBuilder::BuildInformationWindow(
    engine::Scene& scene, engine::Transform& canvas) {
    auto& window =
        UiBuild::Window<ResourcesInformationWindow>(scene, "ResourcesInformationWindow", canvas);
    Backdrop(window.GetGameObject());
    engine::GameObject& panel = UiBuild::Element(scene, "Panel", window.GetTransform(),
                                                 UiBuild::Center, {0, 0}, {880, 800});
    UiBuild::AddImage(panel, "UI/Panel", Panel);
    engine::Transform& root = panel.GetTransform();
    engine::GameObject& icon =
        UiBuild::Element(scene, "Icon", root, UiBuild::Center, {0, 210}, {220, 220});
    engine::Image& image = UiBuild::AddImage(icon, "", Color::White());
    image.SetPreserveAspect(true);
    engine::Text& name = UiBuild::Label(scene, "ItemName", root, UiBuild::Center, {0, 30},
                                        {800, 90}, 60, TextAnchor::MiddleCenter);
    engine::Text& description = UiBuild::Label(scene, "Description", root, UiBuild::Center,
                                               {0, -130}, {780, 220}, 40, TextAnchor::UpperCenter);
    engine::Button& close = TextButton(scene, "CloseButton", root, UiBuild::Center, {0, -310},
                                       {360, 120}, "Battle/Close");
    window.SetWidgets(&image, &name, &description, &close);
    return window;
}

}  // namespace battle
