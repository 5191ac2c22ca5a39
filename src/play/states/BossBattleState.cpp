/*
 * Runs one boss fight from the stopped timer to the report of its outcome. Enter puts up the arena
 * and hands it to the boss controller, whose spawn, health and death events drive the boss bar and
 * finally BossDeath. BossDeath clears the field and reports to the battle flow, while the arena,
 * the bar and the music are put back in Exit.
 */
#include "play/states/BossBattleState.h"

#include "battle/bosses/BossCageView.h"
#include "battle/bosses/BossController.h"
#include "battle/chapters/Chapter.h"
#include "battle/level/LevelController.h"
#include "battle/monsters/MonstersController.h"
#include "battle/player/PlayerController.h"
#include "battle/progress/ChapterProgressController.h"
#include "battle/spawning/WaveSpawnController.h"
#include "container/EngineObjectContainer.h"
#include "core/ObjectPoolExtensions.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "outlets/audio/AudioController.h"
#include "play/hud/BattleHudMediator.h"

namespace battle {

void BossBattleState::Enter() {
    _battleHudMediator.StopTimer();
    _currentBossConfig = _waveSpawnController.GetBossConfig();
    engine::Transform* hero = _playerController.GetPlayerPosition();
    BossCageView* cage = nullptr;
    // A missing config, a missing hero and a refused cage all leave cage null and end in the
    // branch below.
    if (_currentBossConfig && hero)
        cage = _levelController.SpawnCage(*_currentBossConfig, hero->Position());
    if (!cage) {
        // A boss wave with no boss or no arena would hold the battle for good: count the
        // boss as met so the battle goes on.
        engine::Log::Error(_currentBossConfig ? "battle: the boss has no arena to appear in"
                                              : "battle: a boss wave without a boss");
        // Takes the same path as a real death, so a chapter whose last boss is missing can still
        // be won.
        BossDeath();
        return;
    }
    _cage = cage;
    // Comes before StartBossFight so that an event raised from inside that call is not lost.
    Subscribe();
    _bossController.StartBossFight(*_currentBossConfig, *cage);
    ChangeMusic(true);
}

void BossBattleState::ChangeMusic(bool boss) {
    // Remembered even without an audio controller; Exit reads it to fade back only after boss
    // music was asked for.
    _bossMusic = boss;
    services::AudioController* audio = nullptr;
    if (_engineObjects.TryGetObject(audio)) audio->ChangeMusicWithFading(boss);
}

void BossBattleState::Subscribe() {
    // Removing before adding keeps one subscription per event, so a repeated Subscribe cannot make
    // one death count twice.
    _bossController.OnBossSpawned.Remove<&BossBattleState::BossSpawned>(this);
    _bossController.OnBossSpawned.Add<&BossBattleState::BossSpawned>(this);
    _bossController.OnBossHealthUpdated.Remove<&BossBattleState::BossHealthUpdated>(this);
    _bossController.OnBossHealthUpdated.Add<&BossBattleState::BossHealthUpdated>(this);
    _bossController.OnBossDeath.Remove<&BossBattleState::BossDeath>(this);
    _bossController.OnBossDeath.Add<&BossBattleState::BossDeath>(this);
}

void BossBattleState::Unsubscribe() {
    _bossController.OnBossSpawned.Remove<&BossBattleState::BossSpawned>(this);
    _bossController.OnBossHealthUpdated.Remove<&BossBattleState::BossHealthUpdated>(this);
    _bossController.OnBossDeath.Remove<&BossBattleState::BossDeath>(this);
}

void BossBattleState::BossSpawned(int health) {
    _battleHudMediator.ShowBossHealthBar(health);
}

void BossBattleState::BossHealthUpdated(int health) {
    _battleHudMediator.UpdateBossHealth(health);
}

void BossBattleState::BossDeath() {
    // Goes first so that nothing set off by the clearing below can bring a second death in here.
    Unsubscribe();
    _monstersController.ClearAllMonsters();
    Chapter* chapter = _waveSpawnController.GetCurrentChapter();
    if (chapter && _waveSpawnController.CheckVictory()) {
        _chapterProgressController.ChapterComplete(*chapter, 0);
        _battleFlow.BossBeaten(true);
        return;
    }
    _battleFlow.BossBeaten(false);
}

void BossBattleState::Exit() {
    Unsubscribe();
    _bossController.StopBossFight();
    _battleHudMediator.HideBossHealthBar();
    // Empty when Enter found no arena; then there is nothing to recycle.
    if (BossCageView* cage = _cage.Get()) core::ObjectPoolExtensions::Recycle(cage);
    _cage = nullptr;
    if (_bossMusic) ChangeMusic(false);
}

}  // namespace battle
