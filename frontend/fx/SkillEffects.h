#pragma once
// What the hero's skills look like in flight, read from their views each frame: arrow
// trails, fire balls' glow and orbit, magic lights, lightning and thunder bolts with a
// flash, thrown buckets with their landing mark and lava pools that bubble and shrink, aura
// rings, shield bubbles with one bead a charge and the spiked shield's blast, the heal glow.
#include "FxKit.h"
#include "TrackTable.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace frontend {

class SkillEffects {
  public:
    void BeginFrame();
    // Draws what `component` of `object` shows; false when it is no skill view.
    bool Visit(const engine::GameObject& object, const engine::Component& component, FxKit& kit);
    // Once the scene walk is done: bursts for the views that went away.
    void EndFrame(FxKit& kit);
    // Shield charges the hero holds now; a lost one bursts.
    void SetShieldCharges(int charges, FxKit& kit);

  private:
    struct Track {
        engine::Vector3 last;
        float since = 0.0f;  // game seconds seen
        float gone = -1.0f;  // game seconds since the pool went out; -1 while burning
        int count = 0;       // bolt triggers seen
        bool flying = false;
    };

    void Arrow(const engine::GameObject& object, bool flying, bool piercing, FxKit& kit);
    void Orbit(const engine::GameObject& object, const engine::Component& set, bool lights,
               FxKit& kit);
    void Bolt(const engine::GameObject& object, const engine::Component& bolt, FxKit& kit);
    void Bucket(const engine::GameObject& object, const engine::Component& view, FxKit& kit);
    void Aura(const engine::GameObject& object, const engine::Component& view, FxKit& kit);
    void Shield(const engine::GameObject& object, const engine::Component& view, FxKit& kit);

    TrackTable<Track> _tracks;
    engine::Vector3 _shieldCenter;
    float _shieldRadius = 0.0f;
    int _charges = 0;
};

}  // namespace frontend
