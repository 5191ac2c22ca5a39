/*
 * Turns each monster kind's "Look" settings into a scene template and points the kind at its view.
 * BuildAll works in two passes: it first reads and checks every look, then calls Build for each.
 * Build assembles a root with trigger and view, plus two children, and passes their references
 * straight to the view.
 */
#include "battle/monsters/MonsterViewBuilder.h"

#include <vector>

#include "battle/monsters/BattleLayers.h"
#include "battle/monsters/MonsterView.h"
#include "core/ConfigReader.h"
#include "engine/animation/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace battle {

bool MonsterViewBuilder::BuildAll(content::ConfigReader& reader, const MonsterKindSet& kinds,
                                  engine::Scene& scene) {
    // An entry with no "Look" keeps the Look defaults, while a bad value ends the call before the
    // first template is built, so the scene gains no partial set.
    content::ConfigNode root = reader.Root()["Kinds"];
    std::vector<std::pair<MonsterSpawnConfig*, Look>> looks;
    for (const auto& [key, kind] : kinds.Kinds()) {
        content::ConfigNode node = root[key];
        content::ConfigNode lookNode = node.Optional("Look");
        Look look;
        if (lookNode.Exists()) {
            look.ArrowHeight = static_cast<float>(lookNode.Optional("ArrowHeight").AsDouble(1.0));
            look.MiniBoss = lookNode.Optional("MiniBoss").AsBool(false);
            look.BodyRadius = static_cast<float>(lookNode.Optional("BodyRadius").AsDouble(0.5));
            // Written as a negated comparison so that NaN is rejected too; the Ok test keeps an
            // earlier error from being followed by a second one.
            if (reader.Ok() && !(look.BodyRadius > 0.0f))
                lookNode["BodyRadius"].Fail("a radius above 0");
            if (reader.Ok() && !(look.ArrowHeight >= 0.0f))
                lookNode["ArrowHeight"].Fail("a height of at least 0");
        }
        if (!reader.Ok()) return false;
        looks.emplace_back(kind.get(), look);
    }
    for (auto& [kind, look] : looks) kind->MonsterView = &Build(scene, kind->Key, look);
    return true;
}

MonsterView& MonsterViewBuilder::Build(engine::Scene& scene, const std::string& name,
                                       const Look& look) {
    engine::GameObject& root = scene.CreateGameObject(name, &scene.AssetRoot().GetTransform());
    root.SetLayer(BattleLayers::Monsters);
    auto& body = root.AddComponent<engine::SphereCollider>(look.BodyRadius);
    body.SetIsTrigger(true);
    // The body stands on the ground, so arrows aimed at the chest reach it.
    body.SetCenter({0.0f, look.BodyRadius, 0.0f});
    engine::GameObject& model = scene.CreateGameObject("Model", &root.GetTransform());
    auto& animator = model.AddComponent<engine::Animator>();
    // With the defaults the sphere spans heights 0 to 1 above the root and the aim point sits at
    // 1, its top.
    engine::GameObject& arrow = scene.CreateGameObject("PositionForArrow", &root.GetTransform());
    arrow.GetTransform().SetLocalPosition({0.0f, look.ArrowHeight, 0.0f});
    MonsterView& view =
        look.MiniBoss ? root.AddComponent<MiniBossView>() : root.AddComponent<MonsterView>();
    view.SetReferences(&animator, &body, &arrow.GetTransform());
    return view;
}

}  // namespace battle
