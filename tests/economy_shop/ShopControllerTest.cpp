/*
 * Runs the shop from start-up to purchase against a real save store. A test usually writes a
 * section with StoreSection, starts the shop with BootShop, acts on its goods and then compares
 * balances, owned stacks and stored values. The flag given to BootShop decides whether the day's
 * section and video count are drawn anew or taken from the store. Each BootShop stands for a new
 * process, so changes have to go through Persist before a restart can be expected to see them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "economy/shop/ItemGoodSaveData.h"
#include "economy_shop/ShopFixture.h"
#include "engine/log/Log.h"

namespace economy::testing {
namespace {

using save::NameField;

class ShopControllerTest : public ShopFixture {
  protected:
    // Turns the live goods into the records the store keeps, in the same order, so a test can
    // compare shop and store as JSON. Price and currency are not part of a record, so they are not
    // compared this way.
    std::vector<ItemGoodSaveData> Section() const {
        std::vector<ItemGoodSaveData> out;
        for (const ItemGood* good : _shop->DailyGoods())
            out.push_back(
                {good->Goods()->ItemId(), good->GetAmount(), good->Discount(), good->IsAvalible()});
        return out;
    }

    // A part at 20 % (3 x 40 = 120 emeralds), two scrolls at 10 % (2 x 29 = 58 gold) and a
    // ticket that is already sold out.
    static nlohmann::json KnownSection() {
        return nlohmann::json::parse(R"([
            {"ItemId": "PartWeap1", "Amount": 3, "Discount": 20, "IsAvalible": true},
            {"ItemId": "ScrlWeap1", "Amount": 2, "Discount": 10, "IsAvalible": true},
            {"ItemId": "TicketAA1", "Amount": 1, "Discount": 0, "IsAvalible": false}])");
    }
};

TEST_F(ShopControllerTest, TheFirstStartOfADayDrawsFiveAvailableGoodsAndStoresThem) {
    ShopController& shop = BootShop(true);
    ASSERT_EQ(shop.DailyGoods().size(), 5u);
    std::set<std::string> resources;
    // The drawn goods are random, so the test checks that each belongs to the known resources
    // instead of naming them.
    for (const ItemConfig* config : _inventory->AllResources()) resources.insert(config->ItemId());
    for (const ItemGood* good : shop.DailyGoods()) {
        EXPECT_TRUE(good->IsAvalible());
        EXPECT_EQ(resources.count(good->Goods()->ItemId()), 1u) << good->Goods()->ItemId();
    }
    EXPECT_EQ(Stored(NameField::DailyGoods), nlohmann::json(Section()));
    EXPECT_EQ(shop.ShowedAd(), 3);
    EXPECT_EQ(Stored(NameField::ShowedAdInShop), 3);
    // The fixture sets 100 gold for the first chapter and an increment of 50, which together make
    // 150.
    EXPECT_EQ(shop.HourPatrolGold(), 150);
}

TEST_F(ShopControllerTest, ALaterStartOfTheDayRestoresTheSectionAndRepricesIt) {
    StoreSection(KnownSection());
    ShopController& shop = BootShop(false);
    ASSERT_EQ(shop.DailyGoods().size(), 3u);
    EXPECT_EQ(nlohmann::json(Section()), KnownSection());
    struct Case {
        int price;
        CurrencyType currency;
    };
    // The unit price is cut to a whole number before it is multiplied: 33 less 10 % is 29.7, cut
    // to 29, and two make 58. Cutting the total of 59.4 would give 59. The sold-out ticket still
    // has its price of 10.
    const Case cases[] = {
        {120, CurrencyType::Emeralds}, {58, CurrencyType::Gold}, {10, CurrencyType::Emeralds}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Good(i).Price(), cases[i].price) << i;
        EXPECT_EQ(Good(i).CurrencyType(), cases[i].currency) << i;
    }
    // This test writes no video count, so 0 also shows that a start on the same day does not hand
    // out the three videos again.
    EXPECT_EQ(shop.ShowedAd(), 0) << "the stored count stands on the same day";
}

TEST_F(ShopControllerTest, ANewDayReplacesTheStoredSectionAndTheVideos) {
    StoreSection(KnownSection());
    // StoreSection has already started a save system, which is the one written to here. The 0
    // makes the later 3 a real refill and not a leftover.
    _system->SetValue(NameField::ShowedAdInShop, 0);
    Persist();
    ShopController& shop = BootShop(true);
    EXPECT_EQ(shop.DailyGoods().size(), 5u);
    // The stored section held three goods, one of them sold out. Five available ones mean it was
    // replaced and not merely topped up.
    for (const ItemGood* good : shop.DailyGoods()) EXPECT_TRUE(good->IsAvalible());
    EXPECT_EQ(shop.ShowedAd(), 3);
}

TEST_F(ShopControllerTest, BuyingPaysTheCurrencyHandsOverTheResourceAndIsRemembered) {
    StoreSection(KnownSection());
    BootShop(false);
    _bank->RecieveEmeralds(500);
    _bank->RecieveGold(100, false);
    int bought = 0;
    _shop->OnGoodBought.AddCallback([&] { ++bought; });

    Good(0).Buy();
    Good(1).Buy();
    // 500 - 120 = 380 emeralds for the parts and 100 - 58 = 42 gold for the scrolls, so each good
    // was charged in its own currency.
    EXPECT_EQ(Emeralds(), 380);
    EXPECT_EQ(Gold(), 42);
    EXPECT_EQ(Owned(WeaponParts), 3);
    EXPECT_EQ(Owned(WeaponScroll), 2);
    EXPECT_EQ(bought, 2);
    EXPECT_FALSE(Good(0).IsAvalible());

    Good(0).Buy();  // sold out: nothing more is paid or given
    EXPECT_EQ(Emeralds(), 380);
    EXPECT_EQ(Owned(WeaponParts), 3);

    Persist();
    BootShop(false);
    EXPECT_FALSE(Good(0).IsAvalible()) << "a restart does not offer a bought good again";
    EXPECT_FALSE(Good(1).IsAvalible());
    EXPECT_EQ(Owned(WeaponParts), 3);
}

TEST_F(ShopControllerTest, AStoredGoodThatNamesNoItemIsLeftOut) {
    nlohmann::json records = KnownSection();
    // The middle record is the broken one, so the check also covers that the goods around it keep
    // their order and close the gap.
    records[1]["ItemId"] = "GoneAway1";
    StoreSection(records);
    // Capturing starts after StoreSection, so the count below covers the shop's own start and not
    // the one that wrote the records.
    engine::LogCapture log;
    ShopController& shop = BootShop(false);
    ASSERT_EQ(shop.DailyGoods().size(), 2u);
    EXPECT_EQ(Good(0).Goods()->ItemId(), WeaponParts);
    EXPECT_EQ(Good(1).Goods()->ItemId(), TicketA);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    // The store is rewritten without the unknown record.
    EXPECT_EQ(Stored(NameField::DailyGoods), nlohmann::json(Section()));
}

// A damaged store never builds a good: an unreadable record is dropped, and a text that is no
// list draws a fresh section; both are reported.
TEST_F(ShopControllerTest, ADamagedStoredSectionIsReportedAndNeverPricesAGood) {
    struct Case {
        const char* what;
        nlohmann::json stored;
        std::size_t goods;
    };
    nlohmann::json badRecords = KnownSection();
    badRecords[0]["Discount"] = 150;  // would sell at a negative price
    badRecords[2]["Amount"] = "many";
    // Records 0 and 2 are spoiled, so only the scrolls survive. In the second case the whole value
    // is an object, and five goods are drawn even though the day is not new.
    const Case cases[] = {
        {"bad records", badRecords, 1},
        {"not a list", nlohmann::json::object({{"ItemId", "PartWeap1"}}), 5},
    };
    for (const Case& c : cases) {
        StoreSection(c.stored);
        engine::LogCapture log;
        ShopController& shop = BootShop(false);
        EXPECT_EQ(shop.DailyGoods().size(), c.goods) << c.what;
        EXPECT_GE(log.Count(engine::LogLevel::Error), 1) << c.what;
        for (const ItemGood* good : shop.DailyGoods()) EXPECT_GT(good->Price(), 0) << c.what;
    }
}

TEST_F(ShopControllerTest, PatrolGoldCostsItsEmeraldsOrNothingHappens) {
    struct Case {
        int hours;
        int emeralds;
        bool bought;
        int emeraldsAfter;
        int goldAfter;
    };
    // Gold is hours x 150. The price per hour falls for the longest offer: 2 hours cost 30 and 6
    // cost 90, but 24 cost 288, which leaves 12 of 300. With 89 emeralds the 6-hour offer is one
    // short and nothing moves.
    const Case cases[] = {
        {2, 30, true, 0, 300},     {6, 89, false, 89, 0},     {6, 90, true, 0, 900},
        {24, 300, true, 12, 3600}, {5, 1000, false, 1000, 0},  // not offered: no free gold
        {0, 1000, false, 1000, 0},
    };
    for (const Case& c : cases) {
        BootShop(false);
        // Both balances are emptied first, so what an earlier case left in the store cannot shift
        // the expected numbers.
        _bank->SpendEmeralds(_bank->GetEmeraldsValue());
        _bank->SpendGold(Gold());
        _bank->RecieveEmeralds(c.emeralds);
        EXPECT_EQ(_shop->BuyGoldFromPatrol(c.hours), c.bought) << c.hours << "h " << c.emeralds;
        EXPECT_EQ(Emeralds(), c.emeraldsAfter) << c.hours << "h " << c.emeralds;
        EXPECT_EQ(Gold(), c.goldAfter) << c.hours << "h " << c.emeralds;
    }
}

TEST_F(ShopControllerTest, AWatchedVideoCountsDownAndIsStoredButNeverBelowZero) {
    ShopController& shop = BootShop(true);
    std::vector<int> announced;
    shop.OnShowedAdChanged.AddCallback([&](int left) { announced.push_back(left); });
    // Three videos are left at the start of the day, so the fourth call is one too many. It must
    // neither lower the count nor announce another 0.
    for (int i = 0; i < 4; ++i) shop.ShopAdShowed();
    EXPECT_EQ(shop.ShowedAd(), 0);
    EXPECT_EQ(announced, (std::vector<int>{2, 1, 0}));
    Persist();
    // Starting with newDay false matters here, because a new day would refill the count to 3 and
    // hide a value that was not stored.
    EXPECT_EQ(BootShop(false).ShowedAd(), 0);
}

}  // namespace
}  // namespace economy::testing
