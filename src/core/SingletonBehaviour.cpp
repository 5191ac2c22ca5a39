/*
 * Turns a type's runtime name into the short one used for singleton objects, demangling it first
 * under GNU-compatible compilers.
 */
#include "core/SingletonBehaviour.h"

#include <cstdlib>
#include <memory>

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

namespace core {

std::string SingletonBehaviourBase::TypeName(const std::type_info& type) {
    std::string name = type.name();
#if defined(__GNUG__)
    int status = 0;
    // The demangler returns a malloc'ed buffer, so it has to be released with free.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    if (status == 0 && demangled) name = demangled.get();
#endif
    // "core::ObjectPool" -> "ObjectPool"; template arguments keep their qualifiers.
    size_t end = name.find('<');
    // Searching back from the first '<' ignores any "::" in template arguments: "a::B<c::D>" gives
    // "B<c::D>".
    size_t colon = name.rfind("::", end);
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace core
