/*
 * Fills and clears one equipment slot and passes taps on it to listeners. SetItem and Clear set
 * the widgets and the remembered piece together, and that piece then decides whether a tap raises
 * an event. The widgets sit behind handles, so each use fetches the pointer again and skips a
 * widget that is no longer there.
 */
#include "meta_screens/character/EquipedItemSlotView.h"

#include "economy/items/IEquipment.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta_screens/character/CharacterTexts.h"

namespace meta_screens {

void EquipedItemSlotView::SetWidgets(const Widgets& widgets) {
    _frame = widgets.frame;
    _icon = widgets.icon;
    _levelText = widgets.levelText;
    _button = widgets.button;
    _arrow = widgets.arrow;
}

// Keeps raw pointers to the piece and its config, so both must stay alive until the next SetItem
// or Clear.
void EquipedItemSlotView::SetItem(economy::IEquipment& equipment, const economy::ItemConfig* config,
                                  const std::string& frame, const std::string& icon, bool showArrow,
                                  const std::string& levelText) {
    _equipment = &equipment;
    _config = config;
    if (engine::Image* image = _frame.Get()) {
        image->SetSpriteName(frame);
        image->SetColor(CharacterTexts::RarityColor(equipment.EquipmentRarity()));
    }
    if (engine::Image* image = _icon.Get()) {
        image->SetSpriteName(icon);
        // Clear switches the icon's object off, so filling the slot again has to switch it back
        // on.
        image->GetGameObject().SetActive(true);
    }
    if (engine::GameObject* arrow = _arrow.Get()) arrow->SetActive(showArrow);
    if (engine::Text* text = _levelText.Get()) {
        text->SetText(levelText);
        text->GetGameObject().SetActive(!levelText.empty());
    }
}

void EquipedItemSlotView::Clear() {
    // Dropping the piece is what makes later taps do nothing; the button itself stays subscribed.
    _equipment = nullptr;
    _config = nullptr;
    if (engine::Image* image = _frame.Get()) {
        image->SetSpriteName("");
        image->SetColor(EmptyColor);
    }
    if (engine::Image* image = _icon.Get()) image->GetGameObject().SetActive(false);
    if (engine::GameObject* arrow = _arrow.Get()) arrow->SetActive(false);
    if (engine::Text* text = _levelText.Get()) text->GetGameObject().SetActive(false);
}

void EquipedItemSlotView::Listen() {
    if (engine::Button* button = _button.Get())
        button->OnClick.Add<&EquipedItemSlotView::Clicked>(this);
}

void EquipedItemSlotView::StopListening() {
    if (engine::Button* button = _button.Get())
        button->OnClick.Remove<&EquipedItemSlotView::Clicked>(this);
}

void EquipedItemSlotView::Clicked() {
    // An empty slot ignores the tap.
    if (_equipment) OnEquipmentClicked.Invoke(*_equipment);
}

}  // namespace meta_screens
