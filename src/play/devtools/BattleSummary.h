#pragma once
// What one simulated battle came to, printed by the simulator as one JSON line.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace battle {

struct BattleSummary {
    std::string outcome;  // "victory", "defeat", "timeout", "stopped" or "error"
    std::string error;    // why, for "error"
    int chapter = 0;
    int wave = 0;  // 1-based, as shown
    int kills = 0;
    int battleLevel = 0;
    std::vector<std::string> skills;  // taken, in order
    double gold = 0.0;                // the result's gold
    double experience = 0.0;          // the result's account experience
    double battleGold = 0.0;          // gold picked up in the battle
    double battleExperience = 0.0;    // battle experience gathered
    int bossesKilled = 0;
    std::vector<int> bossWaves;  // the 1-based waves whose boss fights began
    double simulatedSeconds = 0.0;
    double wallSeconds = 0.0;
    int frames = 0;
    int liveMonsterPeak = 0;
    int errors = 0;  // errors logged during the battle
    // Whole hit points taken from monsters per skill key name, largest first.
    std::vector<std::pair<std::string, std::int64_t>> damageBySkill;

    nlohmann::json ToJson() const;
    // Everything but the wall-clock time, which no two runs share.
    nlohmann::json ToReproducibleJson() const;
};

}  // namespace battle
