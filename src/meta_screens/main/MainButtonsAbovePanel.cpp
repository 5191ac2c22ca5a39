/*
 * Ties the values of the bottom menu to its buttons and highlights, and reports presses as one
 * event. A press runs from the button's OnClick through its own small handler to MenuClicked,
 * which raises the event and then moves the highlight. Lookups by menu value go through IndexOf,
 * so both arrays must keep the enum's order. SetWidgets has to run before Subscribe, which
 * otherwise finds no buttons to listen to.
 */
#include "meta_screens/main/MainButtonsAbovePanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "meta_screens/main/MenuBottomElement.h"

namespace meta_screens {

void MainButtonsAbovePanel::SetWidgets(const std::array<MenuButton, ButtonCount>& buttons,
                                       engine::GameObject* shopDot,
                                       engine::GameObject* inventoryDot) {
    for (int i = 0; i < ButtonCount; ++i) {
        _buttons[static_cast<std::size_t>(i)] = buttons[static_cast<std::size_t>(i)].button;
        _elements[static_cast<std::size_t>(i)] = buttons[static_cast<std::size_t>(i)].element;
    }
    _shopDot = shopDot;
    _inventoryDot = inventoryDot;
}

// The distance from Shop is the array index: Shop gives 0 and Dungeons, three further, gives 3.
// Anything outside 0 to 3 becomes -1, which the lookups turn into a null pointer.
int MainButtonsAbovePanel::IndexOf(BottomMenu menu) {
    const int index = static_cast<int>(menu) - static_cast<int>(BottomMenu::Shop);
    return index >= 0 && index < ButtonCount ? index : -1;
}

engine::Button* MainButtonsAbovePanel::ButtonFor(BottomMenu menu) const {
    const int index = IndexOf(menu);
    return index < 0 ? nullptr : _buttons[static_cast<std::size_t>(index)].Get();
}

MenuBottomElement* MainButtonsAbovePanel::ElementFor(BottomMenu menu) const {
    const int index = IndexOf(menu);
    return index < 0 ? nullptr : _elements[static_cast<std::size_t>(index)].Get();
}

void MainButtonsAbovePanel::ChangeActiveMenuBottom(BottomMenu next) {
    // Show runs even when `next` is already current, which Initialize needs to light the kept
    // value again. The test below then keeps that same element from being hidden at once.
    if (MenuBottomElement* element = ElementFor(next)) element->Show();
    if (next != _currentMenuBottom)
        if (MenuBottomElement* current = ElementFor(_currentMenuBottom)) current->Hide();
    _currentMenuBottom = next;
}

void MainButtonsAbovePanel::MenuClicked(BottomMenu menu) {
    // Listeners run while CurrentMenuBottom still gives the previous value. The pressed value is
    // set after them, so it overrides a highlight that a listener chose.
    OnMenuClicked.Invoke(menu);
    ChangeActiveMenuBottom(menu);
}

void MainButtonsAbovePanel::UpdateShopNotification(bool shown) {
    if (engine::GameObject* dot = _shopDot.Get()) dot->SetActive(shown);
}

void MainButtonsAbovePanel::UpdateInventoryNotification(bool shown) {
    if (engine::GameObject* dot = _inventoryDot.Get()) dot->SetActive(shown);
}

void MainButtonsAbovePanel::Subscribe() {
    // Clears earlier subscriptions, so repeated calls do not stack handlers.
    Unsubscribe();
    if (auto* b = ButtonFor(BottomMenu::Shop))
        b->OnClick.Add<&MainButtonsAbovePanel::ShopClicked>(this);
    if (auto* b = ButtonFor(BottomMenu::Character))
        b->OnClick.Add<&MainButtonsAbovePanel::CharacterClicked>(this);
    if (auto* b = ButtonFor(BottomMenu::Lobby))
        b->OnClick.Add<&MainButtonsAbovePanel::LobbyClicked>(this);
    if (auto* b = ButtonFor(BottomMenu::Dungeons))
        b->OnClick.Add<&MainButtonsAbovePanel::DungeonsClicked>(this);
}

void MainButtonsAbovePanel::Unsubscribe() {
    if (auto* b = ButtonFor(BottomMenu::Shop))
        b->OnClick.Remove<&MainButtonsAbovePanel::ShopClicked>(this);
    if (auto* b = ButtonFor(BottomMenu::Character))
        b->OnClick.Remove<&MainButtonsAbovePanel::CharacterClicked>(this);
    if (auto* b = ButtonFor(BottomMenu::Lobby))
        b->OnClick.Remove<&MainButtonsAbovePanel::LobbyClicked>(this);
    if (auto* b = ButtonFor(BottomMenu::Dungeons))
        b->OnClick.Remove<&MainButtonsAbovePanel::DungeonsClicked>(this);
}

// Only the character button leads a tutorial step from the bottom menu.
void MainButtonsAbovePanel::SubscribeTutorial() {
    if (auto* b = ButtonFor(BottomMenu::Character)) {
        // This handler stands beside CharacterClicked, so one press both switches the screen and
        // reports to the tutorial. Unsubscribe leaves it in place; UnsubscribeTutorial takes it
        // off.
        b->OnClick.Remove<&MainButtonsAbovePanel::TutorialClicked>(this);
        b->OnClick.Add<&MainButtonsAbovePanel::TutorialClicked>(this);
    }
}

void MainButtonsAbovePanel::UnsubscribeTutorial() {
    if (auto* b = ButtonFor(BottomMenu::Character))
        b->OnClick.Remove<&MainButtonsAbovePanel::TutorialClicked>(this);
}

}  // namespace meta_screens
