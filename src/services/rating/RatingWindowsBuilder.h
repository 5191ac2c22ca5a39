#pragma once
// Builds the rating table window (ten rows, the player's covered row, close) under the UI
// canvas, for the entry point to publish.
namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace services {

class RaitingElementWindow;
class RaitingWindow;

class RatingWindowsBuilder {
  public:
    static RaitingWindow& BuildRaitingWindow(engine::Scene& scene, engine::Transform& canvas);
    // One row, 900 x 120 canvas units, under `parent`.
    static RaitingElementWindow& BuildRow(engine::Scene& scene, const char* name,
                                          engine::Transform& parent);
};

}  // namespace services
