/*
 * Checks how a shop good is priced, discounted, counted and described when it is made from an item
 * configuration. The fixture loads the small shop tuning into one config that the discount
 * calculator and the factory share, and the tests then ask that factory for goods with fixed or
 * drawn values. A fixed random seed makes the drawn results repeat from run to run. Refused items
 * are checked through the captured log.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/ChanceCalculator.h"
#include "core/ConfigReader.h"
#include "economy/items/EquipmentData.h"
#include "economy/items/ItemConfig.h"
#include "economy/items/ResourceData.h"
#include "economy/items/SlotBasedResourceData.h"
#include "economy/shop/DiscountCalculator.h"
#include "economy/shop/GoodsFactory.h"
#include "economy/shop/ItemGood.h"
#include "economy/shop/ShopConfig.h"
#include "economy_shop/ShopFixture.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"

namespace economy::testing {
namespace {

class GoodsFactoryTest : public ::testing::Test {
  protected:
    // The body runs after the members are constructed, so the calculator and the factory have
    // already been given _config when Load fills it.
    GoodsFactoryTest() {
        engine::Random::InitState(11);
        content::ConfigReader reader = content::ConfigReader::FromText(ShopConfigText, "shop");
        EXPECT_TRUE(ShopConfig::Load(reader, _config)) << reader.Error();
    }

    static std::unique_ptr<ItemConfig> Resource(ResourceType type) {
        auto config = std::make_unique<ItemConfig>("Res" + std::to_string(static_cast<int>(type)),
                                                   ItemType::Resource);
        config->SetNames("Items/Res/Name", "");
        config->SetDescriptions("Items/Res/Description", "");
        config->SetIcons("icon_res", "");
        // Ticket and values above 2 get plain resource data, the rest get slot-based data. The
        // out-of-range type 7 used below therefore still has resource data, and its refusal comes
        // from the type alone.
        if (type == ResourceType::Ticket || static_cast<int>(type) > 2) {
            auto data = std::make_unique<ResourceData>();
            data->ResourceTypeConfig = type;
            config->SetResourceData(std::move(data));
        } else {
            auto data = std::make_unique<SlotBasedResourceData>();
            data->ResourceTypeConfig = type;
            config->SetResourceData(std::move(data));
        }
        return config;
    }

    ShopConfig _config;
    battle::ChanceCalculator _chance;
    // Members are built in declaration order: the calculator needs the config and the chances, and
    // the factory needs all three, so these lines must stay in this order.
    DiscountCalculator _discounts{_config, _chance};
    GoodsFactory _factory{_config, _discounts, _chance};
};

TEST_F(GoodsFactoryTest, PricesTheDiscountedUnitTimesTheAmountInTheCurrencyOfTheType) {
    struct Case {
        ResourceType type;
        int amount;
        int discount;
        int price;
        CurrencyType currency;
    };
    // First row traced: 50 less 20 % is 40, times 3 is 120. In the second, 33 less 10 % is 29.7
    // and the fraction is dropped, not rounded up to 30.
    const Case cases[] = {
        {ResourceType::EquipmentPart, 3, 20, 120, CurrencyType::Emeralds},  // 50 -> 40
        {ResourceType::ScrollOfEnchant, 1, 10, 29, CurrencyType::Gold},     // 29.7 truncated
        {ResourceType::ScrollOfEnchant, 2, 0, 66, CurrencyType::Gold},      // none
        {ResourceType::Ticket, 4, 40, 24, CurrencyType::Emeralds},          // 10 -> 6
    };
    for (const Case& c : cases) {
        const auto config = Resource(c.type);
        const auto good = _factory.CreateItemGood(*config, c.amount, true, c.discount);
        ASSERT_NE(good, nullptr);
        EXPECT_EQ(good->Price(), c.price) << ToString(c.type) << " " << c.discount;
        EXPECT_EQ(good->CurrencyType(), c.currency) << ToString(c.type);
        EXPECT_EQ(good->Discount(), c.discount);
        EXPECT_EQ(good->GetAmount(), c.amount);
    }
}

TEST_F(GoodsFactoryTest, ShowsTheConfigurationAndTheGivenAvailability) {
    const auto config = Resource(ResourceType::EquipmentPart);
    const auto sold = _factory.CreateItemGood(*config, 1, false, 0);
    // The good hands back the very same configuration object, not an equal one.
    EXPECT_EQ(sold->Goods(), config.get());
    EXPECT_EQ(sold->Image(), "icon_res");
    EXPECT_EQ(sold->Name(), "Items/Res/Name");
    EXPECT_EQ(sold->Description(), "Items/Res/Description");
    EXPECT_FALSE(sold->IsAvalible());
    EXPECT_TRUE(_factory.CreateItemGood(*config, 1, true, 0)->IsAvalible());
}

// Amount 0 draws from the type's amounts (parts always draw 3 here); a negative discount
// draws one: 30 % of the goods get the configured 20 %, the rest none.
TEST_F(GoodsFactoryTest, DrawsTheAmountAndTheDiscountWhenAskedTo) {
    const auto config = Resource(ResourceType::EquipmentPart);
    int discounted = 0;
    const int draws = 400;
    for (int i = 0; i < draws; ++i) {
        const auto good = _factory.CreateItemGood(*config, 0, true, -10);
        EXPECT_EQ(good->GetAmount(), 3);
        if (good->Discount() == 20) {
            ++discounted;
            EXPECT_EQ(good->Price(), 120);
        } else {
            EXPECT_EQ(good->Discount(), 0);
            EXPECT_EQ(good->Price(), 150);
        }
    }
    // About 120 of the 400 goods should be discounted. The bounds work out to 88 and 152, wide
    // enough for the spread of a 30 % chance yet far from none or all.
    EXPECT_GT(discounted, draws * 22 / 100);
    EXPECT_LT(discounted, draws * 38 / 100);
}

TEST_F(GoodsFactoryTest, WithoutConfiguredDiscountsNoneIsDrawn) {
    // This must match the fixture's text character for character: if find fails, replace throws on
    // the npos position.
    const std::string discounts = R"([{"Weight": 1, "Discount": 20}])";
    std::string text = ShopConfigText;
    text.replace(text.find(discounts), discounts.size(), "[]");
    content::ConfigReader reader = content::ConfigReader::FromText(text, "shop");
    ShopConfig bare;
    ASSERT_TRUE(ShopConfig::Load(reader, bare)) << reader.Error();
    DiscountCalculator calculator{bare, _chance};
    for (int i = 0; i < 50; ++i) {
        // Starting at -1 shows that a failed draw still writes 0 to the output.
        int discount = -1;
        EXPECT_FALSE(calculator.TryGetDiscount(discount));
        EXPECT_EQ(discount, 0);
    }
}

TEST_F(GoodsFactoryTest, ANonResourceOrAnUnknownTypeMakesNoGoodAndSaysWhy) {
    ItemConfig equipment("WeaponAA1", ItemType::Equipment);
    equipment.SetEquipmentData(std::make_unique<EquipmentData>());
    const auto unknown = Resource(static_cast<ResourceType>(7));
    engine::LogCapture log;
    EXPECT_EQ(_factory.CreateItemGood(equipment, 1, true, 0), nullptr);
    EXPECT_EQ(_factory.CreateItemGood(*unknown, 1, true, 0), nullptr);
    // The assertion stops the test before the entries are indexed. Their order follows the two
    // calls above: the equipment first, then the unknown type.
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_NE(log.Entries()[0].message.find("WeaponAA1"), std::string::npos);
    EXPECT_NE(log.Entries()[1].message.find("out of range"), std::string::npos);
}

}  // namespace
}  // namespace economy::testing
