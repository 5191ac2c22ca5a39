#pragma once
// The shop screen: one tile per daily good, three buttons selling 2, 6 or 24 hours of patrol
// gold for emeralds, and the rewarded-video button with the number of videos left.
#include <array>
#include <vector>

#include "engine/event/Event.h"
#include "engine/scene/Handle.h"
#include "ui/CanvasGroupWindow.h"

namespace economy {
class IGood;
class ItemGood;
class ShopConfig;
}  // namespace economy
namespace engine {
class Button;
class Text;
}  // namespace engine

namespace meta_screens {

class GoodView;

class ShopWindow final : public battle::CanvasGroupWindow {
  public:
    // The patrol hours each gold button sells, in button order.
    static constexpr std::array<int, 3> GoldHours = {2, 6, 24};

    struct Widgets {
        std::vector<GoodView*> goods;
        engine::Button* buttonBuyGoldFromPatrol_2h = nullptr;
        engine::Button* buttonBuyGoldFromPatrol_6h = nullptr;
        engine::Button* buttonBuyGoldFromPatrol_24h = nullptr;
        engine::Text* goldPatrol_2h = nullptr;
        engine::Text* goldPatrol_6h = nullptr;
        engine::Text* goldPatrol_24h = nullptr;
        engine::Button* buttonBuyEmeralds = nullptr;
        engine::Text* countWatchedAd = nullptr;
    };

    void SetWidgets(const Widgets& widgets);

    // Tile i shows good i (tiles beyond the goods are switched off) and listens to its tap;
    // the gold texts show 2, 6 and 24 times `hourPatrolGold`.
    void ShowGoods(const std::vector<economy::ItemGood*>& goods, const economy::ShopConfig& config,
                   int hourPatrolGold);
    // "x<count>".
    void UpdateWatchedAd(int count);

    engine::Event<economy::IGood&> OnGoodClicked;
    engine::Event<> OnAdEmeraldsButtonClicked;
    engine::Event<int> OnGoldButtonClicked;

    const std::vector<GoodView*>& Goods() const { return _goods; }
    // Button i sells GoldHours[i].
    engine::Button* GoldButton(std::size_t index) const { return _goldButtons[index].Get(); }
    engine::Text* GoldText(std::size_t index) const { return _goldTexts[index].Get(); }
    engine::Button* AdEmeraldsButton() const { return _buttonBuyEmeralds.Get(); }
    engine::Text* CountWatchedAd() const { return _countWatchedAd.Get(); }

  protected:
    void Subscribe() override;
    void Unsubscribe() override;

  private:
    void GoodClicked(GoodView& view);
    void AdEmeraldsClicked() { OnAdEmeraldsButtonClicked.Invoke(); }
    void Gold2hClicked() { OnGoldButtonClicked.Invoke(GoldHours[0]); }
    void Gold6hClicked() { OnGoldButtonClicked.Invoke(GoldHours[1]); }
    void Gold24hClicked() { OnGoldButtonClicked.Invoke(GoldHours[2]); }

    std::vector<GoodView*> _goods;
    std::array<engine::Handle<engine::Button>, 3> _goldButtons;
    std::array<engine::Handle<engine::Text>, 3> _goldTexts;
    engine::Handle<engine::Button> _buttonBuyEmeralds;
    engine::Handle<engine::Text> _countWatchedAd;
};

}  // namespace meta_screens
