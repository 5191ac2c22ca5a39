#pragma once
// The simulator's player: steers the stick away from nearby monsters and over gems and chests,
// picks the offered skill by a simple priority (evolution, attack, passive, one-off) and answers
// the battle's windows. Deterministic: it draws no random numbers, so the game's own stream stays
// the seed's.
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "play/devtools/SimBotDangerGrid.h"
#include "play/devtools/SimBotHazards.h"

namespace battle {
class BossController;
class ChestController;
class ChestRewardMediator;
class DropController;
class MonstersController;
class PlayerController;
}  // namespace battle
namespace core {
class GlobalTimer;
}
namespace engine {
class Joystick;
}
namespace olm::quillon {
class Container;
class EngineObjectContainer;
}  // namespace olm::quillon
namespace skills {
class IPlayerSkill;
class PauseMediator;
}  // namespace skills

namespace battle {

class SimBot {
  public:
    static constexpr float FleeRadius = 10.0f;    // units: monsters further are not feared
    static constexpr float PickupRadius = 30.0f;  // units: pickups further are ignored
    static constexpr float PickupWeight = 0.1f;   // pull of the chosen pickup against danger
    static constexpr float DangerRadius = 2.5f;   // a pickup this close to a monster is skipped
    static constexpr int Headings = 16;           // directions weighed per decision
    static constexpr int DecisionInterval = 2;    // frames between two steering decisions
    static constexpr float HazardWeight = 10.0f;  // per unit of depth inside a boss skill's zone
    static constexpr float HazardStep = 1.2f;     // units: the two points weighed per heading
    static constexpr float EngageRadius = 8.0f;   // units: a boss further away is walked to

    SimBot(olm::quillon::Container& container, engine::Joystick& joystick);
    ~SimBot();
    SimBot(const SimBot&) = delete;
    SimBot& operator=(const SimBot&) = delete;

    // Before every frame: answers the shown window, else steers.
    void Frame();
    // Whether the result window's OK is pressed (to play the next battle).
    void SetAcceptResults(bool accept) { _acceptResults = accept; }

    // The skills chosen on level-ups and won from chests, in order, as key names.
    const std::vector<std::string>& SkillsTaken() const { return _skillsTaken; }
    void ClearSkillsTaken() { _skillsTaken.clear(); }

    // The offer's slot the bot takes: -1 when all three are empty.
    static int ChooseSlot(skills::IPlayerSkill* const offer[3]);

  private:
    bool AnswerWindows();
    void Steer();
    bool PickTarget(engine::Vector3 hero, engine::Vector3& target);
    // The living boss's position, to close in on when nothing else calls.
    bool BossPoint(engine::Vector3& point) const;
    // What the game took, as it took it: a click may land before the window listens.
    void SkillChoosed(skills::IPlayerSkill* skill);
    void ChestClosed();

    olm::quillon::EngineObjectContainer& _objects;
    engine::Joystick& _joystick;
    PlayerController* _player = nullptr;
    MonstersController* _monsters = nullptr;
    DropController* _drops = nullptr;
    ChestController* _chests = nullptr;
    skills::PauseMediator* _pauseMediator = nullptr;
    ChestRewardMediator* _chestRewards = nullptr;
    BossController* _bosses = nullptr;
    core::GlobalTimer* _timer = nullptr;
    SimBotHazards _hazards;
    std::vector<std::string> _skillsTaken;
    struct Threat {
        float x, z, weight;  // unit direction to the monster, and its weight
    };
    std::vector<Threat> _near;                    // reused every decision
    std::vector<engine::Vector3> _monsterPoints;  // this decision's monster positions
    SimBotDangerGrid _danger;                     // the same, in cells around the hero
    int _sinceDecision = DecisionInterval;
    struct Pickup {
        float distance;  // squared, on the ground
        int order;       // found order, so equal distances keep it
        engine::Vector3 point;
    };
    std::vector<Pickup> _candidates;  // reused every frame
    bool _acceptResults = false;
};

}  // namespace battle
