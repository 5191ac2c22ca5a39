#pragma once
// The information of one reward resource opened from its card: icon, name and description,
// and a close button.
#include <string>

#include "engine/event/Event.h"
#include "engine/scene/Handle.h"
#include "ui/CanvasGroupWindow.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace battle {

class ResourcesInformationWindow final : public CanvasGroupWindow {
  public:
    void SetWidgets(engine::Image* icon, engine::Text* itemName, engine::Text* description,
                    engine::Button* closeButton);

    // Terms and their texts in the current language.
    void SetInfo(std::string icon, std::string nameTerm, std::string nameText,
                 std::string descriptionTerm, std::string descriptionText);

    engine::Event<> OnCloseClicked;

    engine::Image* Icon() const { return _icon.Get(); }
    engine::Text* ItemName() const { return _itemName.Get(); }
    engine::Text* Description() const { return _description.Get(); }
    engine::Button* CloseButton() const { return _closeButton.Get(); }

  protected:
    void Subscribe() override;
    void Unsubscribe() override;

  private:
    void CloseClicked() { OnCloseClicked.Invoke(); }

    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::Text> _itemName;
    engine::Handle<engine::Text> _description;
    engine::Handle<engine::Button> _closeButton;
};

}  // namespace battle
