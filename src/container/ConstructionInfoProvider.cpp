/*
 * Plans how a type is to be built, and recursively its constructor parameters, without creating
 * any object. TryGetInfo starts a fresh path, TryGetInfoOnPath consults the cache and guards
 * against cycles, and TryCreateInfo picks the target and goes back to TryGetInfoOnPath for each
 * parameter that has no instance yet. A plan is cached only after its parameters have passed, so a
 * cache hit needs no cycle check.
 */
#include "container/ConstructionInfoProvider.h"

#include <string>

#include "engine/log/Log.h"

namespace olm::quillon {

ConstructionInfoProvider::ConstructionInfoProvider(const InstanceCache& instanceCache,
                                                   const ContractBinder& contractBinder)
    : _instanceCache(instanceCache), _contractBinder(contractBinder) {}

bool ConstructionInfoProvider::TryGetInfo(Type type, const ConstructionInfo*& info) {
    // A failed request leaves its types on the path; without this they would look like cycles to
    // the next one.
    _circularDependencyAnalyzer.Clear();
    return TryGetInfoOnPath(type, info);
}

bool ConstructionInfoProvider::TryGetInfoOnPath(Type type, const ConstructionInfo*& info) {
    if (auto it = _instantiationInfos.find(type); it != _instantiationInfos.end()) {
        info = &it->second;
        return true;
    }
    // If A needs B and B needs A, the second A is refused here and the message lists A, then B.
    if (!_circularDependencyAnalyzer.TryPush(type)) {
        engine::Log::Error("[quillon] Circular dependency found!\n" +
                           _circularDependencyAnalyzer.FormatPath());
        return false;
    }
    ConstructionInfo created;
    // On failure the type stays on the path: the whole top-level request fails anyway.
    if (!TryCreateInfo(type, created)) return false;
    // An unordered_map does not move its elements when it grows, so pointers handed out earlier
    // survive later insertions.
    info = &_instantiationInfos.emplace(type, std::move(created)).first->second;
    _circularDependencyAnalyzer.Pop();
    return true;
}

// The order matters: an explicit binding comes first, the factory check sees the bound type, and
// guessing is tried only if the result is still an interface. A binding is followed for one step,
// so with A bound to B and B bound to C, A yields B.
Type ConstructionInfoProvider::ChooseTarget(Type type) {
    Type target = type;
    _contractBinder.TryGetTargetType(type, target);
    Type factoryType;
    if (_factoryTypeResolver.TryGetFactoryType(target, factoryType)) target = factoryType;
    const TypeDescriptor* descriptor = target.Descriptor();
    Type guessed;
    if (descriptor && descriptor->IsInterface && _implementationGuesser.TryGuess(target, guessed))
        target = guessed;
    return target;
}

bool ConstructionInfoProvider::TryCreateInfo(Type type, ConstructionInfo& info) {
    const Type target = ChooseTarget(type);
    if (!_constructionValidator.IsValid(target)) {
        engine::Log::Error("[quillon] Can't create instantiation info for " + target.FullName() +
                           ": type is invalid\n" + _circularDependencyAnalyzer.FormatPath());
        return false;
    }
    const TypeDescriptor* descriptor = target.Descriptor();
    const ConstructorInfo* constructor = descriptor ? descriptor->Constructor : nullptr;
    if (!constructor) {
        engine::Log::Error("[quillon] Can't create instantiation info for " + target.FullName() +
                           ": no valid constructor found\n" +
                           _circularDependencyAnalyzer.FormatPath());
        return false;
    }
    info.TargetType = target;
    info.Constructor = constructor;
    info.Dependencies.reserve(constructor->Parameters.size());
    for (const ParameterInfo& parameter : constructor->Parameters) {
        info.Dependencies.push_back(parameter.ParameterType);
        // A parameter with a cached instance needs no plan, which lets types the validator
        // refuses, such as engine objects, be injected once they are bound.
        const ConstructionInfo* dependencyInfo = nullptr;
        // The inner failure has already logged its own message.
        if (!_instanceCache.Contains(parameter.ParameterType) &&
            !TryGetInfoOnPath(parameter.ParameterType, dependencyInfo))
            return false;
    }
    return true;
}

void ConstructionInfoProvider::Dispose() {
    _instantiationInfos.clear();
    _constructionValidator.Dispose();
    _circularDependencyAnalyzer.Dispose();
    _implementationGuesser.Dispose();
}

}  // namespace olm::quillon
