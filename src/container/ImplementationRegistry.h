#pragma once
// The concrete classes known to implement each interface, in registration order: what the
// implementation guesser scans (C++ cannot list a program's types, so classes register).
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "container/Inject.h"
#include "container/Type.h"

namespace olm::quillon {

// Usually through the macro, at namespace scope: QUILLON_IMPLEMENTS(StateFactory, IStateFactory);
class ImplementationRegistry {
  public:
    using Map = std::unordered_map<Type, std::vector<Type>, TypeHash>;

    template <class TConcrete, class... TInterfaces>
    static void Register() {
        static_assert(!std::is_abstract_v<TConcrete>, "only concrete classes implement");
        static_assert((std::is_base_of_v<TInterfaces, TConcrete> && ...),
                      "the class must implement every listed interface");
        const Type concrete = Describe<TConcrete>();
        (RegisterUpcast<TConcrete, TInterfaces>(), ...);
        (Add(Describe<TInterfaces>(), concrete), ...);
    }

    // Appends unless already listed.
    static void Add(Type interfaceType, Type concrete);
    static const Map& Implementations();

  private:
    static Map& Storage();
};

}  // namespace olm::quillon

#define QUILLON_IMPLEMENTS_JOIN2(a, b) a##b
#define QUILLON_IMPLEMENTS_JOIN(a, b) QUILLON_IMPLEMENTS_JOIN2(a, b)
// Registers before main; safe in a header (each translation unit adds the same entries).
#define QUILLON_IMPLEMENTS(Concrete, ...)                                                     \
    [[maybe_unused]] static const bool QUILLON_IMPLEMENTS_JOIN(quillonImplements, __LINE__) = \
        (::olm::quillon::ImplementationRegistry::Register<Concrete, __VA_ARGS__>(), true)
