/*
 * Finds the window lazily, keeps a handle to it, and listens to both it and the stats controller
 * between Show and Hide. A tab press travels from the window's event through this class's own
 * event of the same name to whoever listens there. The handle is shared by every method, and it is
 * empty until a lookup succeeds.
 */
#include "meta_screens/character/CharacterMainMediator.h"

#include "container/EngineObjectContainer.h"
#include "economy/stats/PlayerStatsController.h"
#include "meta_screens/character/CharacterMainWindow.h"

namespace meta_screens {

// Removes the listeners registered with `this`, so neither event source can call a destroyed
// mediator.
CharacterMainMediator::~CharacterMainMediator() {
    Unsubscribe();
}

CharacterMainWindow* CharacterMainMediator::Window() {
    // A failed lookup stores nothing, so the next call searches the registry again.
    if (CharacterMainWindow* window = _window.Get()) return window;
    CharacterMainWindow* found = nullptr;
    if (_engineObjects.TryGetObject(found)) _window = found;
    return found;
}

void CharacterMainMediator::Show() {
    CharacterMainWindow* window = Window();
    if (!window) return;
    window->Show();
    // Fills the texts by hand once, because OnStatsChanged reports only later changes.
    StatsChanged();
    Subscribe();
}

void CharacterMainMediator::Hide() {
    Unsubscribe();
    if (CharacterMainWindow* window = _window.Get()) window->Hide();
}

void CharacterMainMediator::ShowItems() {
    // SelectItemsTab raises the window's event, which comes back through ItemsClicked only once
    // Show has subscribed.
    if (CharacterMainWindow* window = Window()) window->SelectItemsTab();
}

void CharacterMainMediator::ShowStats() {
    if (CharacterMainWindow* window = Window()) window->SelectStatsTab();
}

void CharacterMainMediator::StatsChanged() {
    if (CharacterMainWindow* window = _window.Get())
        window->SetStats(_playerStatsController.Damage(), _playerStatsController.MaxHealth());
}

void CharacterMainMediator::Subscribe() {
    _playerStatsController.OnStatsChanged.Add<&CharacterMainMediator::StatsChanged>(this);
    if (CharacterMainWindow* window = _window.Get()) {
        window->OnItemsClicked.Add<&CharacterMainMediator::ItemsClicked>(this);
        window->OnStatsClicked.Add<&CharacterMainMediator::StatsClicked>(this);
    }
}

void CharacterMainMediator::Unsubscribe() {
    _playerStatsController.OnStatsChanged.Remove<&CharacterMainMediator::StatsChanged>(this);
    if (CharacterMainWindow* window = _window.Get()) {
        window->OnItemsClicked.Remove<&CharacterMainMediator::ItemsClicked>(this);
        window->OnStatsClicked.Remove<&CharacterMainMediator::StatsClicked>(this);
    }
}

}  // namespace meta_screens
