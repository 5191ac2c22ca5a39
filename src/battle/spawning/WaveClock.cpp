/*
 * Counts the seconds of a battle and turns them into waves. AdvanceSecond moves the clock by one
 * second and returns what happened in that step; at the end of a wave it calls ChangeWave, which
 * updates the number, index and multiplier.
 */
#include "battle/spawning/WaveClock.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"

namespace battle {

void WaveClock::Reset(bool isEndless, int waveCount) {
    *this = WaveClock();
    _isEndless = isEndless;
    _waveCount = waveCount < 1 ? 1 : waveCount;
}

float WaveClock::ChapterPowerFactor(bool isEndless, int chapterNumber, float correctionPercent) {
    if (isEndless) return 1.0f;
    const float p = std::pow(1.1f, static_cast<float>(chapterNumber));
    // Chapter 2 with a correction of 10 gives 1.21 + 0.121 = 1.331.
    return p + p * correctionPercent / 100.0f;
}

WaveClockStep WaveClock::AdvanceSecond() {
    WaveClockStep step;
    const int s = _elapsedSeconds;
    if (s > WaveSchedule::SecondsPerWave - 2) {
        // The last second of a wave is SecondsPerWave - 1, which returns to 0 here.
        _elapsedSeconds = s - (WaveSchedule::SecondsPerWave - 1);
        ChangeWave(step);
        return step;
    }
    _elapsedSeconds = s + 1;
    if (s == WaveSchedule::WarningSecond) {
        if (WaveSchedule::WarnsOfInvasion(_wave)) {
            _isMonsterInvasionWarning = true;
            step.InvasionWarning = true;
        } else if (WaveSchedule::WarnsOfBoss(_wave)) {
            step.BossWarning = true;
        }
    }
    return step;
}

// JumpBefore(5) sets wave 4 at its last second, so the next AdvanceSecond starts wave 5.
void WaveClock::JumpBefore(int wave) {
    const int previous = wave < 1 ? 0 : wave - 1;
    _wave = previous;
    _waveIndex = _isEndless ? previous % _waveCount : previous;
    // The first wave has none before it: its own start.
    _elapsedSeconds = wave < 1 ? 0 : WaveSchedule::SecondsPerWave - 1;
    _waveMultiplier = static_cast<float>(std::pow(1.1, _wave));
    _isMonsterInvasionWarning = false;
    _isMonsterInvasion = false;
}

void WaveClock::ChangeWave(WaveClockStep& step) {
    ++_wave;
    engine::Log::Info("-----------------------------> WAVE " + std::to_string(_wave));
    // The warning given during the old wave becomes the new wave's invasion, so it must be read
    // before it is cleared.
    _isMonsterInvasion = _isMonsterInvasionWarning;
    _isMonsterInvasionWarning = false;
    ++_waveIndex;
    _waveMultiplier = static_cast<float>(std::pow(1.1, _wave));
    if (_isEndless && _waveIndex >= _waveCount) _waveIndex = 0;
    step.WaveChanged = true;
    step.EnterBoss = WaveSchedule::IsBossWave(_wave, _isEndless);
}

}  // namespace battle
