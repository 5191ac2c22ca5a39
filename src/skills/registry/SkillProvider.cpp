/*
 * Looks skills up in the configured list and decides what a random draw may offer the hero.
 * Allowed keys go into a shuffle bag; a draw takes a key, and IsValidSkill asks the controller
 * what the hero owns and turns the key into a skill or a refusal. Initialize has to supply the
 * controller first, or every key counts as not owned. Without a config the key lists stay empty
 * and lookups give null.
 */
#include "skills/registry/SkillProvider.h"

#include <algorithm>
#include <bitset>

#include "container/Container.h"
#include "container/EngineObjectContainer.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "skills/registry/IPlayerSkill.h"
#include "skills/registry/PlayerSkillListConfig.h"
#include "skills/registry/PlayerSkillsController.h"

namespace skills {

SkillProvider::SkillProvider(olm::quillon::Container& container,
                             olm::quillon::EngineObjectContainer& engineObjects)
    : _container(container), _engineObjects(engineObjects) {
    if (!_engineObjects.TryGetObject(_config)) {
        engine::Log::Error("SkillProvider: no PlayerSkillListConfig is bound; no skills");
        return;
    }
    OfferEverySkill();
    _equipmentSkills = _config->EquipmentPlayerSkillsMap();
}

void SkillProvider::OfferEverySkill() {
    if (!_config) return;
    std::vector<PlayerSkillKey> every;
    for (const auto& [key, config] : _config->PlayerSkillsMap()) every.push_back(key);
    RestrictOffers(every);
}

// The loop runs over the configured skills, so an allowed key without a base skill is dropped and
// a duplicate adds nothing. Rebuilding the bag also forgets earlier draws.
void SkillProvider::RestrictOffers(const std::vector<PlayerSkillKey>& allowed) {
    if (!_config) return;
    _avalibleSkillKeys.clear();
    // A dry bag draws the first key (the hero's bow): only when it is allowed.
    _fallbackOffered = std::find(allowed.begin(), allowed.end(), PlayerSkillKey{}) != allowed.end();
    for (const auto& [key, config] : _config->PlayerSkillsMap())
        if (std::find(allowed.begin(), allowed.end(), key) != allowed.end())
            _avalibleSkillKeys.push_back(key);
    _skillIdShuffleList = olm::fisher_yates_shuffle::FisherYatesShuffle<PlayerSkillKey>(
        std::span<const PlayerSkillKey>(_avalibleSkillKeys));
}

IPlayerSkill* SkillProvider::GetPlayerSkill(PlayerSkillKey playerSkillKey, int skillLevel) {
    IPlayerSkill* skill = _config ? _config->FindPlayerSkill(playerSkillKey) : nullptr;
    if (skill) skill->Initialize(_container, _engineObjects, skillLevel);
    return skill;
}

IPlayerSkill* SkillProvider::GetEvolutionPlayerSkill(const IPlayerSkill& playerSkill) {
    IPlayerSkill* skill =
        _config ? _config->FindEvolutionSkill(playerSkill.GetEvolutionSkillKey()) : nullptr;
    if (skill) skill->Initialize(_container, _engineObjects, 0);
    return skill;
}

IPlayerSkill* SkillProvider::GetRandomPlayerSkill(bool canRepeat) {
    if (_avalibleSkillKeys.empty()) return nullptr;
    // Without repeats a drawn key stays out until the bag is reset, even when it proved invalid,
    // so successive calls work through different keys.
    if (!canRepeat) {
        // Invalid keys stay out of the bag; once it is dry the fallback key gets one test.
        while (_skillIdShuffleList.HasRandomValue()) {
            IPlayerSkill* skill = DrawOnce();
            if (skill) return skill;
        }
        return _fallbackOffered ? DrawOnce() : nullptr;
    }
    // Every draw is a fresh pick over all keys; stop once each distinct key proved invalid.
    std::bitset<PlayerSkillKeyNames.size()> invalid;
    std::bitset<PlayerSkillKeyNames.size()> all;
    for (PlayerSkillKey key : _avalibleSkillKeys) all.set(static_cast<std::size_t>(key));
    while ((invalid & all) != all) {
        const PlayerSkillKey key = _skillIdShuffleList.GetRandomValue();
        // Refilling lets a key come up twice, so the loop tracks distinct invalid keys, not draws:
        // with three keys and two marked, it goes on until the third is drawn.
        _skillIdShuffleList.Reset();
        IPlayerSkill* skill = nullptr;
        if (IsValidSkill(key, skill)) return skill;
        invalid.set(static_cast<std::size_t>(key));
    }
    return nullptr;
}

IPlayerSkill* SkillProvider::DrawOnce() {
    IPlayerSkill* skill = nullptr;
    return IsValidSkill(_skillIdShuffleList.GetRandomValue(), skill) ? skill : nullptr;
}

bool SkillProvider::IsValidSkill(PlayerSkillKey key, IPlayerSkill*& validSkill) {
    validSkill = nullptr;
    IPlayerSkill* owned = nullptr;
    if (!_playerSkillsController || !_playerSkillsController->CheckPlayerSkill(key, owned)) {
        validSkill = GetPlayerSkill(key, 0);
        return validSkill != nullptr;
    }
    if (owned->IsEvolved()) return false;
    // At the top level an evolvable skill becomes its evolution if the partner is owned, whatever
    // the partner's level. With a top level of 5, a skill at 4 falls through to a level-up, while
    // one at 5 without its partner is refused.
    if (owned->CanEvolve() && owned->SkillLevel() == owned->MaxSkillLevel()) {
        IPlayerSkill* partner = nullptr;
        if (!_playerSkillsController->CheckPlayerSkill(owned->GetEvolutionRequiredSkillKey(),
                                                       partner))
            return false;
        validSkill = GetEvolutionPlayerSkill(*owned);
        return validSkill != nullptr;
    }
    if (owned->SkillLevel() == owned->MaxSkillLevel()) return false;
    // Hands back the owned instance directly, because GetPlayerSkill would initialise it again at
    // level 0.
    validSkill = owned;
    return true;
}

PlayerSkillKey SkillProvider::GetRandomEquipmentSkillKey() {
    if (_equipmentSkills.empty()) return PlayerSkillKey::None;
    // The result is used as an index unchecked, so it must stay below the size: 0 to 2 for three
    // keys.
    const int index = engine::Random::Range(0, static_cast<int>(_equipmentSkills.size()));
    return _equipmentSkills[static_cast<std::size_t>(index)];
}

}  // namespace skills
