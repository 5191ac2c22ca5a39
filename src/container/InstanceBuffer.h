#pragma once
// The resolved constructor arguments of one object being built. Pooled by the resolver, so
// nested builds each get their own without allocating once the pool is warm.
#include <cstddef>
#include <vector>

#include "container/ObjectRef.h"
#include "container/Tickables.h"

namespace olm::quillon {

class InstanceBuffer final : public IDisposable {
  public:
    InstanceBuffer() { _instances.reserve(32); }

    void Add(ObjectRef instance) { _instances.push_back(instance); }
    std::size_t Count() const { return _instances.size(); }
    const ObjectRef& At(std::size_t index) const { return _instances[index]; }

    // Empties it for the next build.
    void Dispose() override { _instances.clear(); }

  private:
    std::vector<ObjectRef> _instances;
};

}  // namespace olm::quillon
