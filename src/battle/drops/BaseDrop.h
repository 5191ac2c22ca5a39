#pragma once
// Generic base of the data-driven pickups (food, magnet): the configuration record that built
// the item, its type, and the life of its pooled view. T names its view class as `ViewType`
// and gives the view template through `ViewTemplate()`.
#include "battle/drops/IDropItem.h"
#include "core/ObjectPoolExtensions.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace battle {

template <class T>
class BaseDrop : public IDropItem {
  public:
    using View = typename T::ViewType;

    ~BaseDrop() override { Unsubscribe(); }

    DropItemType GetDropItemType() const override { return _dropItemType; }
    void SetDropItemType(DropItemType type) override { _dropItemType = type; }

    // Not owned: configuration records live for the whole run.
    const T* Data() const { return _data; }
    void SetData(const T& data) { _data = &data; }

    View* GetView() const { return _view.Get(); }

    void Initialize(engine::Transform& playerPosition) override {
        _playerPosition = &playerPosition;
    }

    // Nothing without data, a template or a pool to spawn from.
    void Drop(engine::Transform& dropParent, engine::Vector3 dropPosition) override {
        Unsubscribe();
        View* prefab = _data ? _data->ViewTemplate() : nullptr;
        if (!prefab) return;
        View* view = core::ObjectPoolExtensions::Spawn(*prefab, &dropParent);
        if (!view) return;
        view->GetTransform().SetPosition(dropPosition);
        view->ResetPicked();
        view->OnDropPicked.template Remove<&BaseDrop::PickUp>(this);
        view->OnDropPicked.template Add<&BaseDrop::PickUp>(this);
        _view = view;
    }

    void PickUp() override {
        View* view = _view.Get();
        Unsubscribe();
        if (view && _playerPosition) view->FlyToHero(*_playerPosition);
        OnPickedUp.Invoke(*this);
    }

    void Remove() override {
        View* view = _view.Get();
        Unsubscribe();
        if (view) view->ReturnToPool();
    }

  private:
    void Unsubscribe() {
        if (View* view = _view.Get()) view->OnDropPicked.template Remove<&BaseDrop::PickUp>(this);
        _view = nullptr;
    }

    const T* _data = nullptr;
    engine::Handle<View> _view;  // pooled views may be destroyed with the scene
    engine::Transform* _playerPosition = nullptr;
    DropItemType _dropItemType = DropItemType::Food;
};

}  // namespace battle
