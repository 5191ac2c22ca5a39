/*
 * Shows the lists of avatars and frames, previews the picked entry and raises events when the
 * player applies a choice or a new name. Initialize spawns one pooled element per configuration
 * entry; SetPlayerInfo then marks the controller's current choices, so the elements have to exist
 * first. A pick changes only the preview and the buttons, while storing is left to whoever listens
 * to the apply events. For a rename the window checks the text and the price, raises OnNameChanged
 * and then reads the result back from the controller.
 */
#include "services/profile/PlayerInformationWindow.h"

#include "core/ObjectPoolExtensions.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "services/profile/AvatarElement.h"
#include "services/profile/AvatarFrameConfig.h"
#include "services/profile/EditNameWindow.h"
#include "services/profile/FrameElement.h"
#include "services/profile/PlayerInformationController.h"
#include "services/profile/PlayerNameRules.h"

namespace services {
namespace {

// Does nothing for a parent without a layout group, whose children keep their own positions.
void RebuildLayout(engine::Transform* parent) {
    if (parent == nullptr) return;
    if (auto* layout = parent->GetGameObject().GetComponent<engine::LayoutGroup>())
        layout->Rebuild();
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetSprite(const engine::Handle<engine::Image>& image, const std::string& sprite) {
    if (engine::Image* target = image.Get()) target->SetSpriteName(sprite);
}

// An empty term also clears the text, so that the description of the previous entry does not stay
// on screen.
void SetTerm(const engine::Handle<engine::Text>& text, const std::string& term) {
    if (engine::Text* target = text.Get()) {
        target->SetTerm(term);
        if (term.empty()) target->SetText({});
    }
}

// The handler is a template argument, so Remove and Add name the same method and listener.
// Removing first makes repeated calls harmless: one click still gives one call.
template <auto Method, class T>
void Listen(engine::Button* button, T* listener) {
    if (!button) return;
    button->OnClick.template Remove<Method>(listener);
    button->OnClick.template Add<Method>(listener);
}

template <auto Method, class T>
void StopListening(engine::Button* button, T* listener) {
    if (button) button->OnClick.template Remove<Method>(listener);
}

}  // namespace

// Only stores the handles; click handlers are attached in Subscribe and elements are created in
// Initialize.
void PlayerInformationWindow::SetWidgets(const Widgets& widgets) {
    _closeButton = widgets.closeButton;
    _applyAvatarButton = widgets.applyAvatarButton;
    _applyFrameButton = widgets.applyFrameButton;
    _editNameButton = widgets.editNameButton;
    _blockedText = widgets.blockedText;
    _editNameWindow = widgets.editNameWindow;
    _nicknamePlayer = widgets.nicknamePlayer;
    _avatar = widgets.avatar;
    _romb = widgets.romb;
    _frame = widgets.frame;
    _rombFrame = widgets.rombFrame;
    _descriptionText = widgets.descriptionText;
    _descriptionFrameText = widgets.descriptionFrameText;
    _avatarElement = widgets.avatarElement;
    _frameElement = widgets.frameElement;
    _avatarParent = widgets.avatarParent;
    _frameParent = widgets.frameParent;
}

void PlayerInformationWindow::Initialize() {
    // A show without a hide in between keeps the lists it has.
    RecycleElements(_avatarElements);
    // Both lists are emptied before the configuration is tested, so without one the window shows
    // no elements at all.
    RecycleElements(_frameElements);
    if (_config == nullptr) return;
    if (AvatarElement* prefab = _avatarElement.Get())
        SpawnElements(*prefab, _avatarParent.Get(), true, _avatarElements);
    if (FrameElement* prefab = _frameElement.Get())
        SpawnElements(*prefab, _frameParent.Get(), false, _frameElements);
    // The layouts are rebuilt once after all elements are in place, not once per element.
    RebuildLayout(_avatarParent.Get());
    RebuildLayout(_frameParent.Get());
}

// Shared by both lists; the avatars flag selects the configuration list and the handler, and has
// to agree with the prefab and parent passed in. The new elements are appended to out, which
// RecycleElements later uses to return them.
template <class TElement>
void PlayerInformationWindow::SpawnElements(TElement& prefab, engine::Transform* parent,
                                            bool avatars, std::vector<ProfileListElement*>& out) {
    const std::vector<AvatarData>& entries = avatars ? _config->AvatarData : _config->FrameData;
    // Pooled, so every showing reuses the copies of the one before.
    core::ObjectPoolExtensions::CreatePool(prefab, static_cast<int>(entries.size()));
    for (const AvatarData& entry : entries) {
        TElement* element = core::ObjectPoolExtensions::Spawn(prefab, parent);
        // Stops at the first failed spawn; the elements made so far are already in out and will
        // still be recycled.
        if (element == nullptr) return;
        if (avatars) {
            // A pooled copy may have been used before, so an old subscription is removed before
            // the new one is added.
            element->OnChosed.template Remove<&PlayerInformationWindow::AvatarChosen>(this);
            element->OnChosed.template Add<&PlayerInformationWindow::AvatarChosen>(this);
        } else {
            element->OnChosed.template Remove<&PlayerInformationWindow::FrameChosen>(this);
            element->OnChosed.template Add<&PlayerInformationWindow::FrameChosen>(this);
        }
        element->SetIcon(entry.Icon);
        element->SetPlayerInformation(entry.Name);
        // A reused copy may still carry the chosen mark; it is cleared here and PreviewAvatar or
        // PreviewFrame sets it on the right element.
        element->ChangeStateButton(false);
        element->SetBlocked(entry.TypeTaked == TypeTakedAvatarFrame::Blocked);
        out.push_back(element);
    }
}

// Elements are detached from their listeners before they return to the pool, so an idle copy
// cannot report a choice to this window. Clearing the list then drops the pointers, which the pool
// may hand out again.
void PlayerInformationWindow::RecycleElements(std::vector<ProfileListElement*>& elements) {
    for (ProfileListElement* element : elements) {
        element->RemoveListener();
        element->OnChosed.RemoveAllOf(this);
        core::ObjectPoolExtensions::Recycle(element);
    }
    elements.clear();
}

void PlayerInformationWindow::OnDispose() {
    RecycleElements(_avatarElements);
    RecycleElements(_frameElements);
}

// The controller is kept by pointer for the rename dialog, so it has to outlive its use by this
// window.
void PlayerInformationWindow::SetPlayerInfo(PlayerInformationController& controller) {
    _controller = &controller;
    PreviewAvatar(controller.AvatarName());
    PreviewFrame(controller.FrameName());
    _currentNamePlayer = controller.PlayerName();
    if (engine::Text* nickname = _nicknamePlayer.Get()) nickname->SetText(_currentNamePlayer);
    // Undoes what ShowChoiceState left behind: if a locked entry was picked last time, its apply
    // button was hidden and the locked notice was visible.
    SetActive(_applyAvatarButton ? &_applyAvatarButton->GetGameObject() : nullptr, true);
    SetActive(_applyFrameButton ? &_applyFrameButton->GetGameObject() : nullptr, true);
    SetActive(_blockedText.Get(), false);
}

// Each element is compared with the name, so the new mark is set and the old one removed in one
// pass. A name unknown to the configuration leaves the picture, background and description empty.
void PlayerInformationWindow::PreviewAvatar(const std::string& name) {
    _currentNameAvatar = name;
    for (ProfileListElement* element : _avatarElements)
        element->ChangeStateButton(element->Name() == name);
    const AvatarData* entry = _config ? _config->FindAvatar(name) : nullptr;
    _currentAvatarIcon = entry ? entry->Icon : std::string();
    SetSprite(_avatar, _currentAvatarIcon);
    SetSprite(_romb, entry ? entry->SpriteRomb : std::string());
    SetTerm(_descriptionText, entry ? entry->Description : std::string());
}

void PlayerInformationWindow::PreviewFrame(const std::string& name) {
    _currentNameFrame = name;
    // Only frame elements are touched, so the avatar's mark and preview stay as they are.
    for (ProfileListElement* element : _frameElements)
        element->ChangeStateButton(element->Name() == name);
    const AvatarData* entry = _config ? _config->FindFrame(name) : nullptr;
    _currentFrameIcon = entry ? entry->Icon : std::string();
    SetSprite(_frame, _currentFrameIcon);
    SetSprite(_rombFrame, entry ? entry->SpriteRomb : std::string());
    SetTerm(_descriptionFrameText, entry ? entry->Description : std::string());
}

void PlayerInformationWindow::AvatarChosen(ProfileListElement& element) {
    PreviewAvatar(element.Name());
    // The icon is taken from the clicked element, so it is set even when the configuration lookup
    // in the preview found nothing.
    _currentAvatarIcon = element.Icon();
    ShowChoiceState(_applyAvatarButton.Get(), element.IsBlocked());
}

void PlayerInformationWindow::FrameChosen(ProfileListElement& element) {
    PreviewFrame(element.Name());
    _currentFrameIcon = element.Icon();
    ShowChoiceState(_applyFrameButton.Get(), element.IsBlocked());
}

// Each list has its own apply button, but both share the one locked notice, which therefore
// reflects the latest pick in either list.
void PlayerInformationWindow::ShowChoiceState(engine::Button* apply, bool blocked) {
    if (apply) apply->GetGameObject().SetActive(!blocked);
    SetActive(_blockedText.Get(), blocked);
}

// The rename dialog's apply button is not attached here but in EditNameClicked, each time the
// dialog is opened.
void PlayerInformationWindow::Subscribe() {
    Listen<&PlayerInformationWindow::CloseClicked>(_closeButton.Get(), this);
    Listen<&PlayerInformationWindow::ApplyAvatarClicked>(_applyAvatarButton.Get(), this);
    Listen<&PlayerInformationWindow::ApplyFrameClicked>(_applyFrameButton.Get(), this);
    Listen<&PlayerInformationWindow::EditNameClicked>(_editNameButton.Get(), this);
}

void PlayerInformationWindow::Unsubscribe() {
    StopListening<&PlayerInformationWindow::CloseClicked>(_closeButton.Get(), this);
    StopListening<&PlayerInformationWindow::ApplyAvatarClicked>(_applyAvatarButton.Get(), this);
    StopListening<&PlayerInformationWindow::ApplyFrameClicked>(_applyFrameButton.Get(), this);
    StopListening<&PlayerInformationWindow::EditNameClicked>(_editNameButton.Get(), this);
    // The dialog is a separate window, so it is detached and closed here; otherwise it could stay
    // open after the profile has gone.
    if (EditNameWindow* dialog = _editNameWindow.Get()) {
        StopListening<&PlayerInformationWindow::NameApplied>(dialog->ButtonApply(), this);
        if (dialog->IsShown()) dialog->Hide();
    }
}

// A controller is required because the price depends on whether the name was changed before, so
// SetPlayerInfo must have run.
void PlayerInformationWindow::EditNameClicked() {
    EditNameWindow* dialog = _editNameWindow.Get();
    if (dialog == nullptr || _controller == nullptr) return;
    // The old text is cleared without raising a change event; SetPrice below refreshes the apply
    // button for the now empty input.
    if (engine::InputField* input = dialog->InputField()) input->SetTextWithoutNotify({});
    dialog->Show();
    dialog->SetPrice(_controller->NameWasChanged());
    Listen<&PlayerInformationWindow::NameApplied>(dialog->ButtonApply(), this);
}

void PlayerInformationWindow::NameApplied() {
    EditNameWindow* dialog = _editNameWindow.Get();
    if (dialog == nullptr || dialog->InputField() == nullptr) return;
    const std::string name = dialog->InputField()->GetText();
    if (const PlayerNameFault fault = PlayerNameRules::Check(name);
        fault != PlayerNameFault::None) {
        // -1 tells the listener that this refusal has no emerald amount to show.
        OnNameRefused.Invoke(PlayerNameRules::RefusalTerm(fault), -1);
        return;
    }
    // This is the result from the last SetPrice call, not a fresh look at the balance; the
    // controller compares the balance again before charging.
    if (!dialog->EnoughEmeralds()) {
        OnNameRefused.Invoke("Refusal/NotEnoughEmeralds", dialog->Price());
        return;
    }
    // This value remains only when there is no controller to read the final name from.
    _currentNamePlayer = name;
    OnNameChanged.Invoke(name);
    // The controller has the last word: a refused rename leaves the shown name as it was.
    if (_controller) _currentNamePlayer = _controller->PlayerName();
    if (engine::Text* nickname = _nicknamePlayer.Get()) nickname->SetText(_currentNamePlayer);
    // The dialog stays open after a rename, so its price is brought up to date: after a free first
    // rename it goes from 0 to 100.
    if (_controller) dialog->SetPrice(_controller->NameWasChanged());
}

}  // namespace services
