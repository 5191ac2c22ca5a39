/*
 * Each request is first mapped through the binder, so policy, cache key and construction all use
 * the bound type, and two contracts bound to one target share its cached object. Build calls back
 * into Resolve for the dependencies, so they are built and adopted before the object that needs
 * them.
 */
#include "container/Resolver.h"

#include "container/EngineEventsHandler.h"

namespace olm::quillon {

Resolver::Resolver(InstantiationPolicyRegistry& instantiationPolicyRegistry,
                   ContractBinder& contractBinder, InstanceCache& instanceCache,
                   EngineEventsHandler* engineEventsHandler, InstanceOwner& owner)
    : _instantiationPolicyRegistry(instantiationPolicyRegistry),
      _contractBinder(contractBinder),
      _constructionInfoProvider(instanceCache, contractBinder),
      _instanceCache(instanceCache),
      _engineEventsHandler(engineEventsHandler),
      _instanceBufferPool(32),
      _owner(owner) {}

Type Resolver::Bound(Type type) const {
    // Starts as the request itself because the lookup's result is ignored: a type without a
    // binding resolves as itself.
    Type target = type;
    _contractBinder.TryGetTargetType(type, target);
    return target;
}

ObjectRef Resolver::Resolve(Type type) {
    const Type bound = Bound(type);
    return ResolveBound(bound, _instantiationPolicyRegistry.GetPolicy(bound));
}

ObjectRef Resolver::Resolve(Type type, InstantiationPolicy policy) {
    return ResolveBound(Bound(type), policy);
}

ObjectRef Resolver::ResolveBound(Type type, InstantiationPolicy policy) {
    if (policy == InstantiationPolicy::Transient) return Build(type);
    ObjectRef cached;
    if (_instanceCache.TryGetInstance(type, cached)) return cached;
    // Cached even when null, so a failed type fails once, without a new attempt or message.
    const ObjectRef built = Build(type);
    _instanceCache.AddInstance(type, built);
    return built;
}

ObjectRef Resolver::Build(Type type) {
    const ConstructionInfo* info = nullptr;
    if (!_constructionInfoProvider.TryGetInfo(type, info)) return {};
    std::unique_ptr<InstanceBuffer> arguments = _instanceBufferPool.Get();
    // Nested builds take their own buffers from the pool while this one is being filled. A null
    // dependency is added too, so arguments keep the order of the parameters.
    for (const Type& dependency : info->Dependencies) arguments->Add(Resolve(dependency));
    const ObjectRef object = _instantiator.Instantiate(*info, *arguments);
    if (!object.IsNull()) {
        _owner.Adopt(object);
        if (_engineEventsHandler) _engineEventsHandler->TryRegisterInstance(object);
    }
    // Returning the buffer empties it, so this has to follow Instantiate.
    _instanceBufferPool.Return(std::move(arguments));
    return object;
}

void Resolver::Dispose() {
    _constructionInfoProvider.Dispose();
    _instantiator.Dispose();
}

}  // namespace olm::quillon
