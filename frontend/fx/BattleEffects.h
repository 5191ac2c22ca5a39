#pragma once
// Everything the battle shows beyond its bodies, gathered once a frame: walks the scene's
// skill, drop, boss and pooled views (never the crowd of ordinary monsters), hands each view
// to the skill and hazard watchers, and adds the events: gems that sparkle and fly to the
// hero, the level-up burst, each monster's death burst. Reads the game, never changes it.
#include <vector>

#include "FxKit.h"
#include "HazardEffects.h"
#include "SkillEffects.h"
#include "SkillGains.h"
#include "TrackTable.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace frontend {

struct FxFrame {
    double gameTime = 0.0;
    double realTime = 0.0;
    bool hasHero = false;
    engine::Vector3 hero;
    int shieldCharges = 0;
};

class BattleEffects {
  public:
    BattleEffects();
    BattleEffects(const BattleEffects&) = delete;
    BattleEffects& operator=(const BattleEffects&) = delete;

    // The battle's level-up event.
    void OnLevelUp(int level);
    // The hero's skills, read each frame; null while there is none.
    void WatchSkills(const skills::PlayerSkillsController* controller) { _skillList = controller; }
    void AddDeath(engine::Vector3 at, engine::Color color, float size);
    // Advances the effects to `frame` and draws this frame's quads.
    void Update(const engine::Scene& scene, const FxFrame& frame, engine::Vector3 cameraRight,
                engine::Vector3 cameraUp, engine::Vector3 eye);
    const FxQuads& Quads() const { return _quads; }
    const ParticlePool& Particles() const { return _pool; }
    // Views handed to the watchers in the last walk.
    int Watched() const { return _watched; }

  private:
    struct Gem {
        engine::Vector3 last;
        engine::Color color;
        bool flying = false;
    };

    void Visit(const engine::GameObject& object, int depth);
    void Inspect(const engine::GameObject& object);
    // False when the object is no pickup.
    bool Drop(const engine::GameObject& object);
    void LevelUpBurst(engine::Vector3 at);

    ParticlePool _pool;
    FxQuads _quads;
    FxKit _kit;
    SkillEffects _skills;
    SkillGains _gains;
    const skills::PlayerSkillsController* _skillList = nullptr;
    HazardEffects _hazards;
    TrackTable<Gem> _gems;
    double _lastGameTime = -1.0, _lastRealTime = -1.0;
    int _levelUps = 0;  // waiting for the next frame's hero position
    int _watched = 0;
};

}  // namespace frontend
