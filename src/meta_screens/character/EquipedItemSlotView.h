#pragma once
// One worn-equipment slot of the items tab: frame, icon, enchant level and the arrow that
// says the piece can be upgraded or enchanted. Remembers its piece and the piece's config.
#include <string>

#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace economy {
class IEquipment;
class ItemConfig;
}  // namespace economy
namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace meta_screens {

class EquipedItemSlotView final : public engine::Component {
  public:
    struct Widgets {
        engine::Image* frame = nullptr;
        engine::Image* icon = nullptr;
        engine::Text* levelText = nullptr;
        engine::Button* button = nullptr;
        engine::GameObject* arrow = nullptr;
    };

    // The frame of a slot with nothing worn.
    static constexpr engine::Color EmptyColor{0.16f, 0.22f, 0.17f, 1.0f};

    EquipedItemSlotView() { SetReceivesFrameCallbacks(false); }

    void SetWidgets(const Widgets& widgets);

    // Raised by a tap while the slot holds a piece.
    engine::Event<economy::IEquipment&> OnEquipmentClicked;

    // An empty level text hides the level.
    void SetItem(economy::IEquipment& equipment, const economy::ItemConfig* config,
                 const std::string& frame, const std::string& icon, bool showArrow,
                 const std::string& levelText);
    // Nothing worn in this slot.
    void Clear();
    void Listen();
    void StopListening();

    economy::IEquipment* Equipment() const { return _equipment; }
    const economy::ItemConfig* Config() const { return _config; }
    engine::Image* Frame() const { return _frame.Get(); }
    engine::Image* Icon() const { return _icon.Get(); }
    engine::Text* LevelText() const { return _levelText.Get(); }
    engine::Button* Button() const { return _button.Get(); }
    engine::GameObject* Arrow() const { return _arrow.Get(); }

  private:
    void Clicked();

    engine::Handle<engine::Image> _frame;
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::Text> _levelText;
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::GameObject> _arrow;
    economy::IEquipment* _equipment = nullptr;
    const economy::ItemConfig* _config = nullptr;
};

}  // namespace meta_screens
