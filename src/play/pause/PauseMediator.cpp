/*
 * Stands between the pause states and the two windows: a show looks the window up in the
 * container, remembers it, fills it and attaches to its buttons only when the show promise
 * resolves. A clicked skill goes from the window through SkillClicked to analytics and then out as
 * OnSkillChoosed. Each window has a counter that makes an outdated show callback do nothing.
 * ShowLevelUpWindow must run before SetupSkills, which works on the remembered window and needs
 * the data set there.
 */
#include "play/pause/PauseMediator.h"

#include "container/EngineObjectContainer.h"
#include "engine/localization/Localization.h"
#include "outlets/analytics/Analytics.h"
#include "play/pause/LevelUpWindow.h"
#include "play/pause/PauseWindow.h"
#include "skills/registry/IPlayerSkill.h"
#include "skills/registry/PlayerSkillListConfig.h"

namespace skills {

PauseMediator::PauseMediator(olm::quillon::EngineObjectContainer& container,
                             PlayerSkillListConfig& playerSkillListConfig,
                             services::Analytics& analytics, engine::Localization& localization)
    : _container(container),
      _playerSkillListConfig(playerSkillListConfig),
      _analytics(analytics),
      _localization(localization) {}

// The windows' events hold handlers bound to this object, so they are taken off before it goes.
PauseMediator::~PauseMediator() {
    StopListeningPauseWindow();
    StopListeningLevelUpWindow();
}

void PauseMediator::ShowPauseWindow(const std::vector<IPlayerSkill*>& playerSkills) {
    PauseWindow* window = nullptr;
    // Without a window in the container nothing is shown, and the counter stays as it is.
    if (!_container.TryGetObject(window)) return;
    _pauseWindow = window;
    window->SetUpSkillsList(playerSkills);
    const int showing = ++_pauseShowing;
    // If the show took number 1 and a hide raised the counter to 2 before it finished, 1 no longer
    // matches and the buttons stay unheard. After two shows in a row only the later one attaches.
    window->ShowWithPromise().Then([this, showing] {
        if (showing == _pauseShowing) ListenPauseWindow();
    });
}

// The counter goes up first to cancel a pending attach, and the handlers come off before the hide
// starts, so clicks during it are not passed on.
void PauseMediator::HidePauseWindow() {
    ++_pauseShowing;
    StopListeningPauseWindow();
    if (_pauseWindow) _pauseWindow->Hide();
}

void PauseMediator::ShowLevelUpWindow(const std::vector<IPlayerSkill*>& playerSkills) {
    LevelUpWindow* window = nullptr;
    if (!_container.TryGetObject(window)) return;
    _levelUpWindow = window;
    window->SetLocalization(&_localization);
    window->SetupSkillLists(playerSkills);
    // The configured keys are resolved to skills here; a key that finds none is left out. The
    // window searches this list for evolution partners when SetupSkills runs.
    std::vector<IPlayerSkill*> baseSkills;
    for (const auto& entry : _playerSkillListConfig.PlayerSkillsMap())
        if (IPlayerSkill* skill = _playerSkillListConfig.FindPlayerSkill(entry.first))
            baseSkills.push_back(skill);
    window->SetPlayerSkills(std::move(baseSkills));
    const int showing = ++_levelUpShowing;
    window->ShowWithPromise().Then([this, showing] {
        if (showing == _levelUpShowing) ListenLevelUpWindow();
    });
}

void PauseMediator::SetupSkills(IPlayerSkill* playerSkill1, IPlayerSkill* playerSkill2,
                                IPlayerSkill* playerSkill3) {
    if (_levelUpWindow) _levelUpWindow->SetupSkills(playerSkill1, playerSkill2, playerSkill3);
}

engine::Promise<> PauseMediator::HideLevelUpWindow() {
    ++_levelUpShowing;
    StopListeningLevelUpWindow();
    // An already resolved promise lets the caller's continuation run; LevelUpPauseState resumes
    // play from it.
    if (!_levelUpWindow) return engine::Promise<>::Resolved();
    return _levelUpWindow->HideWithPromise();
}

void PauseMediator::ListenPauseWindow() {
    if (!_pauseWindow) return;
    // Removing before adding keeps a single handler when one is already attached; with two, one
    // click would be raised twice.
    _pauseWindow->OnHomeClicked.Remove<&PauseMediator::HomeClicked>(this);
    _pauseWindow->OnHomeClicked.Add<&PauseMediator::HomeClicked>(this);
    _pauseWindow->OnContinueClicked.Remove<&PauseMediator::ContinueClicked>(this);
    _pauseWindow->OnContinueClicked.Add<&PauseMediator::ContinueClicked>(this);
}

void PauseMediator::StopListeningPauseWindow() {
    if (!_pauseWindow) return;
    _pauseWindow->OnHomeClicked.Remove<&PauseMediator::HomeClicked>(this);
    _pauseWindow->OnContinueClicked.Remove<&PauseMediator::ContinueClicked>(this);
}

void PauseMediator::ListenLevelUpWindow() {
    if (!_levelUpWindow) return;
    _levelUpWindow->OnSkillButtonClicked.Remove<&PauseMediator::SkillClicked>(this);
    _levelUpWindow->OnSkillButtonClicked.Add<&PauseMediator::SkillClicked>(this);
}

void PauseMediator::StopListeningLevelUpWindow() {
    if (_levelUpWindow)
        _levelUpWindow->OnSkillButtonClicked.Remove<&PauseMediator::SkillClicked>(this);
}

// Looks the name up with the language switched to English for a moment, then reports and raises
// the choice.
void PauseMediator::SkillClicked(IPlayerSkill* skill) {
    if (!skill) return;
    // The report carries the English name whatever the player reads.
    const engine::Language current = _localization.CurrentLanguage();
    _localization.SetCurrentLanguage(engine::Language::English);
    const std::string englishName = _localization.Translate(skill->SkillName());
    // The name is already copied, so switching back leaves it English, and the listeners of
    // OnSkillChoosed run in the player's language again.
    _localization.SetCurrentLanguage(current);
    _analytics.Skills(englishName);
    OnSkillChoosed.Invoke(skill);
}

}  // namespace skills
