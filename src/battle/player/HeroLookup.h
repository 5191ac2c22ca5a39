#pragma once
// Finds the battle's hero in a container for code that resolves its collaborators itself.
namespace olm::quillon {
class Container;
}

namespace battle {

class IHero;

// Null when the container has no hero (the container logs why).
IHero* ResolveHero(olm::quillon::Container& container);

}  // namespace battle
