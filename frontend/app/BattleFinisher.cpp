/*
 * Pushes a running battle to a win or a loss from a per-frame call, resolving the controllers it
 * needs from the container as it goes. Outside a battle it does nothing. For a win it jumps once
 * to the last wave and keeps refilling the hero; both outcomes then share one timer, in battle
 * seconds, for the blows.
 */
#include "app/BattleFinisher.h"

#include <algorithm>
#include <string>

#include "battle/bosses/BossController.h"
#include "battle/bosses/IBoss.h"
#include "battle/chapters/Chapter.h"
#include "battle/monsters/MonstersController.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerController.h"
#include "battle/spawning/WaveSpawnController.h"
#include "container/Container.h"
#include "engine/log/Log.h"
#include "play/devtools/DeveloperPanel.h"

namespace frontend {

void BattleFinisher::Frame(double battleSeconds) {
    auto* panel = _container.Resolve<battle::DeveloperPanel>();
    auto* spawner = _container.Resolve<battle::WaveSpawnController>();
    if (!panel || !spawner || !panel->IsInBattle()) return;
    // _moved is set before the attempt, so a refused wave change is logged once and not retried.
    if (_win && !_moved) {
        _moved = true;
        const battle::Chapter* chapter = spawner->GetCurrentChapter();
        std::string why;
        if (chapter && !chapter->IsEndless &&
            !panel->ChangeWave(static_cast<int>(chapter->MonsterConfigs.size()), why))
            engine::Log::Warning("--finish: " + why);
    }
    battle::Player* hero = _container.Resolve<battle::PlayerController>()->GetPlayer();
    // The last wave's monsters would end a won battle before its boss falls: one of their
    // hits can take more than a fresh hero has.
    if (_win && hero && hero->Health > 0) {
        hero->MaxHealth = std::max(hero->MaxHealth, HardyHealth);
        hero->Health = hero->MaxHealth;
    }
    if (battleSeconds < _nextBlow) return;
    // Counted from now, not from the last due time, so a long frame brings one blow instead of a
    // burst.
    _nextBlow = battleSeconds + 1.0;
    if (!_win && hero && hero->Health > 0) hero->RecieveDamage(1e9f);
    _container.Resolve<battle::MonstersController>()->ApplyBomb();
    if (battle::IBoss* boss = _container.Resolve<battle::BossController>()->GetBoss())
        boss->ApplyDamage(0.0f, true);
}

}  // namespace frontend
