/*
 * Checks that the shop tuning loads from JSON whole or not at all. One test reads the shipped
 * file, while the others edit the small tuning text of the fixture and load the result. A failed
 * load has to report where the fault is and leave the target config at its defaults.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ConfigReader.h"
#include "economy/shop/ShopConfig.h"
#include "economy_shop/ShopFixture.h"
#include "flow/GameScene.h"

namespace economy::testing {
namespace {

// The test tuning with one piece of text replaced.
std::string Replaced(const std::string& from, const std::string& to) {
    std::string text = ShopConfigText;
    // Only the first match is replaced. The helper returns a value, so it cannot use a fatal
    // assertion; it records the failure and returns the text unchanged instead of letting replace
    // throw.
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(ShopConfigTest, TheShippedTuningLoadsWithEveryTypePricedAndDrawable) {
    content::ConfigReader reader = content::ConfigReader::FromFile(
        content::GameScene::DefaultContentDirectory() / "shop" / "ShopConfig.json");
    ShopConfig config;
    ASSERT_TRUE(ShopConfig::Load(reader, config)) << reader.Error();
    for (std::size_t i = 0; i < ResourceTypeCount; ++i) {
        EXPECT_GT(config.ResourcesPriceMap()[i], 0) << i;
        // Amounts and their weights are paired by index, so both lists of a type need the same
        // length.
        EXPECT_EQ(config.AmountMap()[i].size(), config.AmountChancesMap()[i].size()) << i;
    }
    EXPECT_FALSE(config.DiscountMap().empty());
}

TEST(ShopConfigTest, KeepsTheDiscountsInAuthoredOrder) {
    // The larger weight and the larger discount come first, so sorting upwards by either one would
    // swap the entries and fail the test.
    content::ConfigReader reader = content::ConfigReader::FromText(
        Replaced(R"([{"Weight": 1, "Discount": 20}])",
                 R"([{"Weight": 9, "Discount": 40}, {"Weight": 3, "Discount": 10}])"),
        "shop");
    ShopConfig config;
    ASSERT_TRUE(ShopConfig::Load(reader, config)) << reader.Error();
    ASSERT_EQ(config.DiscountMap().size(), 2u);
    EXPECT_EQ(config.DiscountMap()[0].Weight, 9);
    EXPECT_EQ(config.DiscountMap()[0].Discount, 40);
    EXPECT_EQ(config.DiscountMap()[1].Discount, 10);
}

// Each case breaks one thing of the valid tuning; the message names the place and the fault.
TEST(ShopConfigTest, AFaultNamesItsPathAndLeavesTheConfigUntouched) {
    struct Case {
        const char* from;
        const char* to;
        const char* path;
        const char* expected;
    };
    // Each text to replace has to hit the intended map first. "Ticket": [1]} stands in both
    // AmountChancesMap and AmountMap, and the first of them is changed, hence the AmountChancesMap
    // path. A discount of 100 is the first value above the accepted range.
    const Case cases[] = {
        {R"("Ticket": 10})", R"("Tickets": 10})", "ResourcesPriceMap.Tickets",
         "a resource type name"},
        {R"("ScrollOfEnchant": 33, )", "", "ResourcesPriceMap.ScrollOfEnchant", "missing"},
        {R"("EquipmentPart": 50)", R"("EquipmentPart": 0)", "ResourcesPriceMap.EquipmentPart",
         "a unit price"},
        {R"("EquipmentPart": [7, 3])", R"("EquipmentPart": [7])", "AmountMap.EquipmentPart",
         "as many amounts"},
        {R"("EquipmentPart": [0, 1])", R"("EquipmentPart": [0, 0])",
         "AmountChancesMap.EquipmentPart", "a sum above 0"},
        {R"("Ticket": [1]})", R"("Ticket": [-1]})", "AmountChancesMap.Ticket[0]", "a weight"},
        {R"("ScrollOfEnchant": [2])", R"("ScrollOfEnchant": [0])", "AmountMap.ScrollOfEnchant[0]",
         "an amount of 1"},
        {R"("Discount": 20)", R"("Discount": 100)", "DiscountMap[0].Discount", "1 to 99"},
        {R"("GoldIcon": "Icon/Gold", )", "", "GoldIcon", "missing"},
    };
    for (const Case& c : cases) {
        content::ConfigReader reader =
            content::ConfigReader::FromText(Replaced(c.from, c.to), "ShopConfig.json");
        ShopConfig config;
        EXPECT_FALSE(ShopConfig::Load(reader, config)) << c.path;
        EXPECT_NE(reader.Error().find(std::string("$.") + c.path), std::string::npos)
            << reader.Error();
        EXPECT_NE(reader.Error().find(c.expected), std::string::npos) << reader.Error();
        // The config starts empty, so empty discounts and a zero price mean that nothing was
        // written. The GoldIcon row is the telling one: its prices and discounts are valid, yet
        // they must not reach the config when another field fails.
        EXPECT_TRUE(config.DiscountMap().empty()) << c.path;
        EXPECT_EQ(config.ResourcesPriceMap()[0], 0) << c.path;
    }
}

}  // namespace
}  // namespace economy::testing
