#pragma once
// One pooled reward card of the result window: an icon and an amount, and for an inventory
// resource a button that asks for the resource's information.
#include <memory>
#include <string>

#include "engine/event/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace economy {
class IResource;
}
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace battle {

class RewardItemInfo final : public engine::Component {
  public:
    RewardItemInfo() { SetReceivesFrameCallbacks(false); }
    // A copy points at its own widgets (RemapReferences) and starts with no listeners.
    RewardItemInfo(const RewardItemInfo& other);

    void SetWidgets(engine::Image* image, engine::Text* amount, engine::Button* button);

    // A card for `resource` is clickable; one without (experience, gold) is not.
    void SetInfo(std::string sprite, std::string amount, const economy::IResource* resource);
    // Detaches the click listener; the card goes back to its pool after this.
    void Clear();

    bool IsResourse() const { return _isResourse; }
    const economy::IResource* Resource() const { return _resource; }
    engine::Image* Image() const { return _image.Get(); }
    engine::Text* Amount() const { return _amount.Get(); }
    engine::Button* Button() const { return _button.Get(); }

    // A click on a resource card.
    engine::Event<const economy::IResource&> OnResourceClicked;

  protected:
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<RewardItemInfo>(*this);
    }
    void RemapReferences(const engine::CloneMap& map) override;

  private:
    void Clicked();

    engine::Handle<engine::Image> _image;
    engine::Handle<engine::Text> _amount;
    engine::Handle<engine::Button> _button;
    const economy::IResource* _resource = nullptr;
    bool _isResourse = false;
};

}  // namespace battle
