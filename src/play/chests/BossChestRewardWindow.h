#pragma once
// The reward window of a boss or mini-boss chest, shown while the battle is paused: the closed
// chest, an open button that unlocks after the chest has appeared, then the opened chest with
// the skills won and a close button. Its delays run on real time (the game's time scale is 0).
#include <memory>
#include <vector>

#include "engine/event/Event.h"
#include "ui/CanvasGroupWindow.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class GameObject;
class Image;
}  // namespace engine
namespace skills {
class IPlayerSkill;
}

namespace battle {

class BossChestRewardWindow final : public CanvasGroupWindow {
  public:
    static constexpr float OpenButtonDelay = 1.5f;   // real seconds after the show
    static constexpr float OpenedGroupDelay = 1.0f;  // after the open click
    static constexpr float SkillsDelay = 0.4f;       // after the opened group
    static constexpr int SlotCount = 3;

    // Scene-bound parts, set by the builder.
    engine::CanvasGroup* ClosedGroup = nullptr;
    engine::CanvasGroup* OpenedGroup = nullptr;
    engine::Animator* ChestAnimator = nullptr;  // "Show", "Show2", "Reload"
    engine::Button* OpenButton = nullptr;
    engine::Button* CloseButton = nullptr;
    engine::GameObject* InformationText = nullptr;
    engine::GameObject* SkillPlate = nullptr;
    std::vector<engine::GameObject*> SkillSlots;
    std::vector<engine::Image*> SkillIcons;  // one per slot

    engine::Event<> OnOpenClicked;
    engine::Event<> OnCloseClicked;

    // The skills the opened chest shows, in slot order (at most SlotCount are shown).
    void SetSkills(const std::vector<skills::IPlayerSkill*>& skills) { _skills = skills; }
    const std::vector<skills::IPlayerSkill*>& GetSkills() const { return _skills; }

  protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

  private:
    void OpenClicked();
    void CloseClicked() { OnCloseClicked.Invoke(); }
    void ShowOpenedGroup();
    void ShowSkills();
    // On real time, tied to this window so hiding it cancels what is pending; at once without
    // an engine.
    template <class Fn>
    void After(float seconds, Fn&& fn);

    std::vector<skills::IPlayerSkill*> _skills;
};

}  // namespace battle
