#pragma once
// The boss arena: a pooled ring of walls raised just ahead of the hero, with the point where
// the boss appears and the auxiliary points its summoning skill uses.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class CloneMap;
class Scene;
class Transform;
}  // namespace engine

namespace battle {

class BossCageView final : public engine::Component {
  public:
    // The cage's centre, from the hero's position when the fight begins.
    static constexpr engine::Vector3 CageOffset{0.0f, 0.0f, 4.5f};

    struct Look {
        float Radius = 9.0f;             // world units from the centre to the walls
        int WallCount = 16;              // wall segments around the ring
        float BossSpawnDistance = 3.0f;  // the boss appears this far beyond the centre
        int AuxPointCount = 6;           // evenly round the centre
        float AuxPointRadius = 5.0f;
    };

    BossCageView() { SetReceivesFrameCallbacks(false); }
    BossCageView(const BossCageView& other) = default;

    // An inactive template under the scene's asset root: "Wall" children round the ring, a
    // "BossSpawnPoint" and "AuxPoint" children, and an animator ("Rise" trigger).
    static BossCageView& BuildTemplate(engine::Scene& scene, const std::string& name,
                                       const Look& look);
    // From its pool under `parent`, centred at playerPosition + CageOffset (local to the
    // parent), rising. Null when no pool can give one.
    static BossCageView* Spawn(BossCageView& prefab, engine::Transform* parent,
                               engine::Vector3 playerPosition);

    engine::Transform* BossSpawnPoint = nullptr;
    std::vector<engine::Transform*> AuxPoints;
    float Radius = 9.0f;  // for drawing and for tests that keep the hero inside

  protected:
    std::unique_ptr<engine::Component> Clone() const override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace battle
