#pragma once
// Hands out the configured skill instances (initialised on the way out) and draws random
// skills for level-up offers and chests from a shuffle bag of the offerable keys.
#include <vector>

#include "container/Inject.h"
#include "core/FisherYatesShuffle.h"
#include "economy/inventory/IEquipmentSkillKeys.h"
#include "model/PlayerSkillKey.h"

namespace olm::quillon {
class Container;
class EngineObjectContainer;
}  // namespace olm::quillon

namespace skills {

class IPlayerSkill;
class PlayerSkillListConfig;
class PlayerSkillsController;

class SkillProvider final : public economy::IEquipmentSkillKeys {
  public:
    QUILLON_INJECT(SkillProvider, olm::quillon::Container& container,
                   olm::quillon::EngineObjectContainer& engineObjects);

    void Initialize(PlayerSkillsController& playerSkillsController) {
        _playerSkillsController = &playerSkillsController;
    }

    // The configured base skill, initialised at `skillLevel`; null when not configured.
    IPlayerSkill* GetPlayerSkill(PlayerSkillKey playerSkillKey, int skillLevel);
    // The evolution of `playerSkill`, initialised at level 0; null when not configured.
    IPlayerSkill* GetEvolutionPlayerSkill(const IPlayerSkill& playerSkill);
    // A valid skill for the hero, or null once no key is valid any more (every base skill
    // maxed, evolved or waiting for its partner), so an offer may hold fewer skills.
    IPlayerSkill* GetRandomPlayerSkill(bool canRepeat);
    void ResetShufler() { _skillIdShuffleList.Reset(); }
    // None when no equipment skill is configured.
    PlayerSkillKey GetRandomEquipmentSkillKey() override;

    // False when the key must not be offered now; else `validSkill` is what taking it means:
    // a fresh skill, the owned one (a level-up) or its evolution.
    bool IsValidSkill(PlayerSkillKey key, IPlayerSkill*& validSkill);

    // Keys still in the bag since the last refill.
    bool HasUndrawnKeys() const { return _skillIdShuffleList.HasRandomValue(); }
    const std::vector<PlayerSkillKey>& AvalibleSkillKeys() const { return _avalibleSkillKeys; }

  private:
    IPlayerSkill* DrawOnce();

    olm::quillon::Container& _container;
    olm::quillon::EngineObjectContainer& _engineObjects;
    PlayerSkillListConfig* _config = nullptr;
    PlayerSkillsController* _playerSkillsController = nullptr;
    std::vector<PlayerSkillKey> _avalibleSkillKeys;
    olm::fisher_yates_shuffle::FisherYatesShuffle<PlayerSkillKey> _skillIdShuffleList;
    std::vector<PlayerSkillKey> _equipmentSkills;
};

}  // namespace skills
