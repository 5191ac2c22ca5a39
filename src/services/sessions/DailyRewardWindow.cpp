/*
 * Switches parts of the day tiles on and off and passes button clicks on as events, without
 * deciding itself whether a gift is due. SetWidgets supplies the tiles first; the daily reward
 * then marks the taken days and offers one. A take click updates the offered tile and raises the
 * event that leads to the payment.
 */
#include "services/sessions/DailyRewardWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace services {
namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

// Call this before Subscribe, which hooks up the buttons stored at that moment.
void DailyRewardWindow::SetWidgets(std::vector<DailyRewardDay> days, engine::LayoutGroup* rect,
                                   engine::Button* closeButton) {
    _days = std::move(days);
    _rect = rect;
    _closeButton = closeButton;
}

// Taken marks are not touched, but highlights are cleared on all tiles, including those
// SetRecivedDR switched on. With two days taken and index 2, the first two tiles keep their mark
// and lose the highlight, and the third gets highlight and button. An index outside the tiles
// leaves nothing offered.
void DailyRewardWindow::UpdateButtons(int index) {
    _indexCurrentDay = index;
    for (const DailyRewardDay& day : _days) {
        SetActive(day.ActiveDayBG, false);
        SetActive(day.Button, false);
    }
    if (IsDay(index)) {
        SetActive(Day(index).ActiveDayBG, true);
        SetActive(Day(index).Button, true);
    }
    Rebuild();
}

void DailyRewardWindow::SetRecivedDR(int index) {
    if (!IsDay(index)) return;
    SetActive(Day(index).ActiveDayBG, true);
    SetActive(Day(index).recivedGameoObject, true);
    Rebuild();
}

// The tile changes before the event is raised, so listeners find the button already hidden.
void DailyRewardWindow::TakeDailyRewardClick() {
    if (IsDay(_indexCurrentDay)) {
        const DailyRewardDay& day = Day(_indexCurrentDay);
        SetActive(day.ActiveDayBG, true);
        SetActive(day.recivedGameoObject, true);
        SetActive(day.Button, false);
    }
    OnTakeDailyRewardClicked.Invoke();
    Rebuild();
}

void DailyRewardWindow::SetDayAmounts(const std::vector<int>& amounts) {
    // Bounded by both lists, so extra amounts are ignored and extra tiles keep their text.
    for (std::size_t i = 0; i < amounts.size() && i < _days.size(); ++i)
        if (engine::Text* text = _days[i].AmountText.Get())
            text->SetText(std::to_string(amounts[i]));
}

void DailyRewardWindow::Rebuild() {
    if (engine::LayoutGroup* layout = _rect.Get()) layout->Rebuild();
}

// Remove-then-add: a second Show without a Hide keeps one listener per button.
void DailyRewardWindow::Subscribe() {
    Unsubscribe();
    if (engine::Button* close = _closeButton.Get())
        close->OnClick.Add<&DailyRewardWindow::OnClose>(this);
    // All take buttons share one handler that gets no index; it relies on _indexCurrentDay, which
    // works because UpdateButtons leaves just the offered tile's button on.
    for (const DailyRewardDay& day : _days)
        if (engine::Button* take = day.TakeButton.Get())
            take->OnClick.Add<&DailyRewardWindow::TakeDailyRewardClick>(this);
}

void DailyRewardWindow::Unsubscribe() {
    if (engine::Button* close = _closeButton.Get())
        close->OnClick.Remove<&DailyRewardWindow::OnClose>(this);
    for (const DailyRewardDay& day : _days)
        if (engine::Button* take = day.TakeButton.Get())
            take->OnClick.Remove<&DailyRewardWindow::TakeDailyRewardClick>(this);
}

}  // namespace services
