/*
 * Creates the widgets from top to bottom inside a 1000x1700 panel, gathers their pointers in a
 * Widgets struct and hands the struct to the window once it is complete. The list-element
 * templates are built outside the window, from one shared layout. The rename dialog is a child of
 * the window with its own backdrop and its own Widgets. Texts that depend on the player, such as
 * the name and the descriptions, are created without a term.
 */
#include "services/profile/PlayerInformationWindowBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "services/profile/AvatarElement.h"
#include "services/profile/EditNameWindow.h"
#include "services/profile/FrameElement.h"
#include "services/profile/PlayerInformationWindow.h"
#include "ui/UiBuild.h"
#include "ui/UiPalette.h"

namespace services {
namespace {

using battle::UiBuild;
using engine::Color;
using engine::TextAnchor;
using engine::Vector2;

using battle::UiPalette::ButtonColor;
using battle::UiPalette::Dim;
using battle::UiPalette::Panel;
constexpr Color Mark{1.0f, 0.84f, 0.2f, 1.0f};
constexpr Color InUseInk{0.1f, 0.08f, 0.02f, 1.0f};
// The templates and the height of the list rows both come from this value, so a change of
// ElementSize resizes them together; the row width of 960 in ListRow does not follow.
constexpr float Size = PlayerInformationWindowBuilder::ElementSize;

// Dims and blocks what lies below.
void Backdrop(engine::GameObject& window) {
    // As a raycast target the image takes the clicks that would otherwise reach what is under it;
    // dimming alone would not stop them.
    UiBuild::AddImage(window, "", Dim).SetRaycastTarget(true);
}

engine::Button& TextButton(engine::Scene& scene, const char* name, engine::Transform& parent,
                           Vector2 anchor, Vector2 position, Vector2 size, const char* term,
                           int fontSize = 48) {
    return UiBuild::Button(scene, name, parent, anchor, position, size, "UI/Button", ButtonColor,
                           term, fontSize);
}

// TElement must be a component derived from ProfileListElement, since it is given that class's
// Widgets. The children are created first, then the component, and SetWidgets must precede the two
// state calls, which work on the marks it supplies.
template <class TElement>
TElement& BuildElement(engine::Scene& scene, const char* name) {
    engine::GameObject& root = UiBuild::Element(scene, name, scene.AssetRoot().GetTransform(),
                                                UiBuild::TopLeft, {0, 0}, {Size, Size});
    engine::Transform& t = root.GetTransform();
    ProfileListElement::Widgets w;
    w.button = &UiBuild::AddButton(scene, root, "UI/Slot", Panel, "", 0);
    // Centered and 20 smaller than the slot: 150 - 20 = 130, which leaves a rim of 10 on each side
    // for InUseFrame, sized at the full 150.
    engine::GameObject& icon =
        UiBuild::Element(scene, "Image", t, UiBuild::Center, {0, 0}, {Size - 20, Size - 20});
    w.image = &UiBuild::AddImage(icon, "", Color::White());
    // Keeps a picture that is not square from being stretched to the 130x130 box.
    w.image->SetPreserveAspect(true);
    w.frame = &UiBuild::Element(scene, "InUseFrame", t, UiBuild::Center, {0, 0}, {Size, Size});
    UiBuild::AddImage(*w.frame, "UI/SelectedFrame", Mark);
    engine::Text& inUse = UiBuild::Label(scene, "TextUse", t, UiBuild::Bottom, {0, 20}, {Size, 36},
                                         26, TextAnchor::MiddleCenter, "Profile/InUse");
    inUse.SetColor(InUseInk);  // over the light picture
    // The object and not the Text is kept, because the mark is shown and cleared as a whole
    // together with InUseFrame.
    w.textUse = &inUse.GetGameObject();
    w.blocked = &UiBuild::Element(scene, "Blocked", t, UiBuild::Center, {0, 0}, {70, 70});
    UiBuild::AddImage(*w.blocked, "UI/Lock", Color::White());
    TElement& element = root.AddComponent<TElement>();
    element.SetWidgets(w);
    // The element's flags already start as false; these two calls bring the marks in line with
    // them, so the template shows neither.
    element.ChangeStateButton(false);
    element.SetBlocked(false);
    return element;
}

engine::Transform& ListRow(engine::Scene& scene, const char* name, engine::Transform& parent,
                           float y) {
    engine::GameObject& row =
        UiBuild::Element(scene, name, parent, UiBuild::Top, {0, y}, {960, Size});
    auto& layout = row.AddComponent<engine::LayoutGroup>();
    layout.SetAxis(engine::LayoutAxis::Horizontal);
    // Six elements fill the row exactly: 6 * 150 + 5 * 12 = 960. A seventh would need 1122.
    layout.SetSpacing(12.0f);
    return row.GetTransform();
}

// Build passes the window's transform as the parent, not the panel's, and calls this after the
// panel is filled, so the dialog's backdrop can cover the panel too.
EditNameWindow& BuildEditName(engine::Scene& scene, engine::Transform& parent) {
    auto& dialog = UiBuild::Window<EditNameWindow>(scene, "EditNameWindow", parent);
    Backdrop(dialog.GetGameObject());
    engine::GameObject& panel = UiBuild::Element(scene, "Panel", dialog.GetTransform(),
                                                 UiBuild::Center, {0, 0}, {860, 620});
    UiBuild::AddImage(panel, "UI/Panel", Panel);
    engine::Transform& root = panel.GetTransform();
    EditNameWindow::Widgets w;
    UiBuild::Label(scene, "Title", root, UiBuild::Top, {0, -70}, {800, 80}, 52,
                   TextAnchor::MiddleCenter, "Profile/EnterName");
    engine::GameObject& field =
        UiBuild::Element(scene, "InputField", root, UiBuild::Center, {0, 60}, {720, 110});
    UiBuild::AddImage(field, "UI/InputField", Color{1.0f, 1.0f, 1.0f, 0.15f})
        .SetRaycastTarget(true);
    auto& input = field.AddComponent<engine::InputField>();
    // The typed text goes to a stretched child, separate from the background image on the field
    // itself.
    input.SetTextComponent(&UiBuild::AddText(UiBuild::Stretch(scene, "Text", field.GetTransform()),
                                             48, TextAnchor::MiddleCenter));
    w.inputField = &input;
    UiBuild::Label(scene, "PriceLabel", root, UiBuild::Center, {-90, -70}, {360, 70}, 40,
                   TextAnchor::MiddleRight, "Profile/RenamePrice");
    // No term is given, unlike for the label beside it: the price is a value to be set at run
    // time.
    w.priceText = &UiBuild::Label(scene, "PriceText", root, UiBuild::Center, {150, -70}, {200, 70},
                                  44, TextAnchor::MiddleLeft);
    w.buttonApply = &TextButton(scene, "ApplyButton", root, UiBuild::Bottom, {140, 90}, {300, 110},
                                "Profile/Apply");
    w.closeButton = &TextButton(scene, "CloseButton", root, UiBuild::Bottom, {-180, 90}, {300, 110},
                                "Profile/Close");
    // This is the inner 860x620 panel, not the rect of the dialog, which also carries the
    // backdrop.
    w.rect = panel.GetComponent<engine::RectTransform>();
    dialog.SetWidgets(w);
    return dialog;
}

}  // namespace

PlayerInformationWindow& PlayerInformationWindowBuilder::Build(engine::Scene& scene,
                                                               engine::Transform& canvas,
                                                               const AvatarFrameConfig& config) {
    auto& window =
        UiBuild::Window<PlayerInformationWindow>(scene, "PlayerInformationWindow", canvas);
    Backdrop(window.GetGameObject());
    engine::GameObject& panel = UiBuild::Element(scene, "Panel", window.GetTransform(),
                                                 UiBuild::Center, {0, 0}, {1000, 1700});
    UiBuild::AddImage(panel, "UI/Panel", Panel);
    engine::Transform& root = panel.GetTransform();
    PlayerInformationWindow::Widgets w;

    UiBuild::Label(scene, "Title", root, UiBuild::Top, {0, -70}, {900, 90}, 60,
                   TextAnchor::MiddleCenter, "Profile/Title");
    w.nicknamePlayer = &UiBuild::Label(scene, "NicknamePlayer", root, UiBuild::Top, {-100, -180},
                                       {660, 90}, 52, TextAnchor::MiddleCenter);
    // A long name is shortened instead of running into the edit button, which begins where this
    // box ends: -100 + 660 / 2 = 230 and 350 - 240 / 2 = 230.
    w.nicknamePlayer->SetEllipsis(true);
    w.editNameButton = &TextButton(scene, "EditNameButton", root, UiBuild::Top, {350, -180},
                                   {240, 90}, "Profile/Edit", 36);

    w.romb = &UiBuild::Picture(scene, "Romb", root, UiBuild::Top, {-250, -420}, {300, 300});
    // Shares the position of Romb and is created after it, so the 240 picture sits on the 300 one.
    // The frame column repeats this at x = 250 with 260 on 300.
    w.avatar = &UiBuild::Picture(scene, "Avatar", root, UiBuild::Top, {-250, -420}, {240, 240});
    w.rombFrame =
        &UiBuild::Picture(scene, "RombFrame", root, UiBuild::Top, {250, -420}, {300, 300});
    w.frame = &UiBuild::Picture(scene, "Frame", root, UiBuild::Top, {250, -420}, {260, 260});
    w.descriptionText = &UiBuild::Label(scene, "DescriptionText", root, UiBuild::Top, {-250, -620},
                                        {440, 100}, 34, TextAnchor::UpperCenter);
    w.descriptionFrameText = &UiBuild::Label(scene, "DescriptionFrameText", root, UiBuild::Top,
                                             {250, -620}, {440, 100}, 34, TextAnchor::UpperCenter);
    w.applyAvatarButton = &TextButton(scene, "ApplyAvatarButton", root, UiBuild::Top, {-250, -740},
                                      {300, 100}, "Profile/Apply");
    w.applyFrameButton = &TextButton(scene, "ApplyFrameButton", root, UiBuild::Top, {250, -740},
                                     {300, 100}, "Profile/Apply");
    w.blockedText = &UiBuild::Label(scene, "BlockedText", root, UiBuild::Top, {0, -830}, {900, 60},
                                    38, TextAnchor::MiddleCenter, "Profile/Blocked")
                         .GetGameObject();
    // Starts hidden, since whether a choice is locked is not known until an entry is previewed.
    w.blockedText->SetActive(false);

    UiBuild::Label(scene, "AvatarsLabel", root, UiBuild::Top, {0, -920}, {900, 70}, 44,
                   TextAnchor::MiddleLeft, "Profile/Avatars");
    // Each row is placed 130 below its label (-920 and -1050, then -1200 and -1330), so a label
    // and its row have to be moved together.
    w.avatarParent = &ListRow(scene, "AvatarList", root, -1050);
    UiBuild::Label(scene, "FramesLabel", root, UiBuild::Top, {0, -1200}, {900, 70}, 44,
                   TextAnchor::MiddleLeft, "Profile/Frames");
    w.frameParent = &ListRow(scene, "FrameList", root, -1330);
    w.closeButton = &TextButton(scene, "CloseButton", root, UiBuild::Bottom, {0, 110}, {360, 120},
                                "Profile/Close");

    w.avatarElement = &BuildElement<AvatarElement>(scene, "AvatarElement");
    w.frameElement = &BuildElement<FrameElement>(scene, "FrameElement");
    w.editNameWindow = &BuildEditName(scene, window.GetTransform());
    // Must follow the last assignment to w, here the rename dialog: a field filled after this call
    // would not get to the window.
    window.SetWidgets(w);
    window.SetConfig(&config);
    return window;
}

}  // namespace services
