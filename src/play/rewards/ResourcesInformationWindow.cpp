/*
 * Fills the resource information window and turns clicks on its close button into OnCloseClicked.
 * The window does not close itself on that click: whoever listens to the event has to hide it.
 */
#include "play/rewards/ResourcesInformationWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace battle {

void ResourcesInformationWindow::SetWidgets(engine::Image* icon, engine::Text* itemName,
                                            engine::Text* description,
                                            engine::Button* closeButton) {
    _icon = icon;
    _itemName = itemName;
    _description = description;
    _closeButton = closeButton;
}

void ResourcesInformationWindow::SetInfo(std::string icon, std::string nameTerm,
                                         std::string nameText, std::string descriptionTerm,
                                         std::string descriptionText) {
    // A missing widget is skipped and the others are still filled.
    if (engine::Image* image = _icon.Get()) image->SetSpriteName(std::move(icon));
    if (engine::Text* text = _itemName.Get()) {
        text->SetTerm(std::move(nameTerm));
        text->SetText(std::move(nameText));
    }
    if (engine::Text* text = _description.Get()) {
        text->SetTerm(std::move(descriptionTerm));
        text->SetText(std::move(descriptionText));
    }
}

// The close button has to be set by now; with an empty handle nothing is attached and its clicks
// go nowhere.
void ResourcesInformationWindow::Subscribe() {
    if (engine::Button* button = _closeButton.Get())
        button->OnClick.Add<&ResourcesInformationWindow::CloseClicked>(this);
}

// Works on the button held at this moment, so SetWidgets must not swap it between Subscribe and
// this call, or the old button keeps the handler.
void ResourcesInformationWindow::Unsubscribe() {
    if (engine::Button* button = _closeButton.Get())
        button->OnClick.Remove<&ResourcesInformationWindow::CloseClicked>(this);
}

}  // namespace battle
