#pragma once
// A second placement of an element for a window much wider than tall: the rect it has when
// built is the tall window's, the one given here the wide window's. ScreenFit::Arrange swaps
// them when the window changes shape (panels beside each other instead of stacked).
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace battle {

class WideLayout final : public engine::ClonableComponent<WideLayout> {
  public:
    struct Placement {
        engine::Vector2 anchorMin, anchorMax, pivot, position, size;
    };

    WideLayout() { SetReceivesFrameCallbacks(false); }

    static Placement Of(const engine::RectTransform& rect);
    // The element as it is now is its tall placement; `wide` is the other.
    static WideLayout& Add(engine::GameObject& object, const Placement& wide);
    // The same rect moved by `offset` and `size` units large in a wide window.
    static WideLayout& Move(engine::GameObject& object, engine::Vector2 offset,
                            engine::Vector2 size);
    static WideLayout& Move(engine::GameObject& object, engine::Vector2 offset);

    // Sets the placement for the shape; nothing when it has it already.
    void Arrange(engine::RectTransform& rect, bool wide);

  private:
    Placement _tall{}, _wide{};
    int _arranged = 0;  // 1 tall, 2 wide; starts tall, as built
};

}  // namespace battle
