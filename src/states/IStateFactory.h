#pragma once
// Where a machine gets its state objects: asked by state type, it returns the one object of
// that type (the same one on every transition, so states keep their fields between entries).
#include "container/Inject.h"
#include "container/ObjectRef.h"
#include "container/Type.h"

namespace olm::states {

class IStateFactory {
  public:
    virtual ~IStateFactory() = default;

    // nullptr when the state cannot be built (the factory has said why).
    template <class T>
    T* GetState() {
        const olm::quillon::Type stateType = olm::quillon::Describe<T>();
        return static_cast<T*>(ResolveState(stateType).Cast(stateType));
    }

  protected:
    // The object typed as `stateType`, or a null reference.
    virtual olm::quillon::ObjectRef ResolveState(olm::quillon::Type stateType) = 0;
};

}  // namespace olm::states
