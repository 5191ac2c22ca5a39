/*
 * Answers, from wave and second alone, which special groups spawn and which waves warn or bring a
 * boss. It keeps no state and draws no random number: the caller asks whether a roll is needed,
 * draws it, and passes it back in to get the list.
 */
#include "battle/spawning/WaveSchedule.h"

#include <algorithm>
#include <initializer_list>

namespace battle {

namespace {

bool IsOneOf(int value, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

// Rolls 1 to 3 give one group, 4 to 6 a pair in spawn order; any other value, such as the caller's
// 0 for no roll, adds nothing.
void AddRandomSpecial(SpecialSpawnList& list, int roll) {
    switch (roll) {
        case 1:
            list.Add(SpecialSpawn::Flock);
            break;
        case 2:
            list.Add(SpecialSpawn::Nest);
            break;
        case 3:
            list.Add(SpecialSpawn::Circle);
            break;
        case 4:
            list.Add(SpecialSpawn::Nest);
            list.Add(SpecialSpawn::Flock);
            break;
        case 5:
            list.Add(SpecialSpawn::Nest);
            list.Add(SpecialSpawn::Circle);
            break;
        case 6:
            list.Add(SpecialSpawn::Flock);
            list.Add(SpecialSpawn::Circle);
            break;
        default:
            break;
    }
}

}  // namespace

// Compares just the filled part, since unused slots hold a default that reads as MiniBoss.
bool SpecialSpawnList::operator==(const SpecialSpawnList& other) const {
    return Count == other.Count &&
           std::equal(Items.begin(), Items.begin() + Count, other.Items.begin());
}

bool WaveSchedule::NeedsRandomSpecial(int wave, int second, bool isInvasion) {
    return wave >= 4 && !isInvasion && IsOneOf(second, {15, 30, 45});
}

// The mini-boss checks stand apart from the group chain, so both can apply: wave 6, second 15,
// roll 4 gives MiniBoss, Nest, Flock. That fills all three slots, and Add checks no bound.
SpecialSpawnList WaveSchedule::SpecialsAt(int wave, int second, bool isInvasion, int roll) {
    SpecialSpawnList list;
    if ((wave == 3 || wave == 12) && second == 15) list.Add(SpecialSpawn::MiniBoss);
    if (wave == 6 && IsOneOf(second, {15, 30, 45})) list.Add(SpecialSpawn::MiniBoss);

    if (wave < 4 && isInvasion) {
        if (second == 15) list.Add(SpecialSpawn::Flock);
        if (second == 30) list.Add(SpecialSpawn::Nest);
        if (second == 45) list.Add(SpecialSpawn::Circle);
    } else if (wave == 3 && second == 30) {
        list.Add(SpecialSpawn::Nest);
    } else if (wave >= 4 && isInvasion) {
        if (IsOneOf(second, {15, 17, 18, 19, 20})) list.Add(SpecialSpawn::Flock);
        if (IsOneOf(second, {16, 20})) list.Add(SpecialSpawn::Nest);
        if (IsOneOf(second, {35, 36, 38, 50, 52, 55})) list.Add(SpecialSpawn::Circle);
    } else if (NeedsRandomSpecial(wave, second, isInvasion)) {
        AddRandomSpecial(list, roll);
    }
    return list;
}

bool WaveSchedule::WarnsOfInvasion(int wave) {
    return IsOneOf(wave, {2, 7, 12});
}

bool WaveSchedule::WarnsOfBoss(int wave) {
    return IsOneOf(wave, {4, 9, 14});
}

bool WaveSchedule::IsBossWave(int wave, bool isEndless) {
    // Wave 0 needs its own test because 0 % 10 is also 0.
    if (isEndless) return wave > 0 && wave % 10 == 0;
    return IsOneOf(wave, {5, 10, 15});
}

}  // namespace battle
