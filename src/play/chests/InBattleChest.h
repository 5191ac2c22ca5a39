#pragma once
// A battle chest: placed on the timer at a chest point near the hero; the first touch rolls the
// weights and raises the result (gold, food, magnet or bomb) for the chest controller to apply.
// The configured template holds the view template and the weights; each placed chest copies
// them.
#include <vector>

#include "engine/scene/Handle.h"
#include "play/chests/IChest.h"

namespace battle {

class BattleChestView;
class ChanceCalculator;

class InBattleChest final : public IChest {
  public:
    static constexpr int GoldIndex = 0;
    static constexpr int FoodIndex = 1;
    static constexpr int MagnetIndex = 2;
    static constexpr int BombIndex = 3;
    static constexpr int ResultCount = 4;

    InBattleChest() = default;
    ~InBattleChest() override;

    // Template fields.
    BattleChestView* ConfigChestView = nullptr;
    std::vector<int> ConfigDropWeights;  // one weight per result index

    // A placed chest of the template `config`, rolling with `calculator`.
    InBattleChest(const InBattleChest& config, ChanceCalculator& calculator);

    engine::Event<IChest&> OnGoldDropped;
    engine::Event<IChest&> OnFoodDropped;
    engine::Event<IChest&> OnMagnetropped;
    engine::Event<IChest&> OnBombropped;

    ChestType GetChestType() const override { return ChestType::BattleChest; }
    // Nothing without a view template or a pool to spawn from.
    void Initialize(engine::Transform& parent, engine::Vector3 position) override;
    void ApplyChest(int dropIndex) override;
    void DestroyChest() override;
    engine::Vector3 GetPosition() const override { return _position; }

    BattleChestView* GetChestView() const { return _chestView.Get(); }
    const std::vector<int>& GetDropWeights() const { return _dropWeights; }

  private:
    void ChestOpened();
    void Unsubscribe();

    std::vector<int> _dropWeights;
    ChanceCalculator* _calculator = nullptr;
    engine::Handle<BattleChestView> _chestView;  // pooled views may be destroyed with the scene
    engine::Vector3 _position;
    int _placement = 0;  // of the view when this chest placed it
};

}  // namespace battle
