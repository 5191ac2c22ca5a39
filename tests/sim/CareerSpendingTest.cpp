// The career's spending rules: the policy file's shop and patrol-gold rules as a player buys
// in the shop (goods still on offer, paid in full, the reserves kept), and the policy refusing
// rules that name what the shop does not sell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "container/Container.h"
#include "economy/bank/BankController.h"
#include "economy/inventory/InventoryController.h"
#include "economy/items/ItemConfig.h"
#include "economy/items/ItemData.h"
#include "economy/shop/ItemGood.h"
#include "economy/shop/ShopController.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "flow/GameScene.h"
#include "flow/GameSimulation.h"
#include "sim/CareerPolicy.h"
#include "sim/Spending.h"

namespace {

namespace fs = std::filesystem;

// A profile and a policy file of the test's own, removed when the test ends.
class CareerFolder {
  public:
    // Clears what an earlier run may have left before setting up the directories. The variables
    // belong to the whole process and are not restored by the destructor, so each test that boots
    // a game has to set its own.
    explicit CareerFolder(const std::string& name) : _path(fs::temp_directory_path() / name) {
        fs::remove_all(_path);
        fs::create_directories(_path);
        setenv("XDG_DATA_HOME", (_path / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (_path / "config").c_str(), 1);
        setenv("XDG_STATE_HOME", (_path / "state").c_str(), 1);
    }
    ~CareerFolder() { fs::remove_all(_path); }

    // Wraps the rules in a small policy with a single session hour, writes it over any earlier
    // policy.json and loads it. An empty result means the policy was refused, with the reason in
    // `error`.
    std::optional<CareerPolicy> Policy(const nlohmann::json& rules, std::string& error) const {
        const fs::path file = _path / "policy.json";
        nlohmann::json policy = nlohmann::json::object();
        policy["sessionHours"] = nlohmann::json::array({8});
        policy["rules"] = rules;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Load opens the same file.
        std::ofstream(file) << policy.dump();
        return CareerPolicy::Load(file, error);
    }

  private:
    fs::path _path;
};

// Every stack of the resource: parts and scrolls are kept per equipment slot.
int Held(const economy::InventoryController& inventory, economy::ResourceType type) {
    int amount = inventory.GetResourceAmount(type);
    for (std::size_t slot = 0; slot < economy::EquipmentSlotCount; ++slot)
        amount += inventory.GetResourceAmount(type, static_cast<economy::EquipmentSlot>(slot));
    return amount;
}

economy::ResourceType TypeOf(const economy::ItemGood& good) {
    return good.Goods()->ResourceData()->ResourceType();
}

class CareerSpending : public ::testing::Test {
  protected:
    // The members are already built when this body runs, so the seed is set between constructing
    // the game and booting it, which makes the day's goods the same on every run. EXPECT is used
    // because gtest's ASSERT macros cannot be used in a constructor, so a test body still runs
    // after a failed boot.
    CareerSpending() {
        engine::Random::InitState(3);
        std::string error;
        EXPECT_TRUE(_game.Boot(error)) << error;
    }

    economy::BankController& Bank() {
        return *_game.GetContainer().Resolve<economy::BankController>();
    }
    economy::ShopController& Goods() {
        return *_game.GetContainer().Resolve<economy::ShopController>();
    }
    // The gold and emeralds of the profile set to these.
    void Hold(double gold, double emeralds) {
        auto& bank = Bank();
        // Whatever the previous case left is spent first, so that the amounts received below are
        // the whole balance and not an addition to it.
        bank.SpendGold(bank.GetGoldValue(economy::PlayerGoldType::Total));
        bank.SpendEmeralds(bank.GetEmeraldsValue());
        bank.RecieveGold(gold, false);
        bank.RecieveEmeralds(emeralds);
    }
    // Counts only goods that can still be bought, so the result falls as Spend buys them. Each
    // good adds the bool as 0 or 1.
    int OnOffer(economy::ResourceType type) {
        int count = 0;
        for (const economy::ItemGood* good : Goods().DailyGoods())
            count += good->IsAvalible() && TypeOf(*good) == type;
        return count;
    }

