#pragma once
// The container's heartbeat: ticks registered objects per frame, fixed step and late step in
// registration order, and disposes them at teardown newest first. Dispatch never allocates.
#include <cstdint>
#include <vector>

#include "container/EngineEventsListener.h"
#include "container/Inject.h"
#include "container/ObjectRef.h"
#include "container/Tickables.h"
#include "engine/scene/Handle.h"

namespace engine {
class Scene;
}

namespace olm::quillon {

class EngineEventsHandler final : public IDisposable {
  public:
    // With a scene, creates the "EngineEventsListener" object there (kept across scene
    // loads) and follows its callbacks; without one, the owner calls the Dispatch methods.
    explicit EngineEventsHandler(engine::Scene* scene);
    ~EngineEventsHandler() override;
    EngineEventsHandler(const EngineEventsHandler&) = delete;
    EngineEventsHandler& operator=(const EngineEventsHandler&) = delete;

    // No duplicate check: an object registered twice is ticked and disposed twice.
    void TryRegisterInstance(ObjectRef instance);
    template <class T>
    void TryRegisterInstance(T* instance) {
        TryRegisterInstance(ObjectRef{instance, Describe<T>()});
    }

    // Objects registered during a pass are ticked in that pass, after all earlier ones.
    void DispatchFixedTick();
    void DispatchTick();
    void DispatchLateTick();
    // Teardown: disposes newest first, until the list is emptied (disposing the container
    // empties it).
    void DisposeAll();

    // Empties the lists without disposing their entries and lets the listener go.
    void Dispose() override;

    EngineEventsListener* Listener() const;

  private:
    void Disconnect();

    std::vector<IFixedTickable*> _fixTickables;
    std::vector<ITickable*> _tickables;
    std::vector<ILateTickable*> _lateTickables;
    std::vector<IDisposable*> _disposables;
    std::int32_t _fixTickablesCount = 0;
    std::int32_t _tickablesCount = 0;
    std::int32_t _lateTickablesCount = 0;
    engine::Handle<EngineEventsListener> _listener;
    bool _connected = false;
};

}  // namespace olm::quillon
