#pragma once
// Builds the dungeons screen's windows under the UI canvas (backdrop, dungeon list, rating
// dungeon window), for the entry point to publish. Build them before the panel above the
// lobby so that panel stays on top.
namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace meta_screens {

class BackgroundDungeonsWindow;
class MainDungeonsWindow;
class RatingDungeonsWindow;

class DungeonsWindowsBuilder {
  public:
    struct Result {
        BackgroundDungeonsWindow* backgroundDungeonsWindow = nullptr;
        MainDungeonsWindow* mainDungeonsWindow = nullptr;
        RatingDungeonsWindow* ratingDungeonsWindow = nullptr;
    };

    static Result Build(engine::Scene& scene, engine::Transform& canvas);

    static BackgroundDungeonsWindow& BuildBackground(engine::Scene& scene,
                                                     engine::Transform& canvas);
    static MainDungeonsWindow& BuildMainWindow(engine::Scene& scene, engine::Transform& canvas);
    static RatingDungeonsWindow& BuildRatingWindow(engine::Scene& scene, engine::Transform& canvas);
};

}  // namespace meta_screens
