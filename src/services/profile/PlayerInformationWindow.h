/*
 * Turns clicks into events and leaves acting on them to the subscribers: the apply handlers send
 * out the name held in _currentNameAvatar or _currentNameFrame. Avatars and frames run side by
 * side, each with its own template, parent, preview and element list, while SpawnElements,
 * RecycleElements and ShowChoiceState serve both. PlayerInformationWindowBuilder calls SetWidgets
 * and then SetConfig before it returns the window. The list elements live from Initialize to
 * OnDispose.
 */
#pragma once
// The profile window: the player's name with a rename dialog, and the avatar and frame lists
// with a preview of the chosen entry (picture, background, description) and its apply button,
// hidden for a locked entry.
#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "engine/scene/Handle.h"
#include "ui/CanvasGroupWindow.h"

namespace engine {
// Declarations are enough for the pointers here; code that uses a widget got from an accessor must
// include that widget's own header.
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace services {

class AvatarElement;
class AvatarFrameConfig;
class EditNameWindow;
class FrameElement;
class PlayerInformationController;
class ProfileListElement;

class PlayerInformationWindow final : public battle::CanvasGroupWindow {
  public:
    // Raw pointers that the builder fills one by one as it creates the widgets; the window holds a
    // handle member for each field below. A new widget therefore needs a field here, a handle, a
    // line in SetWidgets and an assignment in the builder.
    struct Widgets {
        engine::Button* closeButton = nullptr;
        engine::Button* applyAvatarButton = nullptr;
        engine::Button* applyFrameButton = nullptr;
        engine::Button* editNameButton = nullptr;
        // One lock text serves both lists, while each list has its own apply button.
        engine::GameObject* blockedText = nullptr;
        EditNameWindow* editNameWindow = nullptr;
        engine::Text* nicknamePlayer = nullptr;
        engine::Image* avatar = nullptr;
        engine::Image* romb = nullptr;
        engine::Image* frame = nullptr;
        engine::Image* rombFrame = nullptr;
        engine::Text* descriptionText = nullptr;
        engine::Text* descriptionFrameText = nullptr;
        AvatarElement* avatarElement = nullptr;  // templates under the asset root
        FrameElement* frameElement = nullptr;
        engine::Transform* avatarParent = nullptr;
        engine::Transform* frameParent = nullptr;
    };

    engine::Event<> OnCloseClicked;
    // The string is the window's own _currentNameAvatar, passed by reference, so a handler that
    // needs the name after it returns must copy it.
    engine::Event<const std::string&> OnApplyClicked;
    engine::Event<const std::string&> OnApplyFrameClicked;
    engine::Event<const std::string&> OnNameChanged;
    // A rename that cannot be: the reason's term and the emeralds it needs (-1 for none).
    engine::Event<const char*, int> OnNameRefused;

    void SetWidgets(const Widgets& widgets);
    // The lists come from here; must outlive the window.
    void SetConfig(const AvatarFrameConfig* config) { _config = config; }

    // Previews the current avatar and frame and shows the current name.
    void SetPlayerInfo(PlayerInformationController& controller);
    void PreviewAvatar(const std::string& name);
    void PreviewFrame(const std::string& name);

    // Gives a reference to the live list, not a copy: once the elements are recycled, pointers
    // taken from it belong to the pool again.
    const std::vector<ProfileListElement*>& AvatarElements() const { return _avatarElements; }
    const std::vector<ProfileListElement*>& FrameElements() const { return _frameElements; }
    const std::string& CurrentNameAvatar() const { return _currentNameAvatar; }
    const std::string& CurrentNameFrame() const { return _currentNameFrame; }
    const std::string& CurrentNamePlayer() const { return _currentNamePlayer; }
    const std::string& CurrentAvatarIcon() const { return _currentAvatarIcon; }
    const std::string& CurrentFrameIcon() const { return _currentFrameIcon; }
    engine::Button* CloseButton() const { return _closeButton.Get(); }
    engine::Button* ApplyAvatarButton() const { return _applyAvatarButton.Get(); }
    engine::Button* ApplyFrameButton() const { return _applyFrameButton.Get(); }
    engine::Button* EditNameButton() const { return _editNameButton.Get(); }
    engine::GameObject* BlockedText() const { return _blockedText.Get(); }
    EditNameWindow* EditName() const { return _editNameWindow.Get(); }
    engine::Text* NicknamePlayer() const { return _nicknamePlayer.Get(); }
    engine::Image* AvatarPreview() const { return _avatar.Get(); }
    engine::Image* FramePreview() const { return _frame.Get(); }
    engine::Text* DescriptionText() const { return _descriptionText.Get(); }

  protected:
    // Spawns the list elements.
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    // Returns every element to its pool.
    void OnDispose() override;

  private:
    // `out` stores base pointers, so TElement must derive from ProfileListElement; that lets one
    // pair of spawn and recycle methods handle AvatarElement and FrameElement alike.
    template <class TElement>
    void SpawnElements(TElement& prefab, engine::Transform* parent, bool avatars,
                       std::vector<ProfileListElement*>& out);
    void RecycleElements(std::vector<ProfileListElement*>& elements);
    void AvatarChosen(ProfileListElement& element);
    void FrameChosen(ProfileListElement& element);
    // Shows apply for an unlocked choice, the lock text for a locked one.
    void ShowChoiceState(engine::Button* apply, bool blocked);

    void CloseClicked() { OnCloseClicked.Invoke(); }
    void ApplyAvatarClicked() { OnApplyClicked.Invoke(_currentNameAvatar); }
    void ApplyFrameClicked() { OnApplyFrameClicked.Invoke(_currentNameFrame); }
    void EditNameClicked();
    void NameApplied();

    engine::Handle<engine::Button> _closeButton;
    engine::Handle<engine::Button> _applyAvatarButton;
    engine::Handle<engine::Button> _applyFrameButton;
    engine::Handle<engine::Button> _editNameButton;
    engine::Handle<engine::GameObject> _blockedText;
    engine::Handle<EditNameWindow> _editNameWindow;
    engine::Handle<engine::Text> _nicknamePlayer;
    engine::Handle<engine::Image> _avatar;
    engine::Handle<engine::Image> _romb;
    engine::Handle<engine::Image> _frame;
    engine::Handle<engine::Image> _rombFrame;
    engine::Handle<engine::Text> _descriptionText;
    engine::Handle<engine::Text> _descriptionFrameText;
    engine::Handle<AvatarElement> _avatarElement;
    engine::Handle<FrameElement> _frameElement;
    engine::Handle<engine::Transform> _avatarParent;
    engine::Handle<engine::Transform> _frameParent;
    // Raw pointers without ownership: clearing the vectors destroys no element, so the elements
    // have to go back through RecycleElements first.
    std::vector<ProfileListElement*> _avatarElements;
    std::vector<ProfileListElement*> _frameElements;
    std::string _currentNameAvatar;
    std::string _currentNameFrame;
    std::string _currentNamePlayer;
    std::string _currentAvatarIcon;
    std::string _currentFrameIcon;
    // Null until SetConfig is called; the window does not own it and never deletes it through this
    // const pointer.
    const AvatarFrameConfig* _config = nullptr;
    // Starts null, so code that can run before SetPlayerInfo must not count on it.
    PlayerInformationController* _controller = nullptr;
};

}  // namespace services
