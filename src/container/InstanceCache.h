#pragma once
// Objects the container hands out without building: bound instances and resolved Singles,
// keyed by the type they were bound or resolved under (not necessarily their runtime type).
#include <unordered_map>

#include "container/ObjectRef.h"
#include "container/Tickables.h"
#include "container/Type.h"

namespace olm::quillon {

// A null entry is kept on purpose: a Single that failed to build stays failed.
class InstanceCache final : public IDisposable {
  public:
    bool TryGetInstance(Type type, ObjectRef& instance) const;
    bool Contains(Type type) const { return _instances.contains(type); }
    // Overwrites.
    void AddInstance(Type type, ObjectRef instance) { _instances[type] = instance; }

    void Dispose() override { _instances.clear(); }

  private:
    std::unordered_map<Type, ObjectRef, TypeHash> _instances;
};

}  // namespace olm::quillon
