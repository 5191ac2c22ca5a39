/*
 * Checks how equipment and talent modifiers fold with the base config into the player's final
 * stats, and when that folding happens. Modifiers build up in their layer, a set call on either
 * layer recombines both and raises the change event, and a reset only clears the layer until the
 * next such call. In-game modifiers act on the combined result and are lost when it is rebuilt.
 * Most tests therefore start with ApplyNeutral, because the stats read zero before the first set
 * call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "economy/stats/PlayerStatsController.h"

namespace battle {
namespace {

struct Modifier {
    ParameterType Parameter;
    float Value;
    StatModifyerType Type;
};

enum class Layer { Equipment, Talent };

struct LayeredModifier {
    Layer Where;
    Modifier What;
};

class PlayerStatsControllerTest : public ::testing::Test {
  protected:
    PlayerStatsControllerTest() {
        // These values are written after _stats has been built, so the expected results depend on
        // the controller reading the config when it combines the layers, not when it is
        // constructed.
        _config.Damage = 10.0f;
        _config.MaxHealth = 100;
        _config.Armor = 2.0f;
        _config.Speed = 5.0f;
        _config.ExpMultiplier = 1.0f;
        _config.FoodRestore = 20.0f;
    }

    // What start-up does: both layers reset, then one neutral call per layer.
    void ApplyNeutral() {
        // A reset computes nothing by itself, so each one is followed by a set call. Adding 0 to
        // Add or to Base leaves the sums alone and serves only to trigger the recombining.
        _stats.ResetEquipmentStatsMultipliers();
        _stats.SetEquipmentMultiplier(ParameterType::Damage, 0.0f, StatModifyerType::Add);
        _stats.ResetTalentStatsMultipliers();
        _stats.SetTalentMultiplier(ParameterType::Damage, 0.0f, StatModifyerType::Base);
    }

    void Apply(const LayeredModifier& m) {
        if (m.Where == Layer::Equipment)
            _stats.SetEquipmentMultiplier(m.What.Parameter, m.What.Value, m.What.Type);
        else
            _stats.SetTalentMultiplier(m.What.Parameter, m.What.Value, m.What.Type);
    }

    // Has to be declared before _stats, which is constructed from it.
    BasePlayerStatsConfig _config;
    PlayerStatsController _stats{_config};
};

// The config already holds 10 damage and 100 health here, so the zeros show that construction does
// not compute the stats.
TEST_F(PlayerStatsControllerTest, StatsAreZeroUntilTheFirstSetCall) {
    EXPECT_EQ(_stats.Damage(), 0.0f);
    EXPECT_EQ(_stats.MaxHealth(), 0);
    EXPECT_EQ(_stats.FoodRestore(), 0.0f);
}

TEST_F(PlayerStatsControllerTest, NeutralLayersGiveTheBaseValuesExactly) {
    ApplyNeutral();
    EXPECT_EQ(_stats.Damage(), 10.0f);
    EXPECT_EQ(_stats.MaxHealth(), 100);
    EXPECT_EQ(_stats.Armor(), 2.0f);
    EXPECT_EQ(_stats.Speed(), 5.0f);
    EXPECT_EQ(_stats.Exp(), 1.0f);
    EXPECT_EQ(_stats.FoodRestore(), 20.0f);
}

// One row of the fold table: the modifiers are applied in list order on top of neutral layers,
// then a single stat is read back. Expected is a float even for MaxHealth, which StatOf converts.
struct FoldCase {
    const char* Name;
    std::vector<LayeredModifier> Modifiers;
    ParameterType Stat;
    float Expected;
};

class StatFoldTest : public PlayerStatsControllerTest,
                     public ::testing::WithParamInterface<FoldCase> {};

float StatOf(const PlayerStatsController& stats, ParameterType parameter) {
    switch (parameter) {
        case ParameterType::Damage:
            return stats.Damage();
        case ParameterType::MaxHealth:
            return static_cast<float>(stats.MaxHealth());
        case ParameterType::ExpMultiplier:
            return stats.Exp();
        case ParameterType::Speed:
            return stats.Speed();
        case ParameterType::Armor:
            return stats.Armor();
        case ParameterType::FoodRestore:
            return stats.FoodRestore();
    }
    // Reached only by a value outside the enum. No row expects -1, so such a row would fail.
    return -1.0f;
}

TEST_P(StatFoldTest, FoldsIntoTheStat) {
    ApplyNeutral();
    for (const LayeredModifier& m : GetParam().Modifiers) Apply(m);
    // The tolerance is for percentages such as 110, whose factor 1.1 has no exact binary form.
    EXPECT_NEAR(StatOf(_stats, GetParam().Stat), GetParam().Expected, 1e-4f);
}

constexpr auto E = Layer::Equipment;
constexpr auto T = Layer::Talent;
constexpr auto Dmg = ParameterType::Damage;
constexpr auto Hp = ParameterType::MaxHealth;
using M = StatModifyerType;

// Total is a percentage of the result, with 100 neutral, and totals multiply: 10 * 1.1 * 1.1 =
// 12.1. BaseMultiplier is a percentage on top of 1, and its values add up first, even across
// layers: 10 * (1 + 0.1 + 0.1) = 12, where compounding would give 12.1. MaxHealth drops its
// fraction, so 100 + 49.9 is read as 149. The last row doubles health and reads damage, to catch a
// modifier that lands on the wrong stat.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatFoldTest,
    ::testing::Values(FoldCase{"TwoTotalsCompound",
                               {{E, {Dmg, 110, M::Total}}, {E, {Dmg, 110, M::Total}}},
                               Dmg,
                               12.1f},
                      FoldCase{"TotalsOfBothLayersMultiply",
                               {{E, {Dmg, 110, M::Total}}, {T, {Dmg, 110, M::Total}}},
                               Dmg,
                               12.1f},
                      FoldCase{
                          "TwoBaseMultipliersAdd",
                          {{E, {Dmg, 10, M::BaseMultiplier}}, {T, {Dmg, 10, M::BaseMultiplier}}},
                          Dmg,
                          12.0f},
                      FoldCase{"TotalOfHundredIsNeutral", {{E, {Dmg, 100, M::Total}}}, Dmg, 10.0f},
                      FoldCase{"TotalOfZeroZeroesTheStat", {{T, {Dmg, 0, M::Total}}}, Dmg, 0.0f},
                      // (base * baseMultiplier + add) * total = ((10 + 5) * 1.5 + 4) * 2
                      FoldCase{"FullFormula",
                               {{E, {Dmg, 5, M::Base}},
                                {T, {Dmg, 50, M::BaseMultiplier}},
                                {E, {Dmg, 4, M::Add}},
                                {T, {Dmg, 200, M::Total}}},
                               Dmg,
                               53.0f},
                      FoldCase{"MaxHealthTruncates", {{E, {Hp, 49.9f, M::Add}}}, Hp, 149.0f},
                      FoldCase{"OnlyTheNamedStatChanges", {{E, {Hp, 200, M::Total}}}, Dmg, 10.0f}),
    [](const ::testing::TestParamInfo<FoldCase>& param) { return std::string(param.param.Name); });

TEST_F(PlayerStatsControllerTest, InGameBuffLastsUntilTheNextEquipmentOrTalentCall) {
    ApplyNeutral();
    // The order of the two calls does not show in the result: (10 + 5) * 1.5 = 22.5, with the add
    // applied before the total although it was set later.
    _stats.SetMultiplierInGame(Dmg, 150, M::Total);
    _stats.SetMultiplierInGame(Dmg, 5, M::Add);
    EXPECT_FLOAT_EQ(_stats.Damage(), 22.5f);

    // Adding 0 to Speed changes no value, yet it rebuilds every stat from the two layers, and the
    // damage buff goes with it.
    _stats.SetTalentMultiplier(ParameterType::Speed, 0, M::Add);
    EXPECT_FLOAT_EQ(_stats.Damage(), 10.0f);

    _stats.SetMultiplierInGame(Dmg, 150, M::Total);
    _stats.SetEquipmentMultiplier(ParameterType::Speed, 0, M::Add);
    EXPECT_FLOAT_EQ(_stats.Damage(), 10.0f);
}

TEST_F(PlayerStatsControllerTest, ResetReturnsTheLayerToNeutralOnlyAtTheNextSetCall) {
    ApplyNeutral();
    _stats.SetEquipmentMultiplier(Dmg, 200, M::Total);
    _stats.SetTalentMultiplier(Dmg, 5, M::Base);
    // (10 + 5) * 2, one factor from each layer, so the steps below can tell which layer was
    // cleared.
    ASSERT_FLOAT_EQ(_stats.Damage(), 30.0f);

    _stats.ResetEquipmentStatsMultipliers();
    EXPECT_FLOAT_EQ(_stats.Damage(), 30.0f);  // nothing recomputed yet
    _stats.SetEquipmentMultiplier(Dmg, 0, M::Add);
    EXPECT_FLOAT_EQ(_stats.Damage(), 15.0f);  // talents kept

    _stats.ResetTalentStatsMultipliers();
    _stats.SetTalentMultiplier(Dmg, 0, M::Base);
    EXPECT_FLOAT_EQ(_stats.Damage(), 10.0f);
}

// Pins the event count: resets raise nothing and each set call raises once, whether or not its
// modifier was usable. ApplyNeutral gives 2 and the in-game call gives the third.
TEST_F(PlayerStatsControllerTest, EverySetCallRaisesOnStatsChangedEvenWhenNothingFolds) {
    int raised = 0;
    _stats.OnStatsChanged.AddCallback([&raised] { ++raised; });
    ApplyNeutral();
    _stats.SetMultiplierInGame(Dmg, 5, M::Add);
    EXPECT_EQ(raised, 3);

    const float before = _stats.Damage();
    // A stat or modifier type outside its enum folds nothing, but the call still runs to its end:
    // the event is raised, and for the two layers the stats are rebuilt. That is why Damage falls
    // from 15 to 10.
    _stats.SetEquipmentMultiplier(static_cast<ParameterType>(17), 500, M::Total);
    _stats.SetTalentMultiplier(Dmg, 500, static_cast<StatModifyerType>(9));
    _stats.SetMultiplierInGame(static_cast<ParameterType>(-1), 500, M::Total);
    EXPECT_EQ(raised, 6);
    EXPECT_FLOAT_EQ(_stats.Damage(), 10.0f);  // the in-game +5 was discarded by recombining
    EXPECT_NE(before, _stats.Damage());
}

TEST_F(PlayerStatsControllerTest, HugeMaxHealthSaturatesInsteadOfOverflowing) {
    ApplyNeutral();
    // 100 * 1e12 / 100 is far above the int range, and converting such a float to int is undefined
    // in C++. The stat has to be clamped to the largest int before the conversion.
    _stats.SetEquipmentMultiplier(Hp, 1e12f, M::Total);
    EXPECT_EQ(_stats.MaxHealth(), 2147483647);
}

}  // namespace
}  // namespace battle
