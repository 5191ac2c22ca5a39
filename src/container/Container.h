#pragma once
// The dependency container: builds objects by constructor injection (QUILLON_INJECT), hands out
// bound instances, owns what it built and drives the heartbeat. One live instance per process.
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "container/ContractBinder.h"
#include "container/EngineEventsHandler.h"
#include "container/EngineObjectContainer.h"
#include "container/Inject.h"
#include "container/InstanceCache.h"
#include "container/InstanceOwner.h"
#include "container/InstantiationPolicy.h"
#include "container/InstantiationPolicyRegistry.h"
#include "container/ObjectRef.h"
#include "container/Resolver.h"
#include "container/Tickables.h"
#include "container/Type.h"
#include "engine/log/Log.h"

namespace engine {
class Scene;
}

namespace olm::quillon {

class Container final : public IDisposable {
  public:
    // The live container if there is one; otherwise a new one. With engine events, `scene`
    // receives the hidden listener that drives ticks and teardown; the engine-object
    // registry follows `scene`'s loads. A previously disposed container is freed here.
    static Container& Initialize(bool handleEngineEvents, engine::Scene* scene = nullptr);

    ~Container() override;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    InstantiationPolicy DefaultInstantiationPolicy() const {
        return _instantiationPolicyRegistry.DefaultPolicy();
    }
    void SetDefaultInstantiationPolicy(InstantiationPolicy policy) {
        _instantiationPolicyRegistry.SetDefaultPolicy(policy);
    }

    // Requests for TInterface build TType; TType is resolved with `policy` unless asked
    // otherwise.
    template <class TInterface, class TType>
    void BindImplementation(InstantiationPolicy policy) {
        static_assert(std::is_base_of_v<TInterface, TType>,
                      "TType must derive from or implement TInterface");
        _contractBinder.Bind<TInterface, TType>();
        _instantiationPolicyRegistry.Register(Type::Of<TType>(), policy);
    }

    // Cached under TType (the static type); ticked and disposed if it implements the
    // contracts. Not owned. Null is ignored.
    template <class TType>
    void BindInstance(TType* instance) {
        if (!instance) return;
        const Type type = Describe<TType>();
        BindObject(type, ObjectRef{instance, type});
    }

    // Each non-null element is cached under its runtime type (when the container knows that
    // type; else under TType, with a warning).
    template <class TType, class TRange>
    void BindInstances(const TRange& instances) {
        const Type staticType = Describe<TType>();
        for (TType* instance : instances) {
            if (!instance) continue;
            ObjectRef object{instance, staticType};
            if constexpr (std::is_polymorphic_v<TType>) {
                const Type runtimeType = Type::FindByRuntimeType(typeid(*instance));
                if (!runtimeType.IsEmpty()) {
                    object = ObjectRef{dynamic_cast<void*>(instance), runtimeType};
                } else {
                    engine::Log::Warning("[quillon] Runtime type of a " + staticType.FullName() +
                                         " is unknown; bound as " + staticType.FullName());
                }
            }
            BindObject(object.PointerType, object);
        }
    }

    template <class TType>
    void RegisterInstantiationPolicy(InstantiationPolicy policy) {
        _instantiationPolicyRegistry.Register(Describe<TType>(), policy);
    }

    // Null when resolution failed (the reason is in the log).
    template <class TType>
    TType* Resolve() {
        return Resolve(Describe<TType>()).template As<TType>();
    }
    template <class TType>
    TType* Resolve(InstantiationPolicy policy) {
        return Resolve(Describe<TType>(), policy).template As<TType>();
    }
    ObjectRef Resolve(Type type) { return _resolver->Resolve(type); }
    ObjectRef Resolve(Type type, InstantiationPolicy policy) {
        return _resolver->Resolve(type, policy);
    }

    EngineObjectContainer& GetEngineObjectContainer() { return *_engineObjectContainer; }
    // Null when the container was initialised without engine events.
    EngineEventsHandler* GetEngineEventsHandler() { return _engineEventsHandler.get(); }

    // Clears every registry and cache, detaches from the engine, forgets the live instance,
    // then frees the built objects newest first. It does not dispose them: the teardown
    // walk does. Safe to call more than once.
    void Dispose() override;

  private:
    Container(bool handleEngineEvents, engine::Scene* scene);
    void BindObject(Type type, ObjectRef instance);

    static std::unique_ptr<Container>& Storage();
    static Container* _instance;

    // Declared in construction order: the resolver refers to everything above it.
    InstantiationPolicyRegistry _instantiationPolicyRegistry;
    ContractBinder _contractBinder;
    InstanceCache _instanceCache;
    std::unique_ptr<EngineEventsHandler> _engineEventsHandler;
    InstanceOwner _owner;
    std::unique_ptr<Resolver> _resolver;
    std::unique_ptr<EngineObjectContainer> _engineObjectContainer;
};

}  // namespace olm::quillon
