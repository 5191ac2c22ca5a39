#pragma once
// Command line of the headless simulator.
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct SimOptions {
    int frames = 600;        // frames to run when no --until is given
    int maxFrames = 216000;  // an hour of 60 Hz frames: the ceiling for --until
    std::string until;       // a game state's name to stop at
    std::optional<unsigned> seed;
    // --seeds A..B: each seed on a fresh profile of its own, printed in seed order.
    std::optional<std::pair<unsigned, unsigned>> seedRange;
    int jobs = 1;  // worker processes for the seeds
    bool quiet = false;

    // Battle mode (--chapter): battles played by the bot, one JSON summary line each.
    std::optional<int> chapter;  // -1 is the endless chapter
    int battles = 1;
    float fps = 60.0f;
    double maxSeconds = 7200.0;  // game seconds per battle before it counts as a timeout
    bool monsters = true;
    bool bossAtStart = false;
    int wave = 0;                                          // 1-based start wave; 0 as authored
    std::vector<std::pair<std::string, int>> grantSkills;  // key and level
    std::vector<std::string> bannedSkills;                 // never offered
    std::vector<std::string> onlySkills;                   // if any, the only ones offered
    bool keepSave = false;   // play on the user's own save instead of a fresh one
    std::string recordFile;  // the battle's replay is written here (one battle only)
    bool wallTime = true;    // the summary's wallSeconds, which no two runs share
    bool timeline = false;   // a line per game second and per event before each summary

    // Career mode (--career DAYS): a player's days on one profile, the current chapter each
    // battle; 0 is off.
    int careerDays = 0;

    // The seeds to play, in order: the range, else the one seed (1 by default).
    std::vector<unsigned> Seeds() const;

    // Replay mode (--replay FILE): the recorded battle re-simulated, its summary and hash.
    std::string replayFile;

    // Parses argv; on a bad argument returns nullopt and sets `error`.
    static std::optional<SimOptions> Parse(const std::vector<std::string>& args,
                                           std::string& error);
};
