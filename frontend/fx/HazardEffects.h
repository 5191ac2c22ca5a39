#pragma once
// The boss fight read before it hits, and the chests: a sky fall's landing zone marked on the
// ground and filling as the boss comes down, then the impact; the shock wave's ring as it
// grows and its blast; the boss's thrown bucket aimed at a growing mark and its lava; the
// cage's wall of light; a chest's glint, and its burst of gold when it opens.
#include "FxKit.h"
#include "TrackTable.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace frontend {

class HazardEffects {
  public:
    void BeginFrame() { _tracks.BeginFrame(); }
    // Draws what `component` of `object` shows; false when it is none of these.
    bool Visit(const engine::GameObject& object, const engine::Component& component, FxKit& kit);
    // Once the scene walk is done: impacts and blasts for the hazards that went away.
    void EndFrame(FxKit& kit);

    // The fill of a sky fall's mark, 0 when it appears to 1 at impact: from the drop already
    // made of the highest point seen, or from the time shown while the boss has not risen.
    static float FallProgress(float height, float highest, float seconds);
    static constexpr float FallSeconds = 1.2f;  // when the height tells nothing

  private:
    enum class Kind : unsigned char { None, SkyFall, ShockWave, Chest };
    struct Track {
        engine::Vector3 at;
        float highest = 0.0f;  // of the sky fall, above the ground
        float since = 0.0f;
        float radius = 0.0f;
        int placement = 0;  // of a chest's pooled view
        Kind kind = Kind::None;
        bool open = false;
    };

    void SkyFall(const engine::GameObject& object, FxKit& kit);
    void ShockWave(const engine::GameObject& object, FxKit& kit);
    void BossBucket(const engine::GameObject& object, const engine::Component& view, FxKit& kit);
    void Cage(const engine::GameObject& object, const engine::Component& view, FxKit& kit);
    void Chest(const engine::GameObject& object, const engine::Component& view, FxKit& kit);

    TrackTable<Track> _tracks;
};

}  // namespace frontend
