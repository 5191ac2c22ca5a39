/*
 * Hands the requested state type straight to the container's factory and keeps no cache here.
 */
#include "states/StateFactory.h"

namespace olm::states {

StateFactory::StateFactory(olm::quillon::IFactory<IExitable>& factory) : _factory(factory) {}

olm::quillon::ObjectRef StateFactory::ResolveState(olm::quillon::Type stateType) {
    return _factory.ResolveObject(stateType);
}

}  // namespace olm::states
