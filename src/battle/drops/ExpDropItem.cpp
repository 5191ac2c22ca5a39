/*
 * Links one gem view to the experience it carries, listening for a single pick and then letting
 * the view go.
 */
#include "battle/drops/ExpDropItem.h"

#include "battle/drops/DropViews.h"

namespace battle {

ExpDropItem::~ExpDropItem() {
    Unsubscribe();
}

void ExpDropItem::SetView(DropExpView& view, float expAmount) {
    Unsubscribe();
    _view = &view;
    ExpAmount = expAmount;
}

void ExpDropItem::Initialize(engine::Transform& playerPosition) {
    _playerPosition = &playerPosition;
    DropExpView* view = _view.Get();
    if (!view) return;
    view->ResetPicked();
    // Removing first keeps a repeated Initialize on the same view from listening twice.
    view->OnExpViewPicked.Remove<&ExpDropItem::PickUp>(this);
    view->OnExpViewPicked.Add<&ExpDropItem::PickUp>(this);
}

void ExpDropItem::Drop(engine::Transform& /*dropParent*/, engine::Vector3 /*dropPosition*/) {}

void ExpDropItem::PickUp() {
    // FlyToHero clears _view, so listeners of the event below find GetView null while the view is
    // already flying.
    FlyToHero();
    OnExpPicked.Invoke(*this);
}

engine::Promise<> ExpDropItem::FlyToHero() {
    // Read before Unsubscribe, which nulls _view.
    DropExpView* view = _view.Get();
    Unsubscribe();
    if (!view || !_playerPosition) return engine::Promise<>::Resolved();
    return view->FlyToHero(*_playerPosition);
}

void ExpDropItem::Remove() {
    DropExpView* view = _view.Get();
    Unsubscribe();
    if (view) view->ReturnToPool();
}

void ExpDropItem::Unsubscribe() {
    if (DropExpView* view = _view.Get()) view->OnExpViewPicked.Remove<&ExpDropItem::PickUp>(this);
    _view = nullptr;
}

}  // namespace battle
