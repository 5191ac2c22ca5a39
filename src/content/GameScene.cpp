#include "content/GameScene.h"

#include "core/LoadingScreen.h"
#include "core/LoadingScreenToStart.h"
#include "engine/animation/Animator.h"
#include "engine/input/Joystick.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/EntryPoint.h"
#include "flow/GameAssets.h"
#include "save/DeletePref.h"

namespace content {
namespace {

// The RectTransform is added here because a UI object needs one for its layout, and
// FullScreenWindow fetches it right after this call to set the anchors.
engine::GameObject& UiObject(engine::Scene& scene, const char* name, engine::Transform& parent) {
    engine::GameObject& go = scene.CreateGameObject(name, &parent);
    go.AddComponent<engine::RectTransform>();
    return go;
}

// A window covering the whole canvas, with its show and hide animation controller.
template <class TWindow>
TWindow& FullScreenWindow(engine::Scene& scene, const char* name, engine::Transform& parent) {
    engine::GameObject& go = UiObject(scene, name, parent);
    // Anchors at the parent's opposite corners, (0, 0) and (1, 1), make the rectangle follow the
    // parent's size instead of having a fixed one.
    go.GetComponent<engine::RectTransform>()->SetAnchors({0, 0}, {1, 1});
    go.AddComponent<engine::Animator>();
    go.AddComponent<engine::Image>().SetColor({0.08f, 0.12f, 0.09f, 1.0f});
    // The window component goes on last, when the rectangle, animator and image are already on the
    // object for it to find.
    return go.AddComponent<TWindow>();
}

}  // namespace

std::filesystem::path GameScene::DefaultContentDirectory() {
    // The path is fixed when the program is compiled, through a macro the build has to define.
    // Build does not fall back to it; callers pass a directory themselves.
    return GROVE_CONTENT_DIR;
}

GameSceneResult GameScene::Build(engine::Scene& scene, const std::filesystem::path& contentDir) {
    GameSceneResult result;
    auto assets = std::make_unique<flow::GameAssets>();
    auto saveFields = save::SaveFieldData::Load(contentDir / "SaveFieldData.json");
    if (!saveFields.Ok()) {
        result.error = saveFields.Error;
        return result;
    }
    assets->saveFieldData = std::move(saveFields.Data);
    assets->dataBaseConfig.DATABASENAME_MAIN = "players";

    engine::GameObject& ui = scene.CreateGameObject("UI");
    ui.AddComponent<engine::RectTransform>();
    ui.AddComponent<engine::Canvas>();

    flow::EntryPoint::References refs;
    refs.joystick =
        &UiObject(scene, "Joystick", ui.GetTransform()).AddComponent<engine::Joystick>();
    refs.loadingScreen =
        &FullScreenWindow<core::LoadingScreen>(scene, "LoadingScreen", ui.GetTransform());
    refs.loadingScreenToStart = &FullScreenWindow<core::LoadingScreenToStart>(
        scene, "LoadingScreenToStart", ui.GetTransform());
    // The entry point switches it on as its first step.
    refs.loadingScreenToStart.Get()->GetGameObject().SetActive(false);

    // Scene data: the cloud copy stays off until a platform sign-in exists.
    scene.CreateGameObject("DeletePref").AddComponent<save::DeletePref>().useCloudSave = false;

    result.entryPoint = &scene.CreateGameObject("EntryPoint")
                             .AddComponent<flow::EntryPoint>(refs, std::move(assets));
    scene.NotifyLoaded();
    return result;
}

}  // namespace content
