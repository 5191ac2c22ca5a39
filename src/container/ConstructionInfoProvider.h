#pragma once
// Works out, once per requested type, what to build and with which dependencies (bindings,
// IFactory<X>, guesses, validity, circular dependencies). Only successes are cached.
#include <unordered_map>

#include "container/CircularDependencyAnalyzer.h"
#include "container/ConstructionInfo.h"
#include "container/ConstructionValidator.h"
#include "container/ContractBinder.h"
#include "container/FactoryTypeResolver.h"
#include "container/ImplementationGuesser.h"
#include "container/InstanceCache.h"
#include "container/Tickables.h"

namespace olm::quillon {

class ConstructionInfoProvider final : public IDisposable {
  public:
    ConstructionInfoProvider(const InstanceCache& instanceCache,
                             const ContractBinder& contractBinder);

    // The info stays valid until Dispose.
    bool TryGetInfo(Type type, const ConstructionInfo*& info);

    void Dispose() override;

  private:
    bool TryGetInfoOnPath(Type type, const ConstructionInfo*& info);
    bool TryCreateInfo(Type type, ConstructionInfo& info);
    Type ChooseTarget(Type type);

    const InstanceCache& _instanceCache;
    const ContractBinder& _contractBinder;
    ConstructionValidator _constructionValidator;
    std::unordered_map<Type, ConstructionInfo, TypeHash> _instantiationInfos;
    FactoryTypeResolver _factoryTypeResolver;
    CircularDependencyAnalyzer _circularDependencyAnalyzer;
    ImplementationGuesser _implementationGuesser;
};

}  // namespace olm::quillon
