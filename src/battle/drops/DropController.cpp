/*
 * Runs the pickups of a battle: deaths spawn pooled views, and pick-up events come back here to be
 * credited to the player. A gem goes from DropExp to ExpPicked or ApplyMagnet and then to the free
 * list; an item goes from DropItem to ItemPickedUp and ApplyItem. The gem list and the ground
 * records are matched by index, so a change to one must be made to the other. Initialize has to
 * come before any drop, and QuitBattle clears the hero position, which makes later drops return
 * early until the next Initialize.
 */
#include "battle/drops/DropController.h"

#include <algorithm>

#include "battle/drops/AllDropItemsConfig.h"
#include "battle/drops/DropParentView.h"
#include "battle/drops/DropViews.h"
#include "battle/drops/ExpDropItem.h"
#include "battle/drops/FoodDropItem.h"
#include "battle/monsters/IMonster.h"
#include "battle/monsters/MonsterView.h"
#include "battle/monsters/MonstersController.h"
#include "battle/player/PlayerController.h"
#include "container/EngineObjectContainer.h"
#include "core/ObjectPoolExtensions.h"
#include "engine/promise/Promise.h"
#include "engine/random/Random.h"
#include "engine/scene/Transform.h"
#include "outlets/audio/AudioController.h"

namespace battle {

namespace {
constexpr int SmallGemPoolSize = 64;  // the weakest monsters are the bulk of the kills
constexpr int LargeGemPoolSize = 16;
constexpr int ItemPoolSize = 2;

// Removes the first match and keeps the order of the rest; an item that is not listed changes
// nothing.
template <class T>
void Forget(std::vector<T*>& list, const T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}
}  // namespace

DropController::DropController(AllDropItemsConfig& allDropItemsConfig,
                               olm::quillon::EngineObjectContainer& engineObjects)
    : _allDropItemsConfig(allDropItemsConfig), _engineObjects(engineObjects) {}

// Items are not owned here, so a subscription left behind would call into a destroyed controller
// on a later pick-up.
DropController::~DropController() {
    for (ExpDropItem* gem : _droppedExp) gem->OnExpPicked.Remove<&DropController::ExpPicked>(this);
    for (IDropItem* item : _droppedItems)
        item->OnPickedUp.Remove<&DropController::ItemPickedUp>(this);
}

// The result indexes the gem view list, so it must stay below the tier count. RangeNormal gives 1
// and RingHard gives 2.
int DropController::GemTier(MonsterType type) {
    switch (type) {
        case MonsterType::Normal:
        case MonsterType::RangeNormal:
            return 1;
        case MonsterType::Hard:
        case MonsterType::RangeHard:
        case MonsterType::FlockHard:
        case MonsterType::RingHard:
            return 2;
        // The switch has no default label, so compilers can warn when a new type is not listed;
        // such a type would get the small gem.
        case MonsterType::Weak:
        case MonsterType::Range:
        case MonsterType::Flock:
        case MonsterType::Ring:
            break;
    }
    return 0;
}

void DropController::Initialize(PlayerController& playerController,
                                MonstersController& monstersController) {
    _playerController = &playerController;
    _playerPosition = playerController.GetPlayerPosition();
    _engineObjects.TryGetObject(_dropParent);
    WarmPools();
    // Comes last, so the hero, the parent and the pools are set up before monsters can report a
    // death here.
    monstersController.SetLoot(this);
}

// Works on the view templates, so they must be built first; a null view is skipped. With three
// tiers the gem pools are sized 64, 16 and 16.
void DropController::WarmPools() {
    if (const DropItemConfig* exp = _allDropItemsConfig.Find(DropItemType::Exp);
        exp && exp->DropItem) {
        for (std::size_t tier = 0; tier < exp->DropItem->ExpViewList.size(); ++tier)
            if (DropExpView* view = exp->DropItem->ExpViewList[tier])
                core::ObjectPoolExtensions::CreatePool(
                    *view, tier == 0 ? SmallGemPoolSize : LargeGemPoolSize);
    }
    // DropData is a base pointer. The cast yields null for a missing record or one of another
    // class, and the pool is then skipped.
    if (const DropItemConfig* food = _allDropItemsConfig.Find(DropItemType::Food))
        if (auto* data = dynamic_cast<FoodDropData*>(food->DropData); data && data->DropFoodView)
            core::ObjectPoolExtensions::CreatePool(*data->DropFoodView, ItemPoolSize);
    if (const DropItemConfig* magnet = _allDropItemsConfig.Find(DropItemType::Magnet))
        if (auto* data = dynamic_cast<MagnetDropData*>(magnet->DropData);
            data && data->DropMagnetView)
            core::ObjectPoolExtensions::CreatePool(*data->DropMagnetView, ItemPoolSize);
}

void DropController::DropExp(IMonster& monster) {
    const DropItemConfig* entry = _allDropItemsConfig.Find(DropItemType::Exp);
    MonsterView* body = monster.GetMonsterView();
    if (!entry || !entry->DropItem || !body || !_dropParent || !_playerPosition) return;
    DropExpView* prefab =
        entry->DropItem->ExpViewList[static_cast<std::size_t>(GemTier(monster.GetMonsterType()))];
    if (!prefab) return;
    DropExpView* view = core::ObjectPoolExtensions::Spawn(*prefab, &_dropParent->GetTransform());
    if (!view) return;
    view->GetTransform().SetPosition(body->GetTransform().Position());

    // Taken only once a view exists, so a failed spawn does not use up a gem from the free list.
    ExpDropItem& gem = TakeGem();
    gem.SetView(*view, monster.GetExp());
    gem.Initialize(*_playerPosition);
    // Gems are reused, so removing before adding keeps a single subscription and a touch is
    // credited once.
    gem.OnExpPicked.Remove<&DropController::ExpPicked>(this);
    gem.OnExpPicked.Add<&DropController::ExpPicked>(this);
    // Both lists grow together here, which keeps their indices equal.
    _droppedExp.push_back(&gem);
    _groundGems.push_back({view->GetTransform().Position(), view});
}

void DropController::ExpPicked(ExpDropItem& gem) {
    gem.OnExpPicked.Remove<&DropController::ExpPicked>(this);
    if (auto it = std::find(_droppedExp.begin(), _droppedExp.end(), &gem);
        it != _droppedExp.end()) {
        // The offset must be taken while the iterator is still valid, hence this erase comes
        // first. For the third gem it is 2, which removes ground record 2.
        _groundGems.erase(_groundGems.begin() + (it - _droppedExp.begin()));
        _droppedExp.erase(it);
    }
    // Copied first because ReleaseGem sets the amount to zero.
    const float exp = gem.ExpAmount;
    ReleaseGem(gem);
    services::AudioController* audio = nullptr;
    if (_engineObjects.TryGetObject(audio)) audio->PlayExpSound();
    // Credited last, so anything this call sets off finds the gem already unlisted and released.
    if (_playerController) _playerController->TakeExp(exp);
}

// The sign is drawn apart from the distance, so an axis never lands within 1 unit of the body. A
// distance of 1.5 becomes -1.5 for a draw of 0.3 and stays 1.5 for 0.7.
float DropController::RandomOffset() {
    const float distance = engine::Random::Range(MinItemOffset, MaxItemOffset);
    return engine::Random::Value() < 0.5f ? -distance : distance;
}

void DropController::DropItem(DropItemType type, IMonster& monster) {
    const DropItemConfig* entry = _allDropItemsConfig.Find(type);
    MonsterView* body = monster.GetMonsterView();
    // An Exp entry has no DropData, so that type ends here; gems go through DropExp.
    if (!entry || !entry->DropData || !_container || !body || !_dropParent || !_playerPosition)
        return;
    engine::Vector3 position = body->GetTransform().Position();
    // Only x and z move; the item keeps the body's height.
    position.x += RandomOffset();
    position.z += RandomOffset();

    IDropItem* item = entry->DropData->Create(*_container);
    if (!item) return;
    // ApplyItem later chooses the effect by this type.
    item->SetDropItemType(type);
    item->Drop(_dropParent->GetTransform(), position);
    item->Initialize(*_playerPosition);
    _droppedItems.push_back(item);
    item->OnPickedUp.Remove<&DropController::ItemPickedUp>(this);
    item->OnPickedUp.Add<&DropController::ItemPickedUp>(this);
}

// The item leaves the list before its effect runs, so QuitBattle will not remove an item that was
// already picked up.
void DropController::ItemPickedUp(IDropItem& item) {
    item.OnPickedUp.Remove<&DropController::ItemPickedUp>(this);
    Forget(_droppedItems, &item);
    ApplyItem(item);
}

void DropController::ApplyItem(IDropItem& item) {
    switch (item.GetDropItemType()) {
        case DropItemType::Food:
            if (auto* food = dynamic_cast<FoodDropItem*>(&item);
                food && food->Data() && _playerController)
                _playerController->RestoreHealth(food->Data()->HealthThreshold);
            break;
        case DropItemType::Magnet:
            ApplyMagnet();
            break;
        // Gems are credited in ExpPicked or ApplyMagnet, so nothing is due here.
        case DropItemType::Exp:
            break;
    }
}

void DropController::ApplyMagnet() {
    if (_droppedExp.empty()) return;
    // The snapshot is empty between pulls, so the swap leaves the gem list empty before any gem is
    // touched, and both vectors keep their storage for reuse.
    _magnetSnapshot.swap(_droppedExp);
    _droppedExp.clear();
    _groundGems.clear();
    const std::size_t count = _magnetSnapshot.size();
    // Nine gems all fly. With ten, indices 0, 3, 6 and 9 fly and six vanish; the reserve below is
    // then 10 / 3 + 1 = 4.
    const bool thinOut = count > static_cast<std::size_t>(MagnetAllFlyLimit);
    std::vector<engine::Promise<>> flights;
    flights.reserve(thinOut ? count / MagnetFlyingStride + 1 : count);
    // Each pull credits its own sum: a second magnet during a flight must not reset it.
    float pulled = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        ExpDropItem& gem = *_magnetSnapshot[i];
        // Unsubscribed first, so an arriving gem cannot also be credited through ExpPicked.
        gem.OnExpPicked.Remove<&DropController::ExpPicked>(this);
        // Added before the split and before the release zeroes it, so vanished gems count in full.
        pulled += gem.ExpAmount;
        if (thinOut && i % MagnetFlyingStride != 0)
            gem.Remove();
        else
            flights.push_back(gem.FlyToHero());
        ReleaseGem(gem);
    }
    _magnetSnapshot.clear();
    // Index 0 always flies, so there is at least one promise to wait for. The callback holds
    // copies and a weak pointer instead of the controller itself, and gives no credit once the
    // controller is gone.
    engine::Promise<>::All(flights).Then(
        [alive = std::weak_ptr<char>(_lifetime), player = _playerController, pulled] {
            if (!alive.expired() && player) player->TakeExp(pulled);
        });
}

