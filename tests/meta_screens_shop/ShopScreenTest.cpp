/*
 * Plays the shop as a user would, by clicking the built widgets, and then compares texts, colours,
 * active states, balances and saved values. A test that needs known goods stores them before
 * BootScreen, then sets its money, then opens the shop. The money has to wait for the boot because
 * SetEmeralds works on the bank. Video tests also advance real time before they read the result.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "meta_screens_shop/ShopScreenFixture.h"

namespace meta_screens::testing {
namespace {

using economy::testing::TicketA;
using economy::testing::WeaponParts;
using economy::testing::WeaponScroll;
using save::NameField;

class ShopScreenTest : public ShopScreenFixture {
  protected:
    // A part at 20 % (120 emeralds), two scrolls at 10 % (58 gold), a sold-out ticket.
    void StoreKnownSection() {
        // The order of this list is the order of the tiles: the part is tile 0, the scrolls tile
        // 1, the ticket tile 2.
        StoreSection(nlohmann::json::parse(R"([
            {"ItemId": "PartWeap1", "Amount": 3, "Discount": 20, "IsAvalible": true},
            {"ItemId": "ScrlWeap1", "Amount": 2, "Discount": 10, "IsAvalible": true},
            {"ItemId": "TicketAA1", "Amount": 1, "Discount": 0, "IsAvalible": false}])"));
    }

    // Only the badge of `discount` shows (none for 0).
    void ExpectOnlyBadge(const GoodView& tile, int discount) const {
        for (int badge : GoodView::BadgeDiscounts)
            EXPECT_EQ(tile.DiscountBadge(badge)->ActiveSelf(), badge == discount)
                << "badge " << badge << " on a " << discount << " % good";
    }

    void SetEmeralds(int emeralds) {
        // Emptying the balance first makes the result exact whatever was there: from 119,
        // SetEmeralds(120) spends 119 and receives 120.
        _bank->SpendEmeralds(_bank->GetEmeraldsValue());
        _bank->RecieveEmeralds(emeralds);
    }
};

TEST_F(ShopScreenTest, ShowingTheShopDrawsEachTileFromItsGoodAndTheOffers) {
    StoreKnownSection();
    BootScreen(false);
    OpenShop();
    struct Case {
        const char* name;
        const char* amount;
        const char* price;
        const char* currency;
        int discount;
        bool available;
    };
    // One row for each stored good, in tile order, so cases[i] is compared with Tile(i).
    const Case cases[] = {
        {"Items/PartWeap1/Name", "3", "120", "Icon/Emerald", 20, true},
        {"Items/ScrlWeap1/Name", "2", "58", "Icon/Gold", 10, true},
        {"Items/TicketAA1/Name", "1", "10", "Icon/Emerald", 0, false},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const GoodView& tile = Tile(i);
        const Case& c = cases[i];
        EXPECT_TRUE(tile.GetGameObject().ActiveSelf());
        EXPECT_EQ(tile.NameText()->Term(), c.name);
        EXPECT_EQ(tile.AmountText()->GetText(), c.amount);
        EXPECT_EQ(tile.PriceText()->GetText(), c.price);
        EXPECT_EQ(tile.CurrencyImage()->SpriteName(), c.currency);
        // Availability shows in two places that must stay opposite: the button takes presses
        // exactly when the blocked overlay is hidden.
        EXPECT_EQ(tile.GetButton()->IsInteractable(), c.available) << c.name;
        EXPECT_EQ(tile.Blocked()->ActiveSelf(), !c.available) << c.name;
        ExpectOnlyBadge(tile, c.discount);
    }
    EXPECT_FALSE(Tile(3).GetGameObject().ActiveSelf()) << "no good for the fourth tile";
    EXPECT_FALSE(Tile(4).GetGameObject().ActiveSelf());
    // The gold offers do not come from the stored section. The first one is bought for 30 emeralds
    // in a later test.
    EXPECT_EQ(_window->GoldText(0)->GetText(), "300");
    EXPECT_EQ(_window->GoldText(1)->GetText(), "900");
    EXPECT_EQ(_window->GoldText(2)->GetText(), "3600");
    // This boot is not a new day, so no videos are left; after BootScreen(true) the count starts
    // at 3.
    EXPECT_EQ(_window->CountWatchedAd()->GetText(), "x0");
}

TEST_F(ShopScreenTest, ATileOpensItsGoodWhichIsBoughtOnlyWithEnoughMoney) {
    StoreKnownSection();
    BootScreen(false);
    // One emerald below the price of tile 0, to test the refusal right at its edge; the second
    // half of the test repeats the purchase with exactly 120.
    SetEmeralds(119);
    OpenShop();

    Tap(0);
    ASSERT_TRUE(_machine->IsActiveState<GoodInfoShopState>());
    EXPECT_TRUE(_info->IsShown());
    // Compares addresses: the mediator must show the shop's own good, not a copy of it.
    EXPECT_EQ(_mediator->ShownGood(), &Good(0));
    EXPECT_EQ(_info->Title()->Term(), "Items/PartWeap1/Name");
    EXPECT_EQ(_info->Price()->GetText(), "120");
    EXPECT_EQ(_info->CurrencyIcon()->SpriteName(), "Icon/Emerald");
    // 119 emeralds do not pay 120: the button is grey, and a press says why and buys nothing.
    EXPECT_EQ(_info->BuyButton()->GetGameObject().GetComponent<engine::Image>()->GetColor(),
              GoodInfoWindow::UnaffordableColor);
    _info->BuyButton()->Click();
    EXPECT_EQ(_notice->Said(), "Not enough emeralds: 120 needed");
    EXPECT_EQ(Owned(WeaponParts), 0);
    EXPECT_EQ(Emeralds(), 119);
    EXPECT_TRUE(_info->IsShown()) << "the good stays on screen";

    _info->CloseButton()->Click();
    EXPECT_TRUE(_machine->IsActiveState<EmptyShopState>());
    EXPECT_FALSE(_info->IsShown());

    // The money changes while the info window is closed, and the second tap must draw the button
    // for the new balance. Exactly 120 is enough and leaves 0.
    SetEmeralds(120);
    Tap(0);
    ASSERT_NE(_info->BuyButton()->GetGameObject().GetComponent<engine::Image>()->GetColor(),
              GoodInfoWindow::UnaffordableColor);
    _info->BuyButton()->Click();
    EXPECT_EQ(Emeralds(), 0);
    EXPECT_EQ(Owned(WeaponParts), 3);
    EXPECT_TRUE(_machine->IsActiveState<EmptyShopState>());
    EXPECT_FALSE(_info->IsShown());
    EXPECT_TRUE(Tile(0).Blocked()->ActiveSelf()) << "the tile is redrawn sold out";
    EXPECT_FALSE(Tile(0).GetButton()->IsInteractable());

    Tap(0);  // a sold-out tile cannot be tapped
    // The ticket was sold out from the start, whereas tile 0 became so through the purchase;
    // neither may open the info window.
    Tap(2);
    EXPECT_TRUE(_machine->IsActiveState<EmptyShopState>());
}

// The shop is opened twice before the first tap. If the first opening left its click listener
// behind, one tap would buy twice and leave 40 emeralds and 600 gold instead of 70 and 300.
TEST_F(ShopScreenTest, EachGoldTapBuysOnceHoweverOftenTheShopWasOpened) {
    BootScreen(false);
    SetEmeralds(100);
    OpenShop();
    LeaveShop();
    OpenShop();
    _window->GoldButton(0)->Click();
    EXPECT_EQ(Emeralds(), 70);
    EXPECT_EQ(Gold(), 300);
    _window->GoldButton(2)->Click();  // 288 emeralds: refused
    EXPECT_EQ(Emeralds(), 70);
    LeaveShop();
    // 70 emeralds would pay the 30 for this offer, so an unchanged balance shows that the closed
    // shop refused, not the bank.
    _window->GoldButton(0)->Click();
    EXPECT_EQ(Emeralds(), 70) << "a hidden shop sells nothing";
}

TEST_F(ShopScreenTest, TheLastVideoOfTheDayPaysAndLeavesNoneToPlay) {
    BootScreen(true);
    // Two of the day's three videos are used up directly on the shop, which leaves the one that
    // the window shows as x1.
    _shop->ShopAdShowed();
    _shop->ShopAdShowed();
    OpenShop();
    EXPECT_EQ(_window->CountWatchedAd()->GetText(), "x1");

    _window->AdEmeraldsButton()->Click();
    ASSERT_NE(_video.PlayingAd(), nullptr);
    _video.FinishPlaying(engine::AdShowOutcome::Completed);
    RealSeconds(1.0f);
    EXPECT_EQ(Emeralds(), 10);
    EXPECT_EQ(_shop->ShowedAd(), 0);
    EXPECT_EQ(Stored(NameField::ShowedAdInShop), 0);
    EXPECT_EQ(_window->CountWatchedAd()->GetText(), "x0");

    RealSeconds(1.0f);  // the next ad loads
    // The wait above lets another ad load, so a missing video here comes from the used-up count
    // and not from an ad that is not ready.
    _window->AdEmeraldsButton()->Click();
    EXPECT_EQ(_video.PlayingAd(), nullptr) << "no video is left today";
}

// Opening and leaving the shop first matters: a listener that stayed on the ads service would
// count the patrol video and leave 2 instead of 3.
TEST_F(ShopScreenTest, AVideoWatchedElsewhereDoesNotCountAgainstTheShop) {
    BootScreen(true);
    OpenShop();
    LeaveShop();
    _ads->ShowAds_PatrolReward();
    _video.FinishPlaying(engine::AdShowOutcome::Completed);
    RealSeconds(1.0f);
    EXPECT_EQ(_shop->ShowedAd(), 3);
}

}  // namespace
}  // namespace meta_screens::testing
