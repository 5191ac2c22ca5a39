/*
 * Checks the tutorial's configuration against the UI already in the scene and builds the overlay
 * for it. Build first resolves the windows and buttons the missions name, and creates nothing
 * until all are found. Then it makes a canvas with dim panels, an arrow and a text under one
 * background object, and hands these and the missions to a TutorialManager on the same canvas
 * object. The named windows must therefore exist before Build runs.
 */
#include "services/tutorial/TutorialBuilder.h"

#include <string_view>
#include <vector>

#include "core/UIWindow.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/tutorial/TutorialConfig.h"
#include "services/tutorial/TutorialManager.h"
#include "ui/UiBuild.h"

namespace services {
namespace {

using battle::UiBuild;

constexpr engine::Color Dim{0.0f, 0.0f, 0.0f, 0.7f};
constexpr engine::Color ArrowColor{0.98f, 0.80f, 0.25f, 1.0f};

// Depth-first, the first object of that name under `root` (itself excluded).
engine::GameObject* FindByName(const engine::Transform& root, const std::string& name) {
    // A child's whole subtree is searched before its next sibling, so a deep match under the first
    // child wins over a direct second child of the same name.
    for (engine::Transform* child : root.Children()) {
        if (child->GetGameObject().GetName() == name) return &child->GetGameObject();
        if (engine::GameObject* found = FindByName(*child, name)) return found;
    }
    return nullptr;
}

// "Row/Button": each name looked for under the object the previous one found.
engine::GameObject* FindByPath(const engine::Transform& root, std::string_view path) {
    const engine::Transform* at = &root;
    engine::GameObject* found = nullptr;
    // For "Row/Button" the first pass finds Row and leaves "Button"; the second finds Button below
    // it and leaves nothing. An empty path skips the loop and gives null.
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        found = FindByName(*at, std::string(path.substr(0, slash)));
        if (!found) return nullptr;
        at = &found->GetTransform();
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return found;
}

bool BindMissions(const engine::Transform& uiRoot, const TutorialConfig& config,
                  std::vector<TutorialMission>& out, std::string& error) {
    for (const TutorialMissionEntry& entry : config.Missions) {
        TutorialMission mission{entry.MissionInfo, entry.MissionType, {}, {}};
        // A mission may name no window; its Window and TutorialButton then stay empty, and its
        // Button entry is not looked at.
        if (!entry.Window.empty()) {
            engine::GameObject* windowObject = FindByName(uiRoot, entry.Window);
            core::UIWindow* window =
                windowObject ? windowObject->GetComponent<core::UIWindow>() : nullptr;
            if (!window) {
                error = config.Source + ": " + entry.Path + ".Window: no window named \"" +
                        entry.Window + "\" in the scene";
                return false;
            }
            engine::GameObject* button = FindByPath(windowObject->GetTransform(), entry.Button);
            // An object without a RectTransform counts as not found and ends the build with the
            // same message.
            if (!button || !button->GetComponent<engine::RectTransform>()) {
                error = config.Source + ": " + entry.Path + ".Button: no element named \"" +
                        entry.Button + "\" in window \"" + entry.Window + "\"";
                return false;
            }
            mission.Window = window;
            mission.TutorialButton = button;
        }
        out.push_back(std::move(mission));
    }
    return true;
}

}  // namespace

TutorialManager* TutorialBuilder::Build(engine::Scene& scene, engine::Transform& uiRoot,
                                        const TutorialConfig& config, std::string& error) {
    std::vector<TutorialMission> missions;
    // Binding runs before the Enabled check, so a wrong name is reported even with the tutorial
    // switched off. Null with `error` untouched means disabled; null with a text in it means a bad
    // entry.
    if (!BindMissions(uiRoot, config, missions, error) || !config.Enabled) return nullptr;

    engine::GameObject& root = scene.CreateGameObject("TutorialCanvas");
    root.AddComponent<engine::RectTransform>();
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(OverlaySortingOrder);

    TutorialManager::Overlay overlay;
    overlay.canvas = &canvas;
    engine::GameObject& backGround =
        UiBuild::Stretch(scene, "TutorialBackGround", root.GetTransform());
    overlay.backGround = &backGround;
    // In the index order of dimPanels; the list needs at least as many names as that array has
    // panels.
    const char* panelNames[] = {"DimBelow", "DimAbove", "DimLeft", "DimRight"};
    for (std::size_t i = 0; i < overlay.dimPanels.size(); ++i) {
        engine::GameObject& panel =
            scene.CreateGameObject(panelNames[i], &backGround.GetTransform());
        overlay.dimPanels[i] = &panel.AddComponent<engine::RectTransform>();
        // A pointer target: a press on the dimmed screen reaches nothing below.
        UiBuild::AddImage(panel, "", Dim).SetRaycastTarget(true);
    }
    // Arrow and text come after the panels among the background's children, so they draw over the
    // dimming.
    engine::GameObject& arrow = UiBuild::Element(scene, "TutorialArrow", backGround.GetTransform(),
                                                 {0, 0}, {0, 0}, {120, 140});
    UiBuild::AddImage(arrow, "ArrowDown", ArrowColor);
    overlay.arrow = arrow.GetComponent<engine::RectTransform>();
    overlay.missionText =
        &UiBuild::Label(scene, "TutorialMissionText", backGround.GetTransform(), {0.5f, 0.7f},
                        {0, 0}, {900, 300}, 56, engine::TextAnchor::MiddleCenter);
    // Hides panels, arrow and text in one step. The manager goes on the root, which this leaves
    // active.
    backGround.SetActive(false);

    auto& manager = root.AddComponent<TutorialManager>();
    manager.SetOverlay(overlay);
    manager.SetMissions(std::move(missions));
    return &manager;
}

}  // namespace services
