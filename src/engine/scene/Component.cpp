/*
 * Turns changes of the enabled flag and of the object's activity into OnEnable and OnDisable
 * calls. SetEnabled, Activate and Deactivate all end in StartRunning or StopRunning. Those two set
 * the flag and update the scene's lists before the callback, so a callback that toggles again sees
 * the current state.
 */
#include "engine/scene/Component.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}
Scene& Component::GetScene() const {
    return _gameObject->GetScene();
}

std::unique_ptr<Component> Component::Clone() const {
    Log::Error("engine: a component of '" + (_gameObject ? _gameObject->GetName() : "?") +
               "' cannot be copied by Instantiate; derive it from ClonableComponent");
    return nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // On an inactive object only the flag changes; Activate reads it later.
    if (!_gameObject || !_gameObject->ActiveInHierarchy() || _pendingDestroy) return;
    if (enabled && !_running) {
        StartRunning();
    } else if (!enabled && _running) {
        StopRunning();
    }
}

void Component::Activate() {
    if (!_awoken) {
        // Set before the call, so an Awake that switches its object off and on is not run twice.
        _awoken = true;
        Awake();
    }
    // Awake may have switched the object off again.
    if (_enabled && !_running && !_pendingDestroy && _gameObject->ActiveInHierarchy())
        StartRunning();
}

void Component::Deactivate() {
    if (_running) StopRunning();
}

void Component::StartRunning() {
    _running = true;
    _gameObject->GetScene().OnComponentStarted(*this);
    OnEnable();
}

void Component::StopRunning() {
    _running = false;
    _gameObject->GetScene().OnComponentStopped(*this);
    OnDisable();
}

}  // namespace engine
