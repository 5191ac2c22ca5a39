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

    // Parses argv; on a bad argument returns nullopt and sets `error`.
    static std::optional<SimOptions> Parse(const std::vector<std::string>& args,
                                           std::string& error);
};
