/*
 * Connects the result window to the battle's services along three paths: filling it, showing it
 * and relaying its clicks. SetCompleteWindowInfo reads amounts the reward controller already holds
 * and computes no reward itself, so RecieveBattleReward has to run before it. Window finds the
 * window in the registry and keeps a handle; Subscribe, Unsubscribe and the window part of Hide
 * use that handle without a lookup, so they do nothing until one has succeeded. The click handlers
 * are attached in Show and come off in Hide or on destruction.
 */
#include "play/rewards/CompleteWindowMediator.h"

#include <algorithm>
#include <string>

#include "battle/chapters/Chapter.h"
#include "battle/monsters/MonstersController.h"
#include "battle/progress/ChapterProgressController.h"
#include "container/EngineObjectContainer.h"
#include "core/WholeNumber.h"
#include "economy/bank/IWaveProvider.h"
#include "economy/items/IResource.h"
#include "engine/localization/Localization.h"
#include "outlets/analytics/Analytics.h"
#include "play/hud/BattleHUD.h"
#include "play/rewards/CompleteWindow.h"
#include "play/rewards/ResourcesInformationWindow.h"
#include "play/rewards/RewardController.h"
#include "skills/registry/IPlayerSkill.h"
#include "skills/registry/PlayerSkillListConfig.h"

