/*
 * Plays a career as nested loops: days, the policy's sessions within a day, and battles within a
 * session. Each session builds a new GameSimulation on the same private save folder, so progress
 * passes from one session to the next through SaveNow and the following Boot. The random stream is
 * seeded once, before the first day, and the game's clock is moved by hand. The status is 2 for a
 * policy that does not load, 1 after a failed boot or battle, else 0.
 */
#include "CareerRun.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include <nlohmann/json.hpp>

#include "CareerPolicy.h"
#include "FreshSave.h"
#include "Lobby.h"
#include "Spending.h"
#include "StopSignal.h"
#include "battle/progress/ChapterProgressController.h"
#include "container/Container.h"
#include "economy/bank/BankController.h"
#include "economy/energy/EnergyController.h"
#include "economy/energy/ManualClock.h"
#include "economy/talents/TalentController.h"
#include "engine/random/Random.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"
#include "flow/GameSimulation.h"
#include "meta_screens/main/MainScreenState.h"

namespace {

// Day 1 of every career: a Monday, in UTC, so that no two machines see other days.
constexpr std::chrono::sys_days FirstDay = std::chrono::year(2027) / std::chrono::March / 1;
constexpr int BattleEnergy = 5;  // the lobby's START

void PrintCareerLine(const nlohmann::json& line) {
    std::printf("%s\n", line.dump().c_str());
    std::fflush(stdout);
}

// Maps each talent's name to its level for the day line; the object stays empty when no controller
// resolves.
nlohmann::json Talents(battle::GameSimulation& game) {
    nlohmann::json levels = nlohmann::json::object();
    if (auto* talents = game.GetContainer().Resolve<economy::TalentController>())
        for (const economy::Talent& talent : talents->PlayerTalents())
            levels[std::string(ToString(talent.Name))] = talent.Level;
    return levels;
}

}  // namespace

int PlayCareer(const SimOptions& options, unsigned seed) {
    engine::Random::InitState(seed);
    std::string error;
    const auto policy = CareerPolicy::Load(
        content::GameScene::DefaultContentDirectory() / "balance" / "CareerPolicy.json", error);
    if (!policy) {
        std::fprintf(stderr, "grovewarden-sim: --career: %s\n", error.c_str());
        return 2;
    }
    // Must come before the first Boot, since it points the save's environment variables at an
    // empty folder. It lives until the career ends, so all sessions share one save.
    FreshSave fresh;
    setenv("TZ", "UTC", 1);  // the calendar's days are local days
    tzset();
    economy::ManualClock clock(FirstDay);
    flow::EntryPoint::UseClock(&clock);
    int careerBattle = 0;
    int status = 0;
    for (int day = 1; day <= options.careerDays && status == 0 && !StopRequested(); ++day) {
        nlohmann::json dayLine = {{"event", "day"}, {"day", day}, {"seed", seed}};
        nlohmann::json bought = nlohmann::json::array();
        int battles = 0, victories = 0, calendar = 0, patrols = 0;
        nlohmann::json profile;
        for (std::size_t session = 0; session < policy->sessionHours.size() && status == 0;
             ++session) {
            // Days count from 1, hence day - 1: day 2 with a session hour of 8 is 24 + 8 = 32
            // hours after FirstDay. Set before the game is built, so that Boot already sees the
            // session's time.
            clock.Set(FirstDay + std::chrono::days(day - 1) +
                      std::chrono::hours(policy->sessionHours[session]));
            battle::GameSimulation game(content::GameScene::DefaultContentDirectory(), options.fps);
            if (!game.Boot(error)) {
                std::fprintf(stderr, "grovewarden-sim: %s\n", error.c_str());
                PrintCareerLine({{"error", error}, {"seed", seed}, {"day", day}});
                status = 1;
                break;
            }
            Lobby lobby(game);
            // The profile starts past the tutorial, which pays a new player its start gold.
            if (day == 1 && session == 0)
                game.GetContainer().Resolve<economy::BankController>()->RecieveGold(
                    meta_screens::MainScreenState::TutorialStartGold, false);
            if (policy->claimCalendar && lobby.ClaimCalendar()) ++calendar;
            if (policy->claimPatrol && lobby.ClaimPatrol()) ++patrols;
            auto spend = [&] {
                for (auto& purchase : Spend(*policy, game)) {
                    // The number of battles played so far: 0 marks a purchase made before the
                    // career's first battle.
                    purchase["afterBattle"] = careerBattle;
                    bought.push_back(std::move(purchase));
                }
            };
            spend();
            auto& energy = *game.GetContainer().Resolve<economy::EnergyController>();
            auto& progress = *game.GetContainer().Resolve<battle::ChapterProgressController>();
            // Energy is read again before each battle. The session's battles end at the policy's
            // limit, on a stop request, or when less than BattleEnergy is left: 5 still starts
            // one, 4 does not.
            for (int b = 0; b < policy->battlesPerSession && !StopRequested() &&
                            energy.GetCurrentEnergy() >= BattleEnergy;
                 ++b) {
                battle::SimulationOptions battle;
                // Read for each battle, as the one before may have moved the player to another
                // chapter.
                battle.chapter = progress.CurrentChapterNumber();
                battle.maxGameSeconds = options.maxSeconds;
                battle.stopWhen = [](battle::GameSimulation&) { return StopRequested(); };
                battle.startBattle = [&lobby](battle::GameSimulation&) {
                    return lobby.StartBattle();
                };
                const battle::BattleSummary summary = game.PlayBattle(battle);
                nlohmann::json line =
                    options.wallTime ? summary.ToJson() : summary.ToReproducibleJson();
                line["event"] = "battle";
                line["seed"] = seed;
                line["day"] = day;
                line["session"] = session + 1;
                line["careerBattle"] = ++careerBattle;
                PrintCareerLine(line);
                ++battles;
                if (summary.outcome == "victory") ++victories;
                if (summary.outcome == "error") {
                    // Leaves the battle loop without spending, but the session is still finished
                    // and saved and the day's line printed; the nonzero status then ends both
                    // outer loops.
                    status = 1;
                    break;
                }
                spend();
            }
            game.Finish();
            // Overwritten by each session, so the day's line shows the profile as the last one
            // left it. It stays null when the day's first boot fails.
            profile = game.Profile();
            profile["talents"] = Talents(game);
            game.GetEntryPoint().SaveNow();
        }
        dayLine["battles"] = battles;
        dayLine["victories"] = victories;
        dayLine["calendarClaims"] = calendar;
        dayLine["patrolClaims"] = patrols;
        dayLine["bought"] = bought;
        dayLine["profile"] = profile;
        PrintCareerLine(dayLine);
    }
    // The clock is a local of this function, so the game's pointer to it must be cleared before it
    // goes out of scope.
    flow::EntryPoint::UseClock(nullptr);
    return status;
}
