#pragma once
// Identity of a C++ type for the container: a stable handle with the type's full name, valid
// for incomplete types. Build and cast facts are attached once the type is seen complete.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace olm::quillon {

// Defined in Factory.h, which must be included wherever IFactory<X> is named.
template <class TType>
class IFactory;
struct TypeDescriptor;
class Type;

// Converts a pointer to the complete From object into a pointer to its To base.
using UpcastFn = void* (*)(void*);

namespace detail {

struct TypeRecord;

// IFactory<X> closes over Factory<X>; the closing function lives with Factory (Factory.h).
template <class T>
struct FactoryClosure {
    static constexpr Type (*Close)() = nullptr;
};
template <class X>
struct FactoryClosure<IFactory<X>> {
    static Type Close();
};

std::string NormalizeTypeName(std::string_view prettyFunction);

template <class T>
const char* PrettyName() {
    return __PRETTY_FUNCTION__;
}

}  // namespace detail

class Type {
  public:
    Type() = default;

    // Identity only: T may be incomplete. cv and reference qualifiers are ignored.
    template <class T>
    static Type Of();

    // Type whose descriptor has this runtime type, or an empty Type when none was described.
    static Type FindByRuntimeType(std::type_index runtimeType);

    bool IsEmpty() const { return _record == nullptr; }
    const std::string& FullName() const;
    // Not a class: scalars, enumerations, pointers. Known without the type being complete.
    bool IsValueType() const;
    // Null until the type has been described (QUILLON_INJECT, or any typed container call).
    const TypeDescriptor* Descriptor() const;
    // For IFactory<X>: Factory<X>. Otherwise an empty Type.
    Type ClosedFactoryType() const;

    void SetDescriptor(const TypeDescriptor& descriptor) const;
    // Records that a From object (this type) converts to `base` with `upcast`. Idempotent.
    void AddUpcast(Type base, UpcastFn upcast) const;
    // Pointer to the `target` view of an object of this type, or nullptr when no known
    // conversion leads there. A null pointer stays null.
    void* CastTo(void* object, Type target) const;

    bool operator==(const Type& other) const = default;
    std::size_t Hash() const { return std::hash<const void*>()(_record); }

  private:
    explicit Type(detail::TypeRecord* record) : _record(record) {}
    void* CastWithin(void* object, Type target, int depth) const;
    static detail::TypeRecord* NewRecord(std::string name, bool isValueType, Type (*close)());

    detail::TypeRecord* _record = nullptr;
};

template <class T>
Type Type::Of() {
    using Bare = std::remove_cvref_t<T>;
    if constexpr (!std::is_same_v<Bare, T>) {
        return Of<Bare>();
    } else {
        // One record per type for the whole process; records are never freed.
        static detail::TypeRecord* const record =
            NewRecord(detail::NormalizeTypeName(detail::PrettyName<T>()), !std::is_class_v<T>,
                      detail::FactoryClosure<T>::Close);
        return Type(record);
    }
}

struct TypeHash {
    std::size_t operator()(const Type& type) const { return type.Hash(); }
};

}  // namespace olm::quillon
