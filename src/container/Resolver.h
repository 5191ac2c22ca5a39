#pragma once
// Turns a type request into an object: binding, policy, Single cache, else a build by
// constructor injection, dependencies first. A wiring error is logged and gives null.
#include <memory>

#include "container/ConstructionInfoProvider.h"
#include "container/ContractBinder.h"
#include "container/InstanceBuffer.h"
#include "container/InstanceCache.h"
#include "container/InstanceOwner.h"
#include "container/InstantiationPolicy.h"
#include "container/InstantiationPolicyRegistry.h"
#include "container/Instantiator.h"
#include "container/ObjectRef.h"
#include "container/Pool.h"
#include "container/Tickables.h"

namespace olm::quillon {

class EngineEventsHandler;

class Resolver final : public IDisposable {
  public:
    // `engineEventsHandler` may be null (no ticks, no teardown). Built objects go to `owner`.
    Resolver(InstantiationPolicyRegistry& instantiationPolicyRegistry,
             ContractBinder& contractBinder, InstanceCache& instanceCache,
             EngineEventsHandler* engineEventsHandler, InstanceOwner& owner);

    // With the policy registered for the (bound) type, else the default.
    ObjectRef Resolve(Type type);
    ObjectRef Resolve(Type type, InstantiationPolicy policy);

    // Clears the construction caches; objects already built stay.
    void Dispose() override;

  private:
    Type Bound(Type type) const;
    ObjectRef ResolveBound(Type type, InstantiationPolicy policy);
    ObjectRef Build(Type type);

    InstantiationPolicyRegistry& _instantiationPolicyRegistry;
    ContractBinder& _contractBinder;
    ConstructionInfoProvider _constructionInfoProvider;
    InstanceCache& _instanceCache;
    EngineEventsHandler* _engineEventsHandler;
    Instantiator _instantiator;
    Pool<InstanceBuffer> _instanceBufferPool;
    InstanceOwner& _owner;
};

}  // namespace olm::quillon
