// Every window the game can show, in every language, at every screen size, read by the layout
// lint. GROVE_LINT_LIST=1 prints every finding rather than the first ones.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "ui_lint/LintSetup.h"
#include "ui_lint/WindowTour.h"

namespace ui_lint {
namespace {

// From a fresh lobby, the presses that open each lobby window and dialog.
const std::vector<std::vector<std::string>> LobbyRoutes = {
    {"DailyRewardButton"},
    {"PatrolButton", "TakeButton"},
    {"SettingsButton", "LanguageButton"},
    {"SettingsButton", "ControlsButton"},
    {"RaitingButton"},
    {"ShopButton", "GoodView"},
    {"CharacterButton", "StatsTabButton"},
    {"CharacterButton", "WeaponSlot"},
    {"DungeonsButton", "RatingDungeonButton"},
    {"PlayerInfoButton", "EditNameButton"},
    {"EnergyAdButton"},
};

class WindowLint : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(setup.Load(error)) << error;
        home = std::filesystem::temp_directory_path() / "grove-window-lint";
        std::filesystem::remove_all(home);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }
    // A fresh profile for each tour, so one tour's purchases never show in the next.
    void FreshProfile() {
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }

    LintSetup setup;
    std::filesystem::path home;
};

// The sanitizer build tours two languages (English, and German for the longest words): it looks for
// memory faults in the tour, not for findings, which the other builds check in all six.
#ifdef GROVE_SANITIZED
constexpr engine::Language kLanguages[] = {engine::Language::English, engine::Language::German};
#else
constexpr auto& kLanguages = engine::AllLanguages;
#endif

TEST_F(WindowLint, EveryWindowReadsWellInEveryLanguageAndSize) {
    int cases = 0;
    std::vector<std::string> findings;
    std::set<std::string> windows;
    for (engine::Language language : kLanguages) {
        SCOPED_TRACE(engine::ToString(language));
        TourResult result;
        WindowTour tour(setup.Layout(), setup.For(language), language, home);
        FreshProfile();
        tour.Lobby(LobbyRoutes, result);
        FreshProfile();
        tour.Battle(false, result);
        FreshProfile();
        tour.Battle(true, result);
        for (const std::string& error : result.errors) ADD_FAILURE() << error;
        cases += result.cases;
        windows.insert(result.windows.begin(), result.windows.end());
        findings.insert(findings.end(), result.findings.begin(), result.findings.end());
    }
    std::string names;
    for (const std::string& name : windows) names += " " + name;
    std::cout << cases << " cases (window x language x size), " << windows.size()
              << " windows:" << names << "\n";
    const bool all = std::getenv("GROVE_LINT_LIST") != nullptr;
    const std::size_t shown = all ? findings.size() : std::min<std::size_t>(findings.size(), 60);
    std::string report;
    for (std::size_t i = 0; i < shown; ++i) report += findings[i] + "\n";
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings:\n" << report;
}

}  // namespace
}  // namespace ui_lint
