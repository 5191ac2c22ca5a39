/*
 * Connects the main screen's window to the saved progress, energy and rating. Show picks the
 * chapter, fills the window, subscribes to it and to the energy and rating controllers, then asks
 * for the leaders, whose answer fills the rating line later. Clicks come in from the window and
 * leave as this class's events, some after an analytics call or a warning. Hide, Dispose and the
 * destructor take the handlers off again.
 */
#include "meta_screens/main/MainScreenUIMediator.h"

#include <string>

#include "battle/chapters/AllChaptersConfig.h"
#include "battle/chapters/Chapter.h"
#include "battle/progress/ChapterProgressController.h"
#include "container/EngineObjectContainer.h"
#include "economy/energy/EnergyController.h"
#include "engine/localization/Localization.h"
#include "meta_screens/main/MainScreenUI.h"
#include "outlets/analytics/Analytics.h"
#include "save/SaveSystem.h"
#include "services/rating/RaitingController.h"
#include "ui/RefusalNotice.h"

namespace meta_screens {
namespace {
// ChapterPattern and WaveTerm are localization keys, translated at each use; NoRank is displayed
// as written.
constexpr const char* ChapterPattern = "Chapters/Ch.";
constexpr const char* NoRank = "----";
constexpr const char* WaveTerm = "Battle/Wave";
}  // namespace

MainScreenUIMediator::MainScreenUIMediator(
    olm::quillon::EngineObjectContainer& engineObjects, save::SaveSystem& saveSystem,
    battle::ChapterProgressController& chapterProgressController,
    battle::AllChaptersConfig& allChaptersConfig, engine::Localization& localization,
    economy::EnergyController& energyController, services::Analytics& analytics,
    services::RaitingController& raitingController)
    : _engineObjects(engineObjects),
      _saveSystem(saveSystem),
      _chapterProgressController(chapterProgressController),
      _allChaptersConfig(allChaptersConfig),
      _localization(localization),
      _energyController(energyController),
      _analytics(analytics),
      _raitingController(raitingController) {}

// The events hold handlers bound to this object, so they must be removed before it goes, even if
// Hide was not called.
MainScreenUIMediator::~MainScreenUIMediator() {
    Unsubscribe();
}

// Asks the container only while the handle yields nothing, so a window that was not found is
// looked for again on the next call. The result can be null, and callers have to check it.
MainScreenUI* MainScreenUIMediator::Window() {
    if (MainScreenUI* window = _window.Get()) return window;
    MainScreenUI* window = nullptr;
    if (_engineObjects.TryGetObject(window)) _window = window;
    return window;
}

// A saved number the map no longer has (content changed since) falls back to the last chapter.
void MainScreenUIMediator::ChooseChapter() {
    const auto& chapters = _allChaptersConfig.ChaptersMap;
    _currentChapterNumber = _chapterProgressController.CurrentChapterNumber();
    auto found = chapters.find(_currentChapterNumber);
    // With chapters 1 to 3 and a saved number of 7, the find fails, the last entry is taken and
    // the current number becomes 3, so the title and the started chapter agree. With an empty map
    // the saved number stays and the chapter is null.
    if (found == chapters.end() && !chapters.empty()) {
        found = std::prev(chapters.end());
        _currentChapterNumber = found->first;
    }
    _currentChapter = found == chapters.end() ? nullptr : found->second;
}

// The chapter is chosen before the window is looked up, so CurrentChapter is up to date even when
// there is no window. A missing saved reward flag counts as not received, which shows the dot.
void MainScreenUIMediator::Show() {
    _dailyRewardRecieved =
        _saveSystem.GetValue<bool>(save::NameField::DailyRewardRecieved).value_or(false);
    ChooseChapter();
    MainScreenUI* window = Window();
    if (!window) return;
    window->Show();
    const std::string name =
        _currentChapter ? _localization.Translate(_currentChapter->ChapterName) : std::string();
    // The title is the translated pattern, the number and the translated name, joined by spaces;
    // without a chapter the name is empty.
    window->SetChapterText(_localization.Translate(ChapterPattern) + " " +
                           std::to_string(_currentChapterNumber) + " " + name);
    window->SetDailyRewardNotification(!_dailyRewardRecieved);
    RefreshEnergyCost();
    Subscribe();
    // Requested after Subscribe, so that LeaderboardReceived is already listening whenever the
    // answer comes.
    _raitingController.GetLeaders();
}

void MainScreenUIMediator::Hide() {
    Unsubscribe();
    if (MainScreenUI* window = Window()) window->Hide();
}

void MainScreenUIMediator::SetDeveloperButtonShown(bool shown) {
    if (MainScreenUI* window = Window()) window->SetDeveloperButtonShown(shown);
}

void MainScreenUIMediator::Subscribe() {
    MainScreenUI* window = Window();
    if (!window) return;
    window->OnStartClicked.Add<&MainScreenUIMediator::StartClicked>(this);
    window->OnRaitingClicked.Add<&MainScreenUIMediator::RaitingClicked>(this);
    window->OnPatrolClicked.Add<&MainScreenUIMediator::PatrolClicked>(this);
    window->OnDailyRewardClicked.Add<&MainScreenUIMediator::DailyRewardClicked>(this);
    window->OnSettingClicked.Add<&MainScreenUIMediator::SettingClicked>(this);
    window->OnDeveloperClicked.Add<&MainScreenUIMediator::DeveloperClicked>(this);
    _raitingController.OnGetLeadearboard.Add<&MainScreenUIMediator::LeaderboardReceived>(this);
    _energyController.OnEnergyValueChanged.Add<&MainScreenUIMediator::EnergyChanged>(this);
}

// Reads the handle directly instead of calling Window, so no lookup is made during teardown.
// Subscribe reaches the window through Window, which fills the handle, so an empty handle leaves
// no window handlers to remove here. The controllers' handlers are removed in either case.
void MainScreenUIMediator::Unsubscribe() {
    if (MainScreenUI* window = _window.Get()) {
        window->OnStartClicked.Remove<&MainScreenUIMediator::StartClicked>(this);
        window->OnRaitingClicked.Remove<&MainScreenUIMediator::RaitingClicked>(this);
        window->OnPatrolClicked.Remove<&MainScreenUIMediator::PatrolClicked>(this);
        window->OnDailyRewardClicked.Remove<&MainScreenUIMediator::DailyRewardClicked>(this);
        window->OnSettingClicked.Remove<&MainScreenUIMediator::SettingClicked>(this);
        window->OnDeveloperClicked.Remove<&MainScreenUIMediator::DeveloperClicked>(this);
    }
    _raitingController.OnGetLeadearboard.Remove<&MainScreenUIMediator::LeaderboardReceived>(this);
    _energyController.OnEnergyValueChanged.Remove<&MainScreenUIMediator::EnergyChanged>(this);
}

// At 4 energy the warning appears, at 5 it does not, but the event is raised both times. The
// warning is only a notice: the energy is checked again and spent by the listening state.
void MainScreenUIMediator::StartClicked() {
    MainScreenUI* window = Window();
    if (window && _energyController.GetCurrentEnergy() < StartEnergyCost)
        window->ShowWarning(battle::RefusalNotice::Needed(_localization, "Refusal/NotEnoughEnergy",
                                                          StartEnergyCost));
    OnStartPressed.Invoke(_currentChapter);
}

void MainScreenUIMediator::PatrolClicked() {
    _analytics.Patrol(true, "");
    OnPatrolClicked.Invoke();
}

void MainScreenUIMediator::DailyRewardClicked() {
    _analytics.DailyReward(true);
    OnOpenDailyRewardWindowCicked_Mediator.Invoke();
}

// Without a rank the placeholder is shown, while the wave text is still the translated term
// followed by the player's wave.
void MainScreenUIMediator::LeaderboardReceived() {
    MainScreenUI* window = Window();
    if (!window) return;
    const std::string& rank = _raitingController.PlayerRank();
    window->SetRaitingInfo(rank.empty() ? NoRank : rank, _localization.Translate(WaveTerm) + " " +
                                                             _raitingController.PlayerWave());
}

// The passed value is ignored and the controller is read again, so Show and later changes use the
// same comparison. Reaching 5 energy turns the cost white and also hides a warning left by an
// earlier press.
void MainScreenUIMediator::EnergyChanged(int energy) {
    (void)energy;
    RefreshEnergyCost();
}

void MainScreenUIMediator::RefreshEnergyCost() {
    if (MainScreenUI* window = Window())
        window->SetEnergyCostColor(_energyController.GetCurrentEnergy() >= StartEnergyCost);
}

}  // namespace meta_screens
