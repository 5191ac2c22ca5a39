#pragma once
// The patrol on the reward controller's item world: a wall clock the test sets, the new-day
// answer the test sets, the chapter progress (furthest chapter 1 on a fresh profile) and the
// patrol controller wired into the reward controller as the entry point wires it.
#include <chrono>

#include "battle/progress/ChapterProgressController.h"
#include "battle_rewards/RewardFixture.h"
#include "economy/energy/IClock.h"
#include "economy/patrol/PatrolController.h"
#include "save/LocalDateTime.h"

namespace economy::testing {

using namespace std::chrono_literals;

class ManualClock final : public IClock {
  public:
    std::chrono::system_clock::time_point Now() const override { return Moment; }
    std::chrono::system_clock::time_point Moment =
        std::chrono::sys_days(std::chrono::year(2024) / 5 / 1) + std::chrono::hours(12);
};

class PatrolFixture : public battle::testing::RewardFixture {
  protected:
    PatrolFixture() {
        olm::quillon::Container& c = *_container;
        c.BindInstance<IClock>(&_clock);
        _progress = c.Resolve<battle::ChapterProgressController>();
        _patrol = c.Resolve<PatrolController>();
        EXPECT_NE(_patrol, nullptr);
        _patrol->SetNewDaySource(&_newDay);
        _rewards->SetPatrolSources(_progress, _patrol);
        _progress->Initialize();
    }

    // A start whose last claim was `ago` before now.
    PatrolController& StartClaimedAgo(std::chrono::system_clock::duration ago) {
        _system->SetValue(save::NameField::LastPatrolRewardTime,
                          save::LocalDateTime::FromTimePoint(_clock.Moment - ago));
        _patrol->Initialize();
        return *_patrol;
    }
    void SetFurthestChapter(int chapter) {
        _system->SetValue(save::NameField::MaxChapterNumber, chapter);
        _progress->Initialize();
    }
    // Units of the last patrol payout by resource type.
    int PatrolShown(ResourceType type) const {
        int units = 0;
        for (const battle::RewardResource& entry : _rewards->PatrolRewardResources())
            if (entry.Resource->GetResourceType() == type) units += entry.Amount;
        return units;
    }
    int StoredInt(save::NameField field) const {
        return _system->GetValue<int>(field).value_or(-1);
    }

    ManualClock _clock;
    FixedNewDay _newDay;
    battle::ChapterProgressController* _progress = nullptr;
    PatrolController* _patrol = nullptr;
};

}  // namespace economy::testing
