/*
 * Turns range-volume contact events into pools of monsters that skills draw targets from.
 * SetInside is the way in: it looks the monster up in the live table, keeps one record per
 * monster, and updates the band lists and the linked far-volume list together. Records refer to
 * each other by index, not by pointer, so the record vector may grow. The lists hold plain monster
 * pointers, so a monster has to leave through RemoveDeadMonster or ClearAllTargets before it is
 * destroyed. Initialization must come first, since events are dropped until the live table is
 * known.
 */
#include "battle/targeting/TargetProvider.h"

#include <algorithm>

#include "battle/monsters/MonsterTable.h"
#include "battle/monsters/MonsterView.h"
#include "battle/monsters/MonstersController.h"
#include "battle/player/PlayerController.h"
#include "engine/random/Random.h"
#include "engine/scene/Transform.h"

namespace battle {

namespace {
engine::Vector3 PositionOf(const IMonster& monster) {
    const MonsterView* view = monster.GetMonsterView();
    return view ? view->GetTransform().Position() : engine::Vector3::Zero();
}
}  // namespace

void TargetProvider::Initialization(MonstersController& monstersController,
                                    PlayerController& playerController) {
    _monsterBase = &monstersController.GetSpawnedMonstersBase();
    _playerController = &playerController;
}

// All monsters may crowd into one band at once, so each band gets the full capacity instead of a
// share.
void TargetProvider::Reserve(int monsters) {
    const auto n = static_cast<size_t>(std::max(monsters, 0));
    for (int band = 0; band < 3; ++band) {
        _bands[band].reserve(n);
        _bandRecords[band].reserve(n);
    }
    _records.reserve(n);
    _freeRecords.reserve(n);
    _bag.reserve(n);
    _recordOf.Reserve(monsters);
}

TargetProvider::Band TargetProvider::InnermostBand(const Record& record) const {
    for (int band = 0; band < 3; ++band)
        if (record.inside[band]) return static_cast<Band>(band);
    return Band::None;
}

// The three flags are kept separately and the band is worked out again after each event. With
// near, midrange and far all set, leaving near moves the monster to midrange; if far is then left
// before midrange, it stays in the midrange band but drops off the lightning list.
void TargetProvider::SetInside(int monsterID, Band volume, bool inside) {
    if (!_monsterBase) return;
    IMonster* monster = _monsterBase->Find(monsterID);
    // Even an exit is ignored once the monster is dead, so its record stays until
    // RemoveDeadMonster or ClearAllTargets.
    if (!monster || monster->IsDead()) return;

    int recordIndex = -1;
    if (const int* found = _recordOf.Find(monsterID)) {
        recordIndex = *found;
    } else {
        if (!inside) return;
        if (_freeRecords.empty()) {
            recordIndex = static_cast<int>(_records.size());
            _records.emplace_back();
        } else {
            recordIndex = _freeRecords.back();
            _freeRecords.pop_back();
            _records[static_cast<size_t>(recordIndex)] = Record{};
        }
        _recordOf.Insert(monsterID, recordIndex);
    }
    // Taken only now, because emplace_back above may move the records and leave an earlier
    // reference dangling.
    Record& record = _records[static_cast<size_t>(recordIndex)];
    record.monster = monster;

    const auto slot = static_cast<size_t>(volume);
    // Compares with the old flag before it is overwritten, so a repeated enter cannot link the
    // record twice, nor a repeated exit unlink it twice.
    if (volume == Band::Far && record.inside[slot] != inside) {
        if (inside)
            LinkLightning(recordIndex);
        else
            UnlinkLightning(recordIndex);
    }
    record.inside[slot] = inside;
    MoveToBand(recordIndex, InnermostBand(record));
    if (InnermostBand(_records[static_cast<size_t>(recordIndex)]) == Band::None)
        FreeRecord(monsterID, recordIndex);
}

// Removal fills the gap with the last entry, so it takes constant time but does not keep band
// order. Taking A out of [A, B, C] gives [C, B], and C's record now says position 0.
void TargetProvider::MoveToBand(int recordIndex, Band band) {
    Record& record = _records[static_cast<size_t>(recordIndex)];
    if (record.band == band) return;
    if (record.band != Band::None) {
        auto& monsters = _bands[static_cast<size_t>(record.band)];
        auto& records = _bandRecords[static_cast<size_t>(record.band)];
        const auto position = static_cast<size_t>(record.bandPosition);
        monsters[position] = monsters.back();
        records[position] = records.back();
        // If the leaving record is itself the last entry, this writes its own position back, and
        // the reset to -1 below still applies.
        _records[static_cast<size_t>(records[position])].bandPosition = record.bandPosition;
        monsters.pop_back();
        records.pop_back();
    }
    record.band = band;
    record.bandPosition = -1;
    if (band != Band::None) {
        auto& monsters = _bands[static_cast<size_t>(band)];
        record.bandPosition = static_cast<int>(monsters.size());
        monsters.push_back(record.monster);
        _bandRecords[static_cast<size_t>(band)].push_back(recordIndex);
    }
}

// Appends at the tail, so a monster that leaves the far volume and returns goes to the end of the
// order.
void TargetProvider::LinkLightning(int recordIndex) {
    Record& record = _records[static_cast<size_t>(recordIndex)];
    record.previous = _lightningTail;
    record.next = -1;
    if (_lightningTail >= 0)
        _records[static_cast<size_t>(_lightningTail)].next = recordIndex;
    else
        _lightningHead = recordIndex;
    _lightningTail = recordIndex;
    ++_lightningCount;
}

void TargetProvider::UnlinkLightning(int recordIndex) {
    Record& record = _records[static_cast<size_t>(recordIndex)];
    if (record.previous >= 0)
        _records[static_cast<size_t>(record.previous)].next = record.next;
    else
        _lightningHead = record.next;
    if (record.next >= 0)
        _records[static_cast<size_t>(record.next)].previous = record.previous;
    else
        _lightningTail = record.previous;
    record.previous = record.next = -1;
    --_lightningCount;
}

// The band and the links must be undone before the record is reset, because both steps read its
// fields. The slot stays in the vector for reuse, so the indices held by other records remain
// valid.
void TargetProvider::FreeRecord(int monsterID, int recordIndex) {
    Record& record = _records[static_cast<size_t>(recordIndex)];
    MoveToBand(recordIndex, Band::None);
    if (record.inside[static_cast<size_t>(Band::Far)]) UnlinkLightning(recordIndex);
    record = Record{};
    _recordOf.Erase(monsterID);
    _freeRecords.push_back(recordIndex);
}

void TargetProvider::RemoveDeadMonster(const IMonster& monster) {
    const int id = monster.GetMonsterID();
    if (const int* found = _recordOf.Find(id)) FreeRecord(id, *found);
}

void TargetProvider::ClearAllTargets() {
    for (int band = 0; band < 3; ++band) {
        _bands[band].clear();
        _bandRecords[band].clear();
    }
    _records.clear();
    // Must be emptied along with the records, or a reused index would point past the end of the
    // vector.
    _freeRecords.clear();
    _recordOf.Clear();
    _lightningHead = _lightningTail = -1;
    _lightningCount = 0;
}

bool TargetProvider::PickRandom(const std::vector<IMonster*>& band, IMonster*& target) {
    if (band.empty()) return false;
    target = band[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(band.size())))];
    return true;
}

