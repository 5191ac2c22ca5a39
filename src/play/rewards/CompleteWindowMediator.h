#pragma once
// Drives the battle's result window: shows it, fills it from the reward, the kills, the wave
// records, the battle time and the damage each skill dealt, reports the result to analytics,
// starts the card reveal once the window is in, opens a resource's information from its card
// and relays OK.
#include <string>
#include <vector>

#include "container/Inject.h"
#include "engine/event/Event.h"
#include "engine/scene/Handle.h"
#include "play/rewards/DamageShares.h"

namespace economy {
class IResource;
class IWaveProvider;
}  // namespace economy
namespace engine {
class Localization;
}
namespace olm::quillon {
class EngineObjectContainer;
}
namespace services {
class Analytics;
}

namespace battle {

class Chapter;
class ChapterProgressController;
class CompleteWindow;
class MonstersController;
class ResourcesInformationWindow;
class RewardController;

class CompleteWindowMediator {
  public:
    QUILLON_INJECT(CompleteWindowMediator, olm::quillon::EngineObjectContainer& engineObjects,
                   engine::Localization& localization, services::Analytics& analytics,
                   economy::IWaveProvider& waveProvider);
    ~CompleteWindowMediator();
    CompleteWindowMediator(const CompleteWindowMediator&) = delete;
    CompleteWindowMediator& operator=(const CompleteWindowMediator&) = delete;

    engine::Event<> OnOkClicked;

    // Nothing without the window in the registry.
    void Show();
    void SetCompleteWindowInfo(bool isWin, RewardController& rewardController,
                               MonstersController& monstersController,
                               ChapterProgressController& chapterProgressController);
    void Hide();

  private:
    CompleteWindow* Window();
    // "Chapter 3 · Ancient Forest"; a dungeon by its name alone.
    std::string ChapterTitle(const Chapter& chapter) const;
    std::vector<DamageShareRow> DamageRows(const MonstersController& monsters);
    // The battle time the HUD counted; 0 without a HUD.
    int SecondsSurvived();
    void Subscribe();
    void Unsubscribe();
    void OkClicked() { OnOkClicked.Invoke(); }
    void ShowResourceInformation(const economy::IResource& resource);
    void HideResourceInformation();

    olm::quillon::EngineObjectContainer& _engineObjects;
    engine::Localization& _localization;
    services::Analytics& _analytics;
    economy::IWaveProvider& _waveProvider;
    engine::Handle<CompleteWindow> _window;
    engine::Handle<ResourcesInformationWindow> _informationWindow;
};

}  // namespace battle
