/*
 * Assembles the reward UI in code: a card template, the result window that receives it, and the
 * window that describes one resource. Build runs the three builders in that order, and the local
 * helpers place labels, plates, rows and buttons. Each window builder creates its widgets first
 * and then hands their pointers to the window in one SetWidgets call. Positions give an element's
 * centre relative to its anchor, so under a top anchor a more negative y lies lower.
 */
#include "play/rewards/RewardWindowsBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "play/rewards/CompleteWindow.h"
#include "play/rewards/DamageTableView.h"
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
// The defeat plate: a deep red that white text reads on at better than 7:1.
constexpr engine::Color DefeatRed{0.5f, 0.08f, 0.08f, 1.0f};
// Taken from the damage shares' own limit, so the table's height and its number of rows follow
// when that limit changes.
constexpr int DamageRowCount = static_cast<int>(DamageShares::MaxRows);
constexpr float DamageRowStep = 56.0f;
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

// A label left of x = 80 and its value right of it: labels run longer than the values.
engine::Text& StatRow(engine::Scene& scene, const char* labelName, const char* valueName,
                      engine::Transform& parent, float y, const char* term) {
    // The label spans x from -480 to 80 and the value from 90 to 430, which leaves a gap of 10.
    // Only the value is returned, because the caption is fixed by its term and needs no later
    // access.
    Label(scene, labelName, parent, {-200, y}, {560, 58}, 42, TextAnchor::MiddleRight, term);
    return Label(scene, valueName, parent, {260, y}, {340, 58}, 48, TextAnchor::MiddleLeft);
}

// The outcome's plate: its colour, an icon and the title, so no one of them carries it alone.
engine::GameObject& OutcomePlate(engine::Scene& scene, const char* name, engine::Transform& root,
                                 Color color, const char* icon, const char* term, Color ink) {
    // The plate covers y from -50 to -210. Victory and defeat are both built on this same spot, so
    // they are meant to be seen one at a time.
    engine::GameObject& plate =
        UiBuild::Element(scene, name, root, UiBuild::Top, {0, -130}, {860, 160});
    UiBuild::AddImage(plate, "UI/WinPlate", color);
    UiBuild::Picture(scene, "Icon", plate.GetTransform(), {0.0f, 0.5f}, {90, 0}, {110, 110}, icon,
                     ink);
    // Shifted right by 60 to clear the icon: measured from the plate's left edge the icon ends at
    // 145 and the text box starts at 430 + 60 - 340 = 150.
    UiBuild::Label(scene, "Text", plate.GetTransform(), UiBuild::Center, {60, 0}, {680, 140}, 80,
                   TextAnchor::MiddleCenter, term)
        .SetColor(ink);
    return plate;
}

// Heading, rows of icon, name, amount and share, and the line that stands for an empty table.
DamageTableView& DamageTable(engine::Scene& scene, engine::Transform& root, float top) {
    // `top` is the table's upper edge, while the element is placed by its centre, so half the
    // height is subtracted: 28 for half the heading plus half of all the rows. With 4 rows the
    // height would be 280 and the centre 140 below `top`.
    engine::GameObject& table =
        UiBuild::Element(scene, "DamageTable", root, UiBuild::Top,
                         {0, top - 28 - DamageRowCount * DamageRowStep * 0.5f},
                         {940, 56 + DamageRowCount * DamageRowStep});
    engine::Transform& t = table.GetTransform();
    Label(scene, "DamageLabel", t, {0, -28}, {920, 56}, 44, TextAnchor::MiddleCenter,
          "Battle/DamageBySkill");
    // Centred at -84, exactly where the first row sits, so the message takes the place of the rows
    // instead of adding height.
    engine::Text& empty = Label(scene, "NoDamageText", t, {0, -28 - DamageRowStep}, {920, 52}, 38,
                                TextAnchor::MiddleCenter, DamageTableView::NoDamageTerm);
    std::vector<DamageTableView::Row> rows;
    for (int i = 0; i < DamageRowCount; ++i) {
        // The rows start under the 56 high heading, and the half step turns a row's upper edge
        // into its centre: row 0 lies at -84, row 1 at -140.
        const float y = -56 - DamageRowStep * (static_cast<float>(i) + 0.5f);
        engine::GameObject& row =
            UiBuild::Element(scene, "DamageRow", t, UiBuild::Top, {0, y}, {920, DamageRowStep});
        engine::Transform& r = row.GetTransform();
        DamageTableView::Row widgets;
        widgets.root = &row;
        // Columns are measured from the row's left edge: icon 6 to 54, name 60 to 600, amount 600
        // to 760, share 780 to 920. Widening one means moving its neighbours, as the four together
        // use the row's full 920.
        widgets.icon =
            &UiBuild::Picture(scene, "Icon", r, {0.0f, 0.5f}, {30, 0}, {48, 48}, "", Gold);
        widgets.name = &UiBuild::Label(scene, "SkillName", r, {0.0f, 0.5f}, {330, 0}, {540, 52}, 36,
                                       TextAnchor::MiddleLeft);
        // The name column ends exactly where the amount column begins, so a long skill name has to
        // be cut short rather than run into the number.
        widgets.name->SetEllipsis(true);
        // The share column is wider than "100%", so a gap always parts it from the amount.
        widgets.amount = &UiBuild::Label(scene, "Amount", r, {0.0f, 0.5f}, {680, 0}, {160, 52}, 36,
                                         TextAnchor::MiddleRight);
        widgets.share = &UiBuild::Label(scene, "Share", r, {0.0f, 0.5f}, {850, 0}, {140, 52}, 36,
                                        TextAnchor::MiddleRight);
        rows.push_back(widgets);
        // A row starts hidden and stays so until it is activated through its `root` pointer.
        row.SetActive(false);
    }
    auto& view = table.AddComponent<DamageTableView>();
    view.SetWidgets(&empty, rows);
    return view;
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
    // The card is built as an argument, so it exists before the window that keeps it as a
    // template. It is not part of Result; the window is its only way out of here.
    result.completeWindow = &BuildCompleteWindow(scene, canvas, BuildCard(scene));
    result.resourcesInformationWindow = &BuildInformationWindow(scene, canvas);
    return result;
}

