#pragma once
// Drives the pause and level-up windows for the pause states: fills and shows them, listens to
// their buttons once the show has finished, reports the chosen skill to analytics and re-raises
// the clicks as its own events.
#include <vector>

#include "container/Inject.h"
#include "engine/event/Event.h"
#include "engine/promise/Promise.h"

namespace engine {
class Localization;
}
namespace olm::quillon {
class EngineObjectContainer;
}
namespace services {
class Analytics;
}

namespace skills {

class IPlayerSkill;
class LevelUpWindow;
class PauseWindow;
class PlayerSkillListConfig;

class PauseMediator {
  public:
    QUILLON_INJECT(PauseMediator, olm::quillon::EngineObjectContainer& container,
                   PlayerSkillListConfig& playerSkillListConfig, services::Analytics& analytics,
                   engine::Localization& localization);
    ~PauseMediator();
    PauseMediator(const PauseMediator&) = delete;
    PauseMediator& operator=(const PauseMediator&) = delete;

    engine::Event<IPlayerSkill*> OnSkillChoosed;
    engine::Event<> OnContinueClicked;
    engine::Event<> OnHomeClicked;

    void ShowPauseWindow(const std::vector<IPlayerSkill*>& playerSkills);
    void HidePauseWindow();
    void ShowLevelUpWindow(const std::vector<IPlayerSkill*>& playerSkills);
    void SetupSkills(IPlayerSkill* playerSkill1, IPlayerSkill* playerSkill2,
                     IPlayerSkill* playerSkill3);
    // Resolves when the hide has finished; at once without a window.
    engine::Promise<> HideLevelUpWindow();

  private:
    void ListenPauseWindow();
    void StopListeningPauseWindow();
    void ListenLevelUpWindow();
    void StopListeningLevelUpWindow();
    void HomeClicked() { OnHomeClicked.Invoke(); }
    void ContinueClicked() { OnContinueClicked.Invoke(); }
    void SkillClicked(IPlayerSkill* skill);

    olm::quillon::EngineObjectContainer& _container;
    PlayerSkillListConfig& _playerSkillListConfig;
    services::Analytics& _analytics;
    engine::Localization& _localization;
    PauseWindow* _pauseWindow = nullptr;
    LevelUpWindow* _levelUpWindow = nullptr;
    // Bumped by every show and hide: a show that finishes after its window was hidden again
    // must not start listening.
    int _pauseShowing = 0;
    int _levelUpShowing = 0;
};

}  // namespace skills
