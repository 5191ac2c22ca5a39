/*
 * Fills a pooled reward card and turns a click on it into a resource event. SetWidgets or
 * RemapReferences binds the widgets first; SetInfo then shows the content and hooks the button for
 * resource cards, Clicked passes the resource on, and Clear cuts the links before reuse.
 */
#include "play/rewards/RewardItemInfo.h"

#include "engine/animation/Animator.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace battle {

// _resource and _isResourse keep their defaults, so a clone of a filled card still starts without
// a resource.
RewardItemInfo::RewardItemInfo(const RewardItemInfo& other)
    : engine::Component(other),
      _image(other._image),
      _amount(other._amount),
      _button(other._button) {
    SetReceivesFrameCallbacks(false);
}

void RewardItemInfo::RemapReferences(const engine::CloneMap& map) {
    _image = map.Remap(_image);
    _amount = map.Remap(_amount);
    _button = map.Remap(_button);
}

void RewardItemInfo::SetWidgets(engine::Image* image, engine::Text* amount,
                                engine::Button* button) {
    _image = image;
    _amount = amount;
    _button = button;
}

void RewardItemInfo::SetInfo(std::string sprite, std::string amount,
                             const economy::IResource* resource) {
    _resource = resource;
    _isResourse = resource != nullptr;
    if (engine::Image* image = _image.Get()) image->SetSpriteName(std::move(sprite));
    if (engine::Text* text = _amount.Get()) text->SetText(std::move(amount));
    // The card's pop-in.
    if (auto* animator = GetGameObject().GetComponent<engine::Animator>())
        animator->SetTrigger("Show");
    if (engine::Button* button = _button.Get()) {
        button->SetInteractable(_isResourse);
        // Removed before it is added, so refilling a card leaves one listener, and a card that
        // turns from a resource to gold leaves none.
        button->OnClick.Remove<&RewardItemInfo::Clicked>(this);
        if (_isResourse) button->OnClick.Add<&RewardItemInfo::Clicked>(this);
    }
}

void RewardItemInfo::Clear() {
    if (engine::Button* button = _button.Get())
        button->OnClick.Remove<&RewardItemInfo::Clicked>(this);
    OnResourceClicked.Clear();
    _resource = nullptr;
    _isResourse = false;
}

void RewardItemInfo::Clicked() {
    if (_resource) OnResourceClicked.Invoke(*_resource);
}

}  // namespace battle
