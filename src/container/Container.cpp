/*
 * Wires the registries, the resolver and the event handler into one process-wide container.
 * Initialize keeps the object in Storage and publishes it through _instance; Dispose withdraws
 * that pointer but leaves the object allocated until the next Initialize or process exit.
 */
#include "container/Container.h"

namespace olm::quillon {

Container* Container::_instance = nullptr;

std::unique_ptr<Container>& Container::Storage() {
    static std::unique_ptr<Container> storage;
    return storage;
}

Container& Container::Initialize(bool handleEngineEvents, engine::Scene* scene) {
    if (_instance) return *_instance;
    auto& storage = Storage();
    // Destroys the old container before the new one is constructed; the next reset alone would
    // build the new one first.
    storage.reset();
    storage.reset(new Container(handleEngineEvents, scene));
    _instance = storage.get();
    return *_instance;
}

Container::Container(bool handleEngineEvents, engine::Scene* scene) {
    if (handleEngineEvents) {
        if (!scene) engine::Log::Error("[quillon] Engine events need a scene; nothing will tick");
        _engineEventsHandler = std::make_unique<EngineEventsHandler>(scene);
        // First disposable: the teardown walk ends with it.
        _engineEventsHandler->TryRegisterInstance(this);
    }
    _resolver = std::make_unique<Resolver>(_instantiationPolicyRegistry, _contractBinder,
                                           _instanceCache, _engineEventsHandler.get(), _owner);
    BindInstance<Resolver>(_resolver.get());
    _engineObjectContainer = std::make_unique<EngineObjectContainer>(scene);
    BindInstance<EngineObjectContainer>(_engineObjectContainer.get());
}

Container::~Container() {
    Dispose();
}

void Container::BindObject(Type type, ObjectRef instance) {
    _instanceCache.AddInstance(type, instance);
    if (_engineEventsHandler) _engineEventsHandler->TryRegisterInstance(instance);
}

void Container::Dispose() {
    _resolver->Dispose();
    _instantiationPolicyRegistry.Dispose();
    _contractBinder.Dispose();
    _instanceCache.Dispose();
    _engineObjectContainer->Dispose();
    if (_engineEventsHandler) _engineEventsHandler->Dispose();
    // The check keeps a container from withdrawing a pointer that belongs to another one.
    if (_instance == this) _instance = nullptr;
    // Comes last, when the caches and tick lists no longer point at the objects being freed.
    _owner.DestroyAll();
}

}  // namespace olm::quillon
