#pragma once
// The hero's six derived stats from the base asset and three modifier layers (equipment,
// talents, in-battle buffs). One instance for the whole run.
#include <array>

#include "container/Inject.h"
#include "economy/stats/BasePlayerStatsConfig.h"
#include "engine/event/Event.h"
#include "model/StatTypes.h"

namespace battle {

class PlayerStatsController {
  public:
    QUILLON_INJECT(PlayerStatsController, BasePlayerStatsConfig& config);

    engine::Event<> OnStatsChanged;

    // Fold one modifier into the equipment / talent layer, recombine, recompute.
    void SetEquipmentMultiplier(ParameterType parameter, float value,
                                StatModifyerType modifyerType);
    void SetTalentMultiplier(ParameterType parameter, float value, StatModifyerType modifyerType);
    // Fold one in-battle modifier into the combined layer and recompute; the next equipment or
    // talent call discards it.
    void SetMultiplierInGame(ParameterType parameter, float value, StatModifyerType modifyerType);
    // Back to neutral without recomputing: the caller follows with Set calls.
    void ResetEquipmentStatsMultipliers();
    void ResetTalentStatsMultipliers();

    float Damage() const { return _damage; }
    int MaxHealth() const { return _maxHealth; }
    float Exp() const { return _exp; }
    float Speed() const { return _speed; }
    float Armor() const { return _armor; }
    float FoodRestore() const { return _foodRestore; }

  private:
    // The four accumulators of one stat in one layer.
    struct StatLayer {
        float Total = 1.0f;
        float BaseMultiplier = 0.0f;
        float Add = 0.0f;
        float Base = 0.0f;
    };
    using Layer = std::array<StatLayer, ParameterTypeCount>;

    static void Fold(Layer& layer, ParameterType parameter, float value,
                     StatModifyerType modifyerType);
    static void ResetLayer(Layer& layer);
    float ConfigValue(std::size_t stat) const;
    void Combine();
    void Recompute();

    BasePlayerStatsConfig& _config;
    Layer _equipment{};
    Layer _talent{};
    Layer _combined{};
    float _damage = 0.0f;
    int _maxHealth = 0;
    float _exp = 0.0f;
    float _speed = 0.0f;
    float _armor = 0.0f;
    float _foodRestore = 0.0f;
};

}  // namespace battle
