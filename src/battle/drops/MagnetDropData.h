#pragma once
// Configuration of the magnet pickup: its view template.
// Builds a fresh MagnetDropItem per drop through the container (Transient).
#include "battle/drops/DropViews.h"
#include "battle/drops/IDropItem.h"
#include "container/IData.h"
#include "engine/scene/Object.h"

namespace battle {

class MagnetDropData final : public engine::Object, public olm::quillon::IData<IDropItem> {
  public:
    using ViewType = battle::DropMagnetView;

    MagnetDropData() : engine::Object("MagnetDropData") {}

    battle::DropMagnetView* DropMagnetView = nullptr;  // template under the asset root
    float ViewRadius = 0.5f;                           // trigger radius of the built template

    ViewType* ViewTemplate() const { return DropMagnetView; }

    // Null when the container cannot build the item (the reason is in the log).
    IDropItem* Create(olm::quillon::Container& diContainer) override;
};

}  // namespace battle
