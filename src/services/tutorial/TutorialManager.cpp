/*
 * Walks the player through the missions and keeps the current step in the save. RunTutorialStep
 * opens the overlay round a mission's button and subscribes its window; a press comes back through
 * the static handler to MissionComplete, which reports the step and then runs the next one, stores
 * it for later or finishes. The current button's handle doubles as the running flag, so EndMission
 * must clear it whenever a mission ends. SetSaveSystem loads the stored step and has to come
 * before any change that should be saved.
 */
#include "services/tutorial/TutorialManager.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "outlets/analytics/Analytics.h"
#include "save/SaveSystem.h"

namespace services {
namespace {

// With both anchors and the pivot at the lower left corner, position and size delta are plain
// coordinates. Negative sizes, as when the button reaches past the canvas edge, become zero.
void SetRect(engine::RectTransform* rect, float x, float y, float width, float height) {
    if (!rect) return;
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({x, y});
    rect->SetSizeDelta({std::max(width, 0.0f), std::max(height, 0.0f)});
}

// Every window reports its tutorial presses to whichever manager is awake.
void ReportPressToInstance() {
    if (TutorialManager* manager = TutorialManager::Instance()) manager->MissionComplete();
}

}  // namespace

void TutorialManager::Awake() {
    _instance = this;
    // The handler is a free function that looks the manager up at press time, so it may stay set
    // after this manager is destroyed.
    core::UIWindow::SetTutorialStepHandler(&ReportPressToInstance);
}

void TutorialManager::OnDestroy() {
    // Another manager may have woken since; its registration must survive this one's end.
    if (_instance.Get() == this) _instance = {};
}

void TutorialManager::SetOverlay(const Overlay& overlay) {
    _overlay = overlay;
    ShowOverlay(IsMissionRunning());
}

void TutorialManager::SetSaveSystem(save::SaveSystem& saveSystem) {
    _saveSystem = &saveSystem;
    _tutorialStep = saveSystem.GetValue<int>(save::NameField::TutorialStep).value_or(0);
    // A stored 0 counts as not begun, just like a missing value.
    if (_finishForNewProfile && _tutorialStep == 0) {
        _tutorialStep = FinishedStep;
        Store();
    }
}

void TutorialManager::RunTutorialStep(int step) {
    if (step < 0) return;
    if (static_cast<std::size_t>(step) >= _tutorialMissions.size()) {
        EndMission();
        Finish();
        return;
    }
    EndMission();
    _tutorialStep = step;
    const TutorialMission& mission = _tutorialMissions[static_cast<std::size_t>(step)];
    engine::GameObject* button = mission.TutorialButton.Get();
    core::UIWindow* window = mission.Window.Get();
    const auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    // The step has already moved on here, but no button is set, so IsMissionRunning() stays false
    // and presses are ignored.
    if (!window || !rect) {
        engine::Log::Warning("TutorialManager: mission " + std::to_string(step) +
                             " has no window or button in the scene; nothing is shown");
        return;
    }
    _currentWindow = window;
    _currentButton = button;
    ShowOverlay(true);
    Place(*rect);
    if (engine::Text* text = _overlay.missionText) {
        text->SetText({});
        text->SetTerm(mission.MissionInfo);
    }
    window->SubscribeTutorial();
}

void TutorialManager::MissionComplete() {
    if (!IsMissionRunning()) return;
    // Completing mission 2 makes the step 3 and reports 2. EndMission comes before the branches,
    // so a mission that waits for its trigger leaves no overlay or subscription behind.
    ++_tutorialStep;
    EndMission();
    Report(_tutorialStep - 1);
    if (static_cast<std::size_t>(_tutorialStep) >= _tutorialMissions.size()) {
        Finish();
    } else if (_tutorialMissions[static_cast<std::size_t>(_tutorialStep)].MissionType ==
               TutorialMissionType::NoTrigger) {
        // Nothing is stored on this path: through a run of NoTrigger missions the save keeps the
        // earlier step until a Trigger mission or the end is reached.
        RunTutorialStep(_tutorialStep);
    } else {
        Store();
    }
}

void TutorialManager::MissionCompleteStepUp() {
    // Without this check, -1 would be raised to 0, the first step.
    if (_tutorialStep == FinishedStep) return;  // a finished tutorial never starts over
    Report(_tutorialStep);
    ++_tutorialStep;
    Store();
}

void TutorialManager::LateUpdate() {
    engine::GameObject* button = _currentButton.Get();
    if (!button) return;
    if (const auto* rect = button->GetComponent<engine::RectTransform>()) Place(*rect);
}

// The four panels cover the canvas except the button's rect; the arrow stands above it.
void TutorialManager::Place(const engine::RectTransform& button) {
    if (!_overlay.canvas) return;
    const engine::Rect screen = _overlay.canvas->GetRect();
    const engine::Rect b = button.GetRect();
    const float top = b.y + b.height;
    const float right = b.x + b.width;
    // On a 1000 x 600 canvas with a 200 x 50 button at (400, 100), top is 150 and right is 600.
    // The panels are 1000 x 100 below, 1000 x 450 above, and 400 x 50 on either side.
    SetRect(_overlay.dimPanels[0], 0, 0, screen.width, b.y);
    SetRect(_overlay.dimPanels[1], 0, top, screen.width, screen.height - top);
    SetRect(_overlay.dimPanels[2], 0, b.y, b.x, b.height);
    SetRect(_overlay.dimPanels[3], right, b.y, screen.width - right, b.height);
    if (engine::RectTransform* arrow = _overlay.arrow) {
        const float arrowHeight = arrow->SizeDelta().y;
        arrow->SetAnchors({0, 0}, {0, 0});
        arrow->SetPivot({0.5f, 0.5f});
        arrow->SetAnchoredPosition(
            {b.x + b.width / 2, b.y + b.height / 2 + b.height / 2 + arrowHeight / 2 + ArrowGap});
    }
    // The text keeps to the half of the screen the button is not in.
    if (_overlay.missionText)
        if (auto* rect =
                _overlay.missionText->GetGameObject().GetComponent<engine::RectTransform>()) {
            const bool buttonLow = b.y + b.height / 2 < screen.height / 2;
            const engine::Vector2 anchor{0.5f, buttonLow ? 0.7f : 0.3f};
            rect->SetAnchors(anchor, anchor);
        }
}

void TutorialManager::ShowOverlay(bool shown) {
    if (_overlay.backGround) _overlay.backGround->SetActive(shown);
}

void TutorialManager::EndMission() {
    if (core::UIWindow* window = _currentWindow.Get()) window->UnsubscribeTutorial();
    _currentWindow = {};
    _currentButton = {};
    ShowOverlay(false);
}

void TutorialManager::Finish() {
    _tutorialStep = FinishedStep;
    // Sent in addition to the last mission's own number, so analytics sees, for example, 3 and
    // then -1.
    Report(FinishedStep);
    Store();
}

void TutorialManager::Report(int step) {
    if (_analytics) _analytics->Analytics_StepTutorial(step);
}

void TutorialManager::Store() {
    if (_saveSystem) _saveSystem->SetValue(save::NameField::TutorialStep, _tutorialStep);
}

}  // namespace services
