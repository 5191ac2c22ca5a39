#pragma once
// A 64-bit fingerprint of the battle's world after a frame: the hero (position, health, level,
// experience), every live monster in table order (position, health; not its id, which counts every
// object the session made), the kills, the wave
// and the random stream's state. Two runs that agree here play on alike; one float bit apart
// and they differ. Reads dense arrays only: a few microseconds for a thousand monsters, no
// allocation.
#include <cstdint>

namespace olm::quillon {
class Container;
}

namespace battle {

class MonstersController;
class PlayerController;
class WaveSpawnController;

class WorldHash {
  public:
    explicit WorldHash(olm::quillon::Container& container);

    std::uint64_t Compute() const;
    // The byte kept per frame in a replay.
    static std::uint8_t Fold(std::uint64_t hash) {
        return static_cast<std::uint8_t>(hash ^ (hash >> 8) ^ (hash >> 16) ^ (hash >> 24) ^
                                         (hash >> 32) ^ (hash >> 40) ^ (hash >> 48) ^ (hash >> 56));
    }

  private:
    PlayerController* _player = nullptr;
    MonstersController* _monsters = nullptr;
    WaveSpawnController* _spawner = nullptr;
};

}  // namespace battle
