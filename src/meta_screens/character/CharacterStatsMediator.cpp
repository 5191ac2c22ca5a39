/*
 * Connects the talent rows with the talent controller while the tab is shown. A tap arrives from
 * the window with the talent's name, the controller decides about and makes the purchase, and the
 * window is then redrawn from the controller's data. Nothing about levels or gold is stored here.
 */
#include "meta_screens/character/CharacterStatsMediator.h"

#include "container/EngineObjectContainer.h"
#include "economy/talents/TalentController.h"
#include "meta_screens/character/CharacterStatsWindow.h"
#include "ui/RefusalNotice.h"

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
    // Listening starts after the rows are filled, so the first press handled comes from rows that
    // show real prices.
    window->OnTalentPressed.Add<&CharacterStatsMediator::TalentPressed>(this);
}

void CharacterStatsMediator::Hide() {
    Unsubscribe();
    if (CharacterStatsWindow* window = _window.Get()) window->Hide();
}

void CharacterStatsMediator::TalentPressed(economy::TalentName name) {
    // The notice quotes the price of the level being asked for: a talent at level 3 quotes
    // GetRequiredGold(4). Without a notice in the registry the press goes on silently.
    if (!_talentController.CanLevelUp(name)) {
        battle::RefusalNotice* notice = nullptr;
        if (_engineObjects.TryGetObject(notice))
            for (const economy::Talent& talent : _talentController.PlayerTalents())
                if (talent.Name == name)
                    notice->Say(battle::RefusalNotice::Needed(
                        _localization, "Refusal/NotEnoughGold",
                        economy::TalentController::GetRequiredGold(talent.Level + 1)));
    }
    // Buys nothing it cannot pay for (and reports a save it cannot read).
    _talentController.LevelUpTalent(name);
    // Every row is redrawn, not just the pressed one, because spent gold can grey other buttons
    // and a new highest level rescales all bars.
    if (CharacterStatsWindow* window = _window.Get())
        window->InitializeTalentsView(_talentController);
}

void CharacterStatsMediator::Unsubscribe() {
    if (CharacterStatsWindow* window = _window.Get())
        window->OnTalentPressed.Remove<&CharacterStatsMediator::TalentPressed>(this);
}

}  // namespace meta_screens
