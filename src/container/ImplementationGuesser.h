#pragma once
// Picks an implementation for an interface nobody bound, from the implementation registry.
// A guess is logged as a warning; an ambiguous or impossible one as an error.
#include <unordered_map>
#include <vector>

#include "container/Tickables.h"
#include "container/Type.h"

namespace olm::quillon {

class ImplementationGuesser final : public IDisposable {
  public:
    // True with the first registered implementation; false (and an error) when none.
    bool TryGuess(Type interfaceType, Type& implementation);

    void Dispose() override { _foundImplementations.clear(); }

  private:
    std::unordered_map<Type, std::vector<Type>, TypeHash> _foundImplementations;
};

}  // namespace olm::quillon
