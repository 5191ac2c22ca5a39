#pragma once
// One battle's timeline for the simulator, as JSON lines handed to a sink: a sample every game
// second (live monsters, health, battle level, battle gold) and the events between them:
// level-ups with what was offered and taken, boss fights begun and won, chests with their
// skills, and the hit that killed the hero. Listens to the game's own events while it lives.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "container/Type.h"

namespace olm::quillon {
class Container;
class EngineObjectContainer;
}  // namespace olm::quillon
namespace economy {
class BankController;
}
namespace skills {
class IPlayerSkill;
class PauseMediator;
}  // namespace skills

namespace battle {

class BattleStateMachine;
class ChestRewardMediator;
class MonstersController;
class PlayerController;
class WaveSpawnController;

class BattleTimeline {
  public:
    using Sink = std::function<void(const nlohmann::json&)>;

    // `start` is the game time the battle's play began at; times in lines are from there.
    BattleTimeline(olm::quillon::Container& container, Sink sink, double start);
    ~BattleTimeline();
    BattleTimeline(const BattleTimeline&) = delete;
    BattleTimeline& operator=(const BattleTimeline&) = delete;

    // After every frame of play: the samples of each whole second passed.
    void Frame(double now);
    // At the battle's end: level-ups still waiting for a choice, and the outcome.
    void End(double now, const std::string& outcome);

  private:
    void Emit(nlohmann::json line);
    void LevelReached(int level);
    void SkillChoosed(skills::IPlayerSkill* skill);
    void ChestSkills(const std::vector<skills::IPlayerSkill*>& skills);
    void DamageTaken(const void* sender, float damage);
    void Died();
    void StateChanged(olm::quillon::Type from, olm::quillon::Type to);

    olm::quillon::EngineObjectContainer& _objects;
    PlayerController& _player;
    MonstersController& _monsters;
    WaveSpawnController& _spawner;
    economy::BankController& _bank;
    BattleStateMachine& _battles;
    skills::PauseMediator* _pause = nullptr;
    ChestRewardMediator* _chests = nullptr;
    Sink _sink;
    double _start;
    double _now;
    double _nextSample = 0.0;
    int _level = 0;
    struct Pending {
        int level;
        double at;
    };
    std::deque<Pending> _pending;  // levels reached, waiting for their choice
    nlohmann::json _lastHit;       // the latest hit on the hero: the cause if it died of it
    bool _died = false;
};

}  // namespace battle
