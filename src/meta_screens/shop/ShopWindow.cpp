/*
 * Fills the shop screen and turns widget taps into the window's own events. ShowGoods pairs tiles
 * with goods by index and hooks each used tile; Subscribe hooks the fixed buttons, while
 * Unsubscribe releases both kinds. After an Unsubscribe the tiles therefore stay silent until
 * ShowGoods runs again.
 */
#include "meta_screens/shop/ShopWindow.h"

#include <string>

#include "core/FormatNumsHelper.h"
#include "economy/shop/ItemGood.h"
#include "economy/shop/ShopConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta_screens/shop/GoodView.h"

namespace meta_screens {

void ShopWindow::SetWidgets(const Widgets& widgets) {
    // Tiles are kept as raw pointers and used without a null check, so each must be set and
    // outlive the window's use of it. The gold arrays follow the order of GoldHours.
    _goods = widgets.goods;
    _goldButtons = {widgets.buttonBuyGoldFromPatrol_2h, widgets.buttonBuyGoldFromPatrol_6h,
                    widgets.buttonBuyGoldFromPatrol_24h};
    _goldTexts = {widgets.goldPatrol_2h, widgets.goldPatrol_6h, widgets.goldPatrol_24h};
    _buttonBuyEmeralds = widgets.buttonBuyEmeralds;
    _countWatchedAd = widgets.countWatchedAd;
}

void ShopWindow::ShowGoods(const std::vector<economy::ItemGood*>& goods,
                           const economy::ShopConfig& config, int hourPatrolGold) {
    for (std::size_t i = 0; i < _goods.size(); ++i) {
        GoodView* view = _goods[i];
        // With 3 goods and 5 tiles, tiles 3 and 4 are switched off and skipped before goods[i] is
        // read. Goods beyond the last tile are not shown.
        const bool used = i < goods.size();
        view->GetGameObject().SetActive(used);
        if (!used) continue;
        economy::ItemGood& good = *goods[i];
        const bool emeralds = good.CurrencyType() == economy::CurrencyType::Emeralds;
        view->InitializeGoodView(good, emeralds ? config.EmeraldIcon() : config.GoldIcon());
        view->OnGoodClicked.Remove<&ShopWindow::GoodClicked>(this);
        view->OnGoodClicked.Add<&ShopWindow::GoodClicked>(this);
    }
    // Multiplied as double, since 24 hours at 100,000,000 gold gives 2,400,000,000, more than a
    // 32-bit int holds.
    for (std::size_t i = 0; i < GoldHours.size(); ++i)
        if (engine::Text* text = _goldTexts[i].Get())
            text->SetText(core::FormatNumsHelper::FormatNums(static_cast<double>(GoldHours[i]) *
                                                             hourPatrolGold));
}

void ShopWindow::UpdateWatchedAd(int count) {
    if (engine::Text* text = _countWatchedAd.Get()) text->SetText("x" + std::to_string(count));
}

void ShopWindow::GoodClicked(GoodView& view) {
    // The good is read from the tile at the moment of the tap, so it is the one drawn last. A tile
    // that has no good yet raises nothing.
    if (economy::IGood* good = view.Good()) OnGoodClicked.Invoke(*good);
}

void ShopWindow::Subscribe() {
    Unsubscribe();
    // The click handlers take no argument, so each gold button has its own, which supplies its
    // entry of GoldHours.
    if (engine::Button* b = _goldButtons[0].Get()) b->OnClick.Add<&ShopWindow::Gold2hClicked>(this);
    if (engine::Button* b = _goldButtons[1].Get()) b->OnClick.Add<&ShopWindow::Gold6hClicked>(this);
    if (engine::Button* b = _goldButtons[2].Get())
        b->OnClick.Add<&ShopWindow::Gold24hClicked>(this);
    if (engine::Button* b = _buttonBuyEmeralds.Get())
        b->OnClick.Add<&ShopWindow::AdEmeraldsClicked>(this);
}

void ShopWindow::Unsubscribe() {
    if (engine::Button* b = _goldButtons[0].Get())
        b->OnClick.Remove<&ShopWindow::Gold2hClicked>(this);
    if (engine::Button* b = _goldButtons[1].Get())
        b->OnClick.Remove<&ShopWindow::Gold6hClicked>(this);
    if (engine::Button* b = _goldButtons[2].Get())
        b->OnClick.Remove<&ShopWindow::Gold24hClicked>(this);
    if (engine::Button* b = _buttonBuyEmeralds.Get())
        b->OnClick.Remove<&ShopWindow::AdEmeraldsClicked>(this);
    for (GoodView* view : _goods) view->OnGoodClicked.Remove<&ShopWindow::GoodClicked>(this);
}

}  // namespace meta_screens
