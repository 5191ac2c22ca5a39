#pragma once
// The fixed timetable of a battle: which special groups and mini-bosses come at which second
// of which wave, and which waves call a boss. Pure rules, no state.
#include <array>
#include <cstdint>

namespace battle {

enum class SpecialSpawn : std::uint8_t { MiniBoss, Flock, Nest, Circle };

// What one second adds, in spawn order. At most a mini-boss and two groups come at once.
struct SpecialSpawnList {
    std::array<SpecialSpawn, 3> Items{};
    int Count = 0;

    void Add(SpecialSpawn spawn) { Items[static_cast<std::size_t>(Count++)] = spawn; }
    bool operator==(const SpecialSpawnList& other) const;
};

class WaveSchedule {
  public:
    static constexpr int SecondsPerWave = 60;
    static constexpr int WarningSecond = 57;
    static constexpr int RandomSpecialSides = 6;

    // `wave` 0-based, `second` 0 ... 59. True at s = 15, 30, 45 of ordinary waves from 4 on,
    // where a random special (a roll of 1 ... 6) is drawn.
    static bool NeedsRandomSpecial(int wave, int second, bool isInvasion);
    // `roll` is read only where NeedsRandomSpecial holds.
    static SpecialSpawnList SpecialsAt(int wave, int second, bool isInvasion, int roll);

    // Waves whose s = 57 warns: an invasion follows waves 2, 7, 12; a boss follows 4, 9, 14.
    static bool WarnsOfInvasion(int wave);
    static bool WarnsOfBoss(int wave);
    // Entered wave `wave` (0-based) starts with a boss fight: 5, 10, 15 in a main-line
    // chapter; every tenth wave of the endless one.
    static bool IsBossWave(int wave, bool isEndless);
};

}  // namespace battle
