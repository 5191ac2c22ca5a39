#pragma once
// What the container knows about a complete type: the facts that decide whether it may be
// built, how to build and free it, and which heartbeat contracts it implements.
#include <type_traits>
#include <typeindex>
#include <vector>

#include "container/Type.h"

namespace olm::quillon {

class IDisposable;
class IFixedTickable;
class ILateTickable;
class ITickable;

// C++ has no interface kind: every abstract class counts as one (the container guesses an
// implementation for it). Specialise to false for abstract bases that must not be guessed.
template <class T>
struct IsInterface : std::is_abstract<T> {};

struct ParameterInfo {
    Type ParameterType;  // the dependency, without reference, pointer or cv qualifiers
    bool Required;       // a reference parameter: the object cannot be built without it
};

struct ConstructorInfo {
    std::vector<ParameterInfo> Parameters;
    // Builds the object from one pointer per parameter, each already cast to its parameter
    // type (null only where the parameter is optional).
    void* (*Invoke)(void* const* arguments);
};

struct TypeDescriptor {
    std::type_index RuntimeType;
    bool IsAbstract;
    bool IsInterface;
    bool IsEngineObject;  // derives from engine::Object
    // The constructor declared with QUILLON_INJECT, else the public default constructor;
    // null when there is neither.
    const ConstructorInfo* Constructor;
    void (*Destroy)(void* object);
    // Views of an object of this type (or, for polymorphic types, of its runtime type) as
    // each contract; null when it does not implement it.
    IDisposable* (*AsDisposable)(void* object);
    IFixedTickable* (*AsFixedTickable)(void* object);
    ITickable* (*AsTickable)(void* object);
    ILateTickable* (*AsLateTickable)(void* object);
};

}  // namespace olm::quillon
