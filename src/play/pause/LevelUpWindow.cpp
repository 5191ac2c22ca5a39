/*
 * Fills the level-up window's three offer slots and its two strips of owned skills, and turns a
 * slot click into the skill it stands for. SetupSkills keeps the drawn skills by slot index and
 * sets up each slot; Clicked later reads the same array, so a button raises the skill its slot
 * shows. The evolution partner and the texts rest on the base skill list and the localization, so
 * SetPlayerSkills and SetLocalization must come before SetupSkills, as PauseMediator does it.
 */
#include "play/pause/LevelUpWindow.h"

#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/pause/PauseViews.h"
#include "skills/registry/IPlayerSkill.h"

namespace skills {

// Without a localization the result is the argument itself, so the reference must not outlive the
// term passed in.
const std::string& LevelUpWindow::Translate(const std::string& term) const {
    return _localization ? _localization->Translate(term) : term;
}

void LevelUpWindow::SetupSkills(IPlayerSkill* playerSkill1, IPlayerSkill* playerSkill2,
                                IPlayerSkill* playerSkill3) {
    // Nulls are kept in place, so slot, button and skill go on sharing one index when the draw
    // fell short.
    _playerSkills = {playerSkill1, playerSkill2, playerSkill3};
    for (std::size_t i = 0; i < _slots.size(); ++i) SetupSlot(_slots[i], _playerSkills[i]);
}

void LevelUpWindow::SetupSlot(OfferSlot& slot, IPlayerSkill* skill) {
    if (slot.Root) slot.Root->SetActive(skill != nullptr);
    if (!skill) return;
    if (slot.NameSkillText) {
        slot.NameSkillText->SetText(Translate(skill->SkillName()));
        slot.NameSkillText->SetTerm(skill->SkillName());
    }
    if (slot.DescriptionSkillText) {
        slot.DescriptionSkillText->SetText(Translate(skill->Description()));
        slot.DescriptionSkillText->SetTerm(skill->Description());
    }
    if (slot.IconSkill) slot.IconSkill->SetSpriteName(skill->SkillIcon());
    // As authored: an evolvable skill shows the "passive" image, a plain one the "active".
    const std::string& background = skill->IsInfinity()         ? _sprites.InfinitySkill
                                    : skill->CanEvolve()        ? _sprites.PassiveSkill
                                    : skill->IsEvolutionSkill() ? _sprites.EvolutionSkill
                                                                : _sprites.ActiveSkill;
    // The kinds are tested in order and the first match wins: an infinity skill that can also
    // evolve gets the infinity background.
    if (slot.BgSkill) slot.BgSkill->SetSpriteName(background);
    SetupEvolutionPartner(slot, *skill);
    SetupRombs(slot, *skill);
}

// Finds the skill that an offered plain one helps to evolve: the first base skill whose required
// key equals the offered skill's key. Later matches are not shown.
void LevelUpWindow::SetupEvolutionPartner(OfferSlot& slot, const IPlayerSkill& skill) {
    if (!slot.InfoForActiveSkillForEvolution) return;
    const IPlayerSkill* partner = nullptr;
    if (!skill.CanEvolve() && !skill.IsEvolutionSkill() && !skill.IsInfinity()) {
        for (IPlayerSkill* base : _playerSkillsl) {
            if (base && base->GetEvolutionRequiredSkillKey() == skill.PlayerSkillKey()) {
                partner = base;
                break;
            }
        }
    }
    // Runs without a partner too, so the hint of an earlier offer is switched off.
    slot.InfoForActiveSkillForEvolution->SetActive(partner != nullptr);
    if (partner && slot.IconActiveSkillForEvolution)
        slot.IconActiveSkillForEvolution->SetSpriteName(partner->SkillIcon());
}

void LevelUpWindow::SetupRombs(OfferSlot& slot, const IPlayerSkill& skill) {
    const bool infinity = skill.IsInfinity();
    const bool evolution = skill.IsEvolutionSkill();
    if (slot.StandartRombSkill) slot.StandartRombSkill->SetActive(!infinity && !evolution);
    if (slot.EvolvedRombSkill) slot.EvolvedRombSkill->SetActive(!infinity && evolution);
    // Neither kind shows level marks, so the rhombs keep their last state.
    if (infinity || evolution) return;
    const int level = skill.SkillLevel();
    // At level 2 of five rhombs, 0 and 1 are marked current, 2 is next, 3 and 4 are off. At level
    // 0 the first rhomb is next. At level 5 no rhomb is next, since 5 is above MaxNextLevelMark.
    for (std::size_t i = 0; i < slot.RombsSkill.size(); ++i) {
        RombLevelView& romb = *slot.RombsSkill[i];
        const int at = static_cast<int>(i);
        if (at < level) {
            romb.SetCurrentLevel();
        } else if (at == level && level <= MaxNextLevelMark) {
            romb.SetNextLevel();
        } else {
            romb.SetOff();
        }
    }
}

void LevelUpWindow::SetupSkillLists(const std::vector<IPlayerSkill*>& playerSkills) {
    // Both strips are cleared first, so cells beyond the new skills do not keep icons of an
    // earlier show.
    for (CurrentSkillPauseView* view : _currentSkillPauseViews_Active) view->SetTransparent();
    for (CurrentSkillPauseView* view : _currentSkillPauseViews_Passive) view->SetTransparent();
    std::size_t active = 0;
    std::size_t passive = 0;
    for (IPlayerSkill* skill : playerSkills) {
        if (!skill || skill->IsInfinity()) continue;
        // Evolvable and evolved skills share the active strip, though an evolvable one has the
        // passive background in its offer slot.
        const bool main = skill->CanEvolve() || skill->IsEvolutionSkill();
        auto& strip = main ? _currentSkillPauseViews_Active : _currentSkillPauseViews_Passive;
        std::size_t& next = main ? active : passive;
        // A full strip drops the skill, but the loop goes on because the other strip may still
        // have room.
        if (next >= strip.size()) continue;
        strip[next++]->SetIcon(skill->SkillIcon());
    }
}

// The click event carries no slot, so each button gets its own handler with a fixed index.
void LevelUpWindow::Subscribe() {
    if (_slots[0].SkillButton)
        _slots[0].SkillButton->OnClick.Add<&LevelUpWindow::Skill1Clicked>(this);
    if (_slots[1].SkillButton)
        _slots[1].SkillButton->OnClick.Add<&LevelUpWindow::Skill2Clicked>(this);
    if (_slots[2].SkillButton)
        _slots[2].SkillButton->OnClick.Add<&LevelUpWindow::Skill3Clicked>(this);
}

// Has to mirror Subscribe pair by pair, since a handler is removed by the same method it was added
// with.
void LevelUpWindow::Unsubscribe() {
    if (_slots[0].SkillButton)
        _slots[0].SkillButton->OnClick.Remove<&LevelUpWindow::Skill1Clicked>(this);
    if (_slots[1].SkillButton)
        _slots[1].SkillButton->OnClick.Remove<&LevelUpWindow::Skill2Clicked>(this);
    if (_slots[2].SkillButton)
        _slots[2].SkillButton->OnClick.Remove<&LevelUpWindow::Skill3Clicked>(this);
}

void LevelUpWindow::Clicked(int index) {
    // An empty slot is switched off and cannot be clicked; guard anyway.
    if (IPlayerSkill* skill = _playerSkills[static_cast<std::size_t>(index)])
        OnSkillButtonClicked.Invoke(skill);
}

}  // namespace skills
