/*
 * Keeps one program-wide map of implementations, without duplicates.
 */
#include "container/ImplementationRegistry.h"

#include <algorithm>

namespace olm::quillon {

ImplementationRegistry::Map& ImplementationRegistry::Storage() {
    // Constructed on first use, so registrations running during static initialization find a ready
    // map whatever their order.
    static Map implementations;
    return implementations;
}

void ImplementationRegistry::Add(Type interfaceType, Type concrete) {
    auto& list = Storage()[interfaceType];
    if (std::find(list.begin(), list.end(), concrete) == list.end()) list.push_back(concrete);
}

const ImplementationRegistry::Map& ImplementationRegistry::Implementations() {
    return Storage();
}

}  // namespace olm::quillon
