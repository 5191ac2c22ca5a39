#pragma once
// An experience gem on the field. The configured template carries the three gem view
// templates by size tier; the drop controller reuses runtime gems from battle to battle.
#include <array>

#include "battle/drops/IDropItem.h"
#include "engine/promise/Promise.h"
#include "engine/scene/Handle.h"

namespace battle {

class DropExpView;

class ExpDropItem final : public IDropItem {
  public:
    static constexpr int TierCount = 3;

    ExpDropItem() = default;
    ~ExpDropItem() override;

    std::array<DropExpView*, TierCount> ExpViewList{};  // templates (configured item only)
    float ExpAmount = 0.0f;

    engine::Event<ExpDropItem&> OnExpPicked;

    DropItemType GetDropItemType() const override { return _dropItemType; }
    void SetDropItemType(DropItemType type) override { _dropItemType = type; }

    // A spawned gem view and the experience it carries; the item is then ready to Initialize.
    void SetView(DropExpView& view, float expAmount);
    DropExpView* GetView() const { return _view.Get(); }

    // Clears the view's picked flag and listens to it.
    void Initialize(engine::Transform& playerPosition) override;
    // Gems are built by the drop controller from the tier templates; does nothing.
    void Drop(engine::Transform& dropParent, engine::Vector3 dropPosition) override;
    void PickUp() override;
    void Remove() override;

    // Magnet pull: stop listening and fly to the hero (the view then goes to the pool).
    engine::Promise<> FlyToHero();

  private:
    void Unsubscribe();

    engine::Handle<DropExpView> _view;  // pooled views may be destroyed with the scene
    engine::Transform* _playerPosition = nullptr;
    DropItemType _dropItemType = DropItemType::Exp;
};

}  // namespace battle
