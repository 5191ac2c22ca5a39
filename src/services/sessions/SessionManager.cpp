/*
 * Decides at start-up whether a new local day has begun and keeps the session counters in step
 * with that. Initialize loads the stored values, compares the stored day with today's and then
 * either counts one more session for the day or starts the day afresh. Classes that read IsNewDay
 * need Initialize to have run, since the flag is true before it.
 */
#include "services/sessions/SessionManager.h"

#include "economy/energy/IClock.h"
#include "engine/log/Log.h"
#include "save/SaveSystem.h"
#include "services/analytics/Analytics.h"
#include "services/sessions/LocalCalendar.h"

namespace services {

using save::NameField;

SessionManager::SessionManager(save::SaveSystem& saveSystem, Analytics& analytics,
                               economy::IClock& clock)
    : _saveSystem(saveSystem), _analytics(analytics), _clock(clock) {}

void SessionManager::Initialize() {
    Load();
    _analytics.EntryGame();
    const std::string today = LocalCalendar::ShortDateText(LocalCalendar::LocalDate(_clock.Now()));
    if (IsSameDay(today)) {
        // The increment comes first, so the new number is stored: the third start of a day finds 2
        // and writes 3.
        _saveSystem.SetValue(NameField::NumberSessionsPerDay, ++_numberSessionsPerDay);
        _isNewDay = false;
        AddSession();
        return;
    }
    // The new date is stored at once, so the next start on this day takes the branch above.
    _firstOpeningDay = today;
    _saveSystem.SetValue(NameField::FirstOpeningDay, _firstOpeningDay);
    _numberSessionsPerDay = 1;
    _saveSystem.SetValue(NameField::NumberSessionsPerDay, _numberSessionsPerDay);
    _isNewDay = true;
    _timeOnlineDaily = 0;
    _analytics.FirstSessionsPerDay();
    AddSession();
}

// Missing numbers read as 0 and a missing date stays empty, which IsSameDay treats as a new day; a
// first start therefore ends with one session in both counters.
void SessionManager::Load() {
    if (!_saveSystem.Check_IsNullOrEmpty(NameField::FirstOpeningDay))
        _firstOpeningDay =
            _saveSystem.GetValue<std::string>(NameField::FirstOpeningDay).value_or("");
    _numberSessionsPerDay = _saveSystem.GetValue<int>(NameField::NumberSessionsPerDay).value_or(0);
    _numberSessions = _saveSystem.GetValue<int>(NameField::NumberSessions).value_or(0);
    _timeOnlineDaily = _saveSystem.GetValue<int>(NameField::TimeOnlineDaily).value_or(0);
    _timeOnlineCommon = _saveSystem.GetValue<int>(NameField::TimeOnlineCommon).value_or(0);
}

bool SessionManager::IsSameDay(const std::string& today) const {
    if (_firstOpeningDay.empty()) return false;
    const auto stored = LocalCalendar::ParseShortDate(_firstOpeningDay);
    if (!stored) {
        // Unreadable text cannot be compared: this start opens a new day and rewrites it.
        engine::Log::Error("SessionManager: FirstOpeningDay is not a YYYY-MM-DD date: " +
                           _firstOpeningDay);
        return false;
    }
    // With 2024-05-10 stored, a start on 05-09 or 05-10 is the same day and one on 05-11 is new.
    // The second parse is dereferenced unchecked, so today must be text made by ShortDateText, as
    // Initialize passes it.
    return std::chrono::sys_days(*stored) >=
           std::chrono::sys_days(*LocalCalendar::ParseShortDate(today));
}

void SessionManager::AddSession() {
    _saveSystem.SetValue(NameField::NumberSessions, ++_numberSessions);
}

}  // namespace services
