#pragma once
// The frame time the game clock counts: the engine's scaled delta, so a time scale of 0 stops
// the clock even while it is not paused.
namespace core {

class IDeltaTimeSource {
  public:
    virtual ~IDeltaTimeSource() = default;
    // Seconds of game time in the current frame.
    virtual float DeltaTime() const = 0;
};

}  // namespace core
