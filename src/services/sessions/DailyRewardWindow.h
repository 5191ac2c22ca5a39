#pragma once
// The daily calendar window: one tile per calendar day with its highlight, take button and
// taken mark, and a close button. Marks days as the daily reward tells it and relays clicks.
#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "engine/scene/Handle.h"
#include "ui/CanvasGroupWindow.h"

namespace engine {
class Button;
class GameObject;
class LayoutGroup;
class Text;
}  // namespace engine

namespace services {

// One day's tile. `Button` is the take button's object; `TakeButton` its clickable part.
struct DailyRewardDay {
    engine::Handle<engine::GameObject> ActiveDayBG;
    engine::Handle<engine::GameObject> Button;
    engine::Handle<engine::GameObject> recivedGameoObject;
    engine::Handle<engine::Button> TakeButton;
    engine::Handle<engine::Text> AmountText;
};

class DailyRewardWindow final : public battle::CanvasGroupWindow {
  public:
    void SetWidgets(std::vector<DailyRewardDay> days, engine::LayoutGroup* rect,
                    engine::Button* closeButton);

    engine::Event<> OnTakeDailyRewardClicked;
    engine::Event<> OnCloseButtonClicked;

    // Offers day `index`: only its highlight and take button stay on.
    void UpdateButtons(int index);
    // Marks day `index` as taken.
    void SetRecivedDR(int index);
    // The take button of the offered day.
    void TakeDailyRewardClick();
    void OnClose() { OnCloseButtonClicked.Invoke(); }
    // The amount texts of the first `amounts.size()` days.
    void SetDayAmounts(const std::vector<int>& amounts);

    int DayCount() const { return static_cast<int>(_days.size()); }
    const DailyRewardDay& Day(int index) const { return _days[static_cast<std::size_t>(index)]; }
    int IndexCurrentDay() const { return _indexCurrentDay; }
    engine::Button* CloseButton() const { return _closeButton.Get(); }

  protected:
    void Subscribe() override;
    void Unsubscribe() override;

  private:
    bool IsDay(int index) const { return index >= 0 && index < DayCount(); }
    void Rebuild();

    std::vector<DailyRewardDay> _days;
    engine::Handle<engine::LayoutGroup> _rect;
    engine::Handle<engine::Button> _closeButton;
    int _indexCurrentDay = 0;
};

}  // namespace services
