#pragma once
// One tile of the shop's daily section: picture, name, description, amount, price with its
// currency icon, the sold-out overlay and the discount badge. Remembers the good it shows.
#include <array>
#include <string>

#include "engine/event/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace economy {
class IGood;
}
namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace meta_screens {

class GoodView final : public engine::Component {
  public:
    // Discounts that have a badge, in the order of the badges.
    static constexpr std::array<int, 4> BadgeDiscounts = {10, 20, 30, 40};

    struct Widgets {
        engine::Button* button = nullptr;
        engine::Image* image = nullptr;
        engine::Text* name = nullptr;
        engine::Text* description = nullptr;
        engine::Text* amount = nullptr;
        engine::Text* price = nullptr;
        engine::Image* currencyImage = nullptr;
        engine::GameObject* blocked = nullptr;
        // _discount_10, _discount_20, _discount_30, _discount_40.
        std::array<engine::GameObject*, 4> discounts{};
    };

    GoodView() { SetReceivesFrameCallbacks(false); }

    void SetWidgets(const Widgets& widgets);

    // `sprite` is the currency icon. The good must outlive the tile's use of it.
    void InitializeGoodView(economy::IGood& good, const std::string& sprite);
    economy::IGood* Good() const { return _good; }

    // A tap on an available good.
    engine::Event<GoodView&> OnGoodClicked;

    engine::Button* GetButton() const { return _button.Get(); }
    engine::Image* GetImage() const { return _image.Get(); }
    engine::Text* NameText() const { return _name.Get(); }
    engine::Text* AmountText() const { return _amount.Get(); }
    engine::Text* PriceText() const { return _price.Get(); }
    engine::Image* CurrencyImage() const { return _currencyImage.Get(); }
    engine::GameObject* Blocked() const { return _blocked.Get(); }
    // Null for a discount without a badge.
    engine::GameObject* DiscountBadge(int discount) const;

  protected:
    void OnDestroy() override;

  private:
    void Clicked() { OnGoodClicked.Invoke(*this); }

    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Image> _image;
    engine::Handle<engine::Text> _name;
    engine::Handle<engine::Text> _description;
    engine::Handle<engine::Text> _amount;
    engine::Handle<engine::Text> _price;
    engine::Handle<engine::Image> _currencyImage;
    engine::Handle<engine::GameObject> _blocked;
    std::array<engine::Handle<engine::GameObject>, 4> _discounts;
    economy::IGood* _good = nullptr;
};

}  // namespace meta_screens
