#pragma once
// The pause menu: home and continue buttons and the owned skills in two lists of cells
// (evolvable and evolved skills in one, the others in the second).
#include <vector>

#include "engine/event/Event.h"
#include "ui/CanvasGroupWindow.h"

namespace engine {
class Button;
}

namespace skills {

class IPlayerSkill;
class SkillsForPauseView;

class PauseWindow final : public battle::CanvasGroupWindow {
  public:
    engine::Event<> OnHomeClicked;
    engine::Event<> OnContinueClicked;

    void Bind(engine::Button& homeButton, engine::Button& continueButton,
              std::vector<SkillsForPauseView*> skillsActive,
              std::vector<SkillsForPauseView*> skillsPassive) {
        _homeButton = &homeButton;
        _continueButton = &continueButton;
        _skillsActive = std::move(skillsActive);
        _skillsPassive = std::move(skillsPassive);
    }

    // Infinity skills are never listed; a list that runs out of cells drops the rest.
    void SetUpSkillsList(const std::vector<IPlayerSkill*>& playerSkills);

    engine::Button* HomeButton() const { return _homeButton; }
    engine::Button* ContinueButton() const { return _continueButton; }
    const std::vector<SkillsForPauseView*>& SkillsActive() const { return _skillsActive; }
    const std::vector<SkillsForPauseView*>& SkillsPassive() const { return _skillsPassive; }

  protected:
    void Subscribe() override;
    void Unsubscribe() override;

  private:
    void HomeClicked() { OnHomeClicked.Invoke(); }
    void ContinueClicked() { OnContinueClicked.Invoke(); }

    engine::Button* _homeButton = nullptr;
    engine::Button* _continueButton = nullptr;
    std::vector<SkillsForPauseView*> _skillsActive;
    std::vector<SkillsForPauseView*> _skillsPassive;
};

}  // namespace skills
