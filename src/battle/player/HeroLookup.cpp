/*
 * Resolves the concrete PlayerController and returns it through the IHero interface.
 */
#include "battle/player/HeroLookup.h"

#include "battle/player/PlayerController.h"
#include "container/Container.h"

namespace battle {

IHero* ResolveHero(olm::quillon::Container& container) {
    return container.Resolve<PlayerController>();
}

}  // namespace battle
