/*
 * Builds the lobby's glade as a tree of scene objects and switches it on and off. Build puts the
 * component on a root object and hangs the ground, the trees and the campfire under one child, the
 * backdrop. The switches act on that child alone, so the root and its component stay as they are
 * while the glade is hidden.
 */
#include "battle/level/LobbyScene.h"

#include <array>

#include "battle/level/LevelGround.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace battle {

namespace {

// One tree: x and z are local to the backdrop, scale applies to all three axes, and yaw is the
// turn about the vertical axis.
struct TreeSpot {
    float x, z, scale, yaw;
};
// Trees round the edge of the glade, clear of the camp in its middle.
constexpr std::array<TreeSpot, 8> Trees{{{1.0f, 2.0f, 1.6f, 0.0f},
                                         {3.0f, 13.0f, 1.3f, 90.0f},
                                         {7.0f, 14.5f, 1.9f, 270.0f},
                                         {12.5f, 13.0f, 1.4f, 0.0f},
                                         {14.5f, 8.0f, 1.7f, 90.0f},
                                         {13.0f, 1.5f, 1.2f, 270.0f},
                                         {8.0f, 0.5f, 1.5f, 0.0f},
                                         {0.5f, 8.5f, 1.8f, 90.0f}}};

}  // namespace

// Does nothing until Build has set Backdrop, as does TurnOffScene.
void LobbyScene::TurnOnScene() {
    if (Backdrop) Backdrop->SetActive(true);
}

void LobbyScene::TurnOffScene() {
    if (Backdrop) Backdrop->SetActive(false);
}

// Reads the state from the backdrop itself, so there is no second flag to keep in step; false
// while there is no backdrop.
bool LobbyScene::IsSceneOn() const {
    return Backdrop && Backdrop->ActiveSelf();
}

LobbyScene& LobbyScene::Build(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateGameObject("LobbyScene");
    auto& lobby = root.AddComponent<LobbyScene>();
    engine::GameObject& backdrop = scene.CreateGameObject("Backdrop", &root.GetTransform());
    lobby.Backdrop = &backdrop;

    engine::GameObject& ground = scene.CreateGameObject("Ground", &backdrop.GetTransform());
    auto& tiles = ground.AddComponent<LevelGround>();
    tiles.SizeX = GroundSize;
    tiles.SizeY = GroundSize;
    // Row by row, x running fastest. Both factors are odd, so the parity is that of x + y and the
    // two tile kinds form a checkerboard: (1, 0) gives 7 and kind 1, (1, 1) gives 10 and kind 0.
    for (int y = 0; y < GroundSize; ++y)
        for (int x = 0; x < GroundSize; ++x)
            tiles.Tiles.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                                   static_cast<std::uint8_t>((x * 7 + y * 3) % 2 == 0 ? 0 : 1)});
    for (const TreeSpot& spot : Trees) {
        engine::Transform& tree =
            scene.CreateGameObject("Tree", &backdrop.GetTransform()).GetTransform();
        tree.SetLocalPosition({spot.x, 1.0f, spot.z});
        tree.SetLocalScale({spot.scale, spot.scale, spot.scale});
        tree.SetLocalRotation(engine::Quaternion::Euler(0.0f, spot.yaw, 0.0f));
    }
    engine::Transform& camp =
        scene.CreateGameObject("Campfire", &backdrop.GetTransform()).GetTransform();
    // 16 tiles put the camp at (8, 1, 8); casting before the division keeps the half tile of an
    // odd size.
    const float middle = static_cast<float>(GroundSize) / 2.0f;
    camp.SetLocalPosition({middle, 1.0f, middle});
    return lobby;
}

}  // namespace battle
