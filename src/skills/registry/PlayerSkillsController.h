#pragma once
// Owns the hero's skills during one battle: the bow and the equipment skills at set-up, the
// skills taken from offers and chests, evolutions, and the relay of the skills' events into
// damage, healing, gold and stat changes.
#include <array>
#include <vector>

#include "container/Inject.h"
#include "economy/inventory/IEquipmentSkillSource.h"
#include "model/PlayerSkillKey.h"
#include "model/StatTypes.h"

namespace battle {
class MonstersController;
class IHero;
}  // namespace battle
namespace economy {
class BankController;
}
namespace save {
class SaveSystem;
}

namespace skills {

class IPlayerSkill;
class SkillProvider;

class PlayerSkillsController {
  public:
    QUILLON_INJECT(PlayerSkillsController, SkillProvider& skillProvider,
                   economy::BankController& bankController, save::SaveSystem& saveSystem);
    ~PlayerSkillsController();
    PlayerSkillsController(const PlayerSkillsController&) = delete;
    PlayerSkillsController& operator=(const PlayerSkillsController&) = delete;

    void InitialazePlayerSkills(battle::MonstersController& monstersController,
                                battle::IHero& hero);
    // A skill chosen from a level-up offer or won from a chest; null is ignored.
    void AddPlayerSkillInGame(IPlayerSkill* choosedSkill);
    bool CheckPlayerSkill(PlayerSkillKey skillKey, IPlayerSkill*& skill) const;
    void QuitBattle();
    // The inventory offers its equipment skills once it exists; without it there are none.
    void SetEquipmentSkillSource(IEquipmentSkillSource* inventory) { _inventory = inventory; }

    const std::vector<IPlayerSkill*>& PlayerSkills() const { return _playerSkills; }
    const std::vector<IPlayerSkill*>& PlayerSkillsForView() const { return _playerSkillsForView; }

    void AddPermanentPlayerSkill(PlayerSkillKey key);
    void RemovePermanentPlayerSkill(PlayerSkillKey key);
    const std::vector<PlayerSkillKey>& PermanentPlayerSkills() const {
        return _permanentPlayerSkills;
    }

  private:
    void InitialazeEquipmentSkills();
    void EvolveBasicSkill(const IPlayerSkill& evolution);
    void SwapSkillsForView(IPlayerSkill& evolution);
    void Subscribe(IPlayerSkill& skill);
    void Unsubscribe(IPlayerSkill& skill);
    void StorePermanentSkills();
    bool Owns(const IPlayerSkill& skill) const;

    // The registry's deaths go to every owned skill, so skills never attach themselves.
    void RemoveDeadMonster(int monsterID);
    void ApplyDamageToMonster(PlayerSkillKey source, int monsterID, float damage);
    void RestoreHealthPercent(int percent);
    void RecieveGold();
    void ParameterBuff(battle::ParameterType parameter, float value,
                       battle::StatModifyerType modifyerType);

    SkillProvider& _skillProvider;
    economy::BankController& _bankController;
    save::SaveSystem& _saveSystem;
    IEquipmentSkillSource* _inventory = nullptr;
    battle::MonstersController* _monstersController = nullptr;
    battle::IHero* _hero = nullptr;
    std::vector<IPlayerSkill*> _playerSkills;
    std::vector<IPlayerSkill*> _playerSkillsForView;
    std::vector<PlayerSkillKey> _permanentPlayerSkills;
    std::vector<EquipmentSkill> _equipment;  // reused scratch

    // A skill's hits arrive without their sender: each key has a relay of its own, which books
    // the damage to that key.
    struct HitRelay {
        PlayerSkillsController* owner = nullptr;
        PlayerSkillKey key = PlayerSkillKey::None;
        void Hit(int monsterID, float damage) {
            owner->ApplyDamageToMonster(key, monsterID, damage);
        }
    };
    HitRelay& RelayOf(const IPlayerSkill& skill);
    std::array<HitRelay, PlayerSkillKeyNames.size()> _relays{};
};

}  // namespace skills
