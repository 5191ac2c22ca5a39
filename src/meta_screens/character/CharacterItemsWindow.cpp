/*
 * Places the named slot widgets in an array indexed by slot number and re-raises the views' taps
 * as one window event. SetWidgets must come before Subscribe, which attaches only to the views
 * present at that moment.
 */
#include "meta_screens/character/CharacterItemsWindow.h"

#include "meta_screens/character/EquipedItemSlotView.h"

namespace meta_screens {

void CharacterItemsWindow::SetWidgets(const Widgets& widgets) {
    using economy::EquipmentSlot;
    _slots[static_cast<std::size_t>(EquipmentSlot::Weapon)] = widgets.weapon;
    _slots[static_cast<std::size_t>(EquipmentSlot::Body)] = widgets.body;
    _slots[static_cast<std::size_t>(EquipmentSlot::Gaiters)] = widgets.belt;
    _slots[static_cast<std::size_t>(EquipmentSlot::Boots)] = widgets.boots;
    _slots[static_cast<std::size_t>(EquipmentSlot::Gloves)] = widgets.gloves;
    _slots[static_cast<std::size_t>(EquipmentSlot::Neklace)] = widgets.neklace;
}

EquipedItemSlotView* CharacterItemsWindow::SlotView(economy::EquipmentSlot slot) const {
    // A negative slot value becomes a huge index in this cast, so the single comparison below
    // rejects both ends.
    const auto index = static_cast<std::size_t>(slot);
    return index < _slots.size() ? _slots[index].Get() : nullptr;
}

void CharacterItemsWindow::ClearSlots() {
    for (const auto& slot : _slots)
        if (EquipedItemSlotView* view = slot.Get()) view->Clear();
}

void CharacterItemsWindow::Subscribe() {
    for (const auto& slot : _slots) {
        if (EquipedItemSlotView* view = slot.Get()) {
            view->Listen();
            view->OnEquipmentClicked.Add<&CharacterItemsWindow::EquipmentClicked>(this);
        }
    }
}

// Walks the views held now, so replacing them through SetWidgets while subscribed would leave the
// old ones attached.
void CharacterItemsWindow::Unsubscribe() {
    for (const auto& slot : _slots) {
        if (EquipedItemSlotView* view = slot.Get()) {
            view->StopListening();
            view->OnEquipmentClicked.Remove<&CharacterItemsWindow::EquipmentClicked>(this);
        }
    }
}

}  // namespace meta_screens
