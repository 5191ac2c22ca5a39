#pragma once
// The scenario in Box2D 2.4.1 (the x-z ground mapped to its plane): circle sensor fixtures,
// monsters on dynamic bodies, the hero's volumes on one static body, balls and arrows on
// kinematic bodies, all placed with SetTransform each frame; events from the contact listener.
#include <cstdint>
#include <memory>
#include <vector>

#include "physics/TriggerCounts.h"
#include "physics/TriggerScenario.h"

class b2Body;
class b2World;

namespace bench {

class Box2DTriggerRun {
  public:
    Box2DTriggerRun(int monsters, std::uint64_t seed);
    ~Box2DTriggerRun();
    void Frame();
    const TriggerCounts& Counts() const { return _counts; }
    // The last frame's b2World::Step alone, without the SetTransform calls.
    double LastStepMs() const { return _stepMs; }

  private:
    double _stepMs = 0.0;
    class Listener;

    TriggerScenario _scenario;
    TriggerCounts _counts;
    std::unique_ptr<Listener> _listener;
    std::unique_ptr<b2World> _world;
    std::vector<b2Body*> _volumes;  // by volume index; the four fixed ones share the hero body
    std::vector<b2Body*> _monsters;
};

}  // namespace bench
