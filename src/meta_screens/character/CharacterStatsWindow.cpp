/*
 * Shows one row per talent and turns button presses into a single event carrying the talent's
 * name. The window holds no talent data: InitializeTalentsView reads the controller and overwrites
 * every row, so it has to be called again after any change of level or gold. SetWidgets must come
 * before that and before subscribing, since missing widgets are skipped without a word.
 */
#include "meta_screens/character/CharacterStatsWindow.h"

#include <algorithm>
#include <string>

#include "core/FormatNumsHelper.h"
#include "economy/talents/TalentController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta_screens/character/CharacterTexts.h"
#include "ui/UiPalette.h"

namespace meta_screens {

using economy::TalentName;

// The raw pointers become handles here, so each later use asks the handle again and tests for
// null. Array position is the talent number, which View relies on.
void CharacterStatsWindow::SetWidgets(const Widgets& widgets) {
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        _rows[i].button = widgets[i].button;
        _rows[i].slider = widgets[i].slider;
        _rows[i].increaseText = widgets[i].increaseText;
        _rows[i].bonusText = widgets[i].bonusText;
        _rows[i].priceText = widgets[i].priceText;
    }
}

const CharacterStatsWindow::Row& CharacterStatsWindow::View(TalentName name) const {
    const auto index = static_cast<std::size_t>(name);
    // A number outside the table falls back to row 0, so the returned reference is valid for any
    // input.
    return _rows[index < _rows.size() ? index : 0];
}

float CharacterStatsWindow::SliderMax(const economy::TalentController& talentController) {
    int highest = 0;
    for (const economy::Talent& talent : talentController.PlayerTalents())
        highest = std::max(highest, talent.Level);
    // Levels up to 4 give 5; a highest level of 5 gives 7.5 and one of 10 gives 15. From level 5
    // on the leading bar therefore stays two thirds full and never reaches its end.
    return highest >= 5 ? 1.5f * static_cast<float>(highest) : MinSliderMax;
}

long long CharacterStatsWindow::NextIncrease(TalentName name, int level) {
    // Widened before the arithmetic, because 12 * l + 12 would overflow a 32-bit int near level
    // 179 million.
    const long long l = level;
    // From level 4 the steps are 5 for Strenght, 30 for Stamina, 20 for Armor and 60 for
    // Regeneration.
    switch (name) {
        case TalentName::Strenght:
            return l + 1;
        case TalentName::Stamina:
            return 5 * l + 10;
        case TalentName::Armor:
            return 4 * l + 4;
        case TalentName::Regeneration:
            return 12 * l + 12;
    }
    // Reached only by a number that is none of the four talents.
    return 0;
}

void CharacterStatsWindow::InitializeTalentsView(
    const economy::TalentController& talentController) {
    // Computed once for all rows, so equal bar lengths mean equal levels.
    const float sliderMax = SliderMax(talentController);
    for (const economy::Talent& talent : talentController.PlayerTalents()) {
        const Row& row = View(talent.Name);
        // The bonus is taken at the current level, while the price below is that of the level
        // after it.
        if (engine::Text* text = row.bonusText.Get())
            text->SetText("+" + CharacterTexts::Decimal(economy::TalentController::GetTalentValue(
                                    talent.Name, talent.Level)));
        if (engine::Text* text = row.increaseText.Get())
            text->SetText("+" + std::to_string(NextIncrease(talent.Name, talent.Level)));
        if (engine::Text* text = row.priceText.Get())
            text->SetText(core::FormatNumsHelper::FormatNums(
                economy::TalentController::GetRequiredGold(talent.Level + 1)));
        // A level the gold does not cover shows on a grey button, not a green one that silently
        // does nothing. It still takes the press, so a tutorial pointing at it goes on.
        if (engine::Button* button = row.button.Get())
            if (auto* face = button->GetGameObject().GetComponent<engine::Image>())
                face->SetColor(talentController.CanLevelUp(talent.Name)
                                   ? battle::UiPalette::ButtonColor
                                   : UnaffordableColor);
        if (engine::Slider* slider = row.slider.Get()) {
            // The range goes in before the value, so the level is set against its new maximum,
            // which is always above it. Setting it without notifying keeps a redraw from looking
            // like a drag.
            slider->SetMinValue(0.0f);
            slider->SetMaxValue(sliderMax);
            slider->SetValueWithoutNotify(static_cast<float>(talent.Level));
        }
    }
}

void CharacterStatsWindow::Subscribe() {
    if (engine::Button* b = Button(TalentName::Strenght))
        b->OnClick.Add<&CharacterStatsWindow::StrenghtPressed>(this);
    if (engine::Button* b = Button(TalentName::Stamina))
        b->OnClick.Add<&CharacterStatsWindow::StaminaPressed>(this);
    if (engine::Button* b = Button(TalentName::Armor))
        b->OnClick.Add<&CharacterStatsWindow::ArmorPressed>(this);
    if (engine::Button* b = Button(TalentName::Regeneration))
        b->OnClick.Add<&CharacterStatsWindow::RegenerationPressed>(this);
}

// Mirrors Subscribe pair by pair; a talent added there needs its Remove here too.
void CharacterStatsWindow::Unsubscribe() {
    if (engine::Button* b = Button(TalentName::Strenght))
        b->OnClick.Remove<&CharacterStatsWindow::StrenghtPressed>(this);
    if (engine::Button* b = Button(TalentName::Stamina))
        b->OnClick.Remove<&CharacterStatsWindow::StaminaPressed>(this);
    if (engine::Button* b = Button(TalentName::Armor))
        b->OnClick.Remove<&CharacterStatsWindow::ArmorPressed>(this);
    if (engine::Button* b = Button(TalentName::Regeneration))
        b->OnClick.Remove<&CharacterStatsWindow::RegenerationPressed>(this);
}

// Adds a second listener beside StrenghtPressed, so while both are registered one press asks for a
// level and also advances the tutorial.
void CharacterStatsWindow::SubscribeTutorial() {
    if (engine::Button* b = Button(TalentName::Strenght))
        b->OnClick.Add<&CharacterStatsWindow::TutorialClicked>(this);
}

void CharacterStatsWindow::UnsubscribeTutorial() {
    if (engine::Button* b = Button(TalentName::Strenght))
        b->OnClick.Remove<&CharacterStatsWindow::TutorialClicked>(this);
}

}  // namespace meta_screens
