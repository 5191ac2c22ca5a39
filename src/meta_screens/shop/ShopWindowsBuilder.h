#pragma once
// Builds the shop window with its five tiles and the good information window under the UI
// canvas, for the entry point to publish.
namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace meta_screens {

class GoodInfoWindow;
class GoodView;
class ShopWindow;

class ShopWindowsBuilder {
  public:
    static constexpr int TileCount = 5;

    struct Result {
        ShopWindow* shopWindow = nullptr;
        GoodInfoWindow* goodInfoWindow = nullptr;
    };

    static Result Build(engine::Scene& scene, engine::Transform& canvas);

    static ShopWindow& BuildShopWindow(engine::Scene& scene, engine::Transform& canvas);
    static GoodInfoWindow& BuildGoodInfoWindow(engine::Scene& scene, engine::Transform& canvas);
};

}  // namespace meta_screens
