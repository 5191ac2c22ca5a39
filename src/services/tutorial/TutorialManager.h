#pragma once
// The guided tutorial: a numbered list of missions and the current step, stored under
// TutorialStep (-1 once finished) so that it resumes after a restart. Step 0 is the first
// battle; every later step dims the screen around one button of one window, points an arrow
// at it and waits for the press. One per scene; Instance() is the one awake.
#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "play/pause/IBattleTutorial.h"
#include "services/tutorial/TutorialMission.h"

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine
namespace save {
class SaveSystem;
}

namespace services {

class Analytics;

class TutorialManager final : public engine::Component, public skills::IBattleTutorial {
  public:
    static constexpr int FinishedStep = -1;
    // Canvas units between the button's top and the arrow's bottom.
    static constexpr float ArrowGap = 10.0f;

    // Scene data: the overlay's canvas, the dimming object (shown while a mission runs) with
    // its four panels that leave the button's rect open, the arrow and the optional text.
    struct Overlay {
        engine::Canvas* canvas = nullptr;
        engine::GameObject* backGround = nullptr;
        std::array<engine::RectTransform*, 4> dimPanels{};
        engine::RectTransform* arrow = nullptr;
        engine::Text* missionText = nullptr;
    };

    // The awake manager, or null.
    static TutorialManager* Instance() { return _instance.Get(); }

    void SetOverlay(const Overlay& overlay);
    void SetMissions(std::vector<TutorialMission> missions) {
        _tutorialMissions = std::move(missions);
    }

    // Start-up: remembers the save system and loads the stored step.
    void SetSaveSystem(save::SaveSystem& saveSystem);
    // For runs that want the lobby at once (the simulator, lobby pictures, test fixtures):
    // a profile that has not begun the tutorial loads it finished; one in it keeps its step.
    // Takes effect at start-up, so call it before the first frame.
    void FinishForNewProfile() { _finishForNewProfile = true; }
    void SetAnalytics(Analytics& analytics) { _analytics = &analytics; }

    // Shows mission `step` and waits for its button. A step past the last mission finishes
    // the tutorial; a mission whose window or button is gone shows nothing.
    void RunTutorialStep(int step);
    // The pointed button was pressed (a window's Tutorial()); nothing while no mission runs.
    void MissionComplete();
    // The battle's step is done: reports and stores the next step.
    void MissionCompleteStepUp() override;
    int TutorialStep() const override { return _tutorialStep; }

    bool IsMissionRunning() const { return _currentButton.Get() != nullptr; }
    engine::GameObject* CurrentButton() const { return _currentButton.Get(); }
    core::UIWindow* CurrentWindow() const { return _currentWindow.Get(); }
    const Overlay& GetOverlay() const { return _overlay; }
    const std::vector<TutorialMission>& Missions() const { return _tutorialMissions; }

  protected:
    void Awake() override;
    void OnDestroy() override;
    // Keeps the opening and the arrow on the button while the layout or the screen changes.
    void LateUpdate() override;

  private:
    void Place(const engine::RectTransform& button);
    void ShowOverlay(bool shown);
    void EndMission();
    void Finish();
    void Report(int step);
    void Store();

    static inline engine::Handle<TutorialManager> _instance;

    Overlay _overlay;
    std::vector<TutorialMission> _tutorialMissions;
    int _tutorialStep = 0;
    save::SaveSystem* _saveSystem = nullptr;
    Analytics* _analytics = nullptr;
    bool _finishForNewProfile = false;
    engine::Handle<engine::GameObject> _currentButton;
    engine::Handle<core::UIWindow> _currentWindow;
};

}  // namespace services
