#pragma once
// The session manager and the daily calendar on a save system that survives restarts, with a
// wall clock the test sets (local noon of a day), the calendar window built as the game builds
// it and analytics kept in the test's folder.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>

#include "container/EngineObjectContainer.h"
#include "economy/bank/BankController.h"
#include "economy/bank/CurrencyValidator.h"
#include "economy/bank/IWaveProvider.h"
#include "economy/energy/IClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "outlets/analytics/Analytics.h"
#include "outlets/analytics/EmbeddedAnalytics.h"
#include "save/SaveFixture.h"
#include "services/sessions/DailyReward.h"
#include "services/sessions/DailyRewardDatas.h"
#include "services/sessions/DailyRewardWindow.h"
#include "services/sessions/DailyRewardWindowBuilder.h"
#include "services/sessions/SessionManager.h"

namespace services::testing {

class ManualClock final : public economy::IClock {
  public:
    std::chrono::system_clock::time_point Now() const override { return Moment; }
    std::chrono::system_clock::time_point Moment;
};

class FirstWave final : public economy::IWaveProvider {
  public:
    int GetCurrentWave() const override { return 1; }
};

// Local noon of `date` shifted by `days`, so a day step never crosses two local dates.
inline std::chrono::system_clock::time_point LocalNoon(std::chrono::year_month_day date,
                                                       int days = 0) {
    const std::chrono::year_month_day shifted{std::chrono::sys_days(date) +
                                              std::chrono::days(days)};
    std::tm local{};
    local.tm_year = static_cast<int>(shifted.year()) - 1900;
    local.tm_mon = static_cast<int>(static_cast<unsigned>(shifted.month())) - 1;
    local.tm_mday = static_cast<int>(static_cast<unsigned>(shifted.day()));
    local.tm_hour = 12;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

inline constexpr std::chrono::year_month_day FirstDay{std::chrono::year(2024), std::chrono::May,
                                                      std::chrono::day(1)};

class SessionsFixture : public save::testing::SaveFixture {
  protected:
    SessionsFixture() {
        _clock.Moment = LocalNoon(FirstDay);
        _scene.CreateGameObject("Validator").AddComponent<economy::CurrencyValidator>();
        for (int emeralds : {10, 20, 30}) _calendar.DailyRewardDataList.push_back({emeralds});
        engine::GameObject& ui = _scene.CreateGameObject("UI");
        ui.AddComponent<engine::RectTransform>();
        ui.AddComponent<engine::Canvas>();
        _window = &DailyRewardWindowBuilder::Build(_scene, ui.GetTransform(), 3);
        _objects.Bind(_window);
        _analytics.SetSinks(_sinks, _sinks, _sinks, _sinks);
    }

    // A start of the game `days` after the first day: the save reloaded, sessions and the
    // calendar initialised in start-up order.
    DailyReward& StartOnDay(int days) {
        _clock.Moment = LocalNoon(FirstDay, days);
        return StartWith(_clock);
    }
    // A start whose sessions count by `clock` (set by the test beforehand).
    DailyReward& StartWith(economy::IClock& clock) {
        _reward.reset();
        _bank.reset();
        _sessions.reset();
        CountSeconds(1);  // the previous run's table reaches the device
        save::SaveSystem& system = Start();
        EXPECT_TRUE(system.IsLoaded());
        _sessions = std::make_unique<SessionManager>(system, _analytics, clock);
        _sessions->Initialize();
        _bank = std::make_unique<economy::BankController>(system, _wave);
        _bank->Initialize();
        _reward = std::make_unique<DailyReward>(system, *_sessions, _calendar, *_bank, _analytics,
                                                _objects);
        _reward->Initialize();
        return *_reward;
    }

    int Emeralds() const { return static_cast<int>(_bank->GetEmeraldsValue()); }
    bool TakeButtonShown(int day) const { return _window->Day(day).Button->ActiveSelf(); }
    bool TakenMarkShown(int day) const {
        return _window->Day(day).recivedGameoObject->ActiveSelf();
    }
    // The player presses the offered day's take button.
    void PressTake() {
        _reward->Show();
        _window->Day(_window->IndexCurrentDay()).TakeButton->Click();
    }

    ManualClock _clock;
    FirstWave _wave;
    DailyRewardDatas _calendar;
    DailyRewardWindow* _window = nullptr;
    olm::quillon::EngineObjectContainer _objects{nullptr};
    EmbeddedAnalytics _sinks{_folder.Path() / "analytics"};
    Analytics _analytics{_objects};
    std::unique_ptr<SessionManager> _sessions;
    std::unique_ptr<economy::BankController> _bank;
    std::unique_ptr<DailyReward> _reward;
};

}  // namespace services::testing
