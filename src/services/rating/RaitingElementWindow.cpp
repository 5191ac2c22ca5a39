/*
 * Pushes ready-made text and picture names into the widgets of one row. SetWidgets has to come
 * first; until then, or when a widget is gone, the matching part of SetData is skipped and the
 * rest of the row is still filled.
 */
#include "services/rating/RaitingElementWindow.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace services {
namespace {

void SetPicture(engine::Image* image, std::string sprite) {
    if (!image) return;
    // The emptiness test must come before the move on the next line, which may leave the string
    // empty. Hiding acts on the image's whole game object.
    image->GetGameObject().SetActive(!sprite.empty());
    image->SetSpriteName(std::move(sprite));
}

void SetLabel(engine::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

void RaitingElementWindow::SetWidgets(const Widgets& widgets) {
    _icon = widgets.icon;
    _frame = widgets.frame;
    _textNumber = widgets.textNumber;
    _textName = widgets.textName;
    _textValue = widgets.textValue;
    _selectImage = widgets.selectImage;
}

void RaitingElementWindow::SetData(std::string number, std::string name, std::string wave,
                                   bool isSpecialFrame, std::string icon, std::string frame) {
    SetLabel(_textNumber.Get(), std::move(number));
    SetLabel(_textName.Get(), std::move(name));
    SetLabel(_textValue.Get(), std::move(wave));
    if (engine::GameObject* select = _selectImage.Get()) select->SetActive(isSpecialFrame);
    SetPicture(_icon.Get(), std::move(icon));
    SetPicture(_frame.Get(), std::move(frame));
}

bool RaitingElementWindow::IsSelected() const {
    const engine::GameObject* select = _selectImage.Get();
    // A row with no highlight object counts as not selected.
    return select && select->ActiveSelf();
}

}  // namespace services
