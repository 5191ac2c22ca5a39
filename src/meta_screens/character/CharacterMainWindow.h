#pragma once
// The character screen's frame: the hero's damage and maximum health and the items and stats
// tab buttons with their highlights.
#include "engine/event/Event.h"
#include "engine/scene/Handle.h"
#include "ui/CanvasGroupWindow.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

namespace meta_screens {

class CharacterMainWindow final : public battle::CanvasGroupWindow {
  public:
    struct Widgets {
        engine::Button* itemsButton = nullptr;
        engine::Button* statsButton = nullptr;
        // Tab highlights, driven by the booleans "Show" and "Hide".
        engine::Animator* activeGoItems = nullptr;
        engine::Animator* activeGoSats = nullptr;
        engine::Text* damageText = nullptr;
        engine::Text* healthText = nullptr;
    };

    void SetWidgets(const Widgets& widgets);

    engine::Event<> OnItemsClicked;
    engine::Event<> OnStatsClicked;

    // Damage is shown truncated to a whole number; both through the short number format.
    void SetStats(float damage, int maxHealth);
    // What a press of the tab does: highlight it and raise its event.
    void SelectItemsTab();
    void SelectStatsTab();

    void SubscribeTutorial() override;
    void UnsubscribeTutorial() override;

    engine::Button* ItemsButton() const { return _itemsButton.Get(); }
    engine::Button* StatsButton() const { return _statsButton.Get(); }
    engine::Animator* ItemsHighlight() const { return _activeGoItems.Get(); }
    engine::Animator* StatsHighlight() const { return _activeGoSats.Get(); }
    engine::Text* DamageText() const { return _damageText.Get(); }
    engine::Text* HealthText() const { return _healthText.Get(); }

  protected:
    void Subscribe() override;
    void Unsubscribe() override;

  private:
    void Highlight(bool items);
    void TutorialClicked() { Tutorial(); }

    engine::Handle<engine::Button> _itemsButton;
    engine::Handle<engine::Button> _statsButton;
    engine::Handle<engine::Animator> _activeGoItems;
    engine::Handle<engine::Animator> _activeGoSats;
    engine::Handle<engine::Text> _damageText;
    engine::Handle<engine::Text> _healthText;
};

}  // namespace meta_screens
