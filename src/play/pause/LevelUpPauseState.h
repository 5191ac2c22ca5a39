#pragma once
// A level-up: the game stops, three skills are drawn and offered, and the chosen one is taken
// before play resumes. An offer may hold fewer skills when the draw runs out of valid keys.
#include <array>

#include "container/Inject.h"
#include "play/pause/PauseStateMachine.h"
#include "states/IState.h"

namespace battle {
class IHero;
}
namespace core {
class GlobalTimer;
}
namespace engine {
class Engine;
}

namespace skills {

class IPlayerSkill;
class PauseMediator;
class PlayerSkillsController;
class SkillProvider;

class LevelUpPauseState final : public IPauseState, public olm::states::IState {
  public:
    QUILLON_INJECT(LevelUpPauseState, PauseMediator& pauseMediator,
                   PauseStateMachine& pauseStateMachine,
                   PlayerSkillsController& playerSkillsController, SkillProvider& skillProvider,
                   battle::IHero& hero, core::GlobalTimer& globalTimer, engine::Engine& engine);

    void Enter() override;
    void Exit() override;

    // The current offer; null where the draw found nothing.
    IPlayerSkill* OfferedSkill(int index) const { return _offer[static_cast<std::size_t>(index)]; }

  private:
    void SkillChoosed(IPlayerSkill* skill);

    PauseMediator& _pauseMediator;
    PauseStateMachine& _pauseStateMachine;
    PlayerSkillsController& _playerSkillsController;
    SkillProvider& _skillProvider;
    battle::IHero& _hero;
    core::GlobalTimer& _globalTimer;
    engine::Engine& _engine;
    std::array<IPlayerSkill*, 3> _offer{};  // _playerSkill_1 .. _playerSkill_3
    bool _offerShown = false;               // the window is up and no skill was chosen yet
};

}  // namespace skills