namespace battle {
namespace {

// The best wave the player holds in the battle's chapter, this battle included. The stored
// main-line record belongs to the furthest chapter only, and a victory resets it for the next.
int BestWave(const Chapter& chapter, bool isWin, int wave,
             const ChapterProgressController& progress) {
    // The larger of the record and this battle's wave counts, so the order in which the record is
    // saved does not matter: a record of 12 and a wave of 15 give 15, a wave of 8 gives 12.
    if (chapter.IsEndless) return std::max(progress.GetDungeonRecord(chapter.ChapterNumber), wave);
    // A chapter won now or before (below the furthest) has had all its waves reached.
    if (isWin || chapter.ChapterNumber < progress.MaxChapterNumber())
        return std::max(static_cast<int>(chapter.MonsterConfigs.size()), wave);
    // A defeat in the furthest chapter. With a stored record of 7, losing on wave 5 shows 7 and
    // losing on wave 9 shows 9.
    if (chapter.ChapterNumber == progress.MaxChapterNumber())
        return std::max(progress.CurrentChapterWaveRecord(), wave);
    // Beyond the furthest chapter (the developer panel): nothing stored, only this battle.
    return wave;
}

}  // namespace

CompleteWindowMediator::CompleteWindowMediator(olm::quillon::EngineObjectContainer& engineObjects,
                                               engine::Localization& localization,
                                               services::Analytics& analytics,
                                               economy::IWaveProvider& waveProvider)
    : _engineObjects(engineObjects),
      _localization(localization),
      _analytics(analytics),
      _waveProvider(waveProvider) {}

CompleteWindowMediator::~CompleteWindowMediator() {
    // The window's events hold a pointer to this object, and the window can outlive it, so the
    // handlers must come off here.
    Unsubscribe();
}

CompleteWindow* CompleteWindowMediator::Window() {
    // An empty handle leads to a new registry lookup on the next call, so a window registered
    // later is still found.
    if (CompleteWindow* window = _window.Get()) return window;
    CompleteWindow* found = nullptr;
    if (_engineObjects.TryGetObject(found)) _window = found;
    return found;
}

void CompleteWindowMediator::Show() {
    CompleteWindow* window = Window();
    if (!window) return;
    // The callback runs when the show promise resolves, so it captures a handle and not the raw
    // pointer: the window is looked up again at that moment and may be gone.
    engine::Handle<CompleteWindow> shown(window);
    window->ShowWithPromise().Then([shown] {
        // A hide during the show animation cancels the reveal.
        if (CompleteWindow* w = shown.Get(); w && w->IsShown()) w->StartReveal();
    });
    // Window() above has filled the handle that Subscribe reads. Clicks are relayed from here on,
    // without waiting for the show animation.
    Subscribe();
}

void CompleteWindowMediator::SetCompleteWindowInfo(
    bool isWin, RewardController& rewardController, MonstersController& monstersController,
    ChapterProgressController& chapterProgressController) {
    CompleteWindow* window = Window();
    const Chapter* chapter = rewardController.CurrentChapter();
    // Leaving here skips the analytics report as well, which is sent at the end of this method.
    if (!window || !chapter) return;
    const int wave = _waveProvider.GetCurrentWave();
    const int bestWave = BestWave(*chapter, isWin, wave, chapterProgressController);
    window->SetWindowInfo(isWin, wave, bestWave, monstersController.GetFrags(),
                          core::ToWholeNumber(rewardController.BattleExpValue()),
                          core::ToWholeNumber(rewardController.BattleGoldValue()),
                          rewardController.RewardResources());
    // The title is translated here, before the language switch below, so the player sees it in
    // their own language.
    window->SetStory(ChapterTitle(*chapter), SecondsSurvived(), DamageRows(monstersController));
    if (chapter->IsEndless) {
        // Reports name the dungeon in English whatever the player reads.
        const engine::Language shown = _localization.CurrentLanguage();
        // Translate has no language argument, so the shared current language is switched for one
        // call and put back straight after. Without the second switch the game would stay in
        // English.
        _localization.SetCurrentLanguage(engine::Language::English);
        const std::string title = _localization.Translate(chapter->ChapterName);
        _localization.SetCurrentLanguage(shown);
        _analytics.DungeonEndless(title, std::to_string(wave));
    } else {
        // The main line reports the chapter number and the outcome. The dungeon branch reports the
        // wave reached and ignores isWin.
        _analytics.SendEvent_Chapter(std::to_string(chapter->ChapterNumber),
                                     isWin ? "Complete" : "Defeat");
    }
}

std::string CompleteWindowMediator::ChapterTitle(const Chapter& chapter) const {
    // An empty name is not sent to Translate. If the chapter term translates to "Chapter", chapter
    // 3 gives "Chapter 3: Ancient Forest" with a name and "Chapter 3" without one.
    const std::string name =
        chapter.ChapterName.empty() ? std::string() : _localization.Translate(chapter.ChapterName);
    if (chapter.IsEndless) return name;
    return _localization.Translate("Battle/Chapter") + " " + std::to_string(chapter.ChapterNumber) +
           (name.empty() ? "" : ": " + name);
}

int CompleteWindowMediator::SecondsSurvived() {
    BattleHUD* hud = nullptr;
    return _engineObjects.TryGetObject(hud) ? hud->PlayTime() : 0;
}

std::vector<DamageShareRow> CompleteWindowMediator::DamageRows(const MonstersController& monsters) {
    skills::PlayerSkillListConfig* config = nullptr;
    _engineObjects.TryGetObject(config);
    // Tells Build how to show a skill: the key is tried among the player skills first, then among
    // the evolutions. Returning false sends the damage to the "other" row, so without a config the
    // whole table becomes that one row.
    auto describe = [config](skills::PlayerSkillKey key, std::string& icon, std::string& nameTerm) {
        if (!config) return false;
        const skills::IPlayerSkill* skill = config->FindPlayerSkill(key);
        if (!skill) skill = config->FindEvolutionSkill(key);
        if (!skill) return false;
        icon = skill->SkillIcon();
        nameTerm = skill->SkillName();
        return true;
    };
    return DamageShares::Build(monsters.GetDamageBySkill(), describe);
}

void CompleteWindowMediator::Hide() {
    // The handlers come off before the window starts to hide, so a click during the hide is no
    // longer relayed.
    Unsubscribe();
    HideResourceInformation();
    if (CompleteWindow* window = _window.Get()) {
        window->Hide();
        window->ClearCards();
    }
}

// Remove-then-add, so a second Show never doubles the OK relay.
void CompleteWindowMediator::Subscribe() {
    Unsubscribe();
    if (CompleteWindow* window = _window.Get()) {
        window->OnOkClicked.Add<&CompleteWindowMediator::OkClicked>(this);
        window->OnResourceClicked.Add<&CompleteWindowMediator::ShowResourceInformation>(this);
    }
}

// Also runs from Subscribe before anything was added, so it relies on Remove accepting a handler
// that is not there.
void CompleteWindowMediator::Unsubscribe() {
    if (CompleteWindow* window = _window.Get()) {
        window->OnOkClicked.Remove<&CompleteWindowMediator::OkClicked>(this);
        window->OnResourceClicked.Remove<&CompleteWindowMediator::ShowResourceInformation>(this);
    }
}

void CompleteWindowMediator::ShowResourceInformation(const economy::IResource& resource) {
    ResourcesInformationWindow* info = _informationWindow.Get();
    if (!info && _engineObjects.TryGetObject(info)) _informationWindow = info;
    if (!info) return;
    // The item's name and description are localization terms; the window gets both the term and
    // its text in the current language.
    info->SetInfo(resource.ItemIcon(), resource.ItemName(),
                  _localization.Translate(resource.ItemName()), resource.Description(),
                  _localization.Translate(resource.Description()));
    // Clicking another card while the information is open replaces the content without showing the
    // window again.
    if (!info->IsShown()) info->Show();
    // Remove-then-add keeps one close handler however many cards are opened in a row.
    info->OnCloseClicked.Remove<&CompleteWindowMediator::HideResourceInformation>(this);
    info->OnCloseClicked.Add<&CompleteWindowMediator::HideResourceInformation>(this);
}

// Serves both the close button and Hide, so it may run when the information was never opened or is
// already closed. From the button it removes itself while OnCloseClicked is still being invoked.
void CompleteWindowMediator::HideResourceInformation() {
    ResourcesInformationWindow* info = _informationWindow.Get();
    if (!info) return;
    info->OnCloseClicked.Remove<&CompleteWindowMediator::HideResourceInformation>(this);
    if (info->IsShown()) info->Hide();
}

}  // namespace battle
