#pragma once
// One row of the rating table: rank, name and best value, the avatar and its frame, and the
// highlight that marks the player's own row.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace services {

class RaitingElementWindow final : public engine::Component {
  public:
    struct Widgets {
        engine::Image* icon = nullptr;
        engine::Image* frame = nullptr;
        engine::Text* textNumber = nullptr;
        engine::Text* textName = nullptr;
        engine::Text* textValue = nullptr;
        engine::GameObject* selectImage = nullptr;
    };

    RaitingElementWindow() { SetReceivesFrameCallbacks(false); }
    void SetWidgets(const Widgets& widgets);

    // An empty picture name hides that picture (an id with no matching entry).
    void SetData(std::string number, std::string name, std::string wave, bool isSpecialFrame,
                 std::string icon, std::string frame);

    engine::Image* Icon() const { return _icon.Get(); }
    engine::Image* Frame() const { return _frame.Get(); }
    engine::Text* TextNumber() const { return _textNumber.Get(); }
    engine::Text* TextName() const { return _textName.Get(); }
    engine::Text* TextValue() const { return _textValue.Get(); }
    bool IsSelected() const;

  private:
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::Image> _frame;
    engine::Handle<engine::Text> _textNumber;
    engine::Handle<engine::Text> _textName;
    engine::Handle<engine::Text> _textValue;
    engine::Handle<engine::GameObject> _selectImage;
};

}  // namespace services
