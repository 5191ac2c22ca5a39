/*
 * Presses the patrol screen's buttons and checks what they pay, refuse and show, with the energy
 * meter and the video service behind them. Open sets the age of the last claim and enters the
 * screen. A claim that succeeds pays at once and puts the patrol state machine into its payout
 * state; the payout's claim button then closes it and brings back the empty state. Time is moved
 * in two separate ways: RealSeconds runs engine frames for reveals and videos, while GameSecond
 * moves the wall clock and counts one game second.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ConfigReader.h"
#include "core/SingletonBehaviour.h"
#include "economy/bank/CurrencyValidator.h"
#include "economy/energy/EnergyConfig.h"
#include "economy/energy/EnergyController.h"
#include "economy_patrol/PatrolFixture.h"
#include "engine/ads/OfflineRewardedVideoService.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta_screens/main/MetaStateMachine.h"
#include "meta_screens/patrol/EmptyPatrolState.h"
#include "meta_screens/patrol/MainPatrolWindow.h"
#include "meta_screens/patrol/PatrolMediator.h"
#include "meta_screens/patrol/PatrolMetaState.h"
#include "meta_screens/patrol/PatrolStateMachine.h"
#include "meta_screens/patrol/PatrolTakeWindow.h"
#include "meta_screens/patrol/PatrolWindowsBuilder.h"
#include "meta_screens/patrol/TakePatrolState.h"
#include "outlets/analytics/Analytics.h"
#include "outlets/analytics/EmbeddedAnalytics.h"
#include "play/rewards/ResourcesInformationWindow.h"
#include "play/rewards/RewardItemInfo.h"
#include "play/rewards/RewardWindowsBuilder.h"
#include "services/ads/ADS_Manager.h"
#include "services/ads/AdsConfig.h"
#include "states/StateFactory.h"
#include "ui/RefusalNotice.h"

namespace meta_screens::testing {
namespace {

using namespace std::chrono_literals;
using economy::ResourceType;

// The patrol screen through its meta state, on the patrol's item world, with the energy meter
// (cap 30), the offline video service and the windows built as the game builds them.
class PatrolScreenTest : public economy::testing::PatrolFixture {
  protected:
    // Scene objects and bindings come first and the Resolve calls last, so the resolved objects
    // find windows, configs and services already in the container. Checks here are EXPECT, as
    // gtest's ASSERT macros cannot be used in a constructor.
    PatrolScreenTest() {
        engine::Scene& scene = _engine.GetScene();
        scene.CreateGameObject("Validator").AddComponent<economy::CurrencyValidator>();
        engine::GameObject& ui = scene.CreateGameObject("UI");
        ui.AddComponent<engine::RectTransform>();
        ui.AddComponent<engine::Canvas>();
        _windows = PatrolWindowsBuilder::Build(scene, ui.GetTransform(),
                                               battle::RewardWindowsBuilder::BuildCard(scene));
        _information =
            &battle::RewardWindowsBuilder::BuildInformationWindow(scene, ui.GetTransform());
        olm::quillon::Container& c = *_container;
        c.GetEngineObjectContainer().Bind(_windows.mainPatrolWindow);
        c.GetEngineObjectContainer().Bind(_windows.patrolTakeWindow);
        c.GetEngineObjectContainer().Bind(_information);
        _notice = &battle::RefusalNotice::Build(scene, ui.GetTransform());
        c.GetEngineObjectContainer().Bind(_notice);
        EXPECT_TRUE(_localization
                        .LoadFromText(R"({"UI/PatrolTime": {"English": "Patrol time:"},
                                  "Patrol/GoldPerHour": {"English": "{0} gold per hour"},
                                  "Patrol/ExpPerHour": {"English": "{0} exp per hour"},
                                  "Refusal/NotEnoughEnergy":
                                      {"English": "Not enough energy: {0} needed"},
                                  "Refusal/NoEnergyClaims": {"English": "No energy claims"},
                                  "Refusal/NoVideoClaims": {"English": "No video claims"}})",
                                      "terms")
                        .Ok());
        c.BindInstance(&_localization);
        // Read from inline JSON, so the energy checks do not move with the game's own balance. The
        // cap of 30 is worth two energy claims at 15.
        content::ConfigReader energy = content::ConfigReader::FromText(
            R"({"MaxEnergyValue": 30, "EnergyRestoreTime": 5, "AddEnergyFromAdValue": 10})",
            "EnergyConfig.json");
        EXPECT_TRUE(economy::EnergyConfig::Load(energy, _energyConfig)) << energy.Error();
        c.BindInstance(&_energyConfig);
        c.BindInstance(&_engine);
        // Bound under the interface, so code that asks for IRewardedVideoService gets the offline
        // one, whose play time the tests wait out in frames.
        c.BindInstance<engine::IRewardedVideoService>(&_videos);
        _adsConfig.AdUnitId = "patrol-test";
        c.BindInstance(&_adsConfig);
        c.BindImplementation<olm::states::IStateFactory, olm::states::StateFactory>(
            olm::quillon::InstantiationPolicy::Single);
        // One sink object fills all four places. It is set before the controllers below
        // initialise, so whatever they report already has somewhere to go.
        c.Resolve<services::Analytics>()->SetSinks(_sinks, _sinks, _sinks, _sinks);
        _energy = c.Resolve<economy::EnergyController>();
        _energy->Initialize();
        _ads = c.Resolve<services::ADS_Manager>();
        _ads->Initialize();
        _mediator = c.Resolve<PatrolMediator>();
        _mediator->SetAdsManager(_ads);
        _machine = c.Resolve<PatrolStateMachine>();
        _screen = c.Resolve<PatrolMetaState>();
    }

    // The lobby opens the patrol screen, the last claim `ago` before now.
    void Open(std::chrono::system_clock::duration ago) {
        // The claim time is set before entering because the screen's first texts depend on it:
        // Open(9min + 59s) must read 00:09:59 with no counted second in between.
        StartClaimedAgo(ago);
        _screen->Enter();
    }
    void RealSeconds(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame, so 0.35 s is 21 frames even if
        // the float product falls just short of 21. _clock is not moved here.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i)
            _engine.RunFrame(1.0f / 60.0f);
    }
    // One counted second of the game clock, the wall clock moving with it.
    void GameSecond() {
        // The moment moves before the count, so whatever refreshes on the counted second can read
        // the new time; the other way round a text could lag by one second.
        _clock.Moment += 1s;
        CountSeconds(1);
    }
    const MainPatrolWindow::Widgets& Main() const {
        return _windows.mainPatrolWindow->GetWidgets();
    }
    PatrolTakeWindow& Payout() { return *_windows.patrolTakeWindow; }
    // A claim's button is always pressable; one that cannot be taken only looks it.
    static bool Offered(const engine::Button* button) {
        // The colour is what tells a refused energy or video claim apart. The regular claim is
        // checked through IsInteractable alone, since its button is really disabled below ten
        // minutes.
        return button->IsInteractable() &&
               button->GetGameObject().GetComponent<engine::Image>()->GetColor() !=
                   MainPatrolWindow::UnavailableColor;
    }
    bool PayoutOpen() const { return _machine->IsActiveState<TakePatrolState>(); }

    // Declared before _sceneScope and _videos, whose initialisers take its scene and tweens.
    // Members are destroyed in reverse order, so the engine also outlives them.
    engine::Engine _engine;
    core::SingletonBehaviourBase::SceneScope _sceneScope{_engine.GetScene()};
    PatrolWindowsBuilder::Result _windows;
    battle::ResourcesInformationWindow* _information = nullptr;
    battle::RefusalNotice* _notice = nullptr;
    economy::EnergyConfig _energyConfig;
    engine::OfflineRewardedVideoService _videos{_engine.GetTweens()};
    services::AdsConfig _adsConfig;
    services::EmbeddedAnalytics _sinks{_folder.Path() / "analytics"};
    economy::EnergyController* _energy = nullptr;
    services::ADS_Manager* _ads = nullptr;
    PatrolMediator* _mediator = nullptr;
    PatrolStateMachine* _machine = nullptr;
    PatrolMetaState* _screen = nullptr;
};

// 599 seconds is one short of the 600 that a regular claim needs. A press on the disabled button
// must not open the payout, and a single counted second changes both the text and the button
// without the screen being opened again.
TEST_F(PatrolScreenTest, TheRegularClaimOpensOneSecondAfterNineMinutesFiftyNine) {
    Open(9min + 59s);
    EXPECT_EQ(Main().patrolTime->GetText(), "Patrol time: 00:09:59");
    EXPECT_FALSE(Main().takeButton->IsInteractable());
    Main().takeButton->Click();
    EXPECT_FALSE(PayoutOpen());
    GameSecond();
    EXPECT_EQ(Main().patrolTime->GetText(), "Patrol time: 00:10:00");
    EXPECT_TRUE(Main().takeButton->IsInteractable());
}

TEST_F(PatrolScreenTest, TheScreenShowsRatesAndOnlyTheRewardKindsThatWouldBePaid) {
    Open(2h);
    EXPECT_EQ(Main().goldInHour->GetText(), "150 gold per hour");
    EXPECT_EQ(Main().expInHour->GetText(), "60 exp per hour");
    EXPECT_EQ(Main().gold->GetText(), "240");
    EXPECT_TRUE(Main().scrollGroup->ActiveSelf());
    EXPECT_FALSE(Main().partGroup->ActiveSelf()) << "chapter 1 pays parts only from 5 hours";
    EXPECT_FALSE(Main().littlePatrolTime->ActiveSelf());
    EXPECT_EQ(Main().energyPatrolCount->GetText(), "0");
    EXPECT_FALSE(Offered(Main().takeButton5H)) << "no energy claims left";
    EXPECT_FALSE(Offered(Main().takeButtonADS));
}

// A claim that cannot be taken says why when pressed and pays, spends and counts nothing.
TEST_F(PatrolScreenTest, AClaimNoneIsLeftForSaysSoAndChangesNothing) {
    Open(2h);
    // Despite their names these counters hold the claims still left. No new day was set, so both
    // are 0; the tests that set one find 2 after a single claim.
    ASSERT_EQ(_patrol->TakenEnergyPatrol(), 0);
    ASSERT_EQ(_patrol->ShowedAd(), 0);
    const int gold = TotalGold();
    const int energy = _energy->GetCurrentEnergy();
    const std::pair<engine::Button*, const char*> cases[] = {
        {Main().takeButton5H, "No energy claims"},
        {Main().takeButtonADS, "No video claims"},
    };
    for (const auto& [button, reason] : cases) {
        button->Click();
        // Waits longer than a whole video, so one started by mistake would have ended and paid
        // before the checks below.
        RealSeconds(engine::OfflineRewardedVideoService::DefaultPlaySeconds + 0.6f);
        EXPECT_EQ(_notice->Said(), reason);
        EXPECT_FALSE(PayoutOpen()) << reason;
        EXPECT_EQ(TotalGold(), gold) << reason;
        EXPECT_EQ(_energy->GetCurrentEnergy(), energy) << reason;
        EXPECT_EQ(_patrol->TakenEnergyPatrol(), 0) << reason;
        EXPECT_EQ(_patrol->ShowedAd(), 0) << reason;
    }
}

// The gold moves on the first press, not on the payout's claim button: the total is up by 240
// while the entries are still appearing. Closing the payout clears them and redraws the screen at
// once, without waiting for a counted second.
TEST_F(PatrolScreenTest, ARegularClaimPaysRevealsAndRestartsThePatrol) {
    Open(2h);
    const int gold = TotalGold();
    Main().takeButton->Click();
    ASSERT_TRUE(PayoutOpen());
    EXPECT_EQ(TotalGold(), gold + 240);
    // Entries come out one after another: 21 frames show just the first, and 72 more (1.2 s) are
    // enough for the rest.
    RealSeconds(0.35f);
    EXPECT_EQ(Payout().ShownEntries().size(), 1u);
    RealSeconds(0.3f * 4);
    // Gold and experience take the first two places, followed by one entry per resource reward.
    // The 120 at index 1 is two hours at 60 exp per hour.
    const std::size_t entries = 2 + _rewards->PatrolRewardResources().size();
    ASSERT_EQ(Payout().ShownEntries().size(), entries);
    EXPECT_EQ(Payout().ShownEntries()[0]->Image()->SpriteName(), "Icon/Gold");
    EXPECT_EQ(Payout().ShownEntries()[1]->Amount()->GetText(), "120");
    EXPECT_TRUE(Payout().ShownEntries()[2]->IsResourse());

    Main().takeButton->Click();  // under the open payout: the same patrol again
    EXPECT_EQ(TotalGold(), gold + 240);

    Payout().ClaimButton()->Click();
    EXPECT_TRUE(_machine->IsActiveState<EmptyPatrolState>());
    EXPECT_FALSE(Payout().IsShown());
    EXPECT_TRUE(Payout().ShownEntries().empty());
    EXPECT_EQ(_patrol->PatrolTime(), 0s);
    EXPECT_EQ(Main().patrolTime->GetText(), "Patrol time: 00:00:00");
    EXPECT_FALSE(Main().takeButton->IsInteractable());
    // The reverse of the two-hour screen: littlePatrolTime is on when there is no reward to show
    // yet, and the gold group is hidden.
    EXPECT_TRUE(Main().littlePatrolTime->ActiveSelf());
    EXPECT_FALSE(Main().goldGroup->ActiveSelf());
}

// The 600 gold is five hours at 120 an hour, the same rate that pays 240 for two hours. The twenty
// minutes already patrolled add nothing to it.
TEST_F(PatrolScreenTest, AnEnergyClaimPaysFiveHoursAndFreezesTheScreenUntilTheClaim) {
    // Set before Open, so the start sees a new day and the daily claims are there; without it the
    // count is 0 and the button is not offered.
    _newDay.NewDay = true;
    Open(20min);
    ASSERT_TRUE(Offered(Main().takeButton5H));
    const int energy = _energy->GetCurrentEnergy();
    const int gold = TotalGold();
    Main().takeButton5H->Click();
    ASSERT_TRUE(PayoutOpen());
    EXPECT_EQ(_energy->GetCurrentEnergy(), energy - 15);
    EXPECT_EQ(_patrol->TakenEnergyPatrol(), 2);
    EXPECT_EQ(TotalGold(), gold + 600);
    // Take5H holds from the payment until the claim button is pressed, and meanwhile counted
    // seconds leave the time text alone.
    EXPECT_TRUE(_mediator->Take5H());
    EXPECT_EQ(_patrol->PatrolTime(), 0s) << "every claim restarts the regular patrol as it pays";
    const std::string shown = Main().patrolTime->GetText();
    GameSecond();
    EXPECT_EQ(Main().patrolTime->GetText(), shown);

    Payout().ClaimButton()->Click();
    EXPECT_FALSE(_mediator->Take5H());
    // The patrol restarted at the payment, so the second counted behind the payout was its first
    // and this is its second. A restart at the claim button would read 00:00:01.
    GameSecond();
    EXPECT_EQ(Main().patrolTime->GetText(), "Patrol time: 00:00:02");
}

TEST_F(PatrolScreenTest, WithFourteenEnergyTheEnergyClaimIsRefused) {
    _newDay.NewDay = true;
    Open(20min);
    // Leaves 14, one below the price of 15, whatever the meter held: from 30 it spends 16. The
    // counted second that follows lets the button and the price colour catch up.
    ASSERT_TRUE(_energy->TrySpendEnergy(_energy->GetCurrentEnergy() - 14));
    GameSecond();
    EXPECT_FALSE(Offered(Main().takeButton5H));
    EXPECT_NE(Main().energyPrice->GetColor(), engine::Color::White());
    // Catches a refusal that shows its notice but still raises the take event.
    _mediator->OnTakeClicked_Mediator.AddCallback([] { ADD_FAILURE() << "claimed"; });
    Main().takeButton5H->Click();
    EXPECT_EQ(_notice->Said(), "Not enough energy: 15 needed");
    EXPECT_EQ(_energy->GetCurrentEnergy(), 14);
    EXPECT_EQ(_patrol->TakenEnergyPatrol(), 3);
}

TEST_F(PatrolScreenTest, AWatchedVideoPaysFiveHoursAndCountsDownTheVideoClaims) {
    _newDay.NewDay = true;
    Open(20min);
    // With no video ready, a payout that stays closed after the press would not prove that payment
    // waits for the video's end.
    ASSERT_TRUE(_ads->IsVideoReady());
    const int gold = TotalGold();
    Main().takeButtonADS->Click();
    EXPECT_FALSE(PayoutOpen()) << "nothing before the video has ended";
    RealSeconds(engine::OfflineRewardedVideoService::DefaultPlaySeconds + 0.6f);
    ASSERT_TRUE(PayoutOpen());
    EXPECT_EQ(_patrol->ShowedAd(), 2);
    EXPECT_EQ(TotalGold(), gold + 600);
    Payout().ClaimButton()->Click();
    EXPECT_EQ(_patrol->PatrolTime(), 0s);
}

TEST_F(PatrolScreenTest, AResourceEntryOpensItsInformationAndLeavingClosesEverything) {
    Open(2h);
    Main().takeButton->Click();
    // 1.8 s is enough for index 2, the first entry after gold and experience, to appear; at()
    // throws if it has not.
    RealSeconds(0.3f * 6);
    battle::RewardItemInfo* scroll = Payout().ShownEntries().at(2);
    scroll->Button()->Click();
    EXPECT_TRUE(_information->IsShown());
    EXPECT_EQ(_information->Icon()->SpriteName(), scroll->Resource()->ItemIcon());

    _screen->Exit();
    EXPECT_FALSE(_information->IsShown());
    EXPECT_FALSE(Payout().IsShown());
    EXPECT_FALSE(_windows.mainPatrolWindow->IsShown());
    EXPECT_FALSE(_machine->IsActive());
    // Read after Exit because the claim opened above had already paid when it was pressed. From
    // here on neither a counted second nor a press on the hidden button may change the total.
    const int gold = TotalGold();
    GameSecond();
    Main().takeButton->Click();
    EXPECT_EQ(TotalGold(), gold) << "a hidden screen claims nothing";
}

// Hours wrap at 24 with no day shown: 25 hours, or 90000 seconds, reads 01:00:00, and 23:59:59 is
// the last text before the wrap. A negative time reads as zero.
TEST(PatrolTimeText, HoursAreCountedWithinTheDay) {
    struct Case {
        long long seconds;
        const char* text;
    };
    const Case cases[] = {
        {0, "00:00:00"},         {599, "00:09:59"}, {23 * 3600 + 59 * 60 + 59, "23:59:59"},
        {25 * 3600, "01:00:00"}, {-5, "00:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PatrolMediator::FormatPatrolTime(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace meta_screens::testing
