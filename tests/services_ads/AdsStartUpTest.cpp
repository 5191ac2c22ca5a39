#include <gtest/gtest.h>

#include "container/Container.h"
#include "economy/bank/BankController.h"
#include "engine/core/Engine.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"
#include "services/ads/ADS_Manager.h"
#include "services/ads/IAPManager.h"

namespace services {
namespace {

class AdsStartUp : public ::testing::Test {
  protected:
    void TearDown() override {
        if (auto* c = &olm::quillon::Container::Initialize(false)) c->Dispose();
    }
    void RealSeconds(float seconds) {
        for (float passed = 0.0f; passed < seconds - 0.001f; passed += 0.1f) engine.RunFrame(0.1f);
    }
    engine::Engine engine;
};

// The offline video service and store are what start-up binds: a shop video and an emerald
// pack both reach the bank.
TEST_F(AdsStartUp, AShopVideoAndAnEmeraldPackBothReachTheBank) {
    auto result =
        content::GameScene::Build(engine.GetScene(), content::GameScene::DefaultContentDirectory());
    ASSERT_TRUE(result.error.empty()) << result.error;
    engine.RunFrame(1.0f / 60.0f);
    olm::quillon::Container& c = *result.entryPoint->GetContainer();
    auto* ads = c.Resolve<ADS_Manager>();
    auto* bank = c.Resolve<economy::BankController>();
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(bank, nullptr);
    if (ads->IsAdFree()) GTEST_SKIP() << "the device store holds the ad-free flag";
    // Real time only: the game clock stands still, so nothing is written to the device.
    engine.GetTime().SetTimeScale(0.0f);
    const double before = bank->GetEmeraldsValue();
    ASSERT_TRUE(ads->IsVideoReady());
    ads->ShowAds_ShopBuyEmeralds();
    RealSeconds(4.0f);
    EXPECT_EQ(bank->GetEmeraldsValue(), before + ADS_Manager::ShopAdEmeralds);

    IAPManager* store = result.entryPoint->GetReferences().iapManager.Get();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->IsIAPInitialized());
    store->PurchaseProduct("emeralds_1_99_80");
    EXPECT_EQ(bank->GetEmeraldsValue(), before + ADS_Manager::ShopAdEmeralds + 80.0);
}

}  // namespace
}  // namespace services
