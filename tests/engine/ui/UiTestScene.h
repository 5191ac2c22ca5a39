#pragma once
// A scene with one 1080 x 1920 canvas (scale 1) and helpers to hang elements under it.
#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

class UiTestScene {
  public:
    UiTestScene() : canvasObject(scene.CreateGameObject("Canvas")) {
        canvas = &canvasObject.AddComponent<engine::Canvas>();
    }

    // An element of `size` whose lower-left corner is at `at` inside `parent` (canvas if null).
    engine::GameObject& Element(const std::string& name, engine::Vector2 at, engine::Vector2 size,
                                engine::GameObject* parent = nullptr) {
        engine::GameObject& go =
            scene.CreateGameObject(name, &(parent ? *parent : canvasObject).GetTransform());
        auto& rect = go.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(at);
        rect.SetSizeDelta(size);
        return go;
    }

    engine::Scene scene;
    engine::GameObject& canvasObject;
    engine::Canvas* canvas = nullptr;
};

}  // namespace uitest
