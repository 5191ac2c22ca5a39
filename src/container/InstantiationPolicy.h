#pragma once
// How often the container builds a type: once and shared, or anew on every request.
namespace olm::quillon {

enum class InstantiationPolicy : int {
    Single = 0,     // one shared object per type, cached
    Transient = 1,  // a new object per request, never cached
};

}  // namespace olm::quillon
