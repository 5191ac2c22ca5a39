#pragma once
// A scene's composition root: a top-level component whose objects (windows, views, assets)
// the engine-object registry publishes by type whenever the scene is loaded.
#include <vector>

#include "engine/scene/Component.h"

namespace olm::quillon {

class SceneContext : public engine::Component {
  public:
    // Null entries are skipped.
    virtual std::vector<engine::Object*> GetObjects() const = 0;
};

}  // namespace olm::quillon
