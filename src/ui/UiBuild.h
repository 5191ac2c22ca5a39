#pragma once
// Small helpers that build the battle windows' widget trees by code on the 1080x1920 canvas:
// named elements pinned at an anchor point, labels, bars and buttons.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Slider;
class Transform;
}  // namespace engine

namespace battle {

class UiBuild {
  public:
    // Anchor points, as fractions of the parent rect.
    static constexpr engine::Vector2 TopLeft{0.0f, 1.0f};
    static constexpr engine::Vector2 Top{0.5f, 1.0f};
    static constexpr engine::Vector2 TopRight{1.0f, 1.0f};
    static constexpr engine::Vector2 Center{0.5f, 0.5f};
    static constexpr engine::Vector2 BottomRight{1.0f, 0.0f};
    static constexpr engine::Vector2 Bottom{0.5f, 0.0f};

    // Pinned at `anchor` with its centre `position` units away, `size` large.
    static engine::GameObject& Element(engine::Scene& scene, const char* name,
                                       engine::Transform& parent, engine::Vector2 anchor,
                                       engine::Vector2 position, engine::Vector2 size);
    // Spans the parent's width, keeping its height and where it is pinned up and down: a bar
    // that meets the edges of a window of any width.
    static void SpanAcross(engine::GameObject& object);
    // Fills the parent's rect.
    static engine::GameObject& Stretch(engine::Scene& scene, const char* name,
                                       engine::Transform& parent);
    // Not a pointer target, so it never swallows the clicks of what lies below.
    static engine::Image& AddImage(engine::GameObject& object, std::string sprite,
                                   engine::Color color);
    // An element holding only an image that keeps its sprite's proportions (an icon, a
    // picture); no sprite leaves it for code to set.
    static engine::Image& Picture(engine::Scene& scene, const char* name, engine::Transform& parent,
                                  engine::Vector2 anchor, engine::Vector2 position,
                                  engine::Vector2 size, std::string sprite = {},
                                  engine::Color color = engine::Color::White());
    // A label with a term is filled by the localisation layer; otherwise code sets its text.
    static engine::Text& AddText(engine::GameObject& object, int fontSize,
                                 engine::TextAnchor alignment, std::string term = {});
    // A bar: a background image and a fill child that follows the value (0..1 at first).
    static engine::Slider& AddBar(engine::Scene& scene, engine::GameObject& object,
                                  engine::Color background, engine::Color fill);
    // A button with an image and, when `term` is given, a label over it.
    static engine::Button& AddButton(engine::Scene& scene, engine::GameObject& object,
                                     std::string sprite, engine::Color color, std::string term,
                                     int fontSize);
    // An element holding only a label (AddText) or only a button (AddButton).
    static engine::Text& Label(engine::Scene& scene, const char* name, engine::Transform& parent,
                               engine::Vector2 anchor, engine::Vector2 position,
                               engine::Vector2 size, int fontSize, engine::TextAnchor alignment,
                               std::string term = {});
    static engine::Button& Button(engine::Scene& scene, const char* name, engine::Transform& parent,
                                  engine::Vector2 anchor, engine::Vector2 position,
                                  engine::Vector2 size, std::string sprite, engine::Color color,
                                  std::string term, int fontSize);
    // A full-canvas window object with its show/hide animator and visibility group; the window
    // starts hidden.
    template <class TWindow>
    static TWindow& Window(engine::Scene& scene, const char* name, engine::Transform& parent) {
        engine::GameObject& object = Stretch(scene, name, parent);
        AddWindowParts(object);
        TWindow& window = object.AddComponent<TWindow>();
        window.SetVisible(false);
        return window;
    }

  private:
    static void AddWindowParts(engine::GameObject& object);
};

}  // namespace battle
