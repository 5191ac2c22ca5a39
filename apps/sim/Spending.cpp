/*
 * Turns a policy's ordered rules into purchases on the simulation's own controllers. Spend gathers
 * those controllers in a Shop and hands it to one helper per rule kind, which picks a candidate,
 * buys it and returns a JSON record, or null when it has nothing to buy. That null drives the
 * loops: it passes the turn to the next rule, and a round that yields no record ends the spending.
 * Balances are read from the bank at each check, so earlier purchases count against later ones.
 */
#include "Spending.h"

#include <limits>
#include <string>

#include "container/Container.h"
#include "economy/bank/BankController.h"
#include "economy/inventory/InventoryController.h"
#include "economy/items/IEquipment.h"
#include "economy/items/ItemConfig.h"
#include "economy/items/ItemData.h"
#include "economy/shop/ItemGood.h"
#include "economy/shop/ShopController.h"
#include "economy/talents/TalentController.h"
#include "economy/upgrades/EnchantController.h"
#include "economy/upgrades/UpgradeController.h"
#include "flow/GameSimulation.h"

namespace {

constexpr int MaxPurchasesAtOnce = 200;  // a rule list that never runs dry stops here

struct Shop {
    economy::BankController& bank;
    economy::InventoryController& inventory;
    economy::UpgradeController& upgrades;
    economy::EnchantController& enchants;
    economy::TalentController& talents;
    economy::ShopController& goods;

    double Gold() const { return bank.GetGoldValue(economy::PlayerGoldType::Total); }
    double Emeralds() const { return bank.GetEmeraldsValue(); }
    // What is left of the currency after paying `price` in it.
    double LeftAfter(economy::CurrencyType currency, double price) const {
        // Any currency but Emeralds is paid from gold. The result may be negative, which fails the
        // comparison with a reserve of zero or more.
        return (currency == economy::CurrencyType::Emeralds ? Emeralds() : Gold()) - price;
    }
};

// Upgrades the equipped item that needs the fewest parts; on a tie the one met first stays, since
// the test is strict. Needs of 8, 5 and 5 pick the second item. There is no reserve to keep, as
// parts are the one cost looked at here.
nlohmann::json Upgrade(Shop& shop) {
    economy::IEquipment* cheapest = nullptr;
    int parts = std::numeric_limits<int>::max();
    for (economy::IEquipment* item : shop.inventory.EquippedItems()) {
        if (!shop.upgrades.CanBeUpgraded(*item)) continue;
        const int needed = shop.upgrades.GetRequiredParts(*item);
        if (needed < parts) {
            parts = needed;
            cheapest = item;
        }
    }
    if (!cheapest) return nullptr;
    shop.inventory.UpgradeEquipment(*cheapest);
    return {{"what", "upgrade"}, {"name", cheapest->GetItemId()}, {"parts", parts}};
}

// Picks the lowest gold price among the equipped items that can be enchanted and whose price
// leaves keepGold in the bank. With 1000 gold and a reserve of 400, a price of 600 passes and 601
// does not.
nlohmann::json Enchant(Shop& shop, double keepGold) {
    economy::IEquipment* cheapest = nullptr;
    double gold = std::numeric_limits<double>::max();
    for (economy::IEquipment* item : shop.inventory.EquippedItems()) {
        if (!shop.enchants.CanBeEnchanted(*item)) continue;
        const double needed = shop.enchants.GetRequiredGold(*item);
        if (needed < gold && shop.Gold() - needed >= keepGold) {
            gold = needed;
            cheapest = item;
        }
    }
    if (!cheapest) return nullptr;
    // Read before the enchant, like the gold, so the record shows what this step asked for; the
    // level is read after it.
    const int scrolls = shop.enchants.GetRequiredEnchantScrolls(*cheapest);
    shop.inventory.EnchantEquipment(*cheapest);
    return {{"what", "enchant"},
            {"name", cheapest->GetItemId()},
            {"level", cheapest->EnchantLevel()},
            {"gold", gold},
            {"scrolls", scrolls}};
}

// Compares the listed talents by level, because the price is worked out from the level alone. Just
// the winner is then held against the reserve: if it costs too much, the rule buys nothing. An
// empty talents list also gives null.
nlohmann::json Talent(Shop& shop, const CareerRule& rule) {
    const economy::Talent* cheapest = nullptr;
    for (const economy::Talent& talent : shop.talents.PlayerTalents()) {
        bool listed = false;
        for (economy::TalentName name : rule.talents) listed = listed || name == talent.Name;
        if (listed && (!cheapest || talent.Level < cheapest->Level)) cheapest = &talent;
    }
    if (!cheapest) return nullptr;
    // Copied before LevelUpTalent, so nothing below reads through the pointer once the talents
    // have changed. A talent at level 3 is priced, raised and looked up as level 4.
    const economy::TalentName name = cheapest->Name;
    const int level = cheapest->Level + 1;
    const double price = economy::TalentController::GetRequiredGold(level);
    if (shop.Gold() - price < rule.keepGold) return nullptr;
    shop.talents.LevelUpTalent(name);
    bool raised = false;  // the controller refuses when its stored talents cannot be read
    for (const economy::Talent& talent : shop.talents.PlayerTalents())
        raised = raised || (talent.Name == name && talent.Level == level);
    if (!raised) return nullptr;
    return {{"what", "talent"},
            {"name", std::string(ToString(name))},
            {"level", level},
            {"gold", price}};
}

// The cheapest of the day's goods the rule lists, as the shop's buy button sells it: only a
// good still on offer and paid for in full, leaving the rule's reserve of its currency.
nlohmann::json ShopGood(Shop& shop, const CareerRule& rule) {
    economy::ItemGood* cheapest = nullptr;
    for (economy::ItemGood* good : shop.goods.DailyGoods()) {
        const economy::BaseResourceData* data =
            good->Goods() ? good->Goods()->ResourceData() : nullptr;
        if (!good->IsAvalible() || !data) continue;
        bool listed = false;
        for (economy::ResourceType type : rule.goods)
            listed = listed || type == data->ResourceType();
        // The reserve has to be in the good's own currency, as LeftAfter is: with 100 emeralds and
        // a reserve of 30, a good at 80 leaves 20 and is passed over.
        const double keep = good->CurrencyType() == economy::CurrencyType::Emeralds
                                ? rule.keepEmeralds
                                : rule.keepGold;
        if (!listed || shop.LeftAfter(good->CurrencyType(), good->Price()) < keep) continue;
        if (!cheapest || good->Price() < cheapest->Price()) cheapest = good;
    }
    if (!cheapest) return nullptr;
    // Filled in before Buy, so it describes the offer as it stood when chosen.
    nlohmann::json bought = {
        {"what", "shop"},
        {"name", cheapest->Goods()->ItemId()},
        {"amount", cheapest->GetAmount()},
        {cheapest->CurrencyType() == economy::CurrencyType::Emeralds ? "emeralds" : "gold",
         cheapest->Price()}};
    cheapest->Buy();
    return bought;
}

// The first offer of the rule the emeralds pay for, leaving its reserve.
nlohmann::json PatrolGold(Shop& shop, const CareerRule& rule) {
    for (int hours : rule.hours) {
        const int price = economy::ShopController::GoldFromPatrolPrice(hours);
        if (price <= 0 || shop.Emeralds() - price < rule.keepEmeralds) continue;
        // The gold paid out is measured as the change in the balance: 500 before and 1700 after
        // gives 1200.
        const double before = shop.Gold();
        if (!shop.goods.BuyGoldFromPatrol(hours)) continue;
        return {{"what", "patrolGold"},
                {"hours", hours},
                {"emeralds", price},
                {"paid", shop.Gold() - before}};
    }
    return nullptr;
}

}  // namespace

