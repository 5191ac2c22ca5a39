#pragma once
// Draws every canvas of the scene from the engine's widget model with ImGui's draw lists:
// rounded panels, raised buttons with hover / pressed / disabled looks, icons for sprite
// names, texts (translated when they carry a term) with number tweens, fill bars, and the
// windows' show and hide animations read from their "Show" / "Hide" triggers. The pointer
// asks the widget model's hit test over the same record of what was drawn.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <imgui.h>

#include "engine/math/Color.h"
#include "engine/scene/Object.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/WindowVisibility.h"
#include "fx/DamageNumbers.h"
#include "model/EdgeMarkers.h"
#include "model/InstanceBatches.h"

namespace engine {
class Button;
class Camera;
class Canvas;
class GameObject;
class Graphic;
class Image;
class Joystick;
class Localization;
class Scene;
class ScrollRect;
class Selectable;
class Text;
}  // namespace engine

namespace frontend {

class UiFonts;

// A pointer target as drawn this frame, in window points (y down).

// One stretch of a text with "<color=...>" mark-up, in its own colour.
struct TextRun {
    std::string text;
    engine::Color color;
};

class UiRenderer {
  public:
    static constexpr float ShowSeconds = engine::WindowVisibility::ShowSeconds;
    static constexpr float HideSeconds = engine::WindowVisibility::HideSeconds;
    static constexpr float NumberTweenSeconds = 0.45f;

    explicit UiRenderer(const UiFonts& fonts) : _fonts(fonts) { _placedLabels.reserve(512); }
    void SetLocalization(const engine::Localization* localization) { _localization = localization; }

    // Draws the canvases in their draw order; `realTime` drives the UI animations.
    void Draw(const engine::Scene& scene, double realTime, ImDrawList& list);
    // Floating world texts (damage numbers) projected through the camera.
    void DrawWorldLabels(const InstanceBatches& batches, const engine::Camera& camera,
                         float windowHeight, ImDrawList& list);
    // The on-screen stick while pressed: base where the press began, knob at the finger.
    // Arrows at the screen's edge toward monsters closing in from off screen.
    void DrawEdgeMarkers(const EdgeMarkers& markers, float windowHeight, ImDrawList& list) const;
    void DrawStick(const engine::Joystick& stick, const engine::Canvas& canvas, float windowHeight,
                   ImDrawList& list) const;

    // What a press at a point in window points reaches, through the widget model's hit test
    // over what the last frame drew.
    engine::UiHit HitTest(ImVec2 point) const;
    // The top-most button a press reaches (a controller's confirm); nullptr when none.
    engine::Button* TopButton();
    engine::UiScreen& Screen() { return _screen; }
    // Keys and the controller act on this; its ring is drawn around the focused button.
    engine::UiFocus& Focus() { return _focus; }
    // Where the canvases' screen starts in the window (the UI column of a wide window).
    void SetOrigin(float x) { _originX = x; }
    int WindowsVisible() const { return _windowsVisible; }
    // Seconds since the window was shown (its "Show" trigger seen); -1 while hidden.
    double ShownSeconds(const engine::GameObject& window) const;

  private:
    struct NumberState {
        double from = 0, to = 0, startedAt = -100.0;
        std::string text;  // what is on screen
        std::string source;
    };
    struct Frame {
        const engine::Canvas* canvas;
        float scale;
        float height;  // window points
        float alpha;
        bool interactable;
        bool blocks;
        ImVec4 clip;
        engine::Selectable* selectable;  // nearest at or above
        engine::ScrollRect* scroll;
        bool disabled;
        float tint;  // hover lightens, press darkens
    };

    void DrawNode(engine::GameObject& object, const engine::Rect& parentRect, Frame frame,
                  ImDrawList& list);
    // False when the object is a window that is hidden (and done fading).
    bool WindowVisibility(engine::GameObject& object, float& alpha, float& scale);
    void DrawImage(const engine::Image& image, ImVec2 min, ImVec2 max, const Frame& frame,
                   engine::GameObject& object, ImDrawList& list);
    void DrawIcon(std::uint32_t icon, ImVec2 min, ImVec2 max, engine::Color color, float alpha,
                  ImDrawList& list);
    void DrawText(engine::Text& text, ImVec2 min, ImVec2 max, const Frame& frame, ImDrawList& list);
    const std::string& ShownText(engine::Text& text);
    void DrawEllipsis(const engine::Text& text, const std::string& shown, ImFont* font, float size,
                      ImVec2 min, ImVec2 max, engine::Color color, const Frame& frame,
                      ImDrawList& list);
    void DrawColoredText(const engine::Text& text, const std::vector<TextRun>& runs, ImVec2 min,
                         ImVec2 max, const Frame& frame, ImDrawList& list);

    const UiFonts& _fonts;
    DamageNumbers _damageNumbers;
    std::vector<PlacedLabel> _placedLabels;  // of the world labels this frame, reserved once
    const engine::Localization* _localization = nullptr;
    double _time = 0.0;
    float _originX = 0.0f;
    int _windowsVisible = 0;
    engine::UiScreen _screen;  // the window's hit test reads what this draws
    engine::UiFocus _focus;
    bool _ringFound = false;
    ImVec2 _ringMin, _ringMax;
    std::unordered_map<engine::InstanceId, NumberState> _numbers;
    std::string _icon;
    std::string _line;  // scratch for a cut line
};

}  // namespace frontend
