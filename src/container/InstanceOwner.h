#pragma once
// Owns every object the container built and frees them newest first, so an object goes
// before the dependencies that were built before it.
#include <cstddef>
#include <vector>

#include "container/ObjectRef.h"

namespace olm::quillon {

class InstanceOwner {
  public:
    InstanceOwner() = default;
    InstanceOwner(const InstanceOwner&) = delete;
    InstanceOwner& operator=(const InstanceOwner&) = delete;
    ~InstanceOwner() { DestroyAll(); }

    // The object's type must have been built by the container (it knows how to free it).
    void Adopt(ObjectRef object);
    // Objects built by destructors while this runs are freed too.
    void DestroyAll();
    std::size_t Count() const { return _objects.size(); }

  private:
    std::vector<ObjectRef> _objects;
};

}  // namespace olm::quillon
