#pragma once
// The live-monster table: owns the spawned monsters and finds them by MonsterID in O(1).
// Iteration walks a dense array; removal swaps the last entry into the hole. Removed monsters
// are kept aside until ReleaseRemoved(), because a monster is often removed from inside one of
// its own calls (a hit that kills it).
#include <memory>
#include <span>
#include <vector>

#include "battle/monsters/ChaseBoard.h"
#include "battle/monsters/FlatIdMap.h"
#include "battle/monsters/IMonster.h"

namespace battle {

class MonsterTable {
  public:
    // False (and the monster is dropped) when its id is taken already.
    bool Add(std::unique_ptr<IMonster> monster);
    IMonster* Find(int monsterID) const;
    bool Contains(int monsterID) const { return _index.Find(monsterID) != nullptr; }
    // The monster stays alive until ReleaseRemoved().
    bool Remove(int monsterID);
    void Clear();
    // Frees what Remove and Clear set aside. Only where no monster call is on the stack.
    void ReleaseRemoved() { _removed.clear(); }

    int Count() const { return static_cast<int>(_monsters.size()); }
    std::span<IMonster* const> Monsters() const { return _monsters; }
    // Copies the live monsters into `out` (cleared first), for walks that may change the table.
    void Snapshot(std::vector<IMonster*>& out) const;
    void Reserve(int count);
    // The chase of the live monsters, entry by entry at their positions in Monsters().
    const ChaseBoard& Chase() const { return _chase; }

  private:
    // Before the monsters: units still on the board when the table goes leave it safely.
    ChaseBoard _chase;
    std::vector<IMonster*> _monsters;                 // dense, for iteration
    std::vector<std::unique_ptr<IMonster>> _owned;    // parallel to _monsters
    std::vector<std::unique_ptr<IMonster>> _removed;  // removed, not yet freed
    FlatIdMap<int> _index;                            // MonsterID -> position
};

}  // namespace battle
