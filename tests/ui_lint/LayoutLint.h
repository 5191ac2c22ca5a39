#pragma once
// Reads one window of the widget model as the window would draw it and lists what a player
// could not read or reach: text overflowing or clipped, a word split inside, text too small,
// weak contrast against what is drawn behind it, a close or back control off screen, buttons
// on top of one another (its own, or another window's shown with it and not dimmed away), a
// raw term key or an English word in another language, a blank
// picture. Each finding names the window, language, size and widget path.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"
#include "ui_lint/TextLayout.h"

namespace engine {
class Canvas;
class GameObject;
class Localization;
class WindowVisibility;
}  // namespace engine

namespace ui_lint {

// Words of the English texts that no text of the other language uses: seen on screen in that
// language, they are English left over.
struct Vocabulary {
    std::set<std::string> english;
    std::set<std::string> current;
    std::set<std::string> terms;  // every term key
};

struct LintCase {
    std::string window;
    std::string language;
    engine::Vector2 windowSize;  // the whole window, pixels
    bool english = true;
    float uiScale = 1.0f;  // the player's
};

class LayoutLint {
  public:
    // The smallest text at 540 x 960, pixels; other sizes scale it by the smaller ratio, a UI
    // scale the player turned down by that scale.
    static constexpr float MinTextPixels = 12.0f;
    static constexpr float MinContrast = 4.5f;
    // What lies behind the UI where no panel is drawn: the battle ground's darkest green.
    static constexpr engine::Color WorldColor{0.18f, 0.30f, 0.16f, 1.0f};

    using IsWindow = std::function<bool(const engine::GameObject&)>;

    LayoutLint(const TextLayout& layout, const engine::Localization& localization,
               const Vocabulary& vocabulary, IsWindow isWindow)
        : _layout(layout),
          _localization(localization),
          _vocabulary(vocabulary),
          _isWindow(std::move(isWindow)) {}

    // Lower-case ASCII words of three letters or more; a word with letters beyond ASCII is
    // left out, as it is not an English one.
    static std::vector<std::string> Words(const std::string& text);

    // Walks the canvases in draw order (the window's backdrop counts for contrast) and checks
    // what lies inside `window`. `seen` says which windows are drawn.
    std::vector<std::string> Check(const std::vector<engine::Canvas*>& canvases,
                                   const engine::WindowVisibility& seen,
                                   const engine::GameObject& window, const LintCase& at);

  private:
    struct Paint {
        engine::Rect rect;
        engine::Color color;
        float alpha;
    };
    struct Node {
        float alpha = 1;
        bool interactable = true;
        bool disabled = false;
        bool inWindow = false;
        bool scrolled = false;  // under a scroll view: its mask cuts items on purpose
        engine::Rect clip;
        std::string path;
        const engine::GameObject* owner = nullptr;  // the nearest window at or above
    };
    void Walk(engine::GameObject& object, const engine::Rect& parentRect, Node node,
              const engine::WindowVisibility& seen, float scale);
    void CheckText(engine::GameObject& object, const engine::Rect& rect, const Node& node,
                   float scale);
    void CheckImage(engine::GameObject& object, const engine::Rect& rect, const Node& node);
    void CheckLanguage(const std::string& shown, const std::string& path);
    engine::Color Behind(engine::Vector2 point) const;
    void Report(const std::string& path, const std::string& problem);

    const TextLayout& _layout;
    const engine::Localization& _localization;
    const Vocabulary& _vocabulary;
    IsWindow _isWindow;
    const engine::GameObject* _window = nullptr;
    LintCase _case;
    engine::Rect _screen;
    std::vector<Paint> _paints;
    struct Control {
        engine::Rect rect;
        std::string path;
        const engine::GameObject* object;
        const engine::GameObject* owner;  // its window
        int order;                        // in draw order
    };
    // A window that holds the screen covers the controls drawn before it, its own excepted.
    bool Covered(const Control& control) const;
    std::vector<Control> _controls;
    std::vector<Control> _others;  // of the other windows drawn with the checked one
    std::vector<std::pair<int, const engine::GameObject*>> _holders;  // draw order, window
    int _order = 0;
    std::vector<std::string> _findings;
};

}  // namespace ui_lint
