// grovewarden-sim: runs the game headless at full speed and prints one JSON summary line.
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SimOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/log/Log.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = SimOptions::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "grovewarden-sim: %s\n", error.c_str());
        return 2;
    }
    if (options->quiet) engine::Log::SetMinimumLevel(engine::LogLevel::Warning);

    engine::Engine engine;
    engine::HeadlessDriver driver(engine);
    driver.Run(options->frames);

    nlohmann::json summary = {{"state", "none"},
                              {"frames", engine.GetTime().FrameCount()},
                              {"gameSeconds", engine.GetTime().GameTime()},
                              {"errors", engine::Log::ErrorCount()}};
    std::printf("%s\n", summary.dump().c_str());
    return 0;
}
