#pragma once
// The lobby's bottom menu: four screen buttons (shop, character, lobby, dungeons), each with
// its highlight element, and the notification dots of the shop and the inventory.
#include <array>

#include "engine/event/Event.h"
#include "engine/scene/Handle.h"
#include "meta_screens/main/BottomMenu.h"
#include "ui/CanvasGroupWindow.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace meta_screens {

class MenuBottomElement;

class MainButtonsAbovePanel final : public battle::CanvasGroupWindow {
  public:
    // The buttons in BottomMenu order, Shop first.
    static constexpr int ButtonCount = 4;

    struct MenuButton {
        engine::Button* button = nullptr;
        MenuBottomElement* element = nullptr;
    };

    void SetWidgets(const std::array<MenuButton, ButtonCount>& buttons, engine::GameObject* shopDot,
                    engine::GameObject* inventoryDot);

    // Raised with the pressed button's value before it is highlighted.
    engine::Event<BottomMenu> OnMenuClicked;

    // "Show" on `next`'s element, "Hide" on the current one when it differs; Null shows
    // nothing. `next` becomes current.
    void ChangeActiveMenuBottom(BottomMenu next);
    void UpdateShopNotification(bool shown);
    void UpdateInventoryNotification(bool shown);
    // A press of that button, as the pointer would make it.
    void MenuClicked(BottomMenu menu);

    BottomMenu CurrentMenuBottom() const { return _currentMenuBottom; }
    engine::Button* ButtonFor(BottomMenu menu) const;
    MenuBottomElement* ElementFor(BottomMenu menu) const;
    engine::GameObject* ShopDot() const { return _shopDot.Get(); }
    engine::GameObject* InventoryDot() const { return _inventoryDot.Get(); }

    void SubscribeTutorial() override;
    void UnsubscribeTutorial() override;

  protected:
    // Highlights the kept value again: the highlight survives hiding.
    void Initialize() override { ChangeActiveMenuBottom(_currentMenuBottom); }
    void Subscribe() override;
    void Unsubscribe() override;

  private:
    void ShopClicked() { MenuClicked(BottomMenu::Shop); }
    void CharacterClicked() { MenuClicked(BottomMenu::Character); }
    void LobbyClicked() { MenuClicked(BottomMenu::Lobby); }
    void DungeonsClicked() { MenuClicked(BottomMenu::Dungeons); }
    void TutorialClicked() { Tutorial(); }
    // -1 for Null.
    static int IndexOf(BottomMenu menu);

    std::array<engine::Handle<engine::Button>, ButtonCount> _buttons;
    std::array<engine::Handle<MenuBottomElement>, ButtonCount> _elements;
    engine::Handle<engine::GameObject> _shopDot;
    engine::Handle<engine::GameObject> _inventoryDot;
    BottomMenu _currentMenuBottom = BottomMenu::Lobby;
};

}  // namespace meta_screens
