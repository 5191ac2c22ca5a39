#pragma once
// A boss or mini-boss chest, left at the body of the boss that dropped it; the first touch plays
// the opening and raises OnChestOpened, which pauses the battle for the reward window.
#include "engine/scene/Handle.h"
#include "play/chests/IChest.h"

namespace battle {

class BossChestView;

class BossChest final : public IChest {
  public:
    BossChest() = default;
    // A placed chest of the template `config`.
    explicit BossChest(const BossChest& config)
        : ConfigChestView(config.ConfigChestView), _chestType(config._chestType) {}
    ~BossChest() override;

    // Template field.
    BossChestView* ConfigChestView = nullptr;

    ChestType GetChestType() const override { return _chestType; }
    // BossChest or MiniBossChest.
    void SetChestType(ChestType type) { _chestType = type; }

    // Nothing without a view template or a pool to spawn from.
    void Initialize(engine::Transform& parent, engine::Vector3 position) override;
    void ApplyChest(int dropIndex) override;
    void DestroyChest() override;
    engine::Vector3 GetPosition() const override { return _position; }

    BossChestView* GetChestView() const { return _chestView.Get(); }

  private:
    void ChestOpened();
    void Unsubscribe();

    ChestType _chestType = ChestType::BossChest;
    engine::Handle<BossChestView> _chestView;
    engine::Vector3 _position;
    int _placement = 0;  // of the view when this chest placed it
};

}  // namespace battle