// The template hangs under the asset root, not the canvas, so it is a source for copies and not a
// visible card. Icon and amount are its children, and RemapReferences points each copy at its own
// ones.
RewardItemInfo& RewardWindowsBuilder::BuildCard(engine::Scene& scene) {
    engine::GameObject& card =
        UiBuild::Element(scene, "RewardItemInfo", scene.AssetRoot().GetTransform(), UiBuild::Center,
                         {0, 0}, {150, 150});
    // SetInfo looks for the Animator on the card's own object, so it has to sit here and not on a
    // child; without one the card would appear with no pop-in.
    card.AddComponent<engine::Animator>();
    // The button is on the card's root, which makes the whole 150 by 150 card the click area.
    engine::Button& button = UiBuild::AddButton(scene, card, "UI/RewardFrame", Panel, "", 0);
    engine::GameObject& icon =
        UiBuild::Element(scene, "Icon", card.GetTransform(), UiBuild::Center, {0, 14}, {96, 96});
    engine::Image& image = UiBuild::AddImage(icon, "", Color::White());
    image.SetPreserveAspect(true);
    engine::Text& text = UiBuild::Label(scene, "Amount", card.GetTransform(), UiBuild::Bottom,
                                        {0, 22}, {146, 44}, 36, TextAnchor::MiddleCenter);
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
    // Collects the pointers for the single SetWidgets call at the end; a widget added to this
    // window has to be stored here before that call to be reachable.
    CompleteWindow::Widgets w;

    w.winPlate =
        &OutcomePlate(scene, "WinPlate", root, Gold, "Icon/Trophy", "Battle/Victory", DarkInk);
    w.defeatPlate = &OutcomePlate(scene, "DefeatPlate", root, DefeatRed, "Icon/Defeat",
                                  "Battle/Defeat", Color::White());
    w.chapterText =
        &Label(scene, "ChapterText", root, {0, -250}, {940, 60}, 44, TextAnchor::MiddleCenter);

    // The four rows are 58 high and 58 apart, so they touch without overlapping: the first covers
    // -286 to -344, the last ends at -518, above the rewards heading that starts at -530.
    w.waveText = &StatRow(scene, "WaveLabel", "WaveText", root, -315, "Battle/Wave");
    w.bestWaveText =
        &StatRow(scene, "BestWaveLabel", "BestWaveText", root, -373, "Battle/BestWave");
    w.timeText = &StatRow(scene, "TimeLabel", "TimeText", root, -431, "Battle/TimeSurvived");
    w.killsText = &StatRow(scene, "KillsLabel", "KillsText", root, -489, "Battle/Kills");

    Label(scene, "RewardsLabel", root, {0, -555}, {900, 50}, 44, TextAnchor::MiddleCenter,
          "Battle/Rewards");
    // Three rows of six cards: every resource kind a chapter hands out, with experience and
    // gold.
    engine::GameObject& cards = UiBuild::Element(
        scene, "Cards", root, UiBuild::Top, {0, -585 - CompleteWindow::CardStep * 1.5f},
        {CompleteWindow::CardStep * 6, CompleteWindow::CardStep * 3});
    w.cardParent = &cards.GetTransform();
    w.cardTemplate = &cardTemplate;
    // Experience and gold cards carry no resource, so their sprite names are supplied here.
    w.expIcon = "Icon/Exp";
    w.goldIcon = "Icon/Gold";
    w.damageTable = &DamageTable(scene, root, -1090);
    w.okButton =
        &TextButton(scene, "OkButton", root, UiBuild::Bottom, {0, 110}, {400, 130}, "Battle/Ok");
    window.SetWidgets(w);
    return window;
}

ResourcesInformationWindow& RewardWindowsBuilder::BuildInformationWindow(
    engine::Scene& scene, engine::Transform& canvas) {
    auto& window =
        UiBuild::Window<ResourcesInformationWindow>(scene, "ResourcesInformationWindow", canvas);
    Backdrop(window.GetGameObject());
    // The panel reaches 400 above and below its centre. Its contents stack without overlap: icon
    // 320 to 100, name 75 to -15, description -20 to -240, close button -250 to -370.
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
