/*
 * Places a battle chest's view, rolls the weights on its first touch and raises the event for the
 * result. Initialize spawns the view and subscribes, ChestOpened rolls, and ApplyChest turns the
 * index into an opening and a drop event.
 */
#include "play/chests/InBattleChest.h"

#include "core/ChanceCalculator.h"
#include "core/ObjectPoolExtensions.h"
#include "engine/scene/Transform.h"
#include "play/chests/BattleChestView.h"

namespace battle {

// Takes only the view template and the weights; listeners on the template's events are not carried
// over.
InBattleChest::InBattleChest(const InBattleChest& config, ChanceCalculator& calculator)
    : ConfigChestView(config.ConfigChestView),
      _dropWeights(config.ConfigDropWeights),
      _calculator(&calculator) {}

InBattleChest::~InBattleChest() {
    Unsubscribe();
}

void InBattleChest::Initialize(engine::Transform& parent, engine::Vector3 position) {
    // Must precede clearing the handle, which is the only way to reach the earlier view and remove
    // the listener.
    Unsubscribe();
    _chestView = nullptr;
    _position = position;
    if (!ConfigChestView) return;
    BattleChestView* view = core::ObjectPoolExtensions::Spawn(*ConfigChestView, &parent);
    if (!view) return;
    view->GetTransform().SetPosition(position);
    view->ResetOpened();
    // Read after ResetOpened, which raises the counter. A copy at 4 becomes 5 and this chest
    // stores 5; a later chest's reuse makes it 6, so DestroyChest leaves that view alone.
    _placement = view->Placement();
    view->OnChestOpened.Remove<&InBattleChest::ChestOpened>(this);
    view->OnChestOpened.Add<&InBattleChest::ChestOpened>(this);
    _chestView = view;
}

void InBattleChest::ChestOpened() {
    Unsubscribe();
    // Without a calculator the roll is -1, which ApplyChest ignores.
    ApplyChest(_calculator ? _calculator->CheckChance(_dropWeights) : -1);
}

void InBattleChest::ApplyChest(int dropIndex) {
    if (dropIndex < 0 || dropIndex >= ResultCount) return;
    if (BattleChestView* view = _chestView.Get()) view->Open(dropIndex);
    switch (dropIndex) {
        case GoldIndex:
            OnGoldDropped.Invoke(*this);
            break;
        case FoodIndex:
            OnFoodDropped.Invoke(*this);
            break;
        case MagnetIndex:
            OnMagnetropped.Invoke(*this);
            break;
        default:
            OnBombropped.Invoke(*this);
            break;
    }
}

void InBattleChest::DestroyChest() {
    Unsubscribe();
    BattleChestView* view = _chestView.Get();
    _chestView = nullptr;
    // Once its opening has ended the copy may carry a later chest.
    if (view && view->Placement() == _placement) view->Destroy();
}

void InBattleChest::Unsubscribe() {
    if (BattleChestView* view = _chestView.Get())
        view->OnChestOpened.Remove<&InBattleChest::ChestOpened>(this);
}

}  // namespace battle
