#pragma once
// Drives the shop screen: shows it with the daily goods, the gold offers and the videos left,
// opens a good's information, buys the good shown there, sells patrol gold for emeralds and
// plays the shop's rewarded video, counting it down when the ads service has paid it.
#include "container/Inject.h"
#include "container/Tickables.h"
#include "engine/event/Event.h"
#include "engine/scene/Handle.h"

namespace economy {
class IGood;
class ShopConfig;
class ShopController;
}  // namespace economy
namespace olm::quillon {
class EngineObjectContainer;
}
namespace services {
class ADS_Manager;
}

namespace engine {
class Localization;
}

namespace meta_screens {

class AbovePanelUIMediator;
class GoodInfoWindow;
class ShopWindow;

class ShopMediator final : public olm::quillon::IDisposable {
  public:
    QUILLON_INJECT(ShopMediator, olm::quillon::EngineObjectContainer& engineObjects,
                   economy::ShopController& shopController, economy::ShopConfig& shopConfig,
                   AbovePanelUIMediator& abovePanelMediator, services::ADS_Manager& adsManager,
                   engine::Localization& localization);
    ~ShopMediator() override;
    ShopMediator(const ShopMediator&) = delete;
    ShopMediator& operator=(const ShopMediator&) = delete;

    engine::Event<economy::IGood&> OnGoodClicked;
    // After the good shown in the information window was bought.
    engine::Event<> OnBuyClicked;
    engine::Event<> OnInfoCloseClicked;

    // Nothing without the shop window in the registry.
    void Show();
    void Hide();
    // The good must be one of the shop's daily goods.
    void ShowGoodInfo(economy::IGood& good);
    void HideGoodInfo();

    // Null while no information window is open.
    economy::IGood* ShownGood() const { return _shownGood; }

    void Dispose() override;

  private:
    ShopWindow* Window();
    GoodInfoWindow* InfoWindow();
    void Subscribe();
    void Unsubscribe();
    void DrawGoods();
    void RefreshAdCounter();

    void GoodClicked(economy::IGood& good) { OnGoodClicked.Invoke(good); }
    void BuyClicked();
    void InfoCloseClicked() { OnInfoCloseClicked.Invoke(); }
    void GoldButtonClicked(int hours);
    void AdEmeraldsButtonClicked();
    void ShopAdShowed();

    olm::quillon::EngineObjectContainer& _engineObjects;
    economy::ShopController& _shopController;
    economy::ShopConfig& _shopConfig;
    AbovePanelUIMediator& _abovePanelMediator;
    services::ADS_Manager& _adsManager;
    engine::Localization& _localization;
    engine::Handle<ShopWindow> _window;
    engine::Handle<GoodInfoWindow> _infoWindow;
    economy::IGood* _shownGood = nullptr;
};

}  // namespace meta_screens
