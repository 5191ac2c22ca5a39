#pragma once
// A perspective camera: where the renderer looks from, and the world-to-screen projection
// that HUD widgets use. Screen points are pixels from the lower-left corner; z is the depth
// along the camera's forward axis (negative behind it, where x and y come out mirrored).
#include <atomic>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class Camera final : public ClonableComponent<Camera> {
  public:
    Camera() { SetReceivesFrameCallbacks(false); }

    float FieldOfView() const { return _fieldOfView; }  // vertical, degrees
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClip() const { return _near; }
    float FarClip() const { return _far; }
    void SetClipPlanes(float nearClip, float farClip) {
        _near = nearClip;
        _far = farClip;
    }
    Vector2 PixelSize() const { return _pixelSize; }
    // The frontend sets the window's drawable size; headless it stays a phone screen.
    void SetPixelSize(Vector2 size) { _pixelSize = size; }
    float Aspect() const { return _pixelSize.y > 0 ? _pixelSize.x / _pixelSize.y : 1.0f; }

    Vector3 WorldToScreenPoint(Vector3 world) const;

    // The enabled camera tagged "MainCamera" in the scene, or null.
    static Camera* Main(const class Scene& scene);
    // Main, looked up only when `cached` is no longer a live, enabled, active main camera:
    // callers that ask often (an effect at every strike) then skip the walk of the scene.
    static Camera* Main(const class Scene& scene, Handle<Camera>& cached);

  private:
    // Counts the cameras alive in the process: with none (the headless game), Main answers
    // without walking every object of the scene, as effects started at every strike ask.
    struct Census {
        Census() { ++Live(); }
        Census(const Census&) : Census() {}
        Census& operator=(const Census&) { return *this; }
        ~Census() { --Live(); }
        static std::atomic<int>& Live();
    };

    Census _census;
    float _fieldOfView = 50.0f;
    float _near = 0.3f;
    float _far = 300.0f;
    Vector2 _pixelSize{1080.0f, 1920.0f};
};

}  // namespace engine
