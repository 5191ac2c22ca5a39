#pragma once
// Brings the game's windows on screen as a player would, in one language, and has the lint
// read each the first time it is drawn, at every screen size: the lobby's windows by pressing
// their buttons from a fresh lobby, the battle's while the bot plays one.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/localization/Language.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiScreen.h"
#include "ui_lint/LayoutLint.h"

namespace battle {
class GameSimulation;
}

namespace ui_lint {

// The sizes of window the game is tried at, pixels, each at the UI scale the player asks.
struct ScreenCase {
    engine::Vector2 size;
    float uiScale = 1.0f;
};
inline constexpr ScreenCase ScreenCases[] = {
    {{540, 960}},        {{1080, 1920}},       {{360, 640}},         {{1280, 720}},
    {{1920, 1080}},      {{360, 640}, 0.75f},  {{1280, 720}, 0.75f}, {{540, 960}, 1.5f},
    {{1280, 720}, 1.5f}, {{1920, 1080}, 1.5f},
};

struct TourResult {
    std::set<std::string> windows;  // linted
    int cases = 0;                  // window x screen case
    std::vector<std::string> findings;
    std::vector<std::string> errors;  // what the tour itself could not do
};

class WindowTour {
  public:
    WindowTour(const TextLayout& layout, const Vocabulary& vocabulary, engine::Language language,
               std::filesystem::path home)
        : _layout(layout), _vocabulary(vocabulary), _language(language), _home(std::move(home)) {}

    // Each press list from a fresh lobby, in turn.
    void Lobby(const std::vector<std::vector<std::string>>& routes, TourResult& out);
    // One battle at the boss, the pause window opened once, up to its result; `die` lets the
    // hero fall instead of winning.
    void Battle(bool die, TourResult& out);

  private:
    bool Boot(battle::GameSimulation& game, TourResult& out);
    // Frames of play, each read as the window would draw it.
    void Run(battle::GameSimulation& game, int frames);
    void Sweep(battle::GameSimulation& game);
    void LintDrawn(battle::GameSimulation& game, TourResult& out, const std::string& suffix = "");

    const TextLayout& _layout;
    const Vocabulary& _vocabulary;
    engine::Language _language;
    std::filesystem::path _home;
    engine::UiScreen _screen;  // one game's record of what is drawn
};

}  // namespace ui_lint
