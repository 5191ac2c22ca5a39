/*
 * Turns the base config and the percent or flat modifiers into final hero stats. An equipment or
 * talent call folds its modifier into its own layer, then Combine rebuilds the combined layer from
 * the config and both layers, and Recompute derives the stats and raises the event. In-battle
 * modifiers go straight into the combined layer, which is why the next rebuild drops them.
 */
#include "economy/stats/PlayerStatsController.h"

#include "core/WholeNumber.h"

namespace battle {

// The config is held by reference and read again at each Combine, so it must outlive this object.
PlayerStatsController::PlayerStatsController(BasePlayerStatsConfig& config) : _config(config) {
    // The combined layer means nothing until the first equipment or talent call fills it.
    for (StatLayer& stat : _combined) stat = StatLayer{0.0f, 0.0f, 0.0f, 0.0f};
}

void PlayerStatsController::SetEquipmentMultiplier(ParameterType parameter, float value,
                                                   StatModifyerType modifyerType) {
    Fold(_equipment, parameter, value, modifyerType);
    Combine();
    Recompute();
}

void PlayerStatsController::SetTalentMultiplier(ParameterType parameter, float value,
                                                StatModifyerType modifyerType) {
    Fold(_talent, parameter, value, modifyerType);
    Combine();
    Recompute();
}

void PlayerStatsController::SetMultiplierInGame(ParameterType parameter, float value,
                                                StatModifyerType modifyerType) {
    // Before the first equipment or talent call Total is 0 here, so the stats come out as 0
    // whatever is folded in.
    Fold(_combined, parameter, value, modifyerType);
    Recompute();
}

void PlayerStatsController::ResetEquipmentStatsMultipliers() {
    // The combined layer and the derived stats keep their old values until the next equipment or
    // talent call.
    ResetLayer(_equipment);
}

void PlayerStatsController::ResetTalentStatsMultipliers() {
    ResetLayer(_talent);
}

void PlayerStatsController::Fold(Layer& layer, ParameterType parameter, float value,
                                 StatModifyerType modifyerType) {
    const auto index = static_cast<std::size_t>(parameter);
    if (index >= ParameterTypeCount) return;  // the caller still recomputes
    StatLayer& stat = layer[index];
    switch (modifyerType) {
        case StatModifyerType::Total:
            // A percent that compounds: 100 changes nothing, and 150 followed by 50 gives 0.75.
            stat.Total *= value / 100.0f;
            break;
        case StatModifyerType::Base:
            stat.Base += value;
            break;
        case StatModifyerType::BaseMultiplier:
            // Percents of this kind add up instead: 20 and 10 give 0.3, to which Combine adds the
            // 1.
            stat.BaseMultiplier += value / 100.0f;
            break;
        case StatModifyerType::Add:
            stat.Add += value;
            break;
    }
}

void PlayerStatsController::ResetLayer(Layer& layer) {
    for (StatLayer& stat : layer) stat = StatLayer{};
}

float PlayerStatsController::ConfigValue(std::size_t stat) const {
    switch (static_cast<ParameterType>(stat)) {
        case ParameterType::Damage:
            return _config.Damage;
        case ParameterType::MaxHealth:
            return static_cast<float>(_config.MaxHealth);
        case ParameterType::ExpMultiplier:
            return _config.ExpMultiplier;
        case ParameterType::Speed:
            return _config.Speed;
        case ParameterType::Armor:
            return _config.Armor;
        case ParameterType::FoodRestore:
            return _config.FoodRestore;
    }
    return 0.0f;
}

void PlayerStatsController::Combine() {
    for (std::size_t i = 0; i < ParameterTypeCount; ++i) {
        const StatLayer& equipment = _equipment[i];
        const StatLayer& talent = _talent[i];
        // Filled by position, so the order must match the members of StatLayer: Total,
        // BaseMultiplier, Add, Base.
        _combined[i] = StatLayer{
            equipment.Total * talent.Total,
            1.0f + equipment.BaseMultiplier + talent.BaseMultiplier,
            equipment.Add + talent.Add,
            ConfigValue(i) + equipment.Base + talent.Base,
        };
    }
}

void PlayerStatsController::Recompute() {
    std::array<float, ParameterTypeCount> stats{};
    for (std::size_t i = 0; i < ParameterTypeCount; ++i) {
        const StatLayer& stat = _combined[i];
        // With base 18, multiplier 1.3, add 4 and total 1.5 this is (23.4 + 4) * 1.5 = 41.1; Add
        // escapes the base multiplier but not Total.
        stats[i] = (stat.Base * stat.BaseMultiplier + stat.Add) * stat.Total;
    }
    _damage = stats[static_cast<std::size_t>(ParameterType::Damage)];
    _maxHealth = core::ToWholeNumber(stats[static_cast<std::size_t>(ParameterType::MaxHealth)]);
    _exp = stats[static_cast<std::size_t>(ParameterType::ExpMultiplier)];
    _speed = stats[static_cast<std::size_t>(ParameterType::Speed)];
    _armor = stats[static_cast<std::size_t>(ParameterType::Armor)];
    _foodRestore = stats[static_cast<std::size_t>(ParameterType::FoodRestore)];
    // Raised after all fields are set, so listeners read one consistent set. It fires on every
    // call, even when no value changed.
    OnStatsChanged.Invoke();
}

}  // namespace battle
