#pragma once
// The boss fight's danger zones as the simulator's bot sees them: lava pools (and a bucket in
// flight, at its landing point), the sky-fall mark while the boss is up, and the reach of a
// charging shock wave. The bot keeps out of them as a player would.
#include <vector>

namespace engine {
class Scene;
}

namespace battle {

class BossController;

class SimBotHazards {
  public:
    struct Zone {
        float x, z, radius;  // ground centre and radius, units
    };
    static constexpr float Margin = 0.8f;  // units kept from an edge: the hero's body and a step
    // Units from the boss: a little above the widest wave in content (radius 1 x scale 8).
    static constexpr float ShockWaveReach = 8.5f;
    static constexpr float BoxToCircle = 1.4143f;  // the sky-fall column is square: its corner

    SimBotHazards(BossController* bosses, engine::Scene* scene) : _bosses(bosses), _scene(scene) {}

    // This frame's zones; empty outside boss fights. Reuses its storage.
    const std::vector<Zone>& Gather();
    // How deep the ground point lies inside the zones, edge margins included, summed.
    static float Depth(const std::vector<Zone>& zones, float x, float z);

  private:
    void GatherPools();

    BossController* _bosses;
    engine::Scene* _scene;
    std::vector<Zone> _zones;
};

}  // namespace battle
