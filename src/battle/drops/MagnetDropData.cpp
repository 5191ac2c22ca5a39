/*
 * Resolves a new magnet item and gives it this configuration as its data; a failed resolve returns
 * null.
 */
#include "battle/drops/MagnetDropData.h"

#include "battle/drops/MagnetDropItem.h"
#include "container/Container.h"

namespace battle {

IDropItem* MagnetDropData::Create(olm::quillon::Container& diContainer) {
    auto* item = diContainer.Resolve<MagnetDropItem>(olm::quillon::InstantiationPolicy::Transient);
    if (item) item->SetData(*this);
    return item;
}

}  // namespace battle
