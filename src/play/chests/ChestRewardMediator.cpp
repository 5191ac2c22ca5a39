/*
 * Carries a chest reward from the window to the granted skills. Show finds the window and
 * subscribes to it once its promise resolves, ShowBossChestReward fills the reward list and passes
 * it on, and closing the window grants that list before the close event is raised. The window
 * handle is set only in Show, so Show has to come before a draw for the window to receive it.
 */
#include "play/chests/ChestRewardMediator.h"

#include "container/EngineObjectContainer.h"
#include "play/chests/BossChestRewardWindow.h"
#include "skills/registry/PlayerSkillsController.h"
#include "skills/registry/SkillProvider.h"

namespace battle {

ChestRewardMediator::ChestRewardMediator(olm::quillon::EngineObjectContainer& engineObjects,
                                         skills::SkillProvider& skillProvider,
                                         skills::PlayerSkillsController& playerSkillsController)
    : _engineObjects(engineObjects),
      _skillProvider(skillProvider),
      _playerSkillsController(playerSkillsController) {}

ChestRewardMediator::~ChestRewardMediator() {
    Unsubscribe();
}

void ChestRewardMediator::Show() {
    BossChestRewardWindow* window = nullptr;
    if (!_engineObjects.TryGetObject(window)) return;
    Unsubscribe();
    _window = window;
    _rewardedSkills.clear();
    window->SetSkills(_rewardedSkills);
    // Show and Hide both raise the counter, so a late continuation can tell it is stale: Show
    // takes 1, Hide moves to 2, and the callback holding 1 does not subscribe.
    const int show = ++_shows;
    window->ShowWithPromise().Then([this, show, alive = std::weak_ptr<char>(_lifetime)] {
        // The lifetime test has to come first, because _shows is read through a pointer that
        // dangles once the mediator is gone.
        if (alive.expired() || show != _shows) return;
        if (BossChestRewardWindow* shown = _window.Get()) Subscribe(*shown);
    });
}

void ChestRewardMediator::Hide() {
    ++_shows;
    Unsubscribe();
    if (BossChestRewardWindow* window = _window.Get()) window->Hide();
}

void ChestRewardMediator::ShowBossChestReward(ChestType type) {
    // Anything other than a boss chest, a battle chest included, draws the single mini-boss
    // reward.
    const int count = type == ChestType::BossChest ? BossChestSkills : MiniBossChestSkills;
    _rewardedSkills.clear();
    for (int i = 0; i < count; ++i)
        if (skills::IPlayerSkill* skill = _skillProvider.GetRandomPlayerSkill(true))
            _rewardedSkills.push_back(skill);
    if (BossChestRewardWindow* window = _window.Get()) window->SetSkills(_rewardedSkills);
}

void ChestRewardMediator::WindowClosed() {
    // Granted once: the list is emptied so a repeated close adds nothing.
    std::vector<skills::IPlayerSkill*> rewarded;
    rewarded.swap(_rewardedSkills);
    for (skills::IPlayerSkill* skill : rewarded)
        _playerSkillsController.AddPlayerSkillInGame(skill);
    OnCloseClicked.Invoke();
}

void ChestRewardMediator::Subscribe(BossChestRewardWindow& window) {
    // Removing before adding keeps one registration when the mediator is already subscribed, so a
    // click is not handled twice.
    window.OnOpenClicked.Remove<&ChestRewardMediator::WindowOpened>(this);
    window.OnOpenClicked.Add<&ChestRewardMediator::WindowOpened>(this);
    window.OnCloseClicked.Remove<&ChestRewardMediator::WindowClosed>(this);
    window.OnCloseClicked.Add<&ChestRewardMediator::WindowClosed>(this);
}

void ChestRewardMediator::Unsubscribe() {
    if (BossChestRewardWindow* window = _window.Get()) {
        window->OnOpenClicked.Remove<&ChestRewardMediator::WindowOpened>(this);
        window->OnCloseClicked.Remove<&ChestRewardMediator::WindowClosed>(this);
    }
}

}  // namespace battle
