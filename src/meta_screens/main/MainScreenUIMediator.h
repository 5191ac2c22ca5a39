#pragma once
// Drives the lobby's main screen: picks the chapter to start from the saved progress, fills
// the chapter title, the energy cost, the daily-reward dot and the player's rating line, and
// turns the screen's buttons into its own events.
#include "container/Inject.h"
#include "container/Tickables.h"
#include "engine/event/Event.h"
#include "engine/scene/Handle.h"

namespace battle {
class AllChaptersConfig;
class Chapter;
class ChapterProgressController;
}  // namespace battle
namespace economy {
class EnergyController;
}
namespace engine {
class Localization;
}
namespace olm::quillon {
class EngineObjectContainer;
}
namespace save {
class SaveSystem;
}
namespace services {
class Analytics;
class RaitingController;
}  // namespace services

namespace meta_screens {

class MainScreenUI;

class MainScreenUIMediator final : public olm::quillon::IDisposable {
  public:
    // Energy one chapter battle costs.
    static constexpr int StartEnergyCost = 5;

    QUILLON_INJECT(MainScreenUIMediator, olm::quillon::EngineObjectContainer& engineObjects,
                   save::SaveSystem& saveSystem,
                   battle::ChapterProgressController& chapterProgressController,
                   battle::AllChaptersConfig& allChaptersConfig, engine::Localization& localization,
                   economy::EnergyController& energyController, services::Analytics& analytics,
                   services::RaitingController& raitingController);
    ~MainScreenUIMediator() override;
    MainScreenUIMediator(const MainScreenUIMediator&) = delete;
    MainScreenUIMediator& operator=(const MainScreenUIMediator&) = delete;

    // Raised on every press of start, enough energy or not: the state decides.
    engine::Event<battle::Chapter*> OnStartPressed;
    engine::Event<> OnRaitingPressed;
    engine::Event<> OnPatrolClicked;
    engine::Event<> OnOpenDailyRewardWindowCicked_Mediator;
    engine::Event<> OnSettingClicked_Mediator;
    // The developer's chapter choice (a development aid).
    engine::Event<> OnDeveloperClicked;

    // Nothing but the chapter choice without the screen in the registry.
    void Show();
    void Hide();
    void SetDeveloperButtonShown(bool shown);
    // The chapter that start would enter; null when the chapter map is empty.
    battle::Chapter* CurrentChapter() const { return _currentChapter; }
    int CurrentChapterNumber() const { return _currentChapterNumber; }
    MainScreenUI* Window();

    void Dispose() override { Unsubscribe(); }

  private:
    void ChooseChapter();
    void Subscribe();
    void Unsubscribe();
    void StartClicked();
    void RaitingClicked() { OnRaitingPressed.Invoke(); }
    void PatrolClicked();
    void DailyRewardClicked();
    void SettingClicked() { OnSettingClicked_Mediator.Invoke(); }
    void DeveloperClicked() { OnDeveloperClicked.Invoke(); }
    void LeaderboardReceived();
    void EnergyChanged(int energy);
    void RefreshEnergyCost();

    olm::quillon::EngineObjectContainer& _engineObjects;
    save::SaveSystem& _saveSystem;
    battle::ChapterProgressController& _chapterProgressController;
    battle::AllChaptersConfig& _allChaptersConfig;
    engine::Localization& _localization;
    economy::EnergyController& _energyController;
    services::Analytics& _analytics;
    services::RaitingController& _raitingController;
    engine::Handle<MainScreenUI> _window;
    battle::Chapter* _currentChapter = nullptr;
    int _currentChapterNumber = 0;
    bool _dailyRewardRecieved = false;
};

}  // namespace meta_screens
