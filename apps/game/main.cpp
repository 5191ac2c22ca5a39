// grovewarden: the game in a window.
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/log/PlayerLog.h"
#include "model/GameOptions.h"

int main(int argc, char** argv) {
    // Skips the program name. Help is recognised only as the first argument; anywhere else it goes
    // to Parse like other options.
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::printf("%s\n", frontend::GameOptions::Usage());
        return 0;
    }
    std::string error;
    auto options = frontend::GameOptions::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "grovewarden: %s\n%s\n", error.c_str(),
                     frontend::GameOptions::Usage());
        return 2;
    }
    // Constructed before the app and so destroyed after it: the log is there for the app's whole
    // life, shutdown included.
    engine::PlayerLog playerLog;
    frontend::GameApp app(*options);
    return app.Run();
}
