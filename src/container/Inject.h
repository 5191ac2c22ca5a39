#pragma once
// Constructor injection without reflection: QUILLON_INJECT (bottom of the file) and how the
// container learns, per type, how to build it (ConstructionAccess, Describe).
#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "container/Tickables.h"
#include "container/Type.h"
#include "container/TypeDescriptor.h"
#include "engine/scene/Object.h"

namespace olm::quillon {

// Returned by the hidden friend that QUILLON_INJECT defines; carries the signature.
template <class TClass, class TSignature>
struct InjectTag {
    using Class = TClass;
    using Signature = TSignature;
};

// The one class that injected classes befriend, so protected constructors can be called.
struct ConstructionAccess {
    template <class T>
    static const TypeDescriptor& Describe() {
        static const TypeDescriptor descriptor = Make<T>();
        return descriptor;
    }

    template <class T>
    static const TypeDescriptor& Register() {
        const TypeDescriptor& descriptor = Describe<T>();
        Type::Of<T>().SetDescriptor(descriptor);
        return descriptor;
    }

    template <class T, class... A>
    static T* New(A&&... arguments) {
        return new T(std::forward<A>(arguments)...);
    }

    template <class T>
    static void Delete(void* object) {
        delete static_cast<T*>(object);
    }

  private:
    template <class T>
    static TypeDescriptor Make();
    template <class T>
    static const ConstructorInfo* FindConstructor();
};

namespace detail {

template <class T>
concept HasInjectTag = requires(T* object) {
    QuillonInjectOf(object);
};

// Only the class's own QUILLON_INJECT counts: a derived class must not inherit its base's.
template <class T>
constexpr bool HasOwnInjection() {
    if constexpr (HasInjectTag<T>) {
        using Tag = decltype(QuillonInjectOf(static_cast<T*>(nullptr)));
        return std::is_same_v<typename Tag::Class, T>;
    } else {
        return false;
    }
}

template <class P>
using DependencyOf = std::remove_cv_t<std::remove_pointer_t<std::remove_reference_t<P>>>;

template <class P>
decltype(auto) Argument(void* object) {
    if constexpr (std::is_reference_v<P>) {
        return *static_cast<std::remove_reference_t<P>*>(object);
    } else {
        return static_cast<P>(object);
    }
}

template <class T, class TSignature>
struct InjectedConstructor;

template <class T, class... P>
struct InjectedConstructor<T, void(P...)> {
    static_assert(((std::is_lvalue_reference_v<P> || std::is_pointer_v<P>)&&...),
                  "QUILLON_INJECT parameters must be lvalue references or pointers");

    static const ConstructorInfo& Get() {
        static const ConstructorInfo info{
            {ParameterInfo{Type::Of<DependencyOf<P>>(), std::is_reference_v<P>}...}, &Invoke};
        return info;
    }

    static void* Invoke(void* const* arguments) {
        return Call(arguments, std::index_sequence_for<P...>{});
    }

    template <std::size_t... I>
    static void* Call([[maybe_unused]] void* const* arguments, std::index_sequence<I...>) {
        return ConstructionAccess::New<T>(Argument<P>(arguments[I])...);
    }
};

template <class T>
void* NewDefault(void* const* /*arguments*/) {
    return ConstructionAccess::New<T>();
}

template <class TContract, class T>
TContract* As(void* object) {
    if constexpr (std::is_base_of_v<TContract, T>) {
        return static_cast<TContract*>(static_cast<T*>(object));
    } else if constexpr (std::is_polymorphic_v<T>) {
        // A bound instance may be of a derived type that implements the contract.
        return dynamic_cast<TContract*>(static_cast<T*>(object));
    } else {
        return nullptr;
    }
}

}  // namespace detail

template <class T>
const ConstructorInfo* ConstructionAccess::FindConstructor() {
    if constexpr (!std::is_class_v<T> || std::is_abstract_v<T> ||
                  std::is_base_of_v<engine::Object, T>) {
        return nullptr;
    } else if constexpr (detail::HasOwnInjection<T>()) {
        using Tag = decltype(QuillonInjectOf(static_cast<T*>(nullptr)));
        return &detail::InjectedConstructor<T, typename Tag::Signature>::Get();
    } else if constexpr (std::is_default_constructible_v<T> && std::is_destructible_v<T>) {
        static const ConstructorInfo info{{}, &detail::NewDefault<T>};
        return &info;
    } else {
        return nullptr;
    }
}

template <class T>
TypeDescriptor ConstructionAccess::Make() {
    constexpr bool isClass = std::is_class_v<T>;
    const ConstructorInfo* constructor = FindConstructor<T>();
    bool isInterface = false;
    if constexpr (isClass) isInterface = IsInterface<T>::value;
    void (*destroy)(void*) = nullptr;
    if constexpr (isClass && !std::is_abstract_v<T>) {
        if (constructor) destroy = &ConstructionAccess::Delete<T>;
    }
    return TypeDescriptor{
        std::type_index(typeid(T)),
        std::is_abstract_v<T>,
        isInterface,
        std::is_base_of_v<engine::Object, T>,
        constructor,
        destroy,
        &detail::As<IDisposable, T>,
        &detail::As<IFixedTickable, T>,
        &detail::As<ITickable, T>,
        &detail::As<ILateTickable, T>,
    };
}

// Identity plus descriptor: T must be complete here. Every typed container call goes
// through this, so types reached only by name (constructor parameters) are known too once
// they have been bound, resolved or injected anywhere.
template <class T>
Type Describe() {
    using Bare = std::remove_cvref_t<T>;
    const Type type = Type::Of<Bare>();
    if (!type.Descriptor()) ConstructionAccess::Register<Bare>();
    return type;
}

// Teaches the container that a From object converts to To (a base or interface of From).
template <class From, class To>
void RegisterUpcast() {
    static_assert(std::is_base_of_v<To, From>, "From must derive from or implement To");
    if constexpr (!std::is_same_v<From, To>) {
        Type::Of<From>().AddUpcast(Type::Of<To>(), [](void* object) -> void* {
            return static_cast<To*>(static_cast<From*>(object));
        });
    }
}

}  // namespace olm::quillon

// Declares the constructor that the container calls and records its parameter types in the
// same place, so adding a dependency is one edit, checked by the compiler:
//
//     class BankController : public IDisposable {
//       public:
//         QUILLON_INJECT(BankController, SaveSystem& save, GlobalTimer& timer)
//             : _save(save), _timer(timer) {}
//
// It works under `protected:` too, and as a declaration only (`QUILLON_INJECT(...);`, the body
// in the .cpp). Parameters are references (required) or pointers (may be null); their types
// may be incomplete here. A class without the macro is built through its public default
// constructor, if it has one. Class templates register when first resolved or bound, not
// before main. The hidden friend is found only by argument-dependent lookup; the static
// member registers the descriptor before main.
#define QUILLON_INJECT(Class, ...)                                                                 \
    friend struct ::olm::quillon::ConstructionAccess;                                              \
    friend constexpr ::olm::quillon::InjectTag<Class, void(__VA_ARGS__)> QuillonInjectOf(Class*) { \
        return {};                                                                                 \
    }                                                                                              \
    static const ::olm::quillon::TypeDescriptor& QuillonDescribe() {                               \
        return ::olm::quillon::ConstructionAccess::Register<Class>();                              \
    }                                                                                              \
    static inline const bool QuillonDescribed = (QuillonDescribe(), true);                         \
    Class(__VA_ARGS__)
