#pragma once
// The items tab: one slot view per equipment slot, listened to only while the window is shown.
#include <array>

#include "economy/items/ItemTypes.h"
#include "engine/event/Event.h"
#include "engine/scene/Handle.h"
#include "ui/CanvasGroupWindow.h"

namespace economy {
class IEquipment;
}

namespace meta_screens {

class EquipedItemSlotView;

class CharacterItemsWindow final : public battle::CanvasGroupWindow {
  public:
    struct Widgets {
        EquipedItemSlotView* weapon = nullptr;
        EquipedItemSlotView* body = nullptr;
        EquipedItemSlotView* belt = nullptr;  // the Gaiters slot
        EquipedItemSlotView* boots = nullptr;
        EquipedItemSlotView* gloves = nullptr;
        EquipedItemSlotView* neklace = nullptr;
    };

    void SetWidgets(const Widgets& widgets);

    // A tap on a slot that holds a piece.
    engine::Event<economy::IEquipment&> OnEquipmentClicked;

    // Null for a slot number outside the six.
    EquipedItemSlotView* SlotView(economy::EquipmentSlot slot) const;
    void ClearSlots();

  protected:
    void Subscribe() override;
    void Unsubscribe() override;

  private:
    void EquipmentClicked(economy::IEquipment& equipment) { OnEquipmentClicked.Invoke(equipment); }

    // Indexed by slot number.
    std::array<engine::Handle<EquipedItemSlotView>, economy::EquipmentSlotCount> _slots;
};

}  // namespace meta_screens
