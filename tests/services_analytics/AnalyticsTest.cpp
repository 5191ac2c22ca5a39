/*
 * Checks that one call on the analytics facade becomes the right calls on the cloud, event-report
 * and game services, and that start-up also wakes the social kit. A single recorder plays all four
 * roles and writes each outgoing call as a line of text, which lets whole sequences be compared,
 * order included. The facade tests use that recorder, which has to be set before anything is sent.
 * The last two tests use the embedded sinks instead and look at the files they write, or at the
 * error logged when they cannot write.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "container/EngineObjectContainer.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "outlets/analytics/Analytics.h"
#include "outlets/analytics/EmbeddedAnalytics.h"

namespace {

using services::AnalyticsAttributes;
using services::AnalyticsParameter;
using services::ProgressionStatus;

// Records every call of every sink as one line of text, in call order across the sinks.
class RecordingSinks final : public services::ICloudAnalyticsSink,
                             public services::IEventReportSink,
                             public services::IGameAnalyticsSink,
                             public services::ISocialKit {
  public:
    // Shared by the four roles, which is what makes the order between different services visible.
    std::vector<std::string> calls;
    bool socialInitialized = false;
    // Kept so that a test can later play the kit hiding or showing the game. It stays empty if the
    // kit was never started through Initialize.
    std::function<void(bool)> gameShown;

    // Answers no, and does so before returning. Collection must still be switched on afterwards,
    // so the tests run with the less favourable answer.
    void CheckDependencies(std::function<void(bool)> ready) override { ready(false); }
    void SetCollectionEnabled(bool enabled) override {
        calls.push_back(std::string("collect ") + (enabled ? "on" : "off"));
    }
    // Text values are put in quotes and whole numbers are not, so a line also shows the type that
    // was sent: (level=7) against (Chapter: 2='Start'). std::get throws if the value is neither of
    // the two, so a new value type needs its own branch here.
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& ps) override {
        std::string line = "cloud " + name;
        for (const auto& p : ps) {
            line += " (" + p.Name + "=";
            if (auto* s = std::get_if<std::string>(&p.Value))
                line += "'" + *s + "'";
            else
                line += std::to_string(std::get<std::int64_t>(p.Value));
            line += ")";
        }
        calls.push_back(line);
    }
    void ReportEvent(const std::string& name, const AnalyticsAttributes& attributes) override {
        calls.push_back("report " + name + " " + Map(attributes));
    }
    // The overload for plain text. It is recorded in quotes where the attribute map gets braces,
    // so a line tells which of the two was called.
    void ReportEvent(const std::string& name, const std::string& text) override {
        calls.push_back("report " + name + " '" + text + "'");
    }
    void Flush() override { calls.push_back("flush"); }
    void Initialize() override { calls.push_back("game init"); }
    // The value and the fields are added only when present, so an event with neither is just its
    // id, as in "design Entry". The value is cut to a whole number for the text: 7.0 is written as
    // 7.
    void DesignEvent(const std::string& id, std::optional<double> value,
                     const AnalyticsAttributes& fields) override {
        std::string line = "design " + id;
        if (value) line += " value " + std::to_string(static_cast<int>(*value));
        if (!fields.empty()) line += " " + Map(fields);
        calls.push_back(line);
    }
    void ProgressionEvent(ProgressionStatus status, const std::string& id) override {
        calls.push_back(std::string("progression ") + services::ToString(status) + " " + id);
    }
    void AdEvent(const std::string& action, const std::string& type, const std::string& network,
                 const std::string& placement) override {
        calls.push_back("ad " + action + "/" + type + "/" + network + "/" + placement);
    }
    void BusinessEvent(const std::string& currency, std::int32_t amount,
                       const std::string& itemType, const std::string& itemId,
                       const std::string& cartType) override {
        calls.push_back("business " + currency + " " + std::to_string(amount) + " " + itemType +
                        " " + itemId + " " + cartType);
    }
    // The facade's start-up depends on this answer: a kit that is already running is activated but
    // not initialised again.
    bool IsInitialized() const override { return socialInitialized; }
    // Runs the first callback before returning, so whatever the facade does once the kit is up is
    // already in the record when its own Initialize ends. The second callback is only stored.
    void Initialize(std::function<void()> initialized, std::function<void(bool)> shown) override {
        gameShown = std::move(shown);
        socialInitialized = true;
        initialized();
    }
    void ActivateApp() override { calls.push_back("activate"); }

  private:
    // Writes the pairs with no separator between them; an empty map becomes "{}", as in the report
    // of a plain entry.
    static std::string Map(const AnalyticsAttributes& attributes) {
        std::string text = "{";
        for (const auto& [k, v] : attributes) text += "'" + k + "':'" + v + "'";
        return text + "}";
    }
};

class AnalyticsFacade : public ::testing::Test {
  protected:
    // Comes before the facade, whose constructor takes it.
    olm::quillon::EngineObjectContainer objects{nullptr};
    services::Analytics analytics{objects};
    RecordingSinks sinks;
    // The same object is passed four times, once for each interface it implements.
    void SetUp() override { analytics.SetSinks(sinks, sinks, sinks, sinks); }
};

struct TextCase {
    const char* what;
    std::function<void(services::Analytics&)> send;
    std::vector<std::string> expected;
};

// The expected texts are exact, down to spelling and capitals. Changing an event name or a
// parameter name in the facade therefore has to be matched here.
TEST_F(AnalyticsFacade, EveryEventReachesTheThreeServicesWithItsExactTexts) {
    // The subtype decides the label of a sale: "gold" is joined with its quantity to give
    // Gold1500, while "adfree" becomes ad_free whatever its quantity.
    services::PurchaseReward gold{"gold_pack", "Currency", "gold", 1500};
    services::PurchaseReward adFree{"no_ads", "Flag", "adfree", 1};
    // The cases share one order: cloud, event report, its flush, then the game service. The same
    // choice can look different per service: enchanting is the value of a fixed "Upgrades"
    // parameter in the cloud, but both key and value in the report's map. Chapter states Start,
    // Complete and Defeat become start, complete and fail, and any other text becomes undefined.
    // Sales reach the game service as whole price units times 100, so 1.99 gives 100 and 4.99
    // gives 400.
    const std::vector<TextCase> cases = {
        {"level",
         [](auto& a) { a.SendEvent_Level(7); },
         {"cloud level_up (level=7)", "report Levels {'Level':'7'}", "flush",
          "design Levels value 7"}},
        {"ad",
         [](auto& a) { a.SendEvent_ADS("Energy", "unit-3"); },
         {"cloud ADs (type_donus='Energy')", "report ADs {'Type AD':'Energy'}", "flush",
          "ad show/rewarded video/embedded/unit-3"}},
        {"chapter start",
         [](auto& a) { a.SendEvent_Chapter("2", "Start"); },
         {"cloud Chapter (Chapter: 2='Start')", "report Chapter {'Chapter: 2':'Start'}", "flush",
          "progression start Chapter: 2"}},
        {"chapter complete",
         [](auto& a) { a.SendEvent_Chapter("1", "Complete"); },
         {"cloud Chapter (Chapter: 1='Complete')", "report Chapter {'Chapter: 1':'Complete'}",
          "flush", "progression complete Chapter: 1"}},
        {"chapter defeat",
         [](auto& a) { a.SendEvent_Chapter("3", "Defeat"); },
         {"cloud Chapter (Chapter: 3='Defeat')", "report Chapter {'Chapter: 3':'Defeat'}", "flush",
          "progression fail Chapter: 3"}},
        {"chapter other state",
         [](auto& a) { a.SendEvent_Chapter("3", "Paused"); },
         {"cloud Chapter (Chapter: 3='Paused')", "report Chapter {'Chapter: 3':'Paused'}", "flush",
          "progression undefined Chapter: 3"}},
        {"dungeon",
         [](auto& a) { a.DungeonEndless("Ancient Forest", "12"); },
         {"cloud Dungeon (Dungeon: Ancient Forest='12')",
          "report Dungeon {'Dungeon: Ancient Forest':'12'}", "flush",
          "design Dungeon {'Dungeon: Ancient Forest':'12'}"}},
        {"calendar opened",
         [](auto& a) { a.DailyReward(true); },
         {"cloud DailyReward (Open='Open')", "report DailyReward {'Open':'Open'}", "flush",
          "design DailyReward {'Open':'Open'}"}},
        {"calendar gift taken",
         [](auto& a) { a.DailyReward(false); },
         {"cloud DailyReward (Take='Take')", "report DailyReward {'Take':'Take'}", "flush",
          "design DailyReward {'Take':'Take'}"}},
        {"patrol opened",
         [](auto& a) { a.Patrol(true, ""); },
         {"cloud Patrol (Open='Open')", "report Patrol {'Open':'Open'}", "flush",
          "design Patrol {'Open':'Open'}"}},
        {"patrol taken for an ad",
         [](auto& a) { a.Patrol(false, "AD"); },
         {"cloud Patrol (Taken for AD='Taken for AD')",
          "report Patrol {'Taken for AD':'Taken for AD'}", "flush",
          "design Patrol {'Taken for AD':'Taken for AD'}"}},
        {"first entry",
         [](auto& a) { a.FirstSessionsPerDay(); },
         {"cloud First entry", "report First entry {}", "flush", "design First entry"}},
        {"entry",
         [](auto& a) { a.EntryGame(); },
         {"cloud Entry", "report Entry {}", "flush", "design Entry"}},
        {"enchant",
         [](auto& a) { a.UpgradeOutfit(true); },
         {"cloud Upgrade outfit (Upgrades='Enchant')",
          "report Upgrade outfit {'Enchant':'Enchant'}", "flush",
          "design Upgrade outfit {'Enchant':'Enchant'}"}},
        {"upgrade",
         [](auto& a) { a.UpgradeOutfit(false); },
         {"cloud Upgrade outfit (Upgrades='Upgrade rare')",
          "report Upgrade outfit {'Upgrade rare':'Upgrade rare'}", "flush",
          "design Upgrade outfit {'Upgrade rare':'Upgrade rare'}"}},
        {"talent",
         [](auto& a) { a.UpgradeTalents("Strenght"); },
         {"cloud Upgrade talents (Talents='Strenght')",
          "report Upgrade talents {'Strenght':'Strenght'}", "flush",
          "design Upgrade talents {'Strenght':'Strenght'}"}},
        {"skill",
         [](auto& a) { a.Skills("Fire Ball"); },
         {"cloud Upgrade skills (Skills='Fire Ball')",
          "report Upgrade skills {'Fire Ball':'Fire Ball'}", "flush",
          "design Upgrade skills {'Fire Ball':'Fire Ball'}"}},
        {"tutorial end",
         [](auto& a) { a.Analytics_StepTutorial(-1); },
         {"cloud Tutorial (step=-1)", "report Tutorial {'step':'-1'}", "flush",
          "design Tutorial value -1"}},
        {"gold pack of 1.99",
         [&](auto& a) { a.SendEvent_BuyProduct(gold, "USD", 1.99, "t-1"); },
         {"cloud Store (condition='Gold1500')", "report Store 'Gold1500'", "flush",
          "business USD 100 Emeralds Gold1500 Store"}},
        {"ad free of 4.99",
         [&](auto& a) { a.SendEvent_BuyProduct(adFree, "EUR", 4.99, "t-2"); },
         {"cloud Store (condition='ad_free')", "report Store 'ad_free'", "flush",
          "business EUR 400 Emeralds ad_free Store"}},
    };
    for (const TextCase& c : cases) {
        // The facade and the recorder live through the whole table, so the lines of the previous
        // case have to go first.
        sinks.calls.clear();
        c.send(analytics);
        // Compares the complete list, so an additional, absent or reordered call fails as well as
        // a wrong text.
        EXPECT_EQ(sinks.calls, c.expected) << c.what;
    }
}

TEST_F(AnalyticsFacade, TheAttributeMapIsRebuiltForEveryReport) {
    analytics.DailyReward(true);
    analytics.Patrol(false, "Time");
    // Only the patrol entry may be left. If the map were kept between events, the calendar's
    // "Open" would still be in it and would go out with the patrol report.
    EXPECT_EQ(analytics.LastMessage(), (AnalyticsAttributes{{"Taken for Time", "Taken for Time"}}));
    // An event without attributes has to empty the map too, not leave the previous one standing.
    analytics.EntryGame();
    EXPECT_TRUE(analytics.LastMessage().empty());
}

TEST_F(AnalyticsFacade, InitialiseEnablesCollectionWhateverTheAnswerAndStartsTheServices) {
    engine::Time time;
    // Given before Initialize, so the facade has a clock to stop when the kit covers the game.
    analytics.SetTime(&time);
    analytics.Initialize();
    // "activate" comes last because it follows the kit's own start. The refused dependency check
    // leaves no line of its own and does not hold back "collect on".
    EXPECT_EQ(sinks.calls, (std::vector<std::string>{"collect on", "game init", "activate"}));
    EXPECT_TRUE(analytics.IsCloudReady());
    EXPECT_TRUE(analytics.IsCorrectInit());
    // The kit's own screens stop the game while they cover it.
    sinks.gameShown(false);
    EXPECT_EQ(time.TimeScale(), 0.0f);
    // The argument says whether the game is visible: false stopped the clock above, true sets it
    // running at normal speed again.
    sinks.gameShown(true);
    EXPECT_EQ(time.TimeScale(), 1.0f);
}

TEST_F(AnalyticsFacade, AnAlreadyStartedKitIsOnlyToldOfTheActivation) {
    // Set before Initialize, to stand for a kit that was started earlier in the same process.
    sinks.socialInitialized = true;
    analytics.Initialize();
    EXPECT_EQ(sinks.calls.back(), "activate");
    // The recorder stores this callback only in the kit's Initialize, so an empty one proves that
    // it was not called.
    EXPECT_FALSE(sinks.gameShown) << "not started a second time";
}

// The embedded default: one JSON-lines file per service in the user's state folder.
TEST(EmbeddedAnalytics, WritesEachServicesEventsAsJsonLinesInTheStateFolder) {
    auto home = std::filesystem::temp_directory_path() / "grove-analytics-test";
    // Lines left by an earlier run would upset the exact counts below.
    std::filesystem::remove_all(home);
    // Sends the embedded sinks to the temporary folder. It has to happen before the facade is
    // built, and the last argument replaces a value that is already set.
    setenv("XDG_STATE_HOME", home.c_str(), 1);
    // An assertion, so the test stops here before any event is written if the folder is not the
    // temporary one.
    ASSERT_EQ(services::EmbeddedAnalytics::DefaultFolder(), home / "grovewarden" / "analytics");
    {
        // No sinks are set, so the facade falls back on its embedded ones. The block ends before
        // the files are read, so the facade is gone by then.
        olm::quillon::EngineObjectContainer objects{nullptr};
        services::Analytics analytics{objects};
        analytics.Initialize();
        analytics.SendEvent_Chapter("1", "Start");
        analytics.Analytics_StepTutorial(2);
    }
    // Parses line by line, because the file as a whole is not one JSON document. A broken line
    // throws and fails the test; a file that cannot be opened gives an empty list and fails the
    // size check.
    auto lines = [](const std::filesystem::path& file) {
        std::vector<nlohmann::json> out;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    };
    auto folder = home / "grovewarden" / "analytics";
    auto cloud = lines(folder / "cloud.jsonl");
    // One line for each of the two events sent; Initialize adds none to this file.
    ASSERT_EQ(cloud.size(), 2u);
    EXPECT_EQ(cloud[0],
              nlohmann::json::parse(R"({"event":"Chapter","parameters":{"Chapter: 1":"Start"}})"));
    EXPECT_EQ(cloud[1]["parameters"]["step"], 2) << "a whole number stays one";
    auto reports = lines(folder / "event-report.jsonl");
    ASSERT_EQ(reports.size(), 2u);
    // The report's attributes are text, so the step that is the number 2 in the cloud file is the
    // string "2" here.
    EXPECT_EQ(reports[1]["attributes"]["step"], "2");
    auto game = lines(folder / "game-analytics.jsonl");
    ASSERT_EQ(game.size(), 2u);
    EXPECT_EQ(game[0]["status"], "start");
    EXPECT_EQ(game[1]["value"], 2.0);
    // The environment belongs to the whole process, so later tests would otherwise still see the
    // temporary folder.
    unsetenv("XDG_STATE_HOME");
    std::filesystem::remove_all(home);
}

TEST(EmbeddedAnalytics, AFolderThatCannotBeWrittenIsReportedOnceAndLosesOnlyTheEvents) {
    auto blocker = std::filesystem::temp_directory_path() / "grove-analytics-blocker";
    std::filesystem::remove_all(blocker);
    // The temporary stream creates the file and closes it at the end of the statement. With a
    // regular file in this place, no "analytics" folder can be created beneath it.
    std::ofstream(blocker) << "a file where the folder should be";
    services::EmbeddedAnalytics sinks(blocker / "analytics");
    sinks.SetCollectionEnabled(true);
    int errors = 0;
    {
        // The capture covers just the two events, and the count is taken before it goes out of
        // scope, which is why errors is declared outside the block.
        engine::LogCapture log;
        sinks.LogEvent("Entry", {});
        sinks.LogEvent("Entry", {});
        errors = log.Count(engine::LogLevel::Error);
    }
    // Two events fail but only one error is logged, so an unwritable folder does not flood the log
    // during play.
    EXPECT_EQ(errors, 1);
    std::filesystem::remove_all(blocker);
}

}  // namespace
