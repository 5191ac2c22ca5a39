#include "flow/MetaGameState.h"

namespace flow {

// The lobby's screens, scenery and machines hook in here as they are built.
void MetaGameState::Enter() {
    ++_enterCount;
    (void)_engineObjects;
}

void MetaGameState::Exit() {}

}  // namespace flow
