/*
 * Runs the rewarded-video manager against the fixture's video service and checks when a gift is
 * paid, for which purpose and how often. A test boots a manager, asks for a video, then either
 * lets real time pass or ends the video by hand. The result is read from the bank, the energy, a
 * shop counter and the recorded ad reports. A completed video pays only after a short real-time
 * delay, so the checks depend on how much time has passed since it closed. The last test covers
 * the unit ids read from the configuration.
 */
#include <gtest/gtest.h>

#include "core/ConfigReader.h"
#include "engine/log/Log.h"
#include "services_ads/AdsFixture.h"

namespace services {
namespace {

using engine::AdShowOutcome;
using testing::AdsFixture;

class AdsManagerTest : public AdsFixture {};

TEST_F(AdsManagerTest, AWatchedVideoPaysItsPurposeOnceHalfARealSecondLaterEvenWhilePaused) {
    struct Case {
        TypeADS type;
        double emeralds;
        int energy;
        int shopAdShowed;
        const char* reported;
    };
    // The patrol gift changes neither emeralds nor energy here, so the shop counter is the only
    // sign that it went out. Energy is the one purpose in the table that leaves that counter at 0.
    const Case cases[] = {
        {TypeADS::Shop_BuyEmeralds, 10.0, StartEnergy, 1, "Shop_BuyEmeralds"},
        {TypeADS::PatrolReward, 0.0, StartEnergy, 1, "PatrolReward"},
        {TypeADS::AddEnergy, 0.0, StartEnergy + EnergyPerVideo, 0, "AddEnergy"},
    };
    // The expected balances are absolute: the patrol case wants 0.0 emeralds right after the shop
    // case earned 10, so it relies on a fresh Boot.
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        ADS_Manager& ads = Boot();
        _shopAdShowed = 0;
        _sinks.Ads.clear();
        // With the game clock stopped, the gift can arrive only if its delay is counted in real
        // time.
        _engine.GetTime().SetTimeScale(0.0f);
        ASSERT_TRUE(ads.IsVideoReady());
        ads.typeADS = c.type;
        ads.ShowAD();
        ASSERT_NE(_video.PlayingAd(), nullptr);
        RealSeconds(_video.PlaySeconds());
        EXPECT_EQ(_video.PlayingAd(), nullptr);
        EXPECT_EQ(_shopAdShowed, 0) << "nothing before the half-second delay";
        // The extra 0.1 s keeps the check from hinging on the very frame in which the delay ends.
        RealSeconds(ADS_Manager::GiftDelaySeconds + 0.1f);
        EXPECT_EQ(Emeralds(), c.emeralds);
        EXPECT_EQ(Energy(), c.energy);
        EXPECT_EQ(_shopAdShowed, c.shopAdShowed);
        EXPECT_EQ(ads.typeADS, TypeADS::Null);
        ASSERT_EQ(_sinks.Ads.size(), 1u);
        EXPECT_EQ(_sinks.Ads[0].type, c.reported);
        EXPECT_EQ(_sinks.Ads[0].placement, "unit-live") << "the live unit is reported";
        RealSeconds(5.0f);
        EXPECT_EQ(Emeralds(), c.emeralds) << "paid once";
        EXPECT_TRUE(ads.IsVideoReady()) << "the next video loaded on close";
        _engine.GetTime().SetTimeScale(1.0f);
    }
}

TEST_F(AdsManagerTest, AVideoNotWatchedToTheEndPaysNothingAndTheNextOneLoads) {
    for (AdShowOutcome outcome : {AdShowOutcome::Skipped, AdShowOutcome::Failed}) {
        ADS_Manager& ads = Boot();
        _shopAdShowed = 0;
        // The forced outcome holds for one show only: the second video below completes without
        // being told to.
        _video.SetNextShowOutcome(outcome);
        ads.ShowAds_ShopBuyEmeralds();
        RealSeconds(_video.PlaySeconds() + 1.0f);
        EXPECT_EQ(Emeralds(), 0.0);
        EXPECT_EQ(_shopAdShowed, 0);
        EXPECT_TRUE(_sinks.Ads.empty());
        EXPECT_TRUE(ads.IsVideoReady());
        ads.ShowAds_ShopBuyEmeralds();
        RealSeconds(_video.PlaySeconds() + 1.0f);
        EXPECT_EQ(Emeralds(), 10.0) << "the next video pays";
        // The paying video left a report behind, which would break the empty check of the next
        // outcome.
        _sinks.Ads.clear();
    }
}

TEST_F(AdsManagerTest, TheAdFreeFlagStartsNoServiceAndShowsNothing) {
    ADS_Manager& ads = Boot(true);
    EXPECT_TRUE(ads.IsAdFree());
    EXPECT_FALSE(_video.IsInitialized());
    EXPECT_EQ(_video.LoadRequests(), 0);
    ads.ShowAds_ShopBuyEmeralds();
    EXPECT_EQ(_video.PlayingAd(), nullptr);
    RealSeconds(3.0f);
    EXPECT_EQ(Emeralds(), 0.0);
}

TEST_F(AdsManagerTest, WithoutALoadedVideoShowDoesNothingAndKeepsThePurpose) {
    // Must come before Boot, which already makes the first load request; the log capture has to be
    // in place by then too.
    _video.SetLoadFails(true);
    engine::LogCapture log;
    ADS_Manager& ads = Boot();
    EXPECT_FALSE(ads.IsVideoReady());
    int failures = 0;
    for (const auto& entry : log.Entries())
        failures += entry.message.find("HandleRewardedAdFailedToLoad") != std::string::npos;
    EXPECT_EQ(failures, 1);
    ads.ShowAds_PatrolReward();
    EXPECT_EQ(_video.PlayingAd(), nullptr);
    EXPECT_EQ(ads.typeADS, TypeADS::PatrolReward);
    RealSeconds(3.0f);
    EXPECT_EQ(_shopAdShowed, 0);
    EXPECT_EQ(_video.LoadRequests(), 1) << "no retry is scheduled";
}

TEST_F(AdsManagerTest, TheGiftFollowsThePurposeTheVideoWasShownFor) {
    ADS_Manager& ads = Boot();
    ads.ShowAds_AddEnergy();
    ads.ShowAds_ShopBuyEmeralds();  // pressed again while the video plays
    // The purpose is fixed when the video starts. Neither the second press nor this overwrite
    // turns the energy gift into emeralds or a patrol reward.
    ads.typeADS = TypeADS::PatrolReward;
    RealSeconds(_video.PlaySeconds() + 1.0f);
    EXPECT_EQ(Energy(), StartEnergy + EnergyPerVideo);
    EXPECT_EQ(Emeralds(), 0.0);
    EXPECT_EQ(_shopAdShowed, 0);
    EXPECT_EQ(_sinks.Ads.size(), 1u);
}

TEST_F(AdsManagerTest, ASecondVideoDuringThePendingGiftLosesNeitherGift) {
    ADS_Manager& ads = Boot();
    ads.ShowAds_ShopBuyEmeralds();
    // Ends the video without any time passing, so the second one completes while the first gift
    // still waits out its delay. Both then pay: 2 x 10 = 20.
    _video.FinishPlaying(AdShowOutcome::Completed);
    ads.ShowAds_ShopBuyEmeralds();
    _video.FinishPlaying(AdShowOutcome::Completed);
    RealSeconds(1.0f);
    EXPECT_EQ(Emeralds(), 20.0);
    EXPECT_EQ(_shopAdShowed, 2);
}

TEST_F(AdsManagerTest, DisposalDropsAPendingGiftAndThePlayingVideo) {
    ADS_Manager& ads = Boot();
    ads.ShowAds_ShopBuyEmeralds();
    _video.FinishPlaying(AdShowOutcome::Completed);
    ads.Dispose();
    RealSeconds(1.0f);
    EXPECT_EQ(Emeralds(), 0.0);

    ADS_Manager& again = Boot();
    again.ShowAds_ShopBuyEmeralds();
    // Destroys the manager while its video plays. The frames that follow must not call back into
    // it.
    _ads.reset();  // mid-video
    RealSeconds(_video.PlaySeconds() + 1.0f);
    EXPECT_EQ(_video.PlayingAd(), nullptr);
}

TEST(AdsConfigTest, LoadsBothUnitsAndRefusesAnEmptyOrMissingOne) {
    // Shared by the good load and the bad ones, so that the last check can see the "live" id
    // survive each refusal.
    AdsConfig config;
    content::ConfigReader good = content::ConfigReader::FromText(
        R"({"UseTestId": false, "AdUnitIdTest": "t", "AdUnitId": "live"})", "AdsConfig.json");
    ASSERT_TRUE(AdsConfig::Load(good, config)) << good.Error();
    EXPECT_EQ(config.ShownUnitId(), "live");

    struct Case {
        const char* text;
        const char* path;
    };
    const Case bad[] = {
        {R"({"UseTestId": true, "AdUnitIdTest": "", "AdUnitId": "live"})", "AdUnitIdTest"},
        {R"({"UseTestId": true, "AdUnitIdTest": "t"})", "AdUnitId"},
        {R"({"UseTestId": "yes", "AdUnitIdTest": "t", "AdUnitId": "l"})", "UseTestId"},
    };
    for (const Case& c : bad) {
        content::ConfigReader reader = content::ConfigReader::FromText(c.text, "AdsConfig.json");
        EXPECT_FALSE(AdsConfig::Load(reader, config)) << c.text;
        EXPECT_NE(reader.Error().find(c.path), std::string::npos) << reader.Error();
        EXPECT_EQ(config.AdUnitId, "live") << "a failed load changes nothing";
    }
}

}  // namespace
}  // namespace services
