#pragma once
// Owns the pickups of the running battle: gems by monster tier, food and magnets around boss
// bodies, the credit of a touched gem, food healing, and the magnet that pulls every gem to the
// hero. It is the monsters' loot hook; chest spawns pass on to the chest loot when one is set.
#include <memory>
#include <vector>

#include "battle/drops/DropItemType.h"
#include "battle/monsters/IMonsterLoot.h"
#include "battle/monsters/MonsterTypes.h"
#include "container/Inject.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

namespace engine {
class Transform;
}
namespace olm::quillon {
class Container;
class EngineObjectContainer;
}  // namespace olm::quillon

namespace battle {

class AllDropItemsConfig;
class DropExpView;
class DropParentView;
class ExpDropItem;
class IDropItem;
class MonstersController;
class PlayerController;

class DropController final : public IMonsterLoot {
  public:
    static constexpr float MinItemOffset = 1.0f;  // units from the body, per axis
    static constexpr float MaxItemOffset = 2.0f;
    // Above this many gems a magnet flies only every MagnetFlyingStride-th one; the others
    // vanish at once, so a full map costs a few tweens.
    static constexpr int MagnetAllFlyLimit = 9;
    static constexpr int MagnetFlyingStride = 3;

    QUILLON_INJECT(DropController, AllDropItemsConfig& allDropItemsConfig,
                   olm::quillon::EngineObjectContainer& engineObjects);
    ~DropController() override;
    DropController(const DropController&) = delete;
    DropController& operator=(const DropController&) = delete;

    // Builds food and magnet items (their data resolves them Transient). Without it, bosses
    // drop no items.
    void SetContainer(olm::quillon::Container* container) { _container = container; }
    // Receives the two chest spawns of the loot hook; null drops them.
    void SetChestLoot(IMonsterLoot* chests) { _chestLoot = chests; }

    // At battle start, after the hero spawned: remembers the hero, finds the drop parent,
    // warms the view pools and becomes the monsters' loot.
    void Initialize(PlayerController& playerController, MonstersController& monstersController);
    // Battle end: gems left on the ground and unpicked items go back to the pool.
    void QuitBattle();

    // A gem at the monster's body; its tier follows the monster type.
    void DropExp(IMonster& monster) override;
    // Food or magnet 1..2 units from the body on both axes, each sign at random.
    void DropItem(DropItemType type, IMonster& monster);
    // Every gem on the map flies to the hero; their sum is credited in one TakeExp once the
    // flying ones arrive. Nothing without gems.
    void ApplyMagnet();

    void DropFood(IMonster& monster) override { DropItem(DropItemType::Food, monster); }
    void DropMagnet(IMonster& monster) override { DropItem(DropItemType::Magnet, monster); }
    void SpawnMiniBossChest(IMonster& monster) override;
    void SpawnBossChest(IMonster& monster) override;

    // Gems on the ground, in drop order.
    const std::vector<ExpDropItem*>& GetDroppedExp() const { return _droppedExp; }
    // The same gems' world positions and views, side by side in the same order: a gem on the
    // ground stays where it fell until it is picked up or pulled, and both take it off the
    // list first, so a walk over thousands of gems reads one dense record each instead of
    // the gem, its view, its object and its transform.
    struct GroundGem {
        engine::Vector3 point;
        engine::Handle<DropExpView> view;
    };
    const std::vector<GroundGem>& GetGroundGems() const { return _groundGems; }
    // Food and magnets on the ground.
    const std::vector<IDropItem*>& GetDroppedItems() const { return _droppedItems; }

    // Index into the gem templates: 0 small, 1 medium, 2 large.
    static int GemTier(MonsterType type);

  private:
    void ExpPicked(ExpDropItem& gem);
    void ItemPickedUp(IDropItem& item);
    void ApplyItem(IDropItem& item);
    ExpDropItem& TakeGem();
    void ReleaseGem(ExpDropItem& gem);
    void WarmPools();
    static float RandomOffset();

    AllDropItemsConfig& _allDropItemsConfig;
    olm::quillon::EngineObjectContainer& _engineObjects;
    olm::quillon::Container* _container = nullptr;
    IMonsterLoot* _chestLoot = nullptr;
    PlayerController* _playerController = nullptr;
    engine::Transform* _playerPosition = nullptr;
    DropParentView* _dropParent = nullptr;

    std::vector<ExpDropItem*> _droppedExp;
    std::vector<GroundGem> _groundGems;  // parallel to _droppedExp
    std::vector<IDropItem*> _droppedItems;
    std::vector<ExpDropItem*> _magnetSnapshot;  // reused by every pull
    // Gem items are reused: a kill takes one from the free list instead of allocating.
    std::vector<std::unique_ptr<ExpDropItem>> _gemStore;
    std::vector<ExpDropItem*> _freeGems;
    // Pending magnet credits check it, as their tweens may end after the controller.
    std::shared_ptr<char> _lifetime = std::make_shared<char>();
};

}  // namespace battle
