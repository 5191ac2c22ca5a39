/*
 * Holds one record per type and answers name, descriptor and cast questions from it. A handle
 * works as soon as its record exists; SetDescriptor later makes the type findable by its runtime
 * type, and AddUpcast adds the conversions that CastTo searches.
 */
#include "container/Type.h"

#include <memory>
#include <unordered_map>

#include "container/TypeDescriptor.h"

namespace olm::quillon {
namespace detail {

// One step of a cast. Convert may return a different address from the one it was given, as a
// second base class does not start where its object starts.
struct Upcast {
    Type Base;
    UpcastFn Convert;
};

struct TypeRecord {
    std::string Name;
    bool IsValueType = false;
    Type (*CloseFactory)() = nullptr;
    const TypeDescriptor* Descriptor = nullptr;
    std::vector<Upcast> Upcasts;
};

std::string NormalizeTypeName(std::string_view prettyFunction) {
    // GCC: "... PrettyName() [with T = ns::Foo]", Clang: "... PrettyName() [T = ns::Foo]".
    std::string_view name = prettyFunction;
    const auto start = name.find("T = ");
    if (start != std::string_view::npos) {
        // Skips the four characters of "T = ", so "[with T = ns::Foo]" leaves "ns::Foo]" and the
        // last bracket is cut next. Searching from the back keeps brackets inside the name, as in
        // an array type.
        name.remove_prefix(start + 4);
        const auto end = name.rfind(']');
        if (end != std::string_view::npos) name = name.substr(0, end);
    }
    // The two compilers spell the unnamed namespace differently; messages must not.
    std::string result(name);
    constexpr std::string_view gccAnonymous = "{anonymous}";
    constexpr std::string_view anonymous = "(anonymous namespace)";
    for (auto at = result.find(gccAnonymous); at != std::string::npos;
         at = result.find(gccAnonymous, at + anonymous.size()))
        result.replace(at, gccAnonymous.size(), anonymous);
    return result;
}

}  // namespace detail

namespace {

std::unordered_map<std::type_index, Type>& RuntimeTypes() {
    // Built on first use, so static initialisers in other source files can describe types in
    // whatever order they run.
    static std::unordered_map<std::type_index, Type> types;
    return types;
}

// Derived-to-base chains are short (an implementation, its interfaces, theirs).
constexpr int kMaxUpcastDepth = 16;

}  // namespace

detail::TypeRecord* Type::NewRecord(std::string name, bool isValueType, Type (*close)()) {
    // Leaked on purpose: records are process-wide facts and outlive every static user.
    auto* record = new detail::TypeRecord();
    record->Name = std::move(name);
    record->IsValueType = isValueType;
    record->CloseFactory = close;
    return record;
}

Type Type::FindByRuntimeType(std::type_index runtimeType) {
    const auto& types = RuntimeTypes();
    auto it = types.find(runtimeType);
    return it == types.end() ? Type() : it->second;
}

const std::string& Type::FullName() const {
    static const std::string empty = "<none>";
    return _record ? _record->Name : empty;
}

bool Type::IsValueType() const {
    return _record && _record->IsValueType;
}

const TypeDescriptor* Type::Descriptor() const {
    return _record ? _record->Descriptor : nullptr;
}

Type Type::ClosedFactoryType() const {
    return _record && _record->CloseFactory ? _record->CloseFactory() : Type();
}

void Type::SetDescriptor(const TypeDescriptor& descriptor) const {
    // The first descriptor wins. It is kept by address, so it must live as long as the record,
    // which is never freed.
    if (!_record || _record->Descriptor) return;
    _record->Descriptor = &descriptor;
    RuntimeTypes().emplace(descriptor.RuntimeType, *this);
}

void Type::AddUpcast(Type base, UpcastFn upcast) const {
    if (!_record || base == *this) return;
    for (const auto& known : _record->Upcasts)
        if (known.Base == base) return;
    _record->Upcasts.push_back({base, upcast});
}

void* Type::CastTo(void* object, Type target) const {
    if (!object || !_record) return nullptr;
    return CastWithin(object, target, 0);
}

void* Type::CastWithin(void* object, Type target, int depth) const {
    if (target == *this) return object;
    // The first call has depth 0 and depth 16 still looks at its bases, so a chain of 17 steps is
    // found. The limit also ends the search if conversions form a loop.
    if (depth > kMaxUpcastDepth) return nullptr;
    // Direct bases are tried first, so a recorded direct conversion beats a longer path. The
    // second loop goes deeper in the order of registration, converting the pointer at each step.
    for (const auto& upcast : _record->Upcasts)
        if (upcast.Base == target) return upcast.Convert(object);
    for (const auto& upcast : _record->Upcasts)
        if (void* found = upcast.Base.CastWithin(upcast.Convert(object), target, depth + 1))
            return found;
    return nullptr;
}

}  // namespace olm::quillon
