/*
 * Answers from a private copy of the implementation registry, taken on the first guess, and
 * reports each outcome through the log. A miss leaves the output argument untouched.
 */
#include "container/ImplementationGuesser.h"

#include <string>

#include "container/ImplementationRegistry.h"
#include "engine/log/Log.h"

namespace olm::quillon {

bool ImplementationGuesser::TryGuess(Type interfaceType, Type& implementation) {
    // The scan runs on the first guess; later registrations are seen after Dispose.
    if (_foundImplementations.empty()) {
        for (const auto& [contract, list] : ImplementationRegistry::Implementations())
            _foundImplementations.emplace(contract, list);
    }
    auto it = _foundImplementations.find(interfaceType);
    if (it == _foundImplementations.end() || it->second.empty()) {
        engine::Log::Error("[quillon] No implementation found for " + interfaceType.FullName() +
                           "!");
        return false;
    }
    const std::vector<Type>& list = it->second;
    // The front entry is the earliest registered. Registrations made by static initializers in
    // different translation units have no fixed relative order, so with several candidates the
    // choice may change between builds.
    implementation = list.front();
    engine::Log::Warning("[quillon] Implementation guessed " + implementation.FullName() + " : " +
                         interfaceType.FullName());
    // Ambiguity is reported but still succeeds: candidates A and B log "A | B" and the caller gets
    // A.
    if (list.size() > 1) {
        std::string names;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0) names += " | ";
            names += list[i].FullName();
        }
        engine::Log::Error("[quillon] Ambiguous implementations found for " +
                           interfaceType.FullName() + " -> (" + names +
                           "), intended implementation should be binded!");
    }
    return true;
}

}  // namespace olm::quillon
