#include "flow/MetaGameState.h"

#include "battle/devtools/ChapterChoiceWindow.h"
#include "battle/devtools/DeveloperPanel.h"
#include "battle/hud/BattleHudMediator.h"
#include "battle/level/LobbyScene.h"

namespace flow {

// The panel above the main screen and the meta machines join here as they are built.
void MetaGameState::Enter() {
    ++_enterCount;
    _battleHudMediator.Hide();
    battle::LobbyScene* lobby = nullptr;
    if (!_engineObjects.TryGetObject(lobby)) return;
    lobby->TurnOnScene();
    if (!_engineObjects.TryGetObject(_chapterChoice)) return;
    _chapterChoice->SetChapters(_developerPanel.ChapterChoices());
    _chapterChoice->OnChapterChosen.Remove<&MetaGameState::ChapterChosen>(this);
    _chapterChoice->OnChapterChosen.Add<&MetaGameState::ChapterChosen>(this);
    _chapterChoice->Show();
}

void MetaGameState::ChapterChosen(int chapterNumber) {
    _developerPanel.StartChapter(chapterNumber);
}

void MetaGameState::Exit() {
    if (!_chapterChoice) return;
    _chapterChoice->OnChapterChosen.Remove<&MetaGameState::ChapterChosen>(this);
    _chapterChoice->Hide();
    _chapterChoice = nullptr;
}

}  // namespace flow
