/*
 * Keeps the skills the hero owns during a battle and carries their events to the monsters, the
 * hero and the bank. InitialazePlayerSkills adds the bow and the equipment skills,
 * AddPlayerSkillInGame adds, levels or evolves the chosen ones, and QuitBattle detaches and
 * forgets them all. _playerSkills holds what is owned, while _playerSkillsForView holds what is
 * displayed, without equipment skills and with an evolution in its base skill's place. The skills
 * are reused between battles, so subscriptions must be removed when a battle ends. Permanent
 * skills are a separate list, written to the save on each change.
 */
#include "skills/registry/PlayerSkillsController.h"

#include <algorithm>

#include "battle/monsters/MonstersController.h"
#include "battle/player/IHero.h"
#include "economy/bank/BankController.h"
#include "save/SaveSystem.h"
#include "skills/registry/IPlayerSkill.h"
#include "skills/registry/SkillProvider.h"

namespace skills {

namespace {
constexpr int UniqueRarity = 3;  // the first rarity that carries a skill level
}

PlayerSkillsController::PlayerSkillsController(SkillProvider& skillProvider,
                                               economy::BankController& bankController,
                                               save::SaveSystem& saveSystem)
    : _skillProvider(skillProvider), _bankController(bankController), _saveSystem(saveSystem) {
    // OnMonsterHit carries only a monster id and a factor, so each key gets a relay that knows the
    // source skill. A relay's index is the numeric value of its key, which RelayOf relies on.
    for (std::size_t i = 0; i < _relays.size(); ++i)
        _relays[i] = {this, static_cast<PlayerSkillKey>(i)};
}

PlayerSkillsController::~PlayerSkillsController() {
    for (IPlayerSkill* skill : _playerSkills) Unsubscribe(*skill);
}

// Appends to the skill lists without clearing them, so QuitBattle has to run between two battles.
// The skills are subscribed here but not started.
void PlayerSkillsController::InitialazePlayerSkills(battle::MonstersController& monstersController,
                                                    battle::IHero& hero) {
    if (_monstersController)
        _monstersController->OnMonsterDeath.Remove<&PlayerSkillsController::RemoveDeadMonster>(
            this);
    _monstersController = &monstersController;
    _hero = &hero;
    _monstersController->OnMonsterDeath.Add<&PlayerSkillsController::RemoveDeadMonster>(this);
    if (IPlayerSkill* bow = _skillProvider.GetPlayerSkill(PlayerSkillKey::BowPlayerSkill, 1)) {
        Subscribe(*bow);
        _playerSkills.push_back(bow);
        _playerSkillsForView.push_back(bow);
    }
    // Comes after the bow so that a piece carrying the bow's key finds it owned and levels it up.
    InitialazeEquipmentSkills();
}

void PlayerSkillsController::InitialazeEquipmentSkills() {
    if (!_inventory) return;
    _inventory->GetEquipmentSkills(_equipment);
    for (const EquipmentSkill& piece : _equipment) {
        if (piece.ItemSkill == PlayerSkillKey::None) continue;
        // Rarity 3 gives 1 level, rarity 4 gives 2, and rarity 2 or lower gives 0 or less. Two
        // pieces with the same skill at rarities 3 and 4 fetch it at level 1 and then call
        // LevelUpSkill twice.
        const int levels = piece.Rarity - (UniqueRarity - 1);
        IPlayerSkill* owned = nullptr;
        if (CheckPlayerSkill(piece.ItemSkill, owned)) {
            for (int i = 0; i < levels; ++i) owned->LevelUpSkill();
            continue;
        }
        if (levels < 1) continue;  // below Unique a piece adds nothing
        IPlayerSkill* skill = _skillProvider.GetPlayerSkill(piece.ItemSkill, levels);
        if (!skill) continue;
        Subscribe(*skill);
        _playerSkills.push_back(skill);
    }
}

void PlayerSkillsController::AddPlayerSkillInGame(IPlayerSkill* choosedSkill) {
    if (!choosedSkill) return;
    IPlayerSkill& skill = *choosedSkill;
    // The base skill is evolved before the evolution is subscribed and started. Choosing an owned
    // evolution again passes through here harmlessly, since the base is already evolved and its
    // display slot already replaced, and then levels up below.
    if (skill.IsEvolutionSkill()) {
        EvolveBasicSkill(skill);
        SwapSkillsForView(skill);
    }
    if (Owns(skill)) {
        skill.LevelUpSkill();
        return;
    }
    // Subscribing must come first: RestoreHealthPlayerSkill and RecieveGoldPlayerSkill raise their
    // event inside StartUsingSkill, and without a handler it would be lost.
    Subscribe(skill);
    skill.StartUsingSkill();
    // A skill that acts once is detached again and not stored, so the next time it is taken it is
    // subscribed afresh and does not act twice.
    if (skill.IsInfinity()) {
        Unsubscribe(skill);
        return;
    }
    _playerSkills.push_back(&skill);
    if (!skill.IsEvolutionSkill()) _playerSkillsForView.push_back(&skill);
}

// The evolved base stays in _playerSkills and still hears of monster deaths, but its events no
// longer reach this controller. IsEvolved keeps this from being done twice.
void PlayerSkillsController::EvolveBasicSkill(const IPlayerSkill& evolution) {
    for (IPlayerSkill* owned : _playerSkills) {
        if (owned->GetEvolutionSkillKey() != evolution.PlayerSkillKey()) continue;
        if (!owned->IsEvolved()) {
            Unsubscribe(*owned);
            owned->EvolveSkill();
        }
        return;
    }
}

void PlayerSkillsController::SwapSkillsForView(IPlayerSkill& evolution) {
    // The loop variable is a reference to the stored pointer, so the evolution takes over the same
    // position in the display list.
    for (IPlayerSkill*& shown : _playerSkillsForView) {
        if (shown->GetEvolutionSkillKey() == evolution.PlayerSkillKey()) {
            shown = &evolution;
            return;
        }
    }
}

bool PlayerSkillsController::CheckPlayerSkill(PlayerSkillKey skillKey, IPlayerSkill*& skill) const {
    for (IPlayerSkill* owned : _playerSkills) {
        if (owned->PlayerSkillKey() == skillKey) {
            skill = owned;
            return true;
        }
    }
    skill = nullptr;
    return false;
}

// Compares instances, whereas CheckPlayerSkill compares keys.
bool PlayerSkillsController::Owns(const IPlayerSkill& skill) const {
    return std::find(_playerSkills.begin(), _playerSkills.end(), &skill) != _playerSkills.end();
}

void PlayerSkillsController::QuitBattle() {
    if (_monstersController)
        _monstersController->OnMonsterDeath.Remove<&PlayerSkillsController::RemoveDeadMonster>(
            this);
    for (IPlayerSkill* skill : _playerSkills) Unsubscribe(*skill);
    _playerSkills.clear();
    _playerSkillsForView.clear();
}

void PlayerSkillsController::AddPermanentPlayerSkill(PlayerSkillKey key) {
    _permanentPlayerSkills.push_back(key);
    StorePermanentSkills();
}

// Removes one occurrence only, as the same key may have been added more than once.
void PlayerSkillsController::RemovePermanentPlayerSkill(PlayerSkillKey key) {
    auto it = std::find(_permanentPlayerSkills.begin(), _permanentPlayerSkills.end(), key);
    if (it != _permanentPlayerSkills.end()) _permanentPlayerSkills.erase(it);
    StorePermanentSkills();
}

void PlayerSkillsController::StorePermanentSkills() {
    std::vector<int> keys;
    keys.reserve(_permanentPlayerSkills.size());
    // Keys are saved as their numeric values, so renumbering PlayerSkillKey would change the
    // meaning of existing saves.
    for (PlayerSkillKey key : _permanentPlayerSkills) keys.push_back(static_cast<int>(key));
    _saveSystem.SetValue(save::NameField::PermanentSkills, keys);
}

void PlayerSkillsController::Subscribe(IPlayerSkill& skill) {
    skill.OnMonsterHit.Add<&HitRelay::Hit>(&RelayOf(skill));
    skill.OnRestoreHealthPercent.Add<&PlayerSkillsController::RestoreHealthPercent>(this);
    skill.OnRecieveGold.Add<&PlayerSkillsController::RecieveGold>(this);
    skill.OnParameterBuff.Add<&PlayerSkillsController::ParameterBuff>(this);
}

// Has to mirror Subscribe, with the same handlers and the same targets; an event added there needs
// its removal here.
void PlayerSkillsController::Unsubscribe(IPlayerSkill& skill) {
    skill.OnMonsterHit.Remove<&HitRelay::Hit>(&RelayOf(skill));
    skill.OnRestoreHealthPercent.Remove<&PlayerSkillsController::RestoreHealthPercent>(this);
    skill.OnRecieveGold.Remove<&PlayerSkillsController::RecieveGold>(this);
    skill.OnParameterBuff.Remove<&PlayerSkillsController::ParameterBuff>(this);
}

void PlayerSkillsController::RemoveDeadMonster(int monsterID) {
    // By index: a skill may react by changing what the hero owns.
    for (std::size_t i = 0; i < _playerSkills.size(); ++i)
        _playerSkills[i]->RemoveDeadMonster(monsterID);
}

PlayerSkillsController::HitRelay& PlayerSkillsController::RelayOf(const IPlayerSkill& skill) {
    const auto index = static_cast<std::size_t>(skill.PlayerSkillKey());
    // A key outside the table falls back to the relay of None instead of reading past the end.
    return _relays[index < _relays.size() ? index : static_cast<std::size_t>(PlayerSkillKey::None)];
}

void PlayerSkillsController::ApplyDamageToMonster(PlayerSkillKey source, int monsterID,
                                                  float damage) {
    if (!_monstersController || !_hero) return;
    // The factor scales the hero's damage at the moment of the hit: a damage stat of 50 and a
    // factor of 1.5 deal 75.
    _monstersController->DealDamageToMonster(monsterID, _hero->Damage() * damage, source);
}

void PlayerSkillsController::RestoreHealthPercent(int percent) {
    if (_hero) _hero->HealPercent(percent);
}

void PlayerSkillsController::RecieveGold() {
    _bankController.RecieveGold(0, true);
}

void PlayerSkillsController::ParameterBuff(battle::ParameterType parameter, float value,
                                           battle::StatModifyerType modifyerType) {
    if (_hero) _hero->ModifyParameter(parameter, value, modifyerType);
}

}  // namespace skills
