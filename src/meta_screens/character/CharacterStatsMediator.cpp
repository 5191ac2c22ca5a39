/*
 * Shows the talents window, passes each talent press to the controller and redraws the rows
 * afterwards. The window found in the registry is kept in a handle, which hiding, redrawing and
 * unsubscribing use without searching again.
 */
#include "meta_screens/character/CharacterStatsMediator.h"

#include "container/EngineObjectContainer.h"
#include "economy/talents/TalentController.h"
#include "meta_screens/character/CharacterStatsWindow.h"

namespace meta_screens {

CharacterStatsMediator::~CharacterStatsMediator() {
    Unsubscribe();
}

CharacterStatsWindow* CharacterStatsMediator::Window() {
    if (CharacterStatsWindow* window = _window.Get()) return window;
    CharacterStatsWindow* found = nullptr;
    if (_engineObjects.TryGetObject(found)) _window = found;
    return found;
}

void CharacterStatsMediator::Show() {
    CharacterStatsWindow* window = Window();
    if (!window) return;
    window->Show();
    window->InitializeTalentsView(_talentController);
    window->OnTalentPressed.Add<&CharacterStatsMediator::TalentPressed>(this);
}

void CharacterStatsMediator::Hide() {
    Unsubscribe();
    if (CharacterStatsWindow* window = _window.Get()) window->Hide();
}

// The outcome of the level-up isn't looked at; the redraw simply shows the controller's state
// after it. All rows are rewritten, because the bars share a maximum that can move with one
// talent's level.
void CharacterStatsMediator::TalentPressed(economy::TalentName name) {
    _talentController.LevelUpTalent(name);
    if (CharacterStatsWindow* window = _window.Get())
        window->InitializeTalentsView(_talentController);
}

void CharacterStatsMediator::Unsubscribe() {
    if (CharacterStatsWindow* window = _window.Get())
        window->OnTalentPressed.Remove<&CharacterStatsMediator::TalentPressed>(this);
}

}  // namespace meta_screens
