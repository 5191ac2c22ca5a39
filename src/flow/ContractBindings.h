#pragma once
// The contracts a lower layer declares and a higher one implements, bound in the container
// in one place: start-up and every fixture that builds the game's objects use it.
namespace olm::quillon {
class Container;
}

namespace flow {

void BindLayerContracts(olm::quillon::Container& container);

}  // namespace flow
