#pragma once
// Command line of the headless simulator.
#include <optional>
#include <string>
#include <vector>

struct SimOptions {
    int frames = 600;        // frames to run when no --until is given
    int maxFrames = 216000;  // an hour of 60 Hz frames: the ceiling for --until
    std::string until;       // a game state's name to stop at
    std::optional<unsigned> seed;
    bool quiet = false;

    // Battle mode (--chapter): battles played by the bot, one JSON summary line each.
    std::optional<int> chapter;  // -1 is the endless chapter
    int battles = 1;
    float fps = 60.0f;
    double maxSeconds = 7200.0;  // game seconds per battle before it counts as a timeout
    bool monsters = true;
    bool bossAtStart = false;
    int wave = 0;  // 1-based start wave; 0 as authored
    std::vector<std::string> grantSkills;
    bool keepSave = false;   // play on the user's own save instead of a fresh one
    std::string recordFile;  // the battle's replay is written here (one battle only)

    // Replay mode (--replay FILE): the recorded battle re-simulated, its summary and hash.
    std::string replayFile;

    // Parses argv; on a bad argument returns nullopt and sets `error`.
    static std::optional<SimOptions> Parse(const std::vector<std::string>& args,
                                           std::string& error);
};
