/*
 * Keeps the pointer array, the owning array, the chase board and the id index in step, so one
 * position means the same monster in all of them. Add appends at the end; Remove fills the gap
 * from the end, so table order changes.
 */
#include "battle/monsters/MonsterTable.h"

namespace battle {

bool MonsterTable::Add(std::unique_ptr<IMonster> monster) {
    if (!monster) return false;
    // Count() is still the old size, the position the new monster will take; a duplicate id
    // returns before any array changes.
    if (!_index.Insert(monster->GetMonsterID(), Count())) return false;
    _monsters.push_back(monster.get());
    _owned.push_back(std::move(monster));
    _chase.Append();
    _monsters.back()->JoinChase(_chase, Count() - 1);
    return true;
}

IMonster* MonsterTable::Find(int monsterID) const {
    const int* position = _index.Find(monsterID);
    return position ? _monsters[static_cast<size_t>(*position)] : nullptr;
}

bool MonsterTable::Remove(int monsterID) {
    const int* found = _index.Find(monsterID);
    if (!found) return false;
    // Copied before the erase, which can shift another entry into the slot `found` points to.
    auto position = static_cast<size_t>(*found);
    _index.Erase(monsterID);
    _removed.push_back(std::move(_owned[position]));
    _chase.SwapRemove(static_cast<int>(position));
    const size_t last = _monsters.size() - 1;
    // With five monsters, removing position 1 moves position 4 there and re-indexes it; removing
    // position 4 must skip this, as its id is already erased.
    if (position != last) {
        _monsters[position] = _monsters[last];
        _owned[position] = std::move(_owned[last]);
        *_index.Find(_monsters[position]->GetMonsterID()) = static_cast<int>(position);
    }
    _monsters.pop_back();
    _owned.pop_back();
    return true;
}

void MonsterTable::Clear() {
    for (auto& monster : _owned) _removed.push_back(std::move(monster));
    _monsters.clear();
    _owned.clear();
    _index.Clear();
    _chase.Clear();
}

void MonsterTable::Snapshot(std::vector<IMonster*>& out) const {
    out.assign(_monsters.begin(), _monsters.end());
}

void MonsterTable::Reserve(int count) {
    _monsters.reserve(static_cast<size_t>(count));
    _owned.reserve(static_cast<size_t>(count));
    _removed.reserve(static_cast<size_t>(count));
    _index.Reserve(count);
    _chase.Reserve(count);
}

}  // namespace battle
