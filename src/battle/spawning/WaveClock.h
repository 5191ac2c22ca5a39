#pragma once
// The battle's wave counters: the second within the wave, the 0-based wave, the index into the
// chapter's wave list, the invasion flags and the wave multiplier. Advanced once per counted
// second by the spawn controller; knows nothing of monsters.
#include "battle/spawning/WaveSchedule.h"

namespace battle {

// What one second's advance decided.
struct WaveClockStep {
    bool WaveChanged = false;
    bool EnterBoss = false;        // the new wave starts with a boss fight
    bool InvasionWarning = false;  // OnAttention(false) is due
    bool BossWarning = false;      // OnAttention(true) is due
};

class WaveClock {
  public:
    // `waveCount` = entries of the chapter's wave list; the endless chapter wraps over them.
    void Reset(bool isEndless, int waveCount);
    WaveClockStep AdvanceSecond();
    // Development aid: the last second of the wave before `wave` (0-based), so the next
    // advance enters `wave` as play would, its boss fight included.
    void JumpBefore(int wave);

    // p + p x correction / 100 with p = 1.1^chapterNumber (single precision); 1 when endless.
    static float ChapterPowerFactor(bool isEndless, int chapterNumber, float correctionPercent);

    int Wave() const { return _wave; }
    int WaveIndex() const { return _waveIndex; }
    int ElapsedSeconds() const { return _elapsedSeconds; }
    float WaveMultiplier() const { return _waveMultiplier; }  // 1.1^wave
    bool IsMonsterInvasion() const { return _isMonsterInvasion; }
    bool IsMonsterInvasionWarning() const { return _isMonsterInvasionWarning; }

  private:
    void ChangeWave(WaveClockStep& step);

    bool _isEndless = false;
    int _waveCount = 1;
    int _wave = 0;
    int _waveIndex = 0;
    int _elapsedSeconds = 0;
    float _waveMultiplier = 1.0f;
    bool _isMonsterInvasionWarning = false;
    bool _isMonsterInvasion = false;
};

}  // namespace battle
