#pragma once
// The small views of the pause and level-up windows: an owned-skill icon, one level rhomb of
// an offer slot, and one skill cell (icon, placeholder, stars) of the pause window's lists.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace skills {

class CurrentSkillPauseView final : public engine::Component {
  public:
    CurrentSkillPauseView() { SetReceivesFrameCallbacks(false); }
    void Bind(engine::Image& iconSkill) { _iconSkill = &iconSkill; }

    void SetIcon(const std::string& sprite);
    void SetTransparent();
    bool IsShown() const;
    const std::string& Icon() const;

  private:
    engine::Image* _iconSkill = nullptr;
};

class RombLevelView final : public engine::Component {
  public:
    enum class Mark { Off, Current, Next };

    RombLevelView() { SetReceivesFrameCallbacks(false); }
    void Bind(engine::GameObject& curentLevel, engine::GameObject& nextLevel) {
        _curentLevel = &curentLevel;
        _nextLevel = &nextLevel;
    }

    void SetOff();
    void SetCurrentLevel();
    void SetNextLevel();
    Mark Shown() const;

  private:
    engine::GameObject* _curentLevel = nullptr;
    engine::GameObject* _nextLevel = nullptr;
};

class SkillsForPauseView final : public engine::Component {
  public:
    SkillsForPauseView() { SetReceivesFrameCallbacks(false); }
    void Bind(engine::Image& iconMain, engine::Image& iconSkill, engine::GameObject& qIcon,
              engine::GameObject& starsGo, engine::GameObject& starsRedGo,
              std::vector<engine::GameObject*> stars) {
        _iconMain = &iconMain;
        _iconSkill = &iconSkill;
        _qIcon = &qIcon;
        _starsGo = &starsGo;
        _starsRedGo = &starsRedGo;
        _stars = std::move(stars);
    }

    void SetEmptySkill();
    void SetSkillInformations(const std::string& icon, int level, bool isEvolution);

    bool IsEmpty() const;
    bool ShowsRedStars() const;
    // Stars lit in the standard group; 0 when the group is hidden.
    int LitStars() const;
    const std::string& Icon() const;

  private:
    engine::Image* _iconMain = nullptr;
    engine::Image* _iconSkill = nullptr;
    engine::GameObject* _qIcon = nullptr;
    engine::GameObject* _starsGo = nullptr;
    engine::GameObject* _starsRedGo = nullptr;
    std::vector<engine::GameObject*> _stars;
};

}  // namespace skills
