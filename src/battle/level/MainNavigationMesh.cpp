/*
 * Creates the root object with its component and two empty child objects, and stores the
 * children's transforms in the component, which holds them as plain pointers and does not own
 * them.
 */
#include "battle/level/MainNavigationMesh.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace battle {

MainNavigationMesh& MainNavigationMesh::Build(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateGameObject("MainNavigationMesh");
    auto& mesh = root.AddComponent<MainNavigationMesh>();
    mesh.CommonSurface =
        &scene.CreateGameObject("CommonSurface", &root.GetTransform()).GetTransform();
    mesh.BossSurface = &scene.CreateGameObject("BossSurface", &root.GetTransform()).GetTransform();
    return mesh;
}

}  // namespace battle
