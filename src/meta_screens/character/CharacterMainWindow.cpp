/*
 * Turns presses of the two tab buttons into a highlight change followed by the matching event, and
 * writes the hero's damage and health into two texts. A button press and a direct call of a select
 * method take the same path, so listeners can't tell them apart. Widgets sit behind handles that
 * are asked again on each use, and one that comes back null is skipped.
 */
#include "meta_screens/character/CharacterMainWindow.h"

#include <cmath>

#include "core/FormatNumsHelper.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace meta_screens {
namespace {

void SetShown(engine::Animator* animator, bool shown) {
    if (!animator) return;
    // The mark itself goes too: a renderer that plays no animation still shows only one tab.
    animator->GetGameObject().SetActive(shown);
    // The two flags are written as opposites, so the animator is never left with both set or both
    // clear.
    animator->SetBool("Show", shown);
    animator->SetBool("Hide", !shown);
}

}  // namespace

void CharacterMainWindow::SetWidgets(const Widgets& widgets) {
    _itemsButton = widgets.itemsButton;
    _statsButton = widgets.statsButton;
    _activeGoItems = widgets.activeGoItems;
    _activeGoSats = widgets.activeGoSats;
    _damageText = widgets.damageText;
    _healthText = widgets.healthText;
}

// The cut is toward zero and comes before formatting: 99.9 goes to the formatter as 99, not as
// 100.
void CharacterMainWindow::SetStats(float damage, int maxHealth) {
    if (engine::Text* text = _damageText.Get())
        text->SetText(core::FormatNumsHelper::FormatNums(std::trunc(damage)));
    if (engine::Text* text = _healthText.Get())
        text->SetText(core::FormatNumsHelper::FormatNums(maxHealth));
}

// The highlight moves before the event goes out, so a listener already finds the new tab marked.
void CharacterMainWindow::SelectItemsTab() {
    Highlight(true);
    OnItemsClicked.Invoke();
}

void CharacterMainWindow::SelectStatsTab() {
    Highlight(false);
    OnStatsClicked.Invoke();
}

void CharacterMainWindow::Highlight(bool items) {
    SetShown(_activeGoItems.Get(), items);
    SetShown(_activeGoSats.Get(), !items);
}

void CharacterMainWindow::Subscribe() {
    if (engine::Button* button = _itemsButton.Get())
        button->OnClick.Add<&CharacterMainWindow::SelectItemsTab>(this);
    if (engine::Button* button = _statsButton.Get())
        button->OnClick.Add<&CharacterMainWindow::SelectStatsTab>(this);
}

// Removal names the same method and object as the Add in Subscribe, so the two lists have to
// change together.
void CharacterMainWindow::Unsubscribe() {
    if (engine::Button* button = _itemsButton.Get())
        button->OnClick.Remove<&CharacterMainWindow::SelectItemsTab>(this);
    if (engine::Button* button = _statsButton.Get())
        button->OnClick.Remove<&CharacterMainWindow::SelectStatsTab>(this);
}

// This is a separate listener from SelectStatsTab: with both registered, one press switches the
// tab and also reports to the tutorial.
void CharacterMainWindow::SubscribeTutorial() {
    if (engine::Button* button = _statsButton.Get())
        button->OnClick.Add<&CharacterMainWindow::TutorialClicked>(this);
}

void CharacterMainWindow::UnsubscribeTutorial() {
    if (engine::Button* button = _statsButton.Get())
        button->OnClick.Remove<&CharacterMainWindow::TutorialClicked>(this);
}

}  // namespace meta_screens
