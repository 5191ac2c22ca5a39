/*
 * Plays a chest opening with the prop of the given index switched on, and points a cloned view's
 * props at their counterparts in the clone.
 */
#include "play/chests/BattleChestView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace battle {

void BattleChestView::Open(int index) {
    PlayOpen();
    engine::GameObject* prop = index >= 0 && index < static_cast<int>(Props.size())
                                   ? Props[static_cast<std::size_t>(index)]
                                   : nullptr;
    if (prop) prop->SetActive(true);
    // The delayed call holds a handle, so a prop destroyed before the delay ends is skipped.
    engine::Handle<engine::GameObject> shown(prop);
    ReturnLater([shown] {
        if (engine::GameObject* p = shown.Get()) p->SetActive(false);
    });
}

void BattleChestView::RemapReferences(const engine::CloneMap& map) {
    for (engine::GameObject*& prop : Props) prop = map.Remap(prop);
}

}  // namespace battle
