#pragma once
// Drives the chest reward window for the chest reward pause state: shows it, draws the skills
// of the opened chest (three for a boss chest, one for a mini-boss chest) and grants them to the
// hero when the window is closed.
#include <memory>
#include <vector>

#include "container/Inject.h"
#include "engine/event/Event.h"
#include "engine/scene/Handle.h"
#include "play/chests/ChestType.h"

namespace olm::quillon {
class EngineObjectContainer;
}
namespace skills {
class IPlayerSkill;
class PlayerSkillsController;
class SkillProvider;
}  // namespace skills

namespace battle {

class BossChestRewardWindow;

class ChestRewardMediator {
  public:
    static constexpr int BossChestSkills = 3;
    static constexpr int MiniBossChestSkills = 1;

    QUILLON_INJECT(ChestRewardMediator, olm::quillon::EngineObjectContainer& engineObjects,
                   skills::SkillProvider& skillProvider,
                   skills::PlayerSkillsController& playerSkillsController);
    ~ChestRewardMediator();
    ChestRewardMediator(const ChestRewardMediator&) = delete;
    ChestRewardMediator& operator=(const ChestRewardMediator&) = delete;

    engine::Event<> OnChestOpened;   // the window's open button
    engine::Event<> OnCloseClicked;  // after the rewarded skills were granted

    // Shows the window (none in the scene: nothing) and listens to it once it is shown.
    void Show();
    // Stops listening and hides the window.
    void Hide();
    // Draws the reward of a chest of `type` and hands it to the window. The registry may run
    // out of valid skills, so the list can be shorter.
    void ShowBossChestReward(ChestType type);

    const std::vector<skills::IPlayerSkill*>& GetRewardedSkills() const { return _rewardedSkills; }

  private:
    void Subscribe(BossChestRewardWindow& window);
    void Unsubscribe();
    void WindowOpened() { OnChestOpened.Invoke(); }
    void WindowClosed();

    olm::quillon::EngineObjectContainer& _engineObjects;
    skills::SkillProvider& _skillProvider;
    skills::PlayerSkillsController& _playerSkillsController;
    engine::Handle<BossChestRewardWindow> _window;
    std::vector<skills::IPlayerSkill*> _rewardedSkills;
    int _shows = 0;  // a show's late subscription checks it is still the current one
    std::shared_ptr<char> _lifetime = std::make_shared<char>();
};

}  // namespace battle
