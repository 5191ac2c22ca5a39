/*
 * Ties four interfaces to the classes that serve them, each with a single instance, so code that
 * asks for an interface need not know the class. EntryPoint::Start calls this before it resolves
 * anything from the container.
 */
#include "flow/ContractBindings.h"

#include "container/Container.h"
#include "economy/inventory/IEquipmentSkillKeys.h"
#include "economy/shop/IPatrolHourGold.h"
#include "flow/GameFlow.h"
#include "play/rewards/RewardController.h"
#include "play/states/BattleFlow.h"
#include "skills/registry/SkillProvider.h"

namespace flow {

void BindLayerContracts(olm::quillon::Container& container) {
    using olm::quillon::InstantiationPolicy;
    container.BindImplementation<battle::IGameFlow, GameFlow>(InstantiationPolicy::Single);
    container.BindImplementation<battle::IBattleFlow, battle::BattleFlow>(
        InstantiationPolicy::Single);
    // EntryPoint::Start resolves RewardController by its class and gives it the patrol sources;
    // the interface has to lead to that same object.
    container.BindImplementation<economy::IPatrolHourGold, battle::RewardController>(
        InstantiationPolicy::Single);
    container.BindImplementation<economy::IEquipmentSkillKeys, skills::SkillProvider>(
        InstantiationPolicy::Single);
}

}  // namespace flow
