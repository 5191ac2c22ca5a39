/*
 * Builds a shop that tests can click through without a real ad network. The constructor makes what
 * outlasts a single start: the UI root, the two windows, the notice, the texts and the ad
 * settings. BootScreen then starts the shop, binds these objects into its container and resolves
 * the mediator and both state machines from it. Tests go on with OpenShop, Tap, RealSeconds and
 * LeaveShop. BootScreen has to come first, because _lobby and _mediator are null until it has run.
 */
#pragma once
// The shop on its screen: the shop's world of the economy tests, the two windows built as the
// game builds them and published to the container's registry, the screen's mediator and state
// machine, and the ads service on the offline video service of an engine whose real time the
// test advances.
#include <memory>

#include "container/EngineObjectContainer.h"
#include "economy/energy/EnergyConfig.h"
#include "economy/energy/EnergyController.h"
#include "economy/energy/SystemClock.h"
#include "economy_shop/ShopFixture.h"
#include "engine/ads/OfflineRewardedVideoService.h"
#include "engine/core/Engine.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta_screens/shop/EmptyShopState.h"
#include "meta_screens/shop/GoodInfoShopState.h"
#include "meta_screens/shop/GoodInfoWindow.h"
#include "meta_screens/shop/GoodView.h"
#include "meta_screens/shop/ShopMediator.h"
#include "meta_screens/shop/ShopMetaState.h"
#include "meta_screens/shop/ShopStateMachine.h"
#include "meta_screens/shop/ShopWindow.h"
#include "meta_screens/shop/ShopWindowsBuilder.h"
#include "outlets/analytics/Analytics.h"
#include "outlets/analytics/EmbeddedAnalytics.h"
#include "services/ads/ADS_Manager.h"
#include "services/ads/AdsConfig.h"
#include "services/profile/AvatarFrameConfig.h"
#include "states/StateFactory.h"
#include "ui/RefusalNotice.h"

namespace meta_screens::testing {

class ShopScreenFixture : public economy::testing::ShopFixture {
  protected:
    ShopScreenFixture() : _analyticsSink(_folder.Path() / "analytics") {
        engine::GameObject& ui = _scene.CreateGameObject("UI");
        ui.AddComponent<engine::RectTransform>();
        ui.AddComponent<engine::Canvas>();
        const auto windows = ShopWindowsBuilder::Build(_scene, ui.GetTransform());
        _window = windows.shopWindow;
        _info = windows.goodInfoWindow;
        _notice = &battle::RefusalNotice::Build(_scene, ui.GetTransform());
        EXPECT_TRUE(_localization
                        .LoadFromText(
                            R"({"Refusal/NotEnoughGold": {"English": "Not enough gold: {0} needed"},
                                          "Refusal/NotEnoughEmeralds":
                                              {"English": "Not enough emeralds: {0} needed"}})",
                            "terms")
                        .Ok());
        _adsConfig.AdUnitId = "unit-live";
        // One sink object fills all four places, so a test has a single analytics path, under its
        // own _folder.
        _analytics.SetSinks(_analyticsSink, _analyticsSink, _analyticsSink, _analyticsSink);
    }

    // The container goes first: its mediator listens to the ads service.
    ~ShopScreenFixture() override {
        if (_container) _container->Dispose();
        _container = nullptr;
    }

    // A start of the game up to the lobby: the shop initialised, its screen wired, an ad loaded.
    ShopMediator& BootScreen(bool newDay) {
        // A test may boot again on the same scene. The old container goes before the old ads
        // service, as in the destructor, and BootShop must then leave a fresh _container, which
        // the lines after it dereference.
        if (_container) _container->Dispose();
        _container = nullptr;
        _ads.reset();
        BootShop(newDay);
        olm::quillon::Container& c = *_container;
        c.BindImplementation<olm::states::IStateFactory, olm::states::StateFactory>(
            olm::quillon::InstantiationPolicy::Single);
        c.BindImplementation<economy::IClock, economy::SystemClock>(
            olm::quillon::InstantiationPolicy::Single);
        // These instances are bound by pointer and stay owned by the fixture. They go in before
        // the first Resolve below, so that whatever it builds can find them.
        c.BindInstance(&_energyConfig);
        c.BindInstance(&_avatarFrames);
        c.GetEngineObjectContainer().Bind(_window);
        c.GetEngineObjectContainer().Bind(_info);
        c.GetEngineObjectContainer().Bind(_notice);
        c.BindInstance(&_localization);
        // The energy controller is resolved from the container here, so the bindings above must be
        // done by now. The service itself is bound after Initialize and before the mediator is
        // resolved, which therefore meets it already initialised.
        _ads = std::make_unique<services::ADS_Manager>(*_system, _analytics, _adsConfig, *_bank,
                                                       *c.Resolve<economy::EnergyController>(),
                                                       _engine, _video);
        _ads->Initialize();
        c.BindInstance(_ads.get());
        _mediator = c.Resolve<ShopMediator>();
        _machine = c.Resolve<ShopStateMachine>();
        _lobby = c.Resolve<MetaStateMachine>();
        EXPECT_NE(_mediator, nullptr);
        EXPECT_NE(_machine, nullptr);
        EXPECT_NE(_lobby, nullptr);
        return *_mediator;
    }

    // The lobby's navigation into the shop and out of it.
    void OpenShop() { _lobby->Enter<ShopMetaState>(); }
    // The lobby machine can be used again after this: a later OpenShop enters the shop on the same
    // object.
    void LeaveShop() { _lobby->Dispose(); }

    void RealSeconds(float seconds) {
        // Runs frames of 0.1 s, rounding up: 1.0 gives ten frames, 0.25 gives three. The 0.001
        // absorbs float error, since a sum that ends just below the target would otherwise add a
        // frame.
        for (float passed = 0.0f; passed < seconds - 0.001f; passed += 0.1f) _engine.RunFrame(0.1f);
    }

    GoodView& Tile(std::size_t index) const { return *_window->Goods().at(index); }
    void Tap(std::size_t tile) const { Tile(tile).GetButton()->Click(); }

    // Declaration order matters from here on: _video takes the engine's tweens and _analytics
    // takes _noObjects in their initialisers, so both must stand below what they use. Destruction
    // runs in reverse, so _ads goes before the video service, the analytics and the engine it was
    // given.
    engine::Engine _engine;
    engine::Localization _localization;
    battle::RefusalNotice* _notice = nullptr;
    engine::OfflineRewardedVideoService _video{_engine.GetTweens()};
    services::AdsConfig _adsConfig;
    economy::EnergyConfig _energyConfig;
    services::AvatarFrameConfig _avatarFrames;
    services::EmbeddedAnalytics _analyticsSink;
    olm::quillon::EngineObjectContainer _noObjects{nullptr};
    services::Analytics _analytics{_noObjects};
    std::unique_ptr<services::ADS_Manager> _ads;
    // These pointers own nothing. The constructor sets the windows, while the mediator and the
    // machines come from the container and are set anew by BootScreen.
    ShopWindow* _window = nullptr;
    GoodInfoWindow* _info = nullptr;
    ShopMediator* _mediator = nullptr;
    ShopStateMachine* _machine = nullptr;
    MetaStateMachine* _lobby = nullptr;
};

}  // namespace meta_screens::testing
