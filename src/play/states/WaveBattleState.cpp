/*
 * Starts, pauses and resumes monster and chest spawning. A battle's first entry brings the chapter
 * and starts at once; the entry without one only schedules Resume, and Exit stops both spawners
 * and cancels a resume still waiting.
 */
#include "play/states/WaveBattleState.h"

#include "battle/player/PlayerController.h"
#include "battle/spawning/WaveSpawnController.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenService.h"
#include "play/chests/ChestController.h"
#include "play/hud/BattleHudMediator.h"

namespace battle {

void WaveBattleState::Enter(Chapter* chapter) {
    // Without a chapter nothing starts, neither chests nor skills.
    if (!chapter) return;
    _waveSpawnController.StartSpawnMonsters(*chapter);
    _chestController.StartSpawnBattleChests();
    _playerController.StartUsingSkills();
}

void WaveBattleState::Enter() {
    _resume = _engine.GetTweens().DelayedCall(
        ResumeDelay, [this] { Resume(); }, true);
}

void WaveBattleState::Resume() {
    _battleHudMediator.StartTimer();
    _waveSpawnController.ContinueSpawnMonsters();
    _chestController.ContinueSpawnBattleChests();
}

bool WaveBattleState::IsResumePending() const {
    return _resume.IsActive();
}

void WaveBattleState::Exit() {
    // A resume still waiting belongs to a wave state that is over.
    _resume.Kill();
    // Drops the killed call, leaving the handle empty for the next entry.
    _resume.Reset();
    _battleHudMediator.StopTimer();
    _waveSpawnController.StopSpawnMonsters();
    _chestController.StopSpawnBattleChest();
}

}  // namespace battle
