#pragma once
// The level-up offer: up to three skill slots (name, description, icon, background by kind,
// the evolution partner, level rhombs) and two strips of the skills already owned.
#include <array>
#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "ui/CanvasGroupWindow.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Localization;
class Text;
}  // namespace engine

namespace skills {

class CurrentSkillPauseView;
class IPlayerSkill;
class RombLevelView;

class LevelUpWindow final : public battle::CanvasGroupWindow {
  public:
    static constexpr int SlotCount = 3;
    static constexpr int MaxNextLevelMark = 4;  // levels above this show no next-level rhomb

    // One offer slot's widgets, set when the window is built.
    struct OfferSlot {
        engine::GameObject* Root = nullptr;  // switched off while the slot offers nothing
        engine::Button* SkillButton = nullptr;
        engine::Text* NameSkillText = nullptr;
        engine::Text* DescriptionSkillText = nullptr;
        engine::Image* IconSkill = nullptr;
        engine::Image* BgSkill = nullptr;
        engine::Image* IconActiveSkillForEvolution = nullptr;
        engine::GameObject* InfoForActiveSkillForEvolution = nullptr;
        engine::GameObject* StandartRombSkill = nullptr;
        engine::GameObject* EvolvedRombSkill = nullptr;
        std::vector<RombLevelView*> RombsSkill;
    };

    // Background sprite names by skill kind.
    struct Sprites {
        std::string ActiveSkill = "SkillBgActive";
        std::string PassiveSkill = "SkillBgPassive";
        std::string EvolutionSkill = "SkillBgEvolution";
        std::string InfinitySkill = "SkillBgInfinity";
    };

    engine::Event<IPlayerSkill*> OnSkillButtonClicked;

    void Bind(std::array<OfferSlot, SlotCount> slots, Sprites sprites,
              std::vector<CurrentSkillPauseView*> currentSkillsActive,
              std::vector<CurrentSkillPauseView*> currentSkillsPassive) {
        _slots = std::move(slots);
        _sprites = std::move(sprites);
        _currentSkillPauseViews_Active = std::move(currentSkillsActive);
        _currentSkillPauseViews_Passive = std::move(currentSkillsPassive);
    }
    // Terms are translated through it; without one the slots show the terms themselves.
    void SetLocalization(const engine::Localization* localization) { _localization = localization; }
    // Every base skill, for finding the skill an offered one helps to evolve.
    void SetPlayerSkills(std::vector<IPlayerSkill*> playerSkills) {
        _playerSkillsl = std::move(playerSkills);
    }

    // A null skill leaves its slot switched off: the draw may run out of valid skills.
    void SetupSkills(IPlayerSkill* playerSkill1, IPlayerSkill* playerSkill2,
                     IPlayerSkill* playerSkill3);
    void SetupSkillLists(const std::vector<IPlayerSkill*>& playerSkills);

    const OfferSlot& Slot(int index) const { return _slots[static_cast<std::size_t>(index)]; }
    IPlayerSkill* OfferedSkill(int index) const {
        return _playerSkills[static_cast<std::size_t>(index)];
    }
    const Sprites& GetSprites() const { return _sprites; }
    const std::vector<CurrentSkillPauseView*>& CurrentSkillsActive() const {
        return _currentSkillPauseViews_Active;
    }
    const std::vector<CurrentSkillPauseView*>& CurrentSkillsPassive() const {
        return _currentSkillPauseViews_Passive;
    }

  protected:
    void Subscribe() override;
    void Unsubscribe() override;

  private:
    void SetupSlot(OfferSlot& slot, IPlayerSkill* skill);
    void SetupEvolutionPartner(OfferSlot& slot, const IPlayerSkill& skill);
    void SetupRombs(OfferSlot& slot, const IPlayerSkill& skill);
    const std::string& Translate(const std::string& term) const;
    void Skill1Clicked() { Clicked(0); }
    void Skill2Clicked() { Clicked(1); }
    void Skill3Clicked() { Clicked(2); }
    void Clicked(int index);

    std::array<OfferSlot, SlotCount> _slots;
    Sprites _sprites;
    std::vector<CurrentSkillPauseView*> _currentSkillPauseViews_Active;
    std::vector<CurrentSkillPauseView*> _currentSkillPauseViews_Passive;
    std::array<IPlayerSkill*, SlotCount> _playerSkills{};
    std::vector<IPlayerSkill*> _playerSkillsl;
    const engine::Localization* _localization = nullptr;
};

}  // namespace skills
