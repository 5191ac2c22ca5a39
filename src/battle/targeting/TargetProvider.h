#pragma once
// Targets for the hero's skills, kept from the enter and exit events of the hero's three
// nested range volumes: three disjoint bands (near, midrange, far) and the ordered list of
// every monster inside the far volume (the lightning targets). A monster's band is the
// innermost volume it is inside, whatever order the contact events of one step come in.
// Every band update and query is O(1) or O(targets); nothing allocates once warm.
#include <cstdint>
#include <span>
#include <vector>

#include "battle/monsters/FlatIdMap.h"
#include "container/Inject.h"

namespace engine {
class Transform;
}

namespace battle {

class IMonster;
class MonsterTable;
class MonstersController;
class PlayerController;

class TargetProvider {
  public:
    enum class Band : std::int8_t { None = -1, Near = 0, Midrange = 1, Far = 2 };

    // Squared distance below which a ricochet jumps on (distance < 2.65).
    static constexpr float RicochetSqrDistance = 7.0f;

    QUILLON_INJECT(TargetProvider) {}

    // At every battle start: the live table and the hero.
    void Initialization(MonstersController& monstersController, PlayerController& playerController);

    // Room for this many monsters in the bands at once; a battle takes it at its start.
    void Reserve(int monsters);

    // Contact events of the range volumes; ids not in the live table, or of dead monsters,
    // are ignored.
    void AddToNearest(int monsterID) { SetInside(monsterID, Band::Near, true); }
    void RemoveFromNear(int monsterID) { SetInside(monsterID, Band::Near, false); }
    void AddToMidrange(int monsterID) { SetInside(monsterID, Band::Midrange, true); }
    void RemoveFromMidrange(int monsterID) { SetInside(monsterID, Band::Midrange, false); }
    void AddToFar(int monsterID) { SetInside(monsterID, Band::Far, true); }
    void RemoveFromFar(int monsterID) { SetInside(monsterID, Band::Far, false); }

    // Takes the monster out of every list.
    void RemoveDeadMonster(const IMonster& monster);
    void ClearAllTargets();

    // A random monster of the first non-empty band, nearest first.
    bool TryGetTarget(IMonster*& target);
    // The current target (its MonsterID, -1 for none) while it is alive in the near or
    // midrange band, else as above. By id: a freed target's memory may hold a new monster by
    // now, and which one that is would depend on the allocator.
    bool TryGetTarget(int curentTargetID, IMonster*& target);
    // Up to `targetsCount` distinct monsters of the far volume in random order; with
    // `canRepeat` every pass through them yields each once. `targets` is cleared first.
    bool TryGetTargets(int targetsCount, bool canRepeat, std::vector<IMonster*>& targets);
    // A first target, then monsters of the far volume in list order that are each within
    // ricochet distance of the previous link. May be shorter than `targetsCount`.
    bool TryGetRicochetTargets(int targetsCount, std::vector<IMonster*>& targets);
    // Parent of fired arrows: the hero's transform (null before the hero exists).
    engine::Transform* GetArrowParent() const;

    std::span<IMonster* const> NearestMonsters() const { return _bands[0]; }
    std::span<IMonster* const> MidrangeMonsters() const { return _bands[1]; }
    std::span<IMonster* const> FarMonsters() const { return _bands[2]; }
    // In the order the monsters entered the far volume.
    void GetLightningTargets(std::vector<IMonster*>& out) const;
    int LightningTargetCount() const { return _lightningCount; }

  private:
    struct Record {
        IMonster* monster = nullptr;
        int bandPosition = -1;
        int previous = -1;  // lightning list links (record indices)
        int next = -1;
        bool inside[3] = {false, false, false};  // near, midrange, far volume
        Band band = Band::None;
    };

    void SetInside(int monsterID, Band volume, bool inside);
    Band InnermostBand(const Record& record) const;
    void MoveToBand(int recordIndex, Band band);
    void LinkLightning(int recordIndex);
    void UnlinkLightning(int recordIndex);
    void FreeRecord(int monsterID, int recordIndex);
    static bool PickRandom(const std::vector<IMonster*>& band, IMonster*& target);

    MonsterTable* _monsterBase = nullptr;
    PlayerController* _playerController = nullptr;
    std::vector<IMonster*> _bands[3];
    std::vector<int> _bandRecords[3];  // parallel to _bands
    std::vector<Record> _records;
    std::vector<int> _freeRecords;
    FlatIdMap<int> _recordOf;  // MonsterID -> record index
    int _lightningHead = -1;
    int _lightningTail = -1;
    int _lightningCount = 0;
    std::vector<IMonster*> _bag;  // shuffle bag scratch
};

}  // namespace battle
