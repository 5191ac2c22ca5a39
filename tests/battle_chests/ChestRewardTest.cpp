// The chest reward window while the battle is paused: its real-time steps, the drawn skills and
// their grant on close.
#include <gtest/gtest.h>

#include <vector>

#include "battle_chests/ChestBattleFixture.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "play/chests/BossChestRewardWindow.h"
#include "skills/registry/IPlayerSkill.h"

namespace battle::testing {
namespace {

// Walks the reward window through show, open, close and hide with the time scale at zero, so the
// waits advance only what runs on real time. The buttons unlock in turn, opening after the chest
// has appeared and closing after the skills have shown, and an earlier click has no effect. The
// mediator passes the clicks on through its callbacks, holds the drawn skills and grants them on
// close. The window and the mediator are borrowed from the battle entry and the container.
class ChestReward : public ChestBattleFixture {
  protected:
    ChestReward() {
        StartBattle();
        _window = _entry->GetReferences().bossChestRewardWindow.Get();
        _rewards = _c->Resolve<ChestRewardMediator>();
        // The pause state of a chest reward: the game stands still, the window's delays run.
        _engine.GetTime().SetTimeScale(0.0f);
    }

    int VisibleSlots() const {
        int visible = 0;
        for (engine::GameObject* slot : _window->SkillSlots) visible += slot->ActiveSelf() ? 1 : 0;
        return visible;
    }

    BossChestRewardWindow* _window = nullptr;
    ChestRewardMediator* _rewards = nullptr;
};

TEST_F(ChestReward, OpeningShowsTheDrawnSkillsAndClosingGrantsThemInOrder) {
    ASSERT_NE(_window, nullptr);
    ASSERT_NE(_rewards, nullptr);
    int opened = 0, closed = 0;
    // As the pause state does: the open click draws the reward of the opened chest.
    auto onOpened = [&] {
        ++opened;
        _rewards->ShowBossChestReward(ChestType::BossChest);
    };
    auto onClosed = [&closed] { ++closed; };
    _rewards->OnChestOpened.AddCallback(onOpened);
    _rewards->OnCloseClicked.AddCallback(onClosed);

    _rewards->Show();
    // The extra 0.1 s steps past the end of the show animation while the open button's own delay
    // is still running.
    RunSeconds(core::UIWindow::AnimationSeconds + 0.1f);
    EXPECT_EQ(VisibleSlots(), 0);
    _window->OpenButton->Click();
    EXPECT_EQ(opened, 0) << "the open button waits for the chest to appear";

    RunSeconds(BossChestRewardWindow::OpenButtonDelay);
    _window->OpenButton->Click();
    ASSERT_EQ(opened, 1);
    EXPECT_EQ(_window->ChestAnimator->TriggerCount("Show2"), 1);
    EXPECT_FALSE(_window->InformationText->ActiveSelf());
    // Copied, so the expected skills stay at hand after the window has closed.
    const std::vector<skills::IPlayerSkill*> drawn = _rewards->GetRewardedSkills();
    ASSERT_EQ(drawn.size(), 3u) << "a boss chest grants three skills";
    _window->CloseButton->Click();
    EXPECT_EQ(closed, 0) << "closing waits for the skills to show";

    RunSeconds(BossChestRewardWindow::OpenedGroupDelay);
    EXPECT_FLOAT_EQ(_window->OpenedGroup->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(_window->ClosedGroup->Alpha(), 0.0f);
    // The opened group is fully visible before any slot is; the slots need SkillsDelay on top.
    EXPECT_EQ(VisibleSlots(), 0);
    RunSeconds(BossChestRewardWindow::SkillsDelay);
    ASSERT_EQ(VisibleSlots(), 3);
    // Slot i must show the icon of the drawn skill i, so the window has to keep the draw order.
    for (std::size_t i = 0; i < drawn.size(); ++i)
        EXPECT_EQ(_window->SkillIcons[i]->SpriteName(), drawn[i]->SkillIcon());

    _window->CloseButton->Click();
    EXPECT_EQ(closed, 1);
    for (skills::IPlayerSkill* skill : drawn) {
        if (skill->IsInfinity()) continue;  // acts once and is never kept
        skills::IPlayerSkill* owned = nullptr;
        EXPECT_TRUE(_skills->CheckPlayerSkill(skill->PlayerSkillKey(), owned))
            << skill->SkillName() << " was granted";
    }

    _rewards->Hide();
    EXPECT_EQ(_window->ChestAnimator->TriggerCount("Reload"), 1);
    _window->CloseButton->Click();
    EXPECT_EQ(closed, 1) << "a hidden window is not listened to";
}

TEST_F(ChestReward, AShowAgainStartsClosedWithTheOpenButtonLocked) {
    _rewards->Show();
    // This test adds no callback of its own, because it looks at the window's state and not at the
    // drawn skills. The wait covers the show animation and the button delay in one go.
    RunSeconds(core::UIWindow::AnimationSeconds + BossChestRewardWindow::OpenButtonDelay + 0.1f);
    _window->OpenButton->Click();
    RunSeconds(2.0f);
    _rewards->Hide();
    RunSeconds(1.0f);

    _rewards->Show();
    // This wait covers the animation but not the open delay, so a button left interactable by the
    // first showing would be caught.
    RunSeconds(core::UIWindow::AnimationSeconds + 0.1f);
    EXPECT_FLOAT_EQ(_window->ClosedGroup->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(_window->OpenedGroup->Alpha(), 0.0f);
    EXPECT_FALSE(_window->OpenButton->IsInteractable());
    EXPECT_FALSE(_window->CloseButton->IsInteractable());
    EXPECT_TRUE(_window->InformationText->ActiveSelf());
    EXPECT_EQ(VisibleSlots(), 0);
}

}  // namespace
}  // namespace battle::testing
