#pragma once
// Runs an engine with no window: fixed simulated frames (60 Hz by default) back to back,
// as fast as the CPU allows. Same seed and same inputs give the same frames.
#include <functional>

#include "engine/core/Engine.h"

namespace engine {

class HeadlessDriver {
  public:
    explicit HeadlessDriver(Engine& engine, float framesPerSecond = 60.0f)
        : _engine(engine), _frameSeconds(1.0f / framesPerSecond) {}

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) _engine.RunFrame(_frameSeconds);
    }
    // Runs until `done` says so or `maxFrames` pass; returns the frames run.
    int RunUntil(const std::function<bool()>& done, int maxFrames) {
        int i = 0;
        while (i < maxFrames && !done()) {
            _engine.RunFrame(_frameSeconds);
            ++i;
        }
        return i;
    }
    float FrameSeconds() const { return _frameSeconds; }

  private:
    Engine& _engine;
    float _frameSeconds;
};

}  // namespace engine
