/*
 * Connects the engine's frame callbacks to the objects of the container. The constructor puts a
 * listener into the scene, TryRegisterInstance sorts objects into one list per contract, and the
 * dispatch methods walk those lists. DisposeAll, run when the listener is destroyed, disposes the
 * registered objects, while Dispose merely forgets them and disconnects.
 */
#include "container/EngineEventsHandler.h"

#include "container/TypeDescriptor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace olm::quillon {

EngineEventsHandler::EngineEventsHandler(engine::Scene* scene) {
    // Without a scene, objects can still be registered, but no event will reach them.
    if (!scene) return;
    engine::GameObject& object = scene->CreateGameObject("EngineEventsListener");
    // The listener has to survive scene loads, because its destruction sets off DisposeAll.
    scene->DontDestroyOnLoad(object);
    auto& listener = object.AddComponent<EngineEventsListener>();
    listener.OnFixUpdated.Add<&EngineEventsHandler::DispatchFixedTick>(this);
    listener.OnUpdated.Add<&EngineEventsHandler::DispatchTick>(this);
    listener.OnLateUpdated.Add<&EngineEventsHandler::DispatchLateTick>(this);
    listener.OnDestroyed.Add<&EngineEventsHandler::DisposeAll>(this);
    _listener = &listener;
    _connected = true;
}

EngineEventsHandler::~EngineEventsHandler() {
    Disconnect();
}

void EngineEventsHandler::TryRegisterInstance(ObjectRef instance) {
    const TypeDescriptor* descriptor = instance.PointerType.Descriptor();
    if (instance.IsNull() || !descriptor) return;
    void* object = instance.Pointer;
    // A void pointer can't be cast straight to an interface, so the descriptor, which knows the
    // type, supplies the pointer, or null when the contract is not implemented. One object may
    // enter several lists.
    if (IDisposable* disposable = descriptor->AsDisposable(object))
        _disposables.push_back(disposable);
    if (IFixedTickable* fixedTickable = descriptor->AsFixedTickable(object))
        _fixTickables.push_back(fixedTickable);
    if (ITickable* tickable = descriptor->AsTickable(object)) _tickables.push_back(tickable);
    if (ILateTickable* lateTickable = descriptor->AsLateTickable(object))
        _lateTickables.push_back(lateTickable);
    _fixTickablesCount = static_cast<std::int32_t>(_fixTickables.size());
    _tickablesCount = static_cast<std::int32_t>(_tickables.size());
    _lateTickablesCount = static_cast<std::int32_t>(_lateTickables.size());
}

// The count is re-read before every step: registrations during the pass extend it, and
// Dispose during the pass ends it.
void EngineEventsHandler::DispatchFixedTick() {
    // An index stays usable when a tick registers new objects and the vector reallocates; an
    // iterator would not.
    for (std::int32_t i = 0; i < _fixTickablesCount; ++i)
        if (IFixedTickable* tickable = _fixTickables[i]) tickable->FixedTick();
}

void EngineEventsHandler::DispatchTick() {
    for (std::int32_t i = 0; i < _tickablesCount; ++i)
        if (ITickable* tickable = _tickables[i]) tickable->Tick();
}

void EngineEventsHandler::DispatchLateTick() {
    for (std::int32_t i = 0; i < _lateTickablesCount; ++i)
        if (ILateTickable* tickable = _lateTickables[i]) tickable->LateTick();
}

void EngineEventsHandler::DisposeAll() {
    // Runs from newest to oldest, so that an object is disposed before those registered earlier.
    // The test comes before the decrement, so three entries give 2, 1, 0 without wrapping below
    // zero.
    for (std::size_t i = _disposables.size(); i-- > 0;) {
        // A Dispose call can reach this handler's own Dispose, which empties the list in the
        // middle of the walk. These two checks stop the walk or skip indexes that are no longer
        // there.
        if (_disposables.empty()) break;
        if (i >= _disposables.size()) continue;
        if (IDisposable* disposable = _disposables[i]) disposable->Dispose();
    }
}

void EngineEventsHandler::Dispose() {
    _fixTickables.clear();
    _tickables.clear();
    _lateTickables.clear();
    _disposables.clear();
    _fixTickablesCount = 0;
    _tickablesCount = 0;
    _lateTickablesCount = 0;
    Disconnect();
}

EngineEventsListener* EngineEventsHandler::Listener() const {
    return _connected ? _listener.Get() : nullptr;
}

// The listener may outlive this handler (it belongs to the scene): it must not call back.
void EngineEventsHandler::Disconnect() {
    if (!_connected) return;
    // Lowered first, so a repeated call, such as the destructor's after Dispose, returns at once.
    _connected = false;
    EngineEventsListener* listener = _listener.Get();
    _listener = {};
    if (!listener) return;
    listener->OnFixUpdated.Remove<&EngineEventsHandler::DispatchFixedTick>(this);
    listener->OnUpdated.Remove<&EngineEventsHandler::DispatchTick>(this);
    listener->OnLateUpdated.Remove<&EngineEventsHandler::DispatchLateTick>(this);
    listener->OnDestroyed.Remove<&EngineEventsHandler::DisposeAll>(this);
    // Deferred; a no-op when the listener is already being destroyed (teardown).
    listener->GetScene().Destroy(listener->GetGameObject());
}

}  // namespace olm::quillon
