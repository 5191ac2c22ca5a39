#pragma once
// The game's wave provider: reads the current wave from the battle's spawn controller.
#include "container/Inject.h"
#include "economy/bank/IWaveProvider.h"

namespace battle {
class WaveSpawnController;
}

namespace economy {

class SpawnWaveProvider final : public IWaveProvider {
  public:
    QUILLON_INJECT(SpawnWaveProvider, battle::WaveSpawnController& waveSpawnController)
        : _waveSpawnController(waveSpawnController) {}

    int GetCurrentWave() const override;

  private:
    battle::WaveSpawnController& _waveSpawnController;
};

}  // namespace economy
