/*
 * Counts every hide request and fires the Hide trigger when an Animator is present.
 */
#include "core/LoadingScreenToStart.h"

#include "engine/scene/GameObject.h"

namespace core {

void LoadingScreenToStart::Hide() {
    ++_hideCount;
    if (auto* animator = GetGameObject().GetComponent<engine::Animator>())
        animator->SetTrigger("Hide");
}

}  // namespace core