bool TargetProvider::TryGetTarget(IMonster*& target) {
    target = nullptr;
    for (const auto& band : _bands)
        if (PickRandom(band, target)) return true;
    return false;
}

// A current target that has drifted out to the far band is not kept; the fresh pick then prefers
// the nearer bands.
bool TargetProvider::TryGetTarget(int curentTargetID, IMonster*& target) {
    if (const int* found = curentTargetID >= 0 ? _recordOf.Find(curentTargetID) : nullptr) {
        const Record& record = _records[static_cast<size_t>(*found)];
        if ((record.band == Band::Near || record.band == Band::Midrange) &&
            !record.monster->IsDead()) {
            target = record.monster;
            return true;
        }
    }
    return TryGetTarget(target);
}

void TargetProvider::GetLightningTargets(std::vector<IMonster*>& out) const {
    out.clear();
    for (int i = _lightningHead; i >= 0; i = _records[static_cast<size_t>(i)].next)
        out.push_back(_records[static_cast<size_t>(i)].monster);
}

bool TargetProvider::TryGetTargets(int targetsCount, bool canRepeat,
                                   std::vector<IMonster*>& targets) {
    targets.clear();
    GetLightningTargets(_bag);
    if (_bag.empty()) return false;
    // The shuffle bag of the core utilities, inline so the reused scratch list is the bag:
    // a draw swaps the pick behind the border, a refill moves the border back to the end.
    int border = static_cast<int>(_bag.size());
    // With [A, B, C] and border 3, drawing index 0 swaps A to the end and leaves [C, B] to draw
    // from. Asking for five with repeats gives all three, then two from a refilled bag, so the
    // same monster can end one pass and start the next.
    for (int i = 0; i < targetsCount; ++i) {
        if (border == 0) {
            if (!canRepeat) break;
            border = static_cast<int>(_bag.size());
        }
        const int index = engine::Random::Range(0, border);
        --border;
        std::swap(_bag[static_cast<size_t>(index)], _bag[static_cast<size_t>(border)]);
        targets.push_back(_bag[static_cast<size_t>(border)]);
    }
    return !targets.empty();
}

bool TargetProvider::TryGetRicochetTargets(int targetsCount, std::vector<IMonster*>& targets) {
    targets.clear();
    IMonster* first = nullptr;
    if (!TryGetTarget(first)) return false;
    targets.push_back(first);
    engine::Vector3 chainEnd = PositionOf(*first);
    // A single pass: a monster skipped as too far is not tried again when the chain moves closer.
    // From a first target at 0 on a line, with others listed at 4, 2 and 4.5, the squared
    // distances are 16 (skipped), 4 (joined) and, from 2, 6.25 (joined).
    for (int i = _lightningHead; i >= 0; i = _records[static_cast<size_t>(i)].next) {
        IMonster* candidate = _records[static_cast<size_t>(i)].monster;
        if (candidate == first) continue;
        const engine::Vector3 position = PositionOf(*candidate);
        if ((position - chainEnd).SqrMagnitude() < RicochetSqrDistance) {
            targets.push_back(candidate);
            chainEnd = position;
        }
        if (static_cast<int>(targets.size()) == targetsCount) break;
    }
    return true;
}

engine::Transform* TargetProvider::GetArrowParent() const {
    return _playerController ? _playerController->GetPlayerPosition() : nullptr;
}

}  // namespace battle
