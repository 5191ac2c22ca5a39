/*
 * Runs the reward sequence of a chest in one reusable window, which Initialize sets back to its
 * closed state. A click on the open button raises OnOpenClicked, then two chained delays swap the
 * canvas groups and reveal the skills together with the close button. Scene parts left null are
 * skipped.
 */
#include "play/chests/BossChestRewardWindow.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "skills/registry/IPlayerSkill.h"

namespace battle {

namespace {

// Alpha alone would leave an unseen group still taking clicks, so all three properties switch
// together.
void SetGroup(engine::CanvasGroup* group, bool visible) {
    if (!group) return;
    group->SetAlpha(visible ? 1.0f : 0.0f);
    group->SetInteractable(visible);
    group->SetBlocksRaycasts(visible);
}

void FireTrigger(engine::Animator* animator, const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

}  // namespace

template <class Fn>
void BossChestRewardWindow::After(float seconds, Fn&& fn) {
    engine::Scene& scene = GetScene();
    if (!scene.HasEngine()) {
        fn();
        return;
    }
    scene.GetEngine().GetTweens().DelayedCall(seconds, std::forward<Fn>(fn), true).SetTarget(*this);
}

void BossChestRewardWindow::Initialize() {
    // Slots may still be on from an earlier show, so they are hidden before the sequence starts.
    for (engine::GameObject* slot : SkillSlots)
        if (slot) slot->SetActive(false);
    SetGroup(ClosedGroup, true);
    SetGroup(OpenedGroup, false);
    if (OpenButton) OpenButton->SetInteractable(false);
    if (CloseButton) CloseButton->SetInteractable(false);
    if (InformationText) InformationText->SetActive(true);
    if (SkillPlate) SkillPlate->SetActive(false);
    FireTrigger(ChestAnimator, "Show");
    After(OpenButtonDelay, [this] {
        if (OpenButton) OpenButton->SetInteractable(true);
    });
}

void BossChestRewardWindow::Subscribe() {
    if (OpenButton) {
        // Removing before adding keeps one registration even if Subscribe runs twice; a double one
        // would handle a click twice.
        OpenButton->OnClick.Remove<&BossChestRewardWindow::OpenClicked>(this);
        OpenButton->OnClick.Add<&BossChestRewardWindow::OpenClicked>(this);
    }
    if (CloseButton) {
        CloseButton->OnClick.Remove<&BossChestRewardWindow::CloseClicked>(this);
        CloseButton->OnClick.Add<&BossChestRewardWindow::CloseClicked>(this);
    }
}

void BossChestRewardWindow::Unsubscribe() {
    if (OpenButton) OpenButton->OnClick.Remove<&BossChestRewardWindow::OpenClicked>(this);
    if (CloseButton) CloseButton->OnClick.Remove<&BossChestRewardWindow::CloseClicked>(this);
    // Pending callbacks hold a bare pointer to this window and would go on changing it after the
    // hide.
    if (GetScene().HasEngine()) GetScene().GetEngine().GetTweens().Kill(*this);
    FireTrigger(ChestAnimator, "Reload");
}

void BossChestRewardWindow::OpenClicked() {
    // One opening per show: a second click would draw the reward again.
    if (OpenButton) OpenButton->SetInteractable(false);
    FireTrigger(ChestAnimator, "Show2");
    if (InformationText) InformationText->SetActive(false);
    // Raised before the delays start. Without an engine the whole chain runs inside this click, so
    // a listener of this event is the last place where SetSkills still takes effect.
    OnOpenClicked.Invoke();
    After(OpenedGroupDelay, [this] {
        ShowOpenedGroup();
        // Nested so that it counts from the end of the first delay: the skills appear 1.0 + 0.4 =
        // 1.4 s after the click.
        After(SkillsDelay, [this] {
            if (CloseButton) CloseButton->SetInteractable(true);
            ShowSkills();
        });
    });
}

void BossChestRewardWindow::ShowOpenedGroup() {
    SetGroup(ClosedGroup, false);
    SetGroup(OpenedGroup, true);
    if (SkillPlate) SkillPlate->SetActive(true);
}

void BossChestRewardWindow::ShowSkills() {
    for (std::size_t i = 0; i < SkillSlots.size(); ++i) {
        engine::GameObject* slot = SkillSlots[i];
        if (!slot) continue;
        // A slot needs a non-null skill at its own index: with two skills and three slots, slots 0
        // and 1 light up and slot 2 stays off.
        const bool filled = i < _skills.size() && _skills[i];
        slot->SetActive(filled);
        if (filled && i < SkillIcons.size() && SkillIcons[i])
            SkillIcons[i]->SetSpriteName(_skills[i]->SkillIcon());
    }
}

}  // namespace battle
