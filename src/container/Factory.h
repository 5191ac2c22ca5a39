/*
 * Lets a class build family members on demand without depending on the resolver directly. The
 * typed Resolve calls check the family at compile time, describe the concrete type and pass
 * through the virtual ResolveObject pair, which Factory forwards to the resolver.
 */
#pragma once
// The factory contract IFactory<Family> and Factory<Family>, the implementation the container
// supplies for it: it resolves through the container with the usual bindings and policies.
#include <type_traits>

#include "container/Inject.h"
#include "container/InstantiationPolicy.h"
#include "container/ObjectRef.h"
#include "container/Resolver.h"
#include "container/Type.h"

namespace olm::quillon {

template <class TType>
class IFactory {
  public:
    virtual ~IFactory() = default;

    // Null when resolution failed.
    template <class TConcrete>
    TConcrete* Resolve() {
        static_assert(std::is_base_of_v<TType, TConcrete>, "TConcrete must derive from TType");
        return ResolveObject(Describe<TConcrete>()).template As<TConcrete>();
    }

    template <class TConcrete>
    TConcrete* Resolve(InstantiationPolicy policy) {
        static_assert(std::is_base_of_v<TType, TConcrete>, "TConcrete must derive from TType");
        return ResolveObject(Describe<TConcrete>(), policy).template As<TConcrete>();
    }

    // Member templates cannot be virtual, so implementations override these type-erased versions
    // instead.
    virtual ObjectRef ResolveObject(Type type) = 0;
    virtual ObjectRef ResolveObject(Type type, InstantiationPolicy policy) = 0;
};

template <class TType>
class Factory final : public IFactory<TType> {
  public:
    QUILLON_INJECT(Factory, Resolver& resolver) : _resolver(resolver) {}

    ObjectRef ResolveObject(Type type) override { return _resolver.Resolve(type); }
    ObjectRef ResolveObject(Type type, InstantiationPolicy policy) override {
        return _resolver.Resolve(type, policy);
    }

  private:
    // Held by reference, not owned: the resolver must outlive the factory.
    Resolver& _resolver;
};

// Registers the upcast before returning the type, because an argument is cast to its parameter
// type when injected: without it, a Factory<X> could not be passed as IFactory<X>&.
template <class X>
Type detail::FactoryClosure<IFactory<X>>::Close() {
    RegisterUpcast<Factory<X>, IFactory<X>>();
    return Describe<Factory<X>>();
}

}  // namespace olm::quillon
