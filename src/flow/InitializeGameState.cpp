#include "flow/InitializeGameState.h"

#include "core/LoadingScreenToStart.h"
#include "engine/log/Log.h"
#include "flow/MetaGameState.h"
#include "save/SaveSystem.h"

namespace flow {

InitializeGameState::InitializeGameState(olm::states::GameStateMachine& gameStateMachine,
                                         olm::quillon::EngineObjectContainer& engineObjects,
                                         save::SaveSystem& saveSystem)
    : _gameStateMachine(gameStateMachine), _engineObjects(engineObjects), _saveSystem(saveSystem) {}

std::vector<InitializeGameState::Step> InitializeGameState::InitializationSteps() {
    // Controllers join this list, in this position order, as they are built.
    return {};
}

void InitializeGameState::Enter() {
    core::LoadingScreenToStart* startScreen = nullptr;
    if (!_engineObjects.TryGetObject(startScreen)) return;  // the game stays on the start screen
    // A save that cannot be loaded keeps the game on the start screen rather than starting
    // over a progress it could not read.
    _saveSystem.Initialize()
        .Then([this] { InitializeControllers(); })
        .Catch([](const std::string& why) { engine::Log::Error("start-up stopped: " + why); });
}

void InitializeGameState::InitializeControllers() {
    for (const Step& step : InitializationSteps()) step.run();
    core::LoadingScreenToStart* startScreen = nullptr;
    if (_engineObjects.TryGetObject(startScreen)) startScreen->Hide();
    _gameStateMachine.Enter<MetaGameState>();
}

}  // namespace flow
