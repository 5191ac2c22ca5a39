#pragma once
// The patrol payout window: reveals the gold, the experience and each reward resource one by
// one as pooled reward entries, and the claim button that confirms the payout.
#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "play/rewards/RewardController.h"
#include "ui/CanvasGroupWindow.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine
namespace battle {
class RewardItemInfo;
}

namespace meta_screens {

class PatrolTakeWindow final : public battle::CanvasGroupWindow {
  public:
    static constexpr float EntryInterval = 0.3f;  // real seconds before each entry
    static constexpr int EntriesPerRow = 4;
    static constexpr float EntryStep = 230.0f;  // canvas units between entry centres
    static constexpr int InitialEntryPool = 8;

    struct Widgets {
        engine::Button* claimButton = nullptr;
        battle::RewardItemInfo* entryTemplate = nullptr;
        engine::Transform* rewardParent = nullptr;
        std::string goldIcon;
        std::string expIcon;
    };

    void SetWidgets(const Widgets& widgets);

    // Stops a running reveal, forgets the entries and reveals these amounts.
    void SetItems(int goldValue, int expValue, const std::vector<battle::RewardResource>& items);
    // Stops the reveal and returns every entry to the pool.
    void ClearRewards();

    engine::Event<> OnClaimClicked;
    engine::Event<const economy::IResource&> OnResourceClicked;

    const std::vector<battle::RewardItemInfo*>& ShownEntries() const { return _shownEntries; }
    bool IsRevealing() const { return _reveal.IsActive(); }
    engine::Button* ClaimButton() const { return _widgets.claimButton; }

  protected:
    void Subscribe() override;
    void Unsubscribe() override;

  private:
    void ClaimClicked() { OnClaimClicked.Invoke(); }
    void ResourceClicked(const economy::IResource& resource) { OnResourceClicked.Invoke(resource); }
    // Entry `index` of the reveal order: gold, experience, then the resources.
    void ShowEntry(int index);
    void Place(battle::RewardItemInfo& entry);

    Widgets _widgets;
    std::vector<battle::RewardItemInfo*> _shownEntries;
    std::vector<battle::RewardResource> _items;
    engine::SequenceHandle _reveal;
    int _goldValue = 0;
    int _expValue = 0;
};

}  // namespace meta_screens
