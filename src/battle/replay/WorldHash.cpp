/*
 * Folds the battle's state into one 64-bit number by passing values one after another through a
 * Mixer. Compute reads them from the controllers resolved at construction, and a controller that
 * is null adds nothing. The order of the Add calls is part of the result, so moving, adding or
 * dropping one makes the hashes in existing replays stop matching.
 */
#include "battle/replay/WorldHash.h"

#include <bit>

#include "battle/monsters/IMonster.h"
#include "battle/monsters/MonsterView.h"
#include "battle/monsters/MonstersController.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerController.h"
#include "battle/spawning/WaveSpawnController.h"
#include "container/Container.h"
#include "engine/random/Random.h"
#include "engine/scene/Transform.h"

namespace battle {
namespace {

class Mixer {
  public:
    void Add(std::uint64_t v) {
        // splitmix64's finaliser over a running sum: order matters, every bit spreads.
        _h ^= v + 0x9e3779b97f4a7c15ull + (_h << 6) + (_h >> 2);
        _h = (_h ^ (_h >> 30)) * 0xbf58476d1ce4e5b9ull;
        _h = (_h ^ (_h >> 27)) * 0x94d049bb133111ebull;
        _h ^= _h >> 31;
    }
    // Mixes the float's bits, not its value, so 0.0 and -0.0 count as different.
    void Add(float f) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(f))); }
    void Add(int i) { Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(i))); }
    void Add(engine::Vector3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    std::uint64_t Value() const { return _h; }

  private:
    std::uint64_t _h = 0x6a09e667f3bcc908ull;
};

}  // namespace

WorldHash::WorldHash(olm::quillon::Container& container)
    : _player(container.Resolve<PlayerController>()),
      _monsters(container.Resolve<MonstersController>()),
      _spawner(container.Resolve<WaveSpawnController>()) {}

std::uint64_t WorldHash::Compute() const {
    Mixer m;
    // The explicit uint64_t picks the overload: a plain uint32_t converts equally well to
    // uint64_t, float or int, so the call would be ambiguous.
    for (std::uint32_t word : engine::Random::GetState().words) m.Add(std::uint64_t{word});
    if (_player) {
        if (const engine::Transform* t = _player->GetPlayerPosition()) m.Add(t->Position());
        if (const Player* hero = _player->GetPlayer()) {
            m.Add(hero->Health);
            m.Add(hero->BattleLevel);
            m.Add(hero->Exp());
        }
    }
    if (_spawner) m.Add(_spawner->GetCurrentWave());
    if (_monsters) {
        m.Add(_monsters->GetFrags());
        m.Add(_monsters->GetSpawnedMonstersBase().Count());
        for (const IMonster* monster : _monsters->GetSpawnedMonstersBase().Monsters()) {
            m.Add(monster->GetHealth());
            // A monster without a view adds its health alone.
            if (const MonsterView* view = monster->GetMonsterView())
                m.Add(view->GetTransform().Position());
        }
    }
    return m.Value();
}

}  // namespace battle
