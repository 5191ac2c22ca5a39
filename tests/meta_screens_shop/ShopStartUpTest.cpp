/*
 * Starts the whole game on a fresh profile and checks that the shop's controller and its window
 * agree on the five daily goods and on the number of videos left.
 */
#include <gtest/gtest.h>

#include "container/Container.h"
#include "economy/items/ItemConfig.h"
#include "economy/shop/ItemGood.h"
#include "economy/shop/ShopController.h"
#include "engine/ui/Text.h"
#include "flow/EntryPoint.h"
#include "meta_screens/main/MetaStateMachine.h"
#include "meta_screens/shop/GoodView.h"
#include "meta_screens/shop/ShopMetaState.h"
#include "meta_screens/shop/ShopWindow.h"
#include "support/StartedBattle.h"

namespace meta_screens::testing {
namespace {

// The game's own start-up on a fresh profile: the shop is initialised at its place with the
// shipped tuning and the lobby can open it.
TEST(ShopStartUpTest, AFreshProfileFindsFiveGoodsAndTheShopOpensFromTheLobby) {
    support::StartedBattle game(3, "shop");
    ASSERT_TRUE(game.Ready());
    olm::quillon::Container& c = *game.Entry().GetContainer();
    economy::ShopController& shop = *c.Resolve<economy::ShopController>();
    // Fatal when the count differs, because the last loop indexes this list by the window's tiles.
    ASSERT_EQ(shop.DailyGoods().size(), 5u);
    for (const economy::ItemGood* good : shop.DailyGoods()) {
        EXPECT_TRUE(good->IsAvalible());
        EXPECT_GT(good->Price(), 0) << good->Goods()->ItemId();
    }
    EXPECT_EQ(shop.ShowedAd(), 3) << "the first start is a new day";
    EXPECT_GT(shop.HourPatrolGold(), 0);

    c.Resolve<MetaStateMachine>()->Enter<ShopMetaState>();
    ShopWindow* window = game.Entry().GetReferences().shopWindow.Get();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShown());
    // Pointers are compared, so each tile must hold the controller's own good, in the same order.
    for (std::size_t i = 0; i < window->Goods().size(); ++i)
        EXPECT_EQ(window->Goods()[i]->Good(), shop.DailyGoods()[i]);
    EXPECT_EQ(window->CountWatchedAd()->GetText(), "x3");
}

}  // namespace
}  // namespace meta_screens::testing
