#pragma once
// Counts game starts and settles, once per start, whether this start is the first one of a new
// local calendar day; the daily reward, shop, patrol and inventory reset their daily state on it.
#include <chrono>
#include <string>

#include "container/Inject.h"
#include "economy/inventory/INewDaySource.h"

namespace economy {
class IClock;
}
namespace save {
class SaveSystem;
}

namespace services {

class Analytics;

class SessionManager final : public economy::INewDaySource {
  public:
    QUILLON_INJECT(SessionManager, save::SaveSystem& saveSystem, Analytics& analytics,
                   economy::IClock& clock);

    // A stored day later than today (the device clock moved back) counts as the same day, so
    // turning the clock back and forth never opens a second new day.
    void Initialize();

    bool IsNewDay() const override { return _isNewDay; }
    const std::string& FirstOpeningDay() const { return _firstOpeningDay; }
    int NumberSessionsPerDay() const { return _numberSessionsPerDay; }
    int NumberSessions() const { return _numberSessions; }
    int TimeOnlineDaily() const { return _timeOnlineDaily; }
    int TimeOnlineCommon() const { return _timeOnlineCommon; }

  private:
    void Load();
    bool IsSameDay(std::chrono::year_month_day today) const;
    void AddSession();

    save::SaveSystem& _saveSystem;
    Analytics& _analytics;
    economy::IClock& _clock;
    std::string _firstOpeningDay;
    int _numberSessionsPerDay = 0;
    int _numberSessions = 0;
    int _timeOnlineDaily = 0;
    int _timeOnlineCommon = 0;
    bool _isNewDay = true;
};

}  // namespace services
