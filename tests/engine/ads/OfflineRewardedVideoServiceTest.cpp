/*
 * Drives one rewarded ad of the offline service through load, show and end, and compares the
 * callbacks it raises with an expected list. The fixture hooks the ad's events to one shared list
 * of strings, so a missing, extra or misplaced callback fails a test. A video ends either because
 * a test runs enough engine frames or because it calls FinishPlaying.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/OfflineRewardedVideoService.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

// One ad of the offline service with every callback written down in order.
class OfflineVideoTest : public ::testing::Test {
  protected:
    OfflineVideoTest() {
        _service.Initialize({});
        _ad = _service.CreateRewardedAd("unit");
        _ad->OnAdLoaded.AddCallback([this] { _events.push_back("loaded"); });
        _ad->OnAdFailedToLoad.AddCallback(
            [this](const std::string&) { _events.push_back("load failed"); });
        _ad->OnAdOpening.AddCallback([this] { _events.push_back("opening"); });
        _ad->OnAdFailedToShow.AddCallback(
            [this](const std::string&) { _events.push_back("show failed"); });
        _ad->OnUserEarnedReward.AddCallback([this] { _events.push_back("reward"); });
        _ad->OnAdClosed.AddCallback([this] { _events.push_back("closed"); });
    }

    void RealSeconds(float seconds) {
        // The 0.001 margin keeps float rounding from adding a frame: 0.4 seconds is 4 frames.
        for (float passed = 0.0f; passed < seconds - 0.001f; passed += 0.1f) _engine.RunFrame(0.1f);
    }

    // The service takes the engine's tweens, so the engine is declared first and outlives it.
    Engine _engine;
    OfflineRewardedVideoService _service{_engine.GetTweens()};
    std::unique_ptr<IRewardedAd> _ad;
    std::vector<std::string> _events;
};

TEST_F(OfflineVideoTest, AVideoPlaysOnRealTimeAndEndsAsItWasToldTo) {
    struct Case {
        AdShowOutcome outcome;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {AdShowOutcome::Completed, {"loaded", "opening", "reward", "closed"}},
        {AdShowOutcome::Skipped, {"loaded", "opening", "closed"}},
        {AdShowOutcome::Failed, {"loaded", "show failed"}},
    };
    // With game time stopped, the video can end only if it is timed by real seconds.
    _engine.GetTime().SetTimeScale(0.0f);
    for (const Case& c : cases) {
        _events.clear();
        _service.SetNextShowOutcome(c.outcome);
        _ad->LoadAd();
        ASSERT_TRUE(_ad->IsLoaded());
        _ad->Show();
        // Stops 0.2 seconds short of the end; the 0.4 seconds further down carry it past.
        RealSeconds(_service.PlaySeconds() - 0.2f);
        if (c.outcome != AdShowOutcome::Failed) {
            EXPECT_EQ(_events.back(), "opening") << "still playing";
        }
        RealSeconds(0.4f);
        EXPECT_EQ(_events, c.events);
        EXPECT_EQ(_service.PlayingAd(), nullptr);
        EXPECT_FALSE(_ad->IsLoaded()) << "an ad plays once";
    }
}

TEST_F(OfflineVideoTest, AnAdShowsOnlyWhenLoadedAndOnlyOnce) {
    // Showing an unloaded ad is silent: not even the show failure is raised.
    _ad->Show();
    EXPECT_TRUE(_events.empty());
    _service.SetLoadFails(true);
    _ad->LoadAd();
    _ad->Show();
    EXPECT_EQ(_events, (std::vector<std::string>{"load failed"}));
    _service.SetLoadFails(false);
    _ad->LoadAd();
    _ad->Show();
    // Ignored, as the ad is already playing: the list below has one "opening".
    _ad->Show();
    ASSERT_TRUE(_service.FinishPlaying(AdShowOutcome::Completed));
    _ad->Show();
    EXPECT_EQ(_events,
              (std::vector<std::string>{"load failed", "loaded", "opening", "reward", "closed"}));
    EXPECT_FALSE(_service.FinishPlaying(AdShowOutcome::Completed));
    // The failed load counts as a request too.
    EXPECT_EQ(_service.LoadRequests(), 2);
}

TEST_F(OfflineVideoTest, DestroyingAPlayingAdEndsItWithoutCallbacks) {
    _ad->LoadAd();
    _ad->Show();
    _ad.reset();
    EXPECT_EQ(_service.PlayingAd(), nullptr);
    // Runs past the video's normal end, where a leftover timer would still raise "reward" or
    // "closed".
    RealSeconds(_service.PlaySeconds() + 0.5f);
    EXPECT_EQ(_events, (std::vector<std::string>{"loaded", "opening"}));
}

}  // namespace
}  // namespace engine
