/*
 * Uses a Box2D world purely to detect overlaps: the scenario supplies the positions, and a
 * listener turns sensor contacts into enter and exit counts. Each Frame steps the world with the
 * positions set earlier, then advances the scenario and places the bodies for the next step. The
 * events of a frame therefore belong to the positions set before it.
 */
#include "physics/Box2DTriggerRun.h"

#include <box2d/box2d.h>

#include <chrono>

namespace bench {
namespace {

// Box2D pairs two fixtures only if each one's mask holds the other's category. Monsters accept 2 |
// 4 = 6 and volumes accept 1, so monsters never meet each other.
constexpr std::uint16_t kMonsterBit = 1, kHeroBit = 2, kProjectileBit = 4;

void AddSensor(b2Body& body, float radius, std::uint16_t category, std::uint16_t mask) {
    b2CircleShape circle;
    circle.m_radius = radius;
    b2FixtureDef def;
    def.shape = &circle;
    def.isSensor = true;
    def.density = 1.0f;
    def.filter.categoryBits = category;
    def.filter.maskBits = mask;
    body.CreateFixture(&def);
}

}  // namespace

class Box2DTriggerRun::Listener final : public b2ContactListener {
  public:
    explicit Listener(TriggerCounts& counts) : _counts(counts) {}
    void BeginContact(b2Contact*) override { ++_counts.enters; }
    void EndContact(b2Contact*) override { ++_counts.exits; }

  private:
    TriggerCounts& _counts;
};

Box2DTriggerRun::Box2DTriggerRun(int monsters, std::uint64_t seed)
    : _scenario(monsters, seed),
      _listener(std::make_unique<Listener>(_counts)),
      _world(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
    // Bodies are placed, never simulated: sleeping would freeze their contacts.
    _world->SetAllowSleeping(false);
    // The world keeps this raw pointer; _listener is declared before _world, so the world is
    // destroyed first.
    _world->SetContactListener(_listener.get());

    b2BodyDef heroDef;
    heroDef.type = b2_staticBody;
    b2Body* hero = _world->CreateBody(&heroDef);
    for (int v = 0; v < TriggerScenario::kVolumes; ++v) {
        if (!TriggerScenario::VolumeMoves(v)) {
            AddSensor(*hero, TriggerScenario::VolumeRadius(v), kHeroBit, kMonsterBit);
            // Pushed once per fixed volume, so an index in _volumes remains the volume number.
            _volumes.push_back(hero);
            continue;
        }
        b2BodyDef def;
        def.type = b2_kinematicBody;
        def.position.Set(_scenario.VolumeX(v), _scenario.VolumeZ(v));
        b2Body* body = _world->CreateBody(&def);
        AddSensor(*body, TriggerScenario::VolumeRadius(v), kProjectileBit, kMonsterBit);
        _volumes.push_back(body);
    }
    for (int i = 0; i < monsters; ++i) {
        b2BodyDef def;
        // Box2D makes contacts only where at least one body is dynamic, and the volumes sit on
        // static or kinematic ones.
        def.type = b2_dynamicBody;
        def.fixedRotation = true;
        def.gravityScale = 0.0f;
        def.position.Set(_scenario.MonsterX(i), _scenario.MonsterZ(i));
        b2Body* body = _world->CreateBody(&def);
        AddSensor(*body, TriggerScenario::kMonsterRadius, kMonsterBit, kHeroBit | kProjectileBit);
        _monsters.push_back(body);
    }
}

// Defined here, where Listener and b2World are complete types that unique_ptr can delete.
Box2DTriggerRun::~Box2DTriggerRun() = default;

void Box2DTriggerRun::Frame() {
    const auto start = std::chrono::steady_clock::now();
    _world->Step(TriggerScenario::kFrameSeconds, 1, 1);
    _stepMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    _scenario.Advance();
    for (int v = 0; v < TriggerScenario::kVolumes; ++v) {
        if (TriggerScenario::VolumeMoves(v))
            _volumes[static_cast<size_t>(v)]->SetTransform(
                b2Vec2(_scenario.VolumeX(v), _scenario.VolumeZ(v)), 0.0f);
    }
    for (size_t i = 0; i < _monsters.size(); ++i) {
        int k = static_cast<int>(i);
        _monsters[i]->SetTransform(b2Vec2(_scenario.MonsterX(k), _scenario.MonsterZ(k)), 0.0f);
    }
}

}  // namespace bench
