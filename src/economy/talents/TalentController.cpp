/*
 * Keeps the talent levels, sells the next level for gold and feeds the results into the talent
 * stat layer. Initialize must run first, since it fills the list that the other methods search. A
 * purchase then checks the price, raises the level, spends the gold, pushes the stats and stores
 * the list.
 */
#include "economy/talents/TalentController.h"

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "economy/bank/BankController.h"
#include "economy/stats/PlayerStatsController.h"
#include "engine/log/Log.h"
#include "outlets/analytics/Analytics.h"
#include "save/SaveSystem.h"

namespace economy {
namespace {

using battle::ParameterType;

// Indexed by talent number, so the order must follow TalentName.
constexpr std::array<ParameterType, TalentNameCount> TalentParameters = {
    ParameterType::Damage, ParameterType::MaxHealth, ParameterType::Armor,
    ParameterType::FoodRestore};

// 32-bit arithmetic as the prices are defined; out-of-range products wrap instead of being
// undefined.
std::int32_t Wrap(std::int64_t value) {
    // Keeps the low 32 bits: 3000000000 becomes -1294967296.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

}  // namespace

TalentController::TalentController(save::SaveSystem& saveSystem, BankController& bankController,
                                   battle::PlayerStatsController& playerStatsController,
                                   services::Analytics& analytics)
    : _saveSystem(saveSystem),
      _bankController(bankController),
      _playerStatsController(playerStatsController),
      _analytics(analytics) {}

void TalentController::Initialize() {
    // Cleared first so that a repeated call does not append a second set of talents.
    _playerTalents.clear();
    _storedUnreadable = false;
    const bool stored = !_saveSystem.Check_IsNullOrEmpty(save::NameField::PlayerTalents);
    if (stored) {
        auto talents = _saveSystem.GetValue<std::vector<Talent>>(save::NameField::PlayerTalents);
        if (talents) {
            _playerTalents = std::move(*talents);
        } else {
            _storedUnreadable = true;
            engine::Log::Error(
                "TalentController: PlayerTalents cannot be read; talents count as level 0 and "
                "cannot be bought until it is repaired");
        }
    }
    // A fresh profile: nothing is stored until the first purchase.
    if (!stored || _storedUnreadable) {
        for (std::size_t i = 0; i < TalentNameCount; ++i)
            _playerTalents.push_back({static_cast<TalentName>(i), 0});
    }
    SetPlayerStats();
}

Talent* TalentController::Find(TalentName name) {
    for (Talent& talent : _playerTalents)
        if (talent.Name == name) return &talent;
    return nullptr;
}

bool TalentController::CanLevelUp(TalentName name) const {
    if (_storedUnreadable) return false;
    for (const Talent& talent : _playerTalents)
        if (talent.Name == name)
            return GetRequiredGold(talent.Level + 1) <=
                   _bankController.GetGoldValue(PlayerGoldType::Total);
    // A stored list may lack this talent, which then cannot be bought.
    return false;
}

void TalentController::LevelUpTalent(TalentName name) {
    if (_storedUnreadable) {
        engine::Log::Error("TalentController: PlayerTalents cannot be read; nothing is bought");
        return;
    }
    Talent* talent = Find(name);
    if (!talent) return;
    // Taken before the level rises, because the price depends on it: going from level 4 to 5 costs
    // 20000.
    const double price = GetRequiredGold(talent->Level + 1);
    if (price > _bankController.GetGoldValue(PlayerGoldType::Total)) return;
    ++talent->Level;
    _bankController.SpendGold(price);
    _analytics.UpgradeTalents(std::string(ToString(name)));
    SetPlayerStats();
    _saveSystem.SetValue(save::NameField::PlayerTalents, _playerTalents);
}

double TalentController::GetRequiredGold(int level) {
    if (level == 1) return 1000.0;
    if (level >= 2 && level <= 20) return 4000.0 * level;
    const std::int64_t n = level;
    // The division drops the remainder, so the factor steps up every ten levels: level 21 costs 21
    // * 2 * 2000 + 3000 = 87000. Each step wraps separately in 32 bits.
    return static_cast<double>(Wrap(Wrap(Wrap(n * (n / 10)) * std::int64_t{2000}) + 3000));
}

float TalentController::GetTalentValue(TalentName name, int level) {
    const auto l = static_cast<float>(level);
    // The sum 1 + 2 + ... + level, so each level adds more than the one before. At level 3 it is
    // 6, which gives Strenght 6, Stamina 45, Armor 24 and Regeneration 72.
    const float triangle = l * (l + 1.0f) * 0.5f;
    switch (name) {
        case TalentName::Strenght:
            return triangle;
        case TalentName::Stamina:
            return 5.0f * l + 5.0f * triangle;
        case TalentName::Armor:
            return 4.0f * triangle;
        case TalentName::Regeneration:
            return 12.0f * triangle;
    }
    return 0.0f;
}

void TalentController::SetPlayerStats() {
    // Without talents no Set call would follow the reset, and the stats would not be recomputed.
    if (_playerTalents.empty()) return;
    // Base values accumulate, so without the reset going from level 2 to 3 in Strenght would count
    // 3 + 6 instead of 6. Each Set call below raises OnStatsChanged, so listeners see partial sums
    // until the last one, and in-battle modifiers are dropped.
    _playerStatsController.ResetTalentStatsMultipliers();
    for (const Talent& talent : _playerTalents)
        _playerStatsController.SetTalentMultiplier(
            TalentParameters[static_cast<std::size_t>(talent.Name)],
            GetTalentValue(talent.Name, talent.Level), battle::StatModifyerType::Base);
}

}  // namespace economy
