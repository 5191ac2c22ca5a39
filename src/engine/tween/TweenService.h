#pragma once
// Value animation: tweens, sequences and delayed calls. (Placeholder: being built.)
namespace engine {

class Engine;

class TweenService {
public:
    explicit TweenService(Engine& engine) : _engine(engine) {}
    // Once per frame after Update: advances game-time tweens by the scaled delta and
    // real-time tweens by the unscaled delta (seconds).
    void Update(float scaledDeltaSeconds, float unscaledDeltaSeconds);

private:
    Engine& _engine;
};

}  // namespace engine
