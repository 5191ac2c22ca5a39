/*
 * Places a pooled view for a chest and turns the view's first touch into the chest's own event.
 * Initialize spawns and subscribes, ChestOpened drops the subscription and goes through
 * ApplyChest, and DestroyChest lets the view go. The placement number taken at spawn tells whether
 * the view still serves this chest.
 */
#include "play/chests/BossChest.h"

#include "core/ObjectPoolExtensions.h"
#include "engine/scene/Transform.h"
#include "play/chests/BossChestView.h"

namespace battle {

BossChest::~BossChest() {
    Unsubscribe();
}

void BossChest::Initialize(engine::Transform& parent, engine::Vector3 position) {
    Unsubscribe();
    _chestView = nullptr;
    _position = position;
    if (!ConfigChestView) return;
    BossChestView* view = core::ObjectPoolExtensions::Spawn(*ConfigChestView, &parent);
    if (!view) return;
    view->GetTransform().SetPosition(position);
    view->ResetOpened();
    _placement = view->Placement();
    view->OnChestOpened.Remove<&BossChest::ChestOpened>(this);
    view->OnChestOpened.Add<&BossChest::ChestOpened>(this);
    _chestView = view;
}

void BossChest::ChestOpened() {
    // Unsubscribing first makes the touch count once, so OnChestOpened is not raised again by a
    // repeated touch.
    Unsubscribe();
    ApplyChest(0);
}

void BossChest::ApplyChest(int /*dropIndex*/) {
    if (BossChestView* view = _chestView.Get()) view->Open();
    OnChestOpened.Invoke(*this);
}

void BossChest::DestroyChest() {
    Unsubscribe();
    BossChestView* view = _chestView.Get();
    _chestView = nullptr;
    // Once its opening has ended the copy may carry a later chest.
    if (view && view->Placement() == _placement) view->Destroy();
}

void BossChest::Unsubscribe() {
    if (BossChestView* view = _chestView.Get())
        view->OnChestOpened.Remove<&BossChest::ChestOpened>(this);
}

}  // namespace battle
