#pragma once
// One entry of the profile window's avatar or frame list: its picture, an "in use" mark, a lock
// mark and the click that chooses it. Pooled: a copy points at its own widgets.
#include <memory>
#include <string>

#include "engine/event/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace services {

class ProfileListElement : public engine::Component {
  public:
    static constexpr float BlockedAlpha = 0.5f;

    struct Widgets {
        engine::Image* image = nullptr;
        engine::Button* button = nullptr;
        engine::GameObject* frame = nullptr;  // with textUse: the "in use" mark
        engine::GameObject* textUse = nullptr;
        engine::GameObject* blocked = nullptr;  // the lock mark
    };

    engine::Event<ProfileListElement&> OnChosed;

    void SetWidgets(const Widgets& widgets);

    // Names the element and attaches its own click handler (once).
    void SetPlayerInformation(const std::string& name);
    void SetBlocked(bool blocked);
    // Shows or clears the "in use" mark.
    void ChangeStateButton(bool inUse);
    void SetIcon(const std::string& sprite);
    void ButtonOnClick() { OnChosed.Invoke(*this); }
    // Detaches the element's own click handler.
    void RemoveListener();

    const std::string& Name() const { return _name; }
    const std::string& Icon() const { return _icon; }
    bool IsBlocked() const { return _isBlocked; }
    bool IsInUse() const { return _isInUse; }
    engine::Button* Button() const { return _button.Get(); }
    engine::Image* Image() const { return _image.Get(); }
    engine::GameObject* BlockedMark() const { return _blocked.Get(); }

  protected:
    // `dimsWhenBlocked`: a locked entry also shows its picture at BlockedAlpha.
    explicit ProfileListElement(bool dimsWhenBlocked);
    ProfileListElement(const ProfileListElement& other);
    void RemapReferences(const engine::CloneMap& map) override;

  private:
    engine::Handle<engine::Image> _image;
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::GameObject> _frame;
    engine::Handle<engine::GameObject> _textUse;
    engine::Handle<engine::GameObject> _blocked;
    std::string _name;
    std::string _icon;
    bool _dimsWhenBlocked;
    bool _isBlocked = false;
    bool _isInUse = false;
};

}  // namespace services
