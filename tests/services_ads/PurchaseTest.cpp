/*
 * Follows a purchase from the product list through the store and the scene's manager to the
 * controller that pays the bank. The fixture wires these together and records the manager's
 * success and failure events, so a test can compare what was announced with what was paid. Nothing
 * sells until the store has started, which takes a first frame and a real-time delay, or a direct
 * InitializeStore call. The remaining tests cover a purchase that waits for a listener, the price
 * button and the loading of the product list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ConfigReader.h"
#include "engine/store/OfflineStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/ads/EmbeddedStore.h"
#include "services/ads/IAPManager.h"
#include "services/ads/IAP_Enum_Creator.h"
#include "services/ads/InAppButtton.h"
#include "services/ads/PurchaseRewardController.h"
#include "services_ads/AdsFixture.h"

namespace services {
namespace {

using engine::PurchaseOutcome;

// Fills the list from the compiled-in names in their own order, so the fixture needs no JSON file.
IAP_Enum_Creator AllProducts() {
    IAP_Enum_Creator list;
    for (std::string_view name : ListProductNames) list.ListAllProduct.emplace_back(name);
    return list;
}

// The store, the scene's manager and the controller that pays purchases, on a started bank.
class PurchaseTest : public testing::AdsFixture {
  protected:
    // Boot comes first because the controller is built from the bank and the save system that it
    // creates. It boots ad-free, which keeps the video service out of these tests.
    PurchaseTest() {
        Boot(true);
        _manager = &_engine.GetScene().CreateGameObject("IAPManager").AddComponent<IAPManager>();
        _manager->OnPurchaseSuccess.AddCallback(
            [this](const PurchaseReward& reward) { _rewards.push_back(reward); });
        _manager->OnPurchaseFail.AddCallback(
            [this](const std::string& id, const std::string& reason) {
                _failures.push_back(id + ":" + reason);
            });
        _payer = std::make_unique<PurchaseRewardController>(*_bank, *_system, _store, _analytics,
                                                            _products);
        // The fixture never calls SetStore or SetProductList on this manager, so it reaches _store
        // and _products through the controller.
        _payer->Attach(_manager);
    }

    // The manager's object starts on the first frame, the store a real second later.
    void StartStore() {
        _engine.RunFrame(0.1f);
        RealSeconds(IAPManager::StoreStartDelaySeconds + 0.1f);
    }

    // Declared ahead of _payer, so the store and the list exist before the controller is built
    // from them and are destroyed after it.
    EmbeddedStore _store;
    IAP_Enum_Creator _products = AllProducts();
    IAPManager* _manager = nullptr;
    std::unique_ptr<PurchaseRewardController> _payer;
    std::vector<PurchaseReward> _rewards;
    std::vector<std::string> _failures;
};

TEST_F(PurchaseTest, TheStoreStartsASecondAfterTheSceneAndOnlyThenSells) {
    int initialized = 0;
    _manager->OnIAPInitialized.AddCallback([&] { ++initialized; });
    _engine.RunFrame(0.1f);
    // Comes too early and is dropped, not queued with the rewards: half a second later there is
    // still none.
    _manager->PurchaseProduct("emeralds_1_99_80");
    RealSeconds(0.5f);
    EXPECT_FALSE(_manager->IsIAPInitialized());
    EXPECT_TRUE(_rewards.empty()) << "nothing is bought before the store has started";
    // Together with the 0.5 s above this makes 1.1 s, just past the one-second delay.
    RealSeconds(0.6f);
    EXPECT_TRUE(_manager->IsIAPInitialized());
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(_manager->AllProducts().size(), ListProductNames.size());
    const engine::StoreProduct* product = _manager->GetProductFromSKU("emeralds_9_99_500");
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->metadata.localizedPriceString, "$9.99");
    EXPECT_EQ(product->payout.quantity, 500.0);
    EXPECT_EQ(_manager->GetProductFromSKU("emeralds_free"), nullptr);
}

TEST_F(PurchaseTest, EachPurchaseEndsWithItsOwnOutcome) {
    StartStore();
    struct Case {
        PurchaseOutcome outcome;
        double emeralds;  // after the purchase
        const char* failure;
    };
    // The balance runs on from case to case: 1200 after the first sale, unchanged by the cancelled
    // and the declined one, then 2400.
    const Case cases[] = {
        {PurchaseOutcome::Success, 1200.0, nullptr},
        {PurchaseOutcome::Cancelled, 1200.0, "emeralds_14_99_1200:UserCancelled"},
        {PurchaseOutcome::Failed, 1200.0, "emeralds_14_99_1200:PaymentDeclined"},
        {PurchaseOutcome::Success, 2400.0, nullptr},
    };
    for (const Case& c : cases) {
        // Only the event records are cleared per case. The sales reports pile up on purpose and
        // are counted after the loop.
        _failures.clear();
        _rewards.clear();
        _store.SetNextOutcome(c.outcome);
        _manager->PurchaseProduct("emeralds_14_99_1200");
        EXPECT_EQ(Emeralds(), c.emeralds);
        if (c.failure) {
            EXPECT_TRUE(_rewards.empty());
            ASSERT_EQ(_failures.size(), 1u);
            EXPECT_EQ(_failures[0], c.failure);
        } else {
            EXPECT_TRUE(_failures.empty());
            ASSERT_EQ(_rewards.size(), 1u);
            EXPECT_EQ(_rewards[0].productId, "emeralds_14_99_1200");
            EXPECT_EQ(_rewards[0].rewardSubType, "emeralds");
            EXPECT_EQ(_rewards[0].rewardQuantity, 1200.0);
        }
    }
    ASSERT_EQ(_sinks.Sales.size(), 2u) << "only completed sales are reported";
    EXPECT_EQ(_sinks.Sales[0].currency, "USD");
    // A price of 14.99 keeps its 14 whole units, and 14 x 100 = 1400; the 99 cents are not
    // reported.
    EXPECT_EQ(_sinks.Sales[0].amount, 1400) << "the whole part of the price, in hundredths";
    EXPECT_EQ(_store.PendingCount(), 0u);
}

TEST_F(PurchaseTest, APurchaseNobodyTakesIsKeptAndPaidOnceAtTheNextStart) {
    // The fixture's manager has the recording callbacks, so even without the controller it is not
    // free of listeners. That is why a second, bare manager makes this purchase.
    _payer.reset();
    // A manager with no listener at all: the purchase must not vanish.
    auto& bare = _engine.GetScene().CreateGameObject("Bare").AddComponent<IAPManager>();
    bare.SetProductList(&_products);
    bare.SetStore(&_store);
    bare.InitializeStore();
    bare.PurchaseProduct("emeralds_1_99_80");
    EXPECT_EQ(_store.PendingCount(), 1u);
    EXPECT_EQ(Emeralds(), 0.0);

    _payer =
        std::make_unique<PurchaseRewardController>(*_bank, *_system, _store, _analytics, _products);
    // Attached before the store starts, because the kept purchase is handed over during
    // InitializeStore: the balance read right after it is already 80.
    _payer->Attach(_manager);
    _manager->InitializeStore();
    EXPECT_EQ(Emeralds(), 80.0);
    EXPECT_EQ(_store.PendingCount(), 0u);
    // Starts the same store once more. The purchase is no longer pending, so nothing is left to
    // deliver and the balance stays at 80.
    _store.Initialize(*_manager, _products.ListAllProduct);
    EXPECT_EQ(Emeralds(), 80.0) << "paid once";
}

TEST_F(PurchaseTest, TheAdFreePayoutSetsTheFlagAndUnknownPayoutsPayNothing) {
    // Sent straight through the manager's event, because no product in the list carries such a
    // payout. The third field, the reward's subtype, is what differs between the two rewards here.
    PurchaseReward adFree{"no_ads", "Other", "adfree", 1.0};
    _manager->OnPurchaseSuccess.Invoke(adFree);
    EXPECT_EQ(_system->GetValue<bool>(save::NameField::AdFree), true);

    // Opened after the ad-free payout, so the one error counted belongs to the unknown subtype.
    engine::LogCapture log;
    PurchaseReward odd{"mystery", "Other", "gems", 5.0};
    _manager->OnPurchaseSuccess.Invoke(odd);
    EXPECT_EQ(Emeralds(), 0.0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(PurchaseTest, AProductButtonShowsItsPriceOnceTheStoreIsReadyAndBuysOnClick) {
    engine::Scene& scene = _engine.GetScene();
    engine::GameObject& object = scene.CreateGameObject("InAppButtton");
    auto& price =
        scene.CreateGameObject("Price", &object.GetTransform()).AddComponent<engine::Text>();
    auto& button = object.AddComponent<engine::Button>();
    auto& inApp = object.AddComponent<InAppButtton>();
    // No manager is passed in; the component has to find it and wait for its store by itself.
    inApp.Setup(ListProduct::emeralds_39_99_2500, &price, nullptr, &button);
    _engine.RunFrame(0.1f);
    EXPECT_EQ(price.GetText(), "") << "waits for the store";
    RealSeconds(IAPManager::StoreStartDelaySeconds + 0.1f);
    EXPECT_EQ(price.GetText(), "$39.99");
    EXPECT_EQ(inApp.ThisProductInfo().priceDecimal, 39.99);
    // The click runs the whole chain, from button to manager, store and controller, before it
    // returns, so the bank can be read at once.
    button.Click();
    EXPECT_EQ(Emeralds(), 2500.0);
}

TEST(IAP_Enum_CreatorTest, AcceptsExactlyTheProductNamesInOrder) {
    const std::string good =
        R"({"ListAllProduct": ["emeralds_1_99_80", "emeralds_9_99_500", "emeralds_14_99_1200",
            "emeralds_39_99_2500", "emeralds_99_99_6500", "emeralds_149_99_14000"]})";
    IAP_Enum_Creator list;
    content::ConfigReader reader = content::ConfigReader::FromText(good, "IAP.json");
    ASSERT_TRUE(IAP_Enum_Creator::Load(reader, list)) << reader.Error();
    EXPECT_TRUE(list.IsValid());

    struct Case {
        std::string text;
        const char* path;
    };
    std::string swapped = good;
    // Both names are 16 characters long, so the JSON stays well formed and only entry 0 becomes a
    // name that is not a product.
    swapped.replace(swapped.find("emeralds_1_99_80"), 16, "emeralds_9_99_5X");
    // The reported path narrows with the fault: a wrong count names the array, a wrong name its
    // index, and an absent key the key itself.
    const Case bad[] = {
        {R"({"ListAllProduct": ["emeralds_1_99_80"]})", "$.ListAllProduct"},
        {swapped, "$.ListAllProduct[0]"},
        {R"({"Products": []})", "ListAllProduct"},
    };
    for (const Case& c : bad) {
        // A fresh list per case, so that the final check shows a refused load leaves nothing half
        // filled.
        IAP_Enum_Creator out;
        content::ConfigReader r = content::ConfigReader::FromText(c.text, "IAP.json");
        EXPECT_FALSE(IAP_Enum_Creator::Load(r, out));
        EXPECT_NE(r.Error().find(c.path), std::string::npos) << r.Error();
        EXPECT_TRUE(out.ListAllProduct.empty());
    }
}

}  // namespace
}  // namespace services
