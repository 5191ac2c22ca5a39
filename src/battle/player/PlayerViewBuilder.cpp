/*
 * Assembles the hero template as an object tree and fills a PlayerView with pointers into it. The
 * root comes first because everything else hangs from it, directly or through the body. Animators
 * follow, then the trigger volumes and the spawn points.
 */
#include "battle/player/PlayerViewBuilder.h"

#include "battle/monsters/BattleLayers.h"
#include "battle/player/PlayerView.h"
#include "battle/player/PlayerViewSettings.h"
#include "battle/player/RangeColliderViews.h"
#include "engine/animation/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace battle {

namespace {

// The volumes are triggers on their own layer, apart from the solid body sphere on the root.
engine::SphereCollider& AddVolume(engine::Scene& scene, engine::Transform& parent, const char* name,
                                  float radius) {
    engine::GameObject& object = scene.CreateGameObject(name, &parent);
    object.SetLayer(BattleLayers::HeroRanges);
    auto& volume = object.AddComponent<engine::SphereCollider>(radius);
    volume.SetIsTrigger(true);
    return volume;
}

}  // namespace

PlayerView& PlayerViewBuilder::Build(engine::Scene& scene, const PlayerViewSettings& settings) {
    engine::GameObject& root =
        scene.CreateGameObject("PlayerView", &scene.AssetRoot().GetTransform());
    root.SetLayer(BattleLayers::Hero);
    root.SetTag("Player");  // chest points and level chunks react to this tag
    root.AddComponent<engine::SphereCollider>(settings.BodyRadius);
    engine::Transform& rootTransform = root.GetTransform();

    engine::GameObject& body = scene.CreateGameObject("Body", &rootTransform);
    engine::GameObject& bow = scene.CreateGameObject("Bow", &body.GetTransform());
    auto& view = root.AddComponent<PlayerView>();
    view.Body = &body.GetTransform();
    view.BodyAnimator = &body.AddComponent<engine::Animator>();
    view.BowAnimator = &bow.AddComponent<engine::Animator>();
    // Must follow both animator assignments: DeclareAnimatorParameters skips a null animator,
    // which would leave it without its parameters.
    view.DeclareAnimatorParameters();

    // The relay view sits on the same object as its sphere, whose enter and exit events it passes
    // on.
    view.NearColliderView = &AddVolume(scene, rootTransform, "Near", settings.NearRadius)
                                 .GetGameObject()
                                 .AddComponent<NearColliderView>();
    view.MidrangeColliderView =
        &AddVolume(scene, rootTransform, "Midrange", settings.MidrangeRadius)
             .GetGameObject()
             .AddComponent<MidrangeColliderView>();
    view.FarColliderView = &AddVolume(scene, rootTransform, "Far", settings.FarRadius)
                                .GetGameObject()
                                .AddComponent<FarColliderView>();
    // This volume gets no relay view. The collider itself is kept, and GetDestroyColliderId hands
    // out its object id.
    view.DestroyMonsterCollider =
        &AddVolume(scene, rootTransform, "Destroy", settings.DestroyRadius);

    for (const engine::Vector3& point : settings.MonsterSpawnPoints) {
        engine::GameObject& spawn = scene.CreateGameObject("SpawnPoint", &rootTransform);
        // The position is local to the root, so the points travel with the hero. They are not
        // children of Body, so turning the body does not swing them around.
        spawn.GetTransform().SetLocalPosition(point);
        view.MonsterSpawnPoints.push_back(&spawn.GetTransform());
    }
    return view;
}

}  // namespace battle
