/*
 * Holds handles to one entry's widgets and pushes the locked, in-use and icon states into them,
 * passing over a widget whose handle gives null. SetWidgets comes first, because the other setters
 * reach only the widgets bound when they are called. SetPlayerInformation then hooks up the
 * button, after which a click raises OnChosed with this element.
 */
#include "services/profile/ProfileListElement.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace services {
namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

}  // namespace

ProfileListElement::ProfileListElement(bool dimsWhenBlocked) : _dimsWhenBlocked(dimsWhenBlocked) {
    SetReceivesFrameCallbacks(false);
}

// The name, icon, state flags and OnChosed listeners are left out, so a copy starts unnamed,
// unblocked and with nobody listening.
ProfileListElement::ProfileListElement(const ProfileListElement& other)
    : engine::Component(other),
      _image(other._image),
      _button(other._button),
      _frame(other._frame),
      _textUse(other._textUse),
      _blocked(other._blocked),
      _dimsWhenBlocked(other._dimsWhenBlocked) {
    SetReceivesFrameCallbacks(false);
}

// Until this runs, a copy's handles still name the widgets of the element it was copied from.
void ProfileListElement::RemapReferences(const engine::CloneMap& map) {
    _image = map.Remap(_image);
    _button = map.Remap(_button);
    _frame = map.Remap(_frame);
    _textUse = map.Remap(_textUse);
    _blocked = map.Remap(_blocked);
}

void ProfileListElement::SetWidgets(const Widgets& widgets) {
    // Has to come before the handles change, as the old button can no longer be reached through
    // _button afterwards.
    RemoveListener();
    _image = widgets.image;
    _button = widgets.button;
    _frame = widgets.frame;
    _textUse = widgets.textUse;
    _blocked = widgets.blocked;
}

void ProfileListElement::SetPlayerInformation(const std::string& name) {
    _name = name;
    if (engine::Button* button = _button.Get()) {
        // Removing first keeps a single handler when a reused element is named again.
        button->OnClick.Remove<&ProfileListElement::ButtonOnClick>(this);
        button->OnClick.Add<&ProfileListElement::ButtonOnClick>(this);
    }
}

void ProfileListElement::SetBlocked(bool blocked) {
    _isBlocked = blocked;
    SetActive(_blocked, blocked);
    if (!_dimsWhenBlocked) return;
    if (engine::Image* image = _image.Get()) {
        engine::Color color = image->GetColor();
        color.a = blocked ? BlockedAlpha : 1.0f;
        image->SetColor(color);
    }
}

void ProfileListElement::ChangeStateButton(bool inUse) {
    _isInUse = inUse;
    SetActive(_frame, inUse);
    SetActive(_textUse, inUse);
}

void ProfileListElement::SetIcon(const std::string& sprite) {
    _icon = sprite;
    if (engine::Image* image = _image.Get()) image->SetSpriteName(sprite);
}

void ProfileListElement::RemoveListener() {
    if (engine::Button* button = _button.Get())
        button->OnClick.Remove<&ProfileListElement::ButtonOnClick>(this);
}

}  // namespace services