    // The order of these three members matters. The folder comes first, so the XDG variables are
    // set before the game is constructed, and destruction runs in reverse, so the game is gone
    // before its folder is removed.
    CareerFolder _folder{"grove-career-spending"};
    engine::LogCapture _quiet;
    battle::GameSimulation _game{content::GameScene::DefaultContentDirectory()};
};

TEST_F(CareerSpending, AShopRuleBuysTheListedGoodsOnOfferKeepingItsReserve) {
    // Seed 3 draws a day's goods of both kinds the shop sells for gold and for emeralds.
    using economy::ResourceType;
    const auto& goods = Goods().DailyGoods();
    ASSERT_GT(OnOffer(ResourceType::ScrollOfEnchant), 0);
    // Goods of the other kinds must be on offer too, or the later check that the emeralds stay
    // untouched would have nothing to guard against.
    ASSERT_GT(OnOffer(ResourceType::EquipmentPart) + OnOffer(ResourceType::Ticket), 0);
    // Adds up the price of every scroll good before anything is bought. If they cost 500 together,
    // the second case holds 600 gold and must end with the 100 of the reserve.
    int scrollGold = 0;
    for (const economy::ItemGood* good : goods)
        if (TypeOf(*good) == ResourceType::ScrollOfEnchant) scrollGold += good->Price();

    std::string error;
    const auto policy =
        _folder.Policy(nlohmann::json::array(
                           {{{"do", "shop"}, {"goods", {"ScrollOfEnchant"}}, {"keepGold", 100}}}),
                       error);
    ASSERT_TRUE(policy) << error;

    struct Case {
        const char* what;
        double gold;    // held before spending
        bool buysAll;   // every scroll good on offer is bought
        bool buysNone;  // nothing is bought
    };
    // Both cases run on the same game and in this order: the first buys nothing, so every scroll
    // good is still on offer for the second. With 99 gold the balance is already under the reserve
    // of 100, so no price would be low enough.
    const Case cases[] = {
        {"short of the cheapest good by its reserve", 99.0, false, true},
        {"enough for every good and the reserve", scrollGold + 100.0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hold(c.gold, 1000.0);
        auto& inventory = *_game.GetContainer().Resolve<economy::InventoryController>();
        // This count and the next are taken before Spend, because buying raises the one and lowers
        // the other.
        const int scrollsBefore = Held(inventory, ResourceType::ScrollOfEnchant);
        const int offered = OnOffer(ResourceType::ScrollOfEnchant);
        const nlohmann::json bought = Spend(*policy, _game);
        int paid = 0, amount = 0;
        for (const auto& purchase : bought) {
            EXPECT_EQ(purchase["what"], "shop") << purchase;
            paid += purchase["gold"].get<int>();
            amount += purchase["amount"].get<int>();
        }
        // All amounts here are whole numbers, which a double holds exactly, so comparing for
        // equality is sound.
        EXPECT_EQ(Bank().GetGoldValue(economy::PlayerGoldType::Total), c.gold - paid);
        // The smaller of the two is the floor because the first case starts under the reserve:
        // with 99 gold the floor is 99, with more than 100 it is 100.
        EXPECT_GE(Bank().GetGoldValue(economy::PlayerGoldType::Total), std::min(c.gold, 100.0))
            << "the reserve";
        EXPECT_EQ(Bank().GetEmeraldsValue(), 1000.0) << "only the listed goods are bought";
        EXPECT_EQ(Held(inventory, ResourceType::ScrollOfEnchant), scrollsBefore + amount);
        EXPECT_EQ(_game.Profile()["scrolls"], scrollsBefore + amount)
            << "the career's day line counts the scrolls of every slot";
        if (c.buysNone) {
            EXPECT_TRUE(bought.empty()) << bought;
        }
        if (c.buysAll) {
            // Each good bought yields one purchase entry, so the entries must match the number of
            // goods that were on offer.
            EXPECT_EQ(static_cast<int>(bought.size()), offered);
            EXPECT_EQ(OnOffer(ResourceType::ScrollOfEnchant), 0);
            EXPECT_TRUE(Spend(*policy, _game).empty()) << "a sold-out good is not sold again";
        }
    }
}

TEST_F(CareerSpending, APatrolGoldRuleTakesTheFirstOfferTheEmeraldsPayFor) {
    std::string error;
    const auto policy = _folder.Policy(
        nlohmann::json::array({{{"do", "patrolGold"}, {"hours", {24, 6}}, {"keepEmeralds", 10}}}),
        error);
    ASSERT_TRUE(policy) << error;
    struct Case {
        double emeralds;
        std::vector<int> hours;  // bought, in order
    };
    // 288 emeralds a day of patrol gold, 90 for six hours.
    const Case cases[] = {{99.0, {}}, {100.0, {6}}, {298.0, {24}}, {400.0, {24, 6}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.emeralds);
        Hold(0.0, c.emeralds);
        std::vector<int> hours;
        // Follows the balance from the purchase entries alone, so the comparison with the bank
        // below shows that the reported prices are what was really taken.
        double emeralds = c.emeralds;
        for (const auto& purchase : Spend(*policy, _game)) {
            hours.push_back(purchase["hours"]);
            emeralds -= purchase["emeralds"].get<double>();
            // The gold paid out must be the hours times the hourly rate, so six hours pay six
            // times HourPatrolGold.
            EXPECT_EQ(purchase["paid"], purchase["hours"].get<int>() * Goods().HourPatrolGold());
        }
        EXPECT_EQ(hours, c.hours);
        EXPECT_EQ(Bank().GetEmeraldsValue(), emeralds);
    }
}

// No game is booted here: loading the file is enough to accept or refuse a rule.
TEST(CareerPolicyFile, RefusesRulesForWhatTheShopDoesNotSell) {
    CareerFolder folder("grove-career-policy");
    struct Case {
        nlohmann::json rule;
        const char* error;  // a part of the reason; empty when the rule is read
    };
    // Accepted lists stand beside refused ones. For the patrol hours, 2, 6 and 24 are read while 5
    // is refused, and a rule without any hours is refused as well.
    const Case cases[] = {
        {{{"do", "shop"}, {"goods", {"EquipmentPart", "Ticket"}}}, ""},
        {{{"do", "shop"}, {"goods", {"Sword"}}}, "goods of EquipmentPart"},
        {{{"do", "shop"}, {"goods", nlohmann::json::array()}}, "at least one good"},
        {{{"do", "patrolGold"}, {"hours", {2, 6, 24}}}, ""},
        {{{"do", "patrolGold"}, {"hours", {5}}}, "offers of the shop"},
        {{{"do", "patrolGold"}}, "at least one offer"},
        {{{"do", "steal"}}, "shop or patrolGold"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto policy = folder.Policy(nlohmann::json::array({c.rule}), error);
        if (*c.error == '\0') {
            EXPECT_TRUE(policy) << c.rule << ": " << error;
        } else {
            // Both the refusal and its wording are checked, so a rule turned down for some other
            // reason than the expected one fails here.
            EXPECT_FALSE(policy) << c.rule;
            EXPECT_NE(error.find(c.error), std::string::npos) << c.rule << ": " << error;
        }
    }
}

}  // namespace
