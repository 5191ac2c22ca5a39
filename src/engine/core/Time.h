#pragma once
// Frame time. Scaled time stops when the time scale is 0; unscaled ("real") time does not.
// All values are seconds.
namespace engine {

class Time {
  public:
    // Inside a fixed step DeltaTime() is the fixed step, as FixedUpdate code expects.
    float DeltaTime() const { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    float FixedDeltaTime() const { return _fixedDeltaTime; }
    void SetFixedDeltaTime(float seconds) { _fixedDeltaTime = seconds > 1e-4f ? seconds : 1e-4f; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale > 0.0f ? scale : 0.0f; }
    // Longest frame the game is told about, so a stall does not teleport everything.
    float MaximumDeltaTime() const { return _maximumDeltaTime; }
    void SetMaximumDeltaTime(float seconds) { _maximumDeltaTime = seconds; }

    // Frames per second the window driver aims for; the headless driver ignores it.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps > 0 ? fps : 60; }

    double GameTime() const { return _time; }
    double UnscaledTime() const { return _unscaledTime; }
    int FrameCount() const { return _frameCount; }

    void BeginFrame(float realDeltaSeconds) {
        float real = realDeltaSeconds < 0.0f ? 0.0f : realDeltaSeconds;
        _unscaledDeltaTime = real < _maximumDeltaTime ? real : _maximumDeltaTime;
        _deltaTime = _unscaledDeltaTime * _timeScale;
        _time += _deltaTime;
        _unscaledTime += _unscaledDeltaTime;
    }
    void EndFrame() { ++_frameCount; }
    void SetInFixedStep(bool inside) { _inFixedStep = inside; }

  private:
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    float _fixedDeltaTime = 1.0f / 60.0f;
    float _timeScale = 1.0f;
    float _maximumDeltaTime = 1.0f / 3.0f;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    int _frameCount = 0;
    int _targetFrameRate = 60;
    bool _inFixedStep = false;
};

}  // namespace engine