void DropController::QuitBattle() {
    for (ExpDropItem* gem : _droppedExp) {
        // Detached before removal, so clearing the ground credits nothing.
        gem->OnExpPicked.Remove<&DropController::ExpPicked>(this);
        gem->Remove();
        // This appends to the free list, not to the list being walked, so the loop stays valid;
        // the walked list is cleared afterwards.
        ReleaseGem(*gem);
    }
    _droppedExp.clear();
    _groundGems.clear();
    for (IDropItem* item : _droppedItems) {
        item->OnPickedUp.Remove<&DropController::ItemPickedUp>(this);
        item->Remove();
    }
    _droppedItems.clear();
    _playerPosition = nullptr;
}

void DropController::SpawnMiniBossChest(IMonster& monster) {
    if (_chestLoot) _chestLoot->SpawnMiniBossChest(monster);
}

void DropController::SpawnBossChest(IMonster& monster) {
    if (_chestLoot) _chestLoot->SpawnBossChest(monster);
}

ExpDropItem& DropController::TakeGem() {
    if (_freeGems.empty()) {
        // Each gem is allocated on its own, so the raw pointers in the other lists stay valid when
        // the store grows. The store never shrinks while the controller lives.
        _gemStore.push_back(std::make_unique<ExpDropItem>());
        return *_gemStore.back();
    }
    ExpDropItem* gem = _freeGems.back();
    _freeGems.pop_back();
    return *gem;
}

// Call it once per drop: a gem listed twice as free would be handed to two drops at the same time.
void DropController::ReleaseGem(ExpDropItem& gem) {
    gem.ExpAmount = 0.0f;
    _freeGems.push_back(&gem);
}

}  // namespace battle
