/*
 * Reveals a payout as a grid of pooled entries: gold, experience, then the resources. SetItems
 * copies the values and starts a timed sequence whose callbacks call ShowEntry by index. Each
 * entry is placed by the number already shown and kept in _shownEntries until ClearRewards
 * recycles it. Nothing is paid here; claim and resource presses are only passed on.
 */
#include "meta_screens/patrol/PatrolTakeWindow.h"

#include "core/FormatNumsHelper.h"
#include "core/ObjectPoolExtensions.h"
#include "economy/items/IResource.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "play/rewards/RewardItemInfo.h"

namespace meta_screens {

void PatrolTakeWindow::SetWidgets(const Widgets& widgets) {
    _widgets = widgets;
}

void PatrolTakeWindow::SetItems(int goldValue, int expValue,
                                const std::vector<battle::RewardResource>& items) {
    ClearRewards();
    _goldValue = goldValue;
    _expValue = expValue;
    _items = items;
    // Gold and experience always take indices 0 and 1, even at 0. Three resources make five
    // entries, and index 4 reads _items[2].
    const int count = 2 + static_cast<int>(_items.size());
    engine::Scene& scene = GetScene();
    // Without an engine there are no tweens, so all entries appear at once.
    if (!scene.HasEngine()) {
        for (int i = 0; i < count; ++i) ShowEntry(i);
        return;
    }
    engine::Sequence& reveal = scene.GetEngine().GetTweens().CreateSequence();
    for (int i = 0; i < count; ++i) {
        reveal.AppendInterval(EntryInterval);
        // The callback reads _items when it fires, so the sequence must be killed before the items
        // are cleared or the window goes.
        reveal.AppendCallback([this, i] { ShowEntry(i); });
    }
    reveal.AppendInterval(EntryInterval);
    reveal.SetUpdate(true).SetTarget(*this);
    _reveal = reveal;
}

void PatrolTakeWindow::ShowEntry(int index) {
    battle::RewardItemInfo* prefab = _widgets.entryTemplate;
    engine::Transform* parent = _widgets.rewardParent;
    if (!prefab || !parent) return;
    core::ObjectPoolExtensions::CreatePool(*prefab, InitialEntryPool);
    battle::RewardItemInfo* entry = core::ObjectPoolExtensions::Spawn(*prefab, parent);
    if (!entry) return;
    if (index == 0) {
        entry->SetInfo(_widgets.goldIcon, core::FormatNumsHelper::FormatNums(_goldValue), nullptr);
    } else if (index == 1) {
        entry->SetInfo(_widgets.expIcon, core::FormatNumsHelper::FormatNums(_expValue), nullptr);
    } else {
        const battle::RewardResource& item = _items[static_cast<std::size_t>(index - 2)];
        entry->SetInfo(item.Resource->ItemIcon(), core::FormatNumsHelper::FormatNums(item.Amount),
                       item.Resource);
        // Only resources can be pressed for information; gold and experience carry a null
        // resource.
        entry->OnResourceClicked.Add<&PatrolTakeWindow::ResourceClicked>(this);
    }
    // Place takes its slot from the size of _shownEntries, so the entry is added only afterwards.
    Place(*entry);
    _shownEntries.push_back(entry);
}

// Rows of entries from the top of the reward area, centred.
void PatrolTakeWindow::Place(battle::RewardItemInfo& entry) {
    auto* rect = entry.GetGameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    const int slot = static_cast<int>(_shownEntries.size());
    const int column = slot % EntriesPerRow;
    const int row = slot / EntriesPerRow;
    // If a row held four, slot 5 would be column 1 of row 1: x is (1 - 1.5) = -0.5 steps and y is
    // -1.5 steps.
    const float x = (static_cast<float>(column) - (EntriesPerRow - 1) * 0.5f) * EntryStep;
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->SetAnchoredPosition({x, -EntryStep * 0.5f - static_cast<float>(row) * EntryStep});
}

void PatrolTakeWindow::ClearRewards() {
    // Stops entries still to come, which would otherwise index the emptied _items.
    _reveal.Kill();
    for (battle::RewardItemInfo* entry : _shownEntries) {
        // Entries are reused from the pool, so a listener left on one would fire for its next use.
        entry->OnResourceClicked.Remove<&PatrolTakeWindow::ResourceClicked>(this);
        entry->Clear();
        core::ObjectPoolExtensions::Recycle(entry);
    }
    _shownEntries.clear();
    // The inventory's resources may change once the window is gone.
    _items.clear();
}

void PatrolTakeWindow::Subscribe() {
    Unsubscribe();
    if (engine::Button* claim = _widgets.claimButton)
        claim->OnClick.Add<&PatrolTakeWindow::ClaimClicked>(this);
}

void PatrolTakeWindow::Unsubscribe() {
    if (engine::Button* claim = _widgets.claimButton)
        claim->OnClick.Remove<&PatrolTakeWindow::ClaimClicked>(this);
}

}  // namespace meta_screens
