/*
 * Writes the course of a battle as JSON lines to a sink: one sample per game second, plus
 * level-ups, chests, boss fights and the hero's death as they are reported. The constructor
 * subscribes to the battle's controllers and the destructor unsubscribes, so those objects must
 * outlive the timeline. Handlers receive no time and use the one from the latest Frame or End
 * call, which is why Frame has to be called throughout the battle. Reached levels wait in a queue
 * until a skill choice is matched to them, and End writes out those left over.
 */
#include "play/devtools/BattleTimeline.h"

#include <cmath>

#include "battle/monsters/IMonster.h"
#include "battle/monsters/MonsterTypes.h"
#include "battle/monsters/MonstersController.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerController.h"
#include "battle/spawning/WaveSpawnController.h"
#include "container/Container.h"
#include "economy/bank/BankController.h"
#include "play/chests/ChestRewardMediator.h"
#include "play/pause/LevelUpWindow.h"
#include "play/pause/PauseMediator.h"
#include "play/states/BattleStateMachine.h"
#include "play/states/BossBattleState.h"
#include "play/states/WaveBattleState.h"
#include "skills/registry/IPlayerSkill.h"

namespace battle {
namespace {

// A null skill gives an empty string, so a choice without a skill is written with an empty
// "taken".
std::string KeyName(const skills::IPlayerSkill* skill) {
    return skill ? std::string(skills::ToString(skill->PlayerSkillKey())) : std::string();
}

// Game seconds to the millisecond: enough to order events, and stable in text.
double Rounded(double seconds) {
    // For example, 1.23456 becomes 1234.56, rounds to 1235 and returns as 1.235.
    return std::round(seconds * 1000.0) / 1000.0;
}

}  // namespace

// The player, monsters, spawner, bank and state machine are dereferenced here, so the container
// must be able to resolve them. The pause and chest mediators may be null, and their events are
// then left out.
BattleTimeline::BattleTimeline(olm::quillon::Container& container, Sink sink, double start)
    : _objects(container.GetEngineObjectContainer()),
      _player(*container.Resolve<PlayerController>()),
      _monsters(*container.Resolve<MonstersController>()),
      _spawner(*container.Resolve<WaveSpawnController>()),
      _bank(*container.Resolve<economy::BankController>()),
      _battles(*container.Resolve<BattleStateMachine>()),
      _pause(container.Resolve<skills::PauseMediator>()),
      _chests(container.Resolve<ChestRewardMediator>()),
      _sink(std::move(sink)),
      _start(start),
      _now(start) {
    _player.OnBattleLevelUp.Add<&BattleTimeline::LevelReached>(this);
    _player.OnDamageTaken.Add<&BattleTimeline::DamageTaken>(this);
    _player.OnPlayerDeath.Add<&BattleTimeline::Died>(this);
    _battles.OnStateChanged.Add<&BattleTimeline::StateChanged>(this);
    if (_pause) _pause->OnSkillChoosed.Add<&BattleTimeline::SkillChoosed>(this);
    if (_chests) _chests->OnSkillsGranted.Add<&BattleTimeline::ChestSkills>(this);
}

BattleTimeline::~BattleTimeline() {
    _player.OnBattleLevelUp.Remove<&BattleTimeline::LevelReached>(this);
    _player.OnDamageTaken.Remove<&BattleTimeline::DamageTaken>(this);
    _player.OnPlayerDeath.Remove<&BattleTimeline::Died>(this);
    _battles.OnStateChanged.Remove<&BattleTimeline::StateChanged>(this);
    if (_pause) _pause->OnSkillChoosed.Remove<&BattleTimeline::SkillChoosed>(this);
    if (_chests) _chests->OnSkillsGranted.Remove<&BattleTimeline::ChestSkills>(this);
}

void BattleTimeline::Emit(nlohmann::json line) {
    // A line that brings its own "t" keeps it: samples carry their exact second, while other lines
    // get the rounded time since the start.
    if (!line.contains("t")) line["t"] = Rounded(_now - _start);
    _sink(line);
}

void BattleTimeline::Frame(double now) {
    _now = now;
    // Catches up when one frame crosses several seconds. With the next sample at 2 and 4.1 seconds
    // elapsed, it writes samples 2, 3 and 4, all showing the state at this call.
    while (now - _start >= _nextSample) {
        const Player* hero = _player.GetPlayer();
        Emit({{"event", "second"},
              {"t", _nextSample},
              {"monsters", _monsters.GetSpawnedMonstersBase().Count()},
              {"health", hero ? hero->Health : 0},
              {"maxHealth", hero ? hero->MaxHealth : 0},
              {"level", _level},
              {"wave", _spawner.GetCurrentWave()},
              {"gold", _bank.PlayerBattleGold()}});
        _nextSample += 1.0;
    }
}

void BattleTimeline::End(double now, const std::string& outcome) {
    _now = now;
    // Level-ups that never showed a choice: nothing was left to offer.
    for (const Pending& p : _pending)
        Emit({{"event", "levelUp"},
              {"level", p.level},
              {"reachedAt", Rounded(p.at - _start)},
              {"offered", nlohmann::json::array()},
              {"taken", nullptr}});
    _pending.clear();
    Emit({{"event", "end"}, {"outcome", outcome}});
}

void BattleTimeline::LevelReached(int level) {
    _level = level;
    // Queued because the skill is chosen later. The time stored here becomes "reachedAt", while
    // "t" on the same line is the time of the choice.
    _pending.push_back({level, _now});
}

void BattleTimeline::SkillChoosed(skills::IPlayerSkill* skill) {
    nlohmann::json offered = nlohmann::json::array();
    skills::LevelUpWindow* window = nullptr;
    // The offers are read from the window at the moment of the choice; without a window the list
    // stays empty, and empty slots are skipped.
    if (_objects.TryGetObject(window))
        for (int i = 0; i < 3; ++i)
            if (const skills::IPlayerSkill* offer = window->OfferedSkill(i))
                offered.push_back(KeyName(offer));
    nlohmann::json line = {{"event", "levelUp"}, {"offered", offered}, {"taken", KeyName(skill)}};
    // Choices are matched to levels oldest first: if levels 4 and 5 are both waiting, the first
    // choice is written for 4 and the next for 5. With nothing waiting, the line has neither
    // "level" nor "reachedAt".
    if (!_pending.empty()) {
        line["level"] = _pending.front().level;
        line["reachedAt"] = Rounded(_pending.front().at - _start);
        _pending.pop_front();
    }
    Emit(std::move(line));
}

void BattleTimeline::ChestSkills(const std::vector<skills::IPlayerSkill*>& skills) {
    nlohmann::json names = nlohmann::json::array();
    for (const skills::IPlayerSkill* skill : skills) names.push_back(KeyName(skill));
    Emit({{"event", "chest"}, {"skills", names}});
}

// The sender must have been passed as an IMonster pointer, since a cast from void does not adjust
// the address between base classes.
void BattleTimeline::DamageTaken(const void* sender, float damage) {
    const Player* hero = _player.GetPlayer();
    // Every sender of a hit on the hero is the monster (or boss) that dealt it.
    const auto* monster = static_cast<const IMonster*>(sender);
    // Replaces the whole object, so a hit without a sender does not keep the previous monster's
    // name and class.
    _lastHit = {{"damage", Rounded(damage)},
                {"healthBefore", hero ? hero->Health : 0},
                {"wave", _spawner.GetCurrentWave()}};
    if (monster) {
        _lastHit["monster"] = std::string(ToString(monster->GetMonsterType()));
        _lastHit["class"] = std::string(ToString(monster->GetMonsterClass()));
    }
}

void BattleTimeline::Died() {
    // A repeated death event writes no second line; the cause given is the last hit recorded
    // before the first one.
    if (_died) return;
    _died = true;
    Emit({{"event", "death"}, {"cause", _lastHit}});
}

void BattleTimeline::StateChanged(olm::quillon::Type from, olm::quillon::Type to) {
    if (to == olm::quillon::Type::Of<BossBattleState>())
        Emit({{"event", "boss"}, {"wave", _spawner.GetWaveClock().Wave()}});
    // Only a direct change from the boss state to the wave state counts as a kill; leaving the
    // boss state for any other state writes no such line.
    if (from == olm::quillon::Type::Of<BossBattleState>() &&
        to == olm::quillon::Type::Of<WaveBattleState>())
        Emit({{"event", "bossKilled"}, {"wave", _spawner.GetCurrentWave()}});
}

}  // namespace battle
