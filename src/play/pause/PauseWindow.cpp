/*
 * Refills the two cell lists from the player's skills and passes the buttons' clicks on as the
 * window's own events. Each refill empties every cell first, so a shorter list leaves no old skill
 * showing in the cells it doesn't reach.
 */
#include "play/pause/PauseWindow.h"

#include "engine/ui/Button.h"
#include "play/pause/PauseViews.h"
#include "skills/registry/IPlayerSkill.h"

namespace skills {

void PauseWindow::SetUpSkillsList(const std::vector<IPlayerSkill*>& playerSkills) {
    for (SkillsForPauseView* cell : _skillsActive) cell->SetEmptySkill();
    for (SkillsForPauseView* cell : _skillsPassive) cell->SetEmptySkill();
    std::size_t active = 0;
    std::size_t passive = 0;
    for (IPlayerSkill* skill : playerSkills) {
        if (!skill || skill->IsInfinity()) continue;
        // Either test is enough, so a skill that has already evolved is listed with those that
        // still can.
        const bool main = skill->CanEvolve() || skill->IsEvolutionSkill();
        std::vector<SkillsForPauseView*>& list = main ? _skillsActive : _skillsPassive;
        // A reference, so the increment below advances the chosen list's own counter and both
        // lists fill from their first cell without gaps.
        std::size_t& next = main ? active : passive;
        if (next >= list.size()) continue;
        list[next++]->SetSkillInformations(skill->SkillIcon(), skill->SkillLevel(),
                                           skill->IsEvolutionSkill());
    }
}

void PauseWindow::Subscribe() {
    if (_homeButton) _homeButton->OnClick.Add<&PauseWindow::HomeClicked>(this);
    if (_continueButton) _continueButton->OnClick.Add<&PauseWindow::ContinueClicked>(this);
}

void PauseWindow::Unsubscribe() {
    if (_homeButton) _homeButton->OnClick.Remove<&PauseWindow::HomeClicked>(this);
    if (_continueButton) _continueButton->OnClick.Remove<&PauseWindow::ContinueClicked>(this);
}

}  // namespace skills
