/*
 * Counts game starts in total and per calendar day, and decides at start-up whether a new day has
 * begun. Initialize loads the saved counters, compares the stored day with today's local date,
 * then either continues that day or opens a new one. DailyReward relies on the outcome through
 * IsNewDay, so Initialize has to run before it.
 */
#include "services/sessions/SessionManager.h"

#include <limits>

#include "economy/energy/IClock.h"
#include "engine/log/Log.h"
#include "outlets/analytics/Analytics.h"
#include "save/LocalDateTime.h"
#include "save/SaveSystem.h"
#include "services/sessions/LocalCalendar.h"

namespace services {

using save::NameField;

SessionManager::SessionManager(save::SaveSystem& saveSystem, Analytics& analytics,
                               economy::IClock& clock)
    : _saveSystem(saveSystem), _analytics(analytics), _clock(clock) {}

void SessionManager::Initialize() {
    // The counters must be loaded first, because both branches build on the saved values.
    Load();
    _analytics.EntryGame();
    const std::chrono::year_month_day date = LocalCalendar::LocalDate(_clock.Now());
    const std::string today = LocalCalendar::ShortDateText(date);
    if (IsSameDay(date)) {
        // The increased value is what gets saved: the third start of a day turns 2 into 3.
        _saveSystem.SetValue(NameField::NumberSessionsPerDay, ++_numberSessionsPerDay);
        _isNewDay = false;
        AddSession();
        return;
    }
    // Replacing the stored day makes the next start on this date take the branch above.
    _firstOpeningDay = today;
    _saveSystem.SetValue(NameField::FirstOpeningDay, _firstOpeningDay);
    _numberSessionsPerDay = 1;
    _saveSystem.SetValue(NameField::NumberSessionsPerDay, _numberSessionsPerDay);
    _isNewDay = true;
    _timeOnlineDaily = 0;
    _analytics.FirstSessionsPerDay();
    AddSession();
}

void SessionManager::Load() {
    if (!_saveSystem.Check_IsNullOrEmpty(NameField::FirstOpeningDay))
        _firstOpeningDay =
            _saveSystem.GetValue<std::string>(NameField::FirstOpeningDay).value_or("");
    // One below the largest int, so counting this start stays defined.
    constexpr int most = std::numeric_limits<int>::max() - 1;
    // Reads a counter within 0 to the limit, with 0 as the fallback.
    const auto count = [this](NameField field) { return _saveSystem.GetNumber(field, 0, most, 0); };
    _numberSessionsPerDay = count(NameField::NumberSessionsPerDay);
    _numberSessions = count(NameField::NumberSessions);
    _timeOnlineDaily = count(NameField::TimeOnlineDaily);
    _timeOnlineCommon = count(NameField::TimeOnlineCommon);
}

bool SessionManager::IsSameDay(std::chrono::year_month_day today) const {
    // Nothing is stored on the very first start, so this is a new day and no error is logged.
    if (_firstOpeningDay.empty()) return false;
    const auto stored = LocalCalendar::ParseShortDate(_firstOpeningDay);
    if (!stored) {
        // Unreadable text cannot be compared: this start opens a new day and rewrites it.
        engine::Log::Error("SessionManager: FirstOpeningDay is not a YYYY-MM-DD date of " +
                           std::to_string(save::LocalDateTime::FirstYear) + " to " +
                           std::to_string(save::LocalDateTime::LastYear) + ": " + _firstOpeningDay);
        return false;
    }
    // A stored day later than today also counts as the same day, so setting the clock back opens
    // no new one. With 2024-05-10 stored, both the 9th and the 10th return true, and the 11th
    // returns false.
    return std::chrono::sys_days(*stored) >= std::chrono::sys_days(today);
}

// Both branches of Initialize end here, so the total grows by one per call whatever the day.
void SessionManager::AddSession() {
    _saveSystem.SetValue(NameField::NumberSessions, ++_numberSessions);
}

}  // namespace services
