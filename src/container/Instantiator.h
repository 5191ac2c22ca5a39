#pragma once
// Calls a constructor with resolved arguments, each cast to its parameter's type, through
// one reusable argument array per argument count.
#include <cstddef>
#include <vector>

#include "container/ConstructionInfo.h"
#include "container/InstanceBuffer.h"
#include "container/ObjectRef.h"
#include "container/Tickables.h"

namespace olm::quillon {

class Instantiator final : public IDisposable {
  public:
    // The new object typed as the info's target; null (with an error) when a reference
    // parameter got no object, since C++ cannot pass a null reference.
    ObjectRef Instantiate(const ConstructionInfo& info, const InstanceBuffer& arguments);

    void Dispose() override { _cache.clear(); }

  private:
    std::vector<void*>& ArgumentsFor(std::size_t count);

    // Index = argument count.
    std::vector<std::vector<void*>> _cache;
};

}  // namespace olm::quillon