nlohmann::json Spend(const CareerPolicy& policy, battle::GameSimulation& game) {
    auto& container = game.GetContainer();
    Shop shop{*container.Resolve<economy::BankController>(),
              *container.Resolve<economy::InventoryController>(),
              *container.Resolve<economy::UpgradeController>(),
              *container.Resolve<economy::EnchantController>(),
              *container.Resolve<economy::TalentController>(),
              *container.Resolve<economy::ShopController>()};
    nlohmann::json bought = nlohmann::json::array();
    // Each round starts again at the first rule, so after any purchase the earlier rules get
    // another chance before the later ones.
    for (int n = 0; n < MaxPurchasesAtOnce; ++n) {
        nlohmann::json purchase;
        for (const CareerRule& rule : policy.rules) {
            switch (rule.kind) {
                case CareerRule::Kind::Upgrade:
                    purchase = Upgrade(shop);
                    break;
                case CareerRule::Kind::Enchant:
                    purchase = Enchant(shop, rule.keepGold);
                    break;
                case CareerRule::Kind::Talent:
                    purchase = Talent(shop, rule);
                    break;
                case CareerRule::Kind::Shop:
                    purchase = ShopGood(shop, rule);
                    break;
                case CareerRule::Kind::PatrolGold:
                    purchase = PatrolGold(shop, rule);
                    break;
            }
            if (!purchase.is_null()) break;
        }
        if (purchase.is_null()) break;
        bought.push_back(std::move(purchase));
    }
    return bought;
}
