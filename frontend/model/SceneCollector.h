#pragma once
// Turns the scene into instance batches once per frame: walks the active objects, picks each
// one's look from the look table and places the look's parts with the object's world pose,
// its collider size and its animator state (walk bob, attack lean, death fall, hit flash).
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "ChapterLook.h"
#include "InstanceBatches.h"
#include "LookTable.h"
#include "ViewFrustum.h"
#include "engine/scene/Object.h"

namespace battle {
class LevelGround;
}
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace frontend {

struct CollectStats {
    int objects = 0;     // objects drawn with a look
    int monsters = 0;    // of which monsters and bosses
    int worldDecor = 0;  // trees, tiles and grass from the scene's own level
    bool hasHero = false;
    engine::Vector3 heroPosition;
};

// A creature that began to die this frame, for the effects that mark it.
struct CreatureDeath {
    engine::Vector3 position;
    engine::Color color;
    float size = 1.0f;
};

class SceneCollector {
  public:
    explicit SceneCollector(const LookTable& looks) : _looks(looks) {
        _states.reserve(4096);
        _deaths.reserve(MaxDeathsAFrame);
    }

    // `gameTime` drives the animations (they stop with the game); objects farther than
    // `cullRadius` from `cullCenter` on the ground plane are left out.
    void Collect(const engine::Scene& scene, double gameTime, engine::Vector3 cullCenter,
                 float cullRadius, InstanceBatches& out);
    const CollectStats& Stats() const { return _stats; }
    // Of the last Collect; at most MaxDeathsAFrame (a wiped crowd does not need them all).
    const std::vector<CreatureDeath>& Deaths() const { return _deaths; }
    // What the camera sees this frame; objects wholly outside are left out.
    void SetView(const ViewFrustum& view) { _view = view; }
    // The chapter's palette for the ground tiles and the trees.
    void SetPlace(const ChapterLook& place) { _place = place; }

    // Seconds a hit on the hero tints it; set by whoever watches the hero's health.
    void FlashHero(double untilGameTime) { _heroFlashUntil = untilGameTime; }

    static constexpr float DeathFallSeconds = 0.45f;
    static constexpr float DeathSinkSeconds = 1.4f;
    static constexpr float BurstSeconds = 0.5f;
    // Opacity of a prop standing between the camera and a creature.
    static constexpr float FadedAlpha = 0.3f;
    static constexpr size_t MaxDeathsAFrame = 256;

  private:
    // What the collector remembers of an object between frames.
    struct ViewState {
        engine::Vector3 lastPosition;
        engine::Vector3 heading{0, 0, 1};
        double deathStart = -1.0;
        bool seen = false;
    };

    void Visit(const engine::GameObject& object, InstanceBatches& out);
    void Emit(const engine::GameObject& object, const Look& look, InstanceBatches& out);
    void EmitGround(const engine::GameObject& object, const battle::LevelGround& ground,
                    InstanceBatches& out);
    void EmitGrass(const engine::GameObject& object, InstanceBatches& out);
    // Creatures mark the ground cells they stand on; a prop that may hide one fades. The
    // marks of the last frame are read (a frame late is not seen) while this frame's are made.
    void MarkCreature(engine::Vector3 position);
    void EmitBurst(engine::Vector3 at, float size, float seconds, float phase,
                   InstanceBatches& out) const;
    bool CoversCreature(engine::Vector3 position, float height) const;

    static constexpr int GridCells = 64;  // 1-unit cells round the cull centre

    const LookTable& _looks;
    std::unordered_map<engine::InstanceId, ViewState> _states;
    CollectStats _stats;
    std::vector<CreatureDeath> _deaths;
    double _time = 0.0;
    double _heroFlashUntil = -1.0;
    engine::Vector3 _cullCenter;
    float _cullRadiusSqr = 0.0f;
    ViewFrustum _view;
    ChapterLook _place = ChapterLook::For(1);
    std::array<std::uint64_t, GridCells> _marks{}, _nextMarks{};
    engine::Vector3 _marksOrigin, _nextMarksOrigin;
};

}  // namespace frontend
