/*
 * Initialize casts the state once and keeps the results for later calls; a state without an
 * interface leaves its pointer null, and that tick does nothing.
 */
#include "states/AbstractStateInfo.h"

namespace olm::states {

void AbstractStateInfo::Initialize(IExitable& state) {
    _exitState = &state;
    _updatable = dynamic_cast<IUpdatable*>(&state);
    _fixedUpdatable = dynamic_cast<IFixedUpdatable*>(&state);
}

void AbstractStateInfo::Update() {
    if (_updatable) _updatable->Update();
}

void AbstractStateInfo::FixedUpdate() {
    if (_fixedUpdatable) _fixedUpdatable->FixedUpdate();
}

void AbstractStateInfo::Exit() {
    if (_exitState) _exitState->Exit();
}

}  // namespace olm::states
