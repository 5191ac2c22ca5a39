#pragma once
// The lobby's main screen: the chapter title, the start button with its energy cost and the
// not-enough-energy warning, the rating button with the player's rank and best wave, the daily
// reward button with its dot, the settings and patrol buttons, and a small developer button.
#include <string>

#include "engine/event/Event.h"
#include "engine/scene/Handle.h"
#include "ui/CanvasGroupWindow.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace meta_screens {

class MainScreenUI final : public battle::CanvasGroupWindow {
  public:
    struct Widgets {
        engine::Text* chapterText = nullptr;
        engine::Button* startButton = nullptr;
        engine::Text* energyCostText = nullptr;
        engine::Animator* warningAnimation = nullptr;
        engine::Button* raitingButton = nullptr;
        engine::Text* rankText = nullptr;
        engine::Text* waveText = nullptr;
        engine::Button* dailyRewardButton = nullptr;
        engine::GameObject* dailyRewardDot = nullptr;
        engine::Button* settingsButton = nullptr;
        engine::Button* patrolButton = nullptr;
        engine::Button* developerButton = nullptr;
    };

    void SetWidgets(const Widgets& widgets) { _w = widgets; }

    engine::Event<> OnStartClicked;
    engine::Event<> OnRaitingClicked;
    engine::Event<> OnDailyRewardClicked;
    engine::Event<> OnSettingClicked;
    engine::Event<> OnPatrolClicked;
    engine::Event<> OnDeveloperClicked;

    void SetChapterText(std::string text);
    // White when there is enough energy, red otherwise.
    void SetEnergyCostColor(bool enough);
    // Shows the not-enough-energy warning until there is enough energy or the screen hides;
    // `reason` replaces its text (the term's until then).
    void ShowWarning(std::string reason = {});
    bool IsWarningShown() const;
    void SetDailyRewardNotification(bool shown);
    // The developer button exists in developer builds of the window only.
    void SetDeveloperButtonShown(bool shown);
    void SetRaitingInfo(std::string rank, std::string wave);

    const Widgets& GetWidgets() const { return _w; }

    // The start, patrol, daily-reward and rating buttons report the tutorial step.
    void SubscribeTutorial() override;
    void UnsubscribeTutorial() override;

  protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDispose() override { HideWarning(); }

  private:
    void HideWarning();
    void StartClicked() { OnStartClicked.Invoke(); }
    void RaitingClicked() { OnRaitingClicked.Invoke(); }
    void DailyRewardClicked() { OnDailyRewardClicked.Invoke(); }
    void SettingClicked() { OnSettingClicked.Invoke(); }
    void PatrolClicked() { OnPatrolClicked.Invoke(); }
    void DeveloperClicked() { OnDeveloperClicked.Invoke(); }
    void TutorialClicked() { Tutorial(); }

    Widgets _w;
};

}  // namespace meta_screens
