/*
 * Forwards each wave query to the battle's spawn controller, caching nothing.
 */
#include "battle/spawning/SpawnWaveProvider.h"

#include "battle/spawning/WaveSpawnController.h"

namespace economy {

int SpawnWaveProvider::GetCurrentWave() const {
    return _waveSpawnController.GetCurrentWave();
}

}  // namespace economy
