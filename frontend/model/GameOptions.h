#pragma once
// Command line of the windowed game.
#include <optional>
#include <string>
#include <vector>

namespace frontend {

struct GameOptions {
    bool bot = false;          // the bot plays a battle of `chapter` at once
    bool dev = false;          // the developer's button, chapter choice and panel
    bool bossAtStart = false;  // the battle opens with its first boss fight
    double seconds = 0.0;      // game seconds of battle before quitting (0: play on)
    std::string capture;       // a window's object name: the screenshot waits for it
    bool lobby = false;        // no battle: the run stays in the lobby (to --capture its windows)
    std::vector<std::string> press;  // with --lobby: buttons clicked in turn by object name
    // With --capture: UI commands (flow::UiCommandNames) sent in turn once the window shows,
    // as keys would send them; the picture waits for the last.
    std::vector<std::string> keys;
    std::string screenshot;  // PNG written on the last frame (needs --seconds)
    int chapter = 1;
    // Crowd sizes for frame-time figures, ascending: each is measured in turn, its views
    // added to the battle's own monsters.
    std::vector<int> benchMonsters;
    // No game: every monster type is drawn alone and their outlines compared (and, with
    // --screenshot, pictured side by side).
    bool silhouettes = false;
    int width = 540;
    int height = 960;
    unsigned seed = 1;
    bool fullscreen = false;
    bool noVsync = false;
    std::string replay;     // a replay file shown in the window instead of play
    std::string record;     // each finished battle's replay is also written here
    bool scripted = false;  // with --bot: a fixed stick script steers, the bot answers windows
    // With --seconds: no battle is started for the player; the input (keys sent to the
    // window, a virtual pad) must start one from the lobby, else the run fails.
    bool awaitStart = false;
    // A PadScript played on a virtual game controller; implies awaitStart.
    std::string virtualPad;

    // Parses argv without the program name; nullopt with `error` on a bad argument.
    static std::optional<GameOptions> Parse(const std::vector<std::string>& args,
                                            std::string& error);
    static const char* Usage();
};

}  // namespace frontend
