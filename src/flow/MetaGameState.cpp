/*
 * Puts the lobby together on entering and takes it apart on leaving. Enter swaps the battle
 * display for the lobby's panel, turns the scene on, connects the clicks and then starts the
 * sub-machines; Exit disconnects, hides and disposes. The chapter choice is reached through a
 * pointer that stays null where developer tools are hidden, so code that uses it depends on a
 * check made first.
 */
#include "flow/MetaGameState.h"

#include "battle/level/LobbyScene.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "meta_screens/main/AbovePanelStateMachine.h"
#include "meta_screens/main/AbovePanelUIMediator.h"
#include "meta_screens/main/LobbyFlow.h"
#include "meta_screens/main/MainAbovePanelState.h"
#include "meta_screens/main/MainScreenState.h"
#include "meta_screens/main/MainScreenUIMediator.h"
#include "meta_screens/main/MetaStateMachine.h"
#include "play/devtools/ChapterChoiceWindow.h"
#include "play/devtools/DeveloperPanel.h"
#include "play/hud/BattleHudMediator.h"
#include "services/profile/MainPlayerInfoState.h"
#include "services/profile/PlayerInfoStateMachine.h"
#include "services/rating/EmptyRatingState.h"
#include "services/rating/RatingStateMachine.h"

namespace flow {

void MetaGameState::Enter() {
    // Counted before the scene lookup, so an entry that finds no lobby scene counts too.
    ++_enterCount;
    _battleHudMediator.Hide();
    _abovePanelUIMediator.Show();
    battle::LobbyScene* lobby = nullptr;
    if (!_engineObjects.TryGetObject(lobby)) return;
    lobby->TurnOnScene();
    // Removing before adding keeps a single subscription if Enter runs again; with two, one click
    // would be answered twice.
    _abovePanelUIMediator.OnPlayerInfoClicked.Remove<&MetaGameState::PlayerInfoClicked>(this);
    _abovePanelUIMediator.OnPlayerInfoClicked.Add<&MetaGameState::PlayerInfoClicked>(this);
    PrepareDeveloperChoice();
    _ratingStateMachine.Enter<services::EmptyRatingState>();
    _abovePanelStateMachine.Enter<meta_screens::MainAbovePanelState>();
    // Last: at the tutorial's first step this leaves for the battle at once.
    _metaStateMachine.Enter<meta_screens::MainScreenState>();
}

void MetaGameState::Exit() {
    _abovePanelUIMediator.OnPlayerInfoClicked.Remove<&MetaGameState::PlayerInfoClicked>(this);
    _abovePanelUIMediator.Hide();
    ReleaseDeveloperChoice();
    _ratingStateMachine.Dispose();
    _abovePanelStateMachine.Dispose();
    _metaStateMachine.Dispose();
}

void MetaGameState::PlayerInfoClicked() {
    _playerInfoStateMachine.Enter<services::MainPlayerInfoState>();
}

// Live but unseen: its buttons answer a call (the simulator and tests press them) while the
// renderer draws nothing of it, so the pointer cannot reach it, until the developer button
// shows it. A player's window has neither the button nor the choice.
void MetaGameState::PrepareDeveloperChoice() {
    // The button's visibility is set either way, so a lobby without tools hides it before the
    // early return below.
    const bool shown = battle::DeveloperPanel::ToolsShown();
    _mainScreenUIMediator.SetDeveloperButtonShown(shown);
    if (!shown || !_engineObjects.TryGetObject(_chapterChoice)) return;
    _chapterChoice->SetChapters(_developerPanel.ChapterChoices());
    _chapterChoice->OnChapterChosen.Remove<&MetaGameState::ChapterChosen>(this);
    _chapterChoice->OnChapterChosen.Add<&MetaGameState::ChapterChosen>(this);
    _chapterChoice->Show();
    _developerChoiceVisible = false;
    // The flag was just reset, so this sets the alpha to 0: each visit starts with the choice
    // unseen, even if it was open before.
    SetDeveloperChoiceAlpha();
    _mainScreenUIMediator.OnDeveloperClicked.Remove<&MetaGameState::ToggleDeveloperChoice>(this);
    _mainScreenUIMediator.OnDeveloperClicked.Add<&MetaGameState::ToggleDeveloperChoice>(this);
}

// Needs a non-null _chapterChoice, which both callers check. A window without a CanvasGroup is
// left as it is.
void MetaGameState::SetDeveloperChoiceAlpha() {
    if (auto* group = _chapterChoice->GetGameObject().GetComponent<engine::CanvasGroup>())
        group->SetAlpha(_developerChoiceVisible ? 1.0f : 0.0f);
}

void MetaGameState::ReleaseDeveloperChoice() {
    _mainScreenUIMediator.OnDeveloperClicked.Remove<&MetaGameState::ToggleDeveloperChoice>(this);
    _developerChoiceVisible = false;
    // Null when PrepareDeveloperChoice stopped early; the click handler above is removed
    // regardless.
    if (!_chapterChoice) return;
    _chapterChoice->OnChapterChosen.Remove<&MetaGameState::ChapterChosen>(this);
    _chapterChoice->Hide();
    // Cleared so that a toggle outside the lobby does nothing until the next Enter finds the
    // window again.
    _chapterChoice = nullptr;
}

void MetaGameState::ToggleDeveloperChoice() {
    if (!_chapterChoice) return;
    _developerChoiceVisible = !_developerChoiceVisible;
    SetDeveloperChoiceAlpha();
}

void MetaGameState::ChapterChosen(int chapterNumber) {
    _developerPanel.StartChapter(chapterNumber);
}

}  // namespace flow
