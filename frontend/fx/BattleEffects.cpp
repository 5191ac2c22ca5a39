/*
 * Turns one frame of battle state into effect quads. Update sets the clocks, ages the particles,
 * then walks the active scene roots: Visit chooses which branches to enter, Inspect offers
 * components to the skill and hazard watchers, and Drop follows pickups. Level-ups and deaths are
 * taken in as a counter or as particles, not as quads, because Update clears the quads before it
 * draws. BeginFrame and EndFrame must bracket the walk, since what it did not touch counts as
 * vanished, and the pool is emitted last so that particles born in this frame are included.
 */
#include "BattleEffects.h"

#include <algorithm>
#include <cmath>

#include "battle/drops/DropView.h"
#include "battle/monsters/BattleLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace frontend {
namespace {

using engine::Color;
using engine::Vector3;

bool EndsWith(std::string_view s, std::string_view tail) {
    // The length test comes first: for a name shorter than the tail the unsigned subtraction would
    // wrap and substr would throw.
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Roots with nothing to show: templates, the level's props, the lobby, the UI.
bool Skipped(std::string_view name) {
    // Whole names are compared, case included, and only roots are tested, so a nested object
    // called "UI" is still walked.
    for (std::string_view skip :
         {"Assets", "UI", "LobbyScene", "TutorialCanvas", "MainCamera", "AudioController"})
        if (name == skip) return true;
    return false;
}

Color GemColor(std::string_view name) {
    // The digit is tested before "Exp", so Exp1 comes out green and Exp2 pink, while Exp or Exp3
    // is blue.
    if (EndsWith(name, "1")) return {0.35f, 1.0f, 0.5f, 1.0f};
    if (EndsWith(name, "2")) return {1.0f, 0.4f, 0.9f, 1.0f};
    if (name.find("Exp") != std::string_view::npos) return {0.35f, 0.7f, 1.0f, 1.0f};
    return {1.0f, 0.95f, 0.7f, 1.0f};
}

}  // namespace

// The kit refers to this object's own pool and quads; a copied kit would go on drawing into the
// original's, hence the deleted copy operations.
BattleEffects::BattleEffects() : _kit(_pool, _quads) {}

void BattleEffects::OnLevelUp(int /*level*/) {
    ++_levelUps;
}

void BattleEffects::AddDeath(Vector3 at, Color color, float size) {
    // A puff of the monster's own colour and a few bright shards: a kill in a crowd still
    // reads, while the pool's budget keeps a wiped wave from flooding it.
    const Color tint{std::min(1.0f, color.r * 1.2f + 0.1f), std::min(1.0f, color.g * 1.2f + 0.1f),
                     std::min(1.0f, color.b * 1.2f + 0.1f), 0.9f};
    // The floors keep small monsters' deaths visible: at size 0.5 the speed is 3.5 * 0.6 = 2.1 and
    // the spark size 0.1 * 0.8 = 0.08.
    _kit.Sparks(at + Vector3{0, size * 0.5f, 0}, 8, 3.5f * std::max(0.6f, size), tint, 0.5f,
                0.1f * std::max(0.8f, size));
    _kit.Sparks(at + Vector3{0, size * 0.5f, 0}, 3, 5.0f, {1.0f, 0.97f, 0.85f, 1.0f}, 0.35f, 0.07f);
    Particle puff;
    puff.position = at + Vector3{0, size * 0.4f, 0};
    puff.velocity = {0, 0.8f, 0};
    puff.life = 0.45f;
    puff.size0 = size * 0.4f;
    puff.size1 = size * 1.1f;
    // Zero glow makes the puff cover what is behind it instead of adding light. Spawned directly,
    // it is not thinned by the kit's budget as the sparks are.
    puff.paint = {FxShape::Dot, {tint.r, tint.g, tint.b, 0.5f}, 0.0f};
    _pool.Spawn(puff);
}

void BattleEffects::LevelUpBurst(Vector3 at) {
    // Real time: it plays on while the level-up window holds the battle.
    const Color gold{1.0f, 0.88f, 0.4f, 1.0f};
    _kit.Shockwave(at, 0.3f, 4.0f, 0.9f, gold, 0.1f, true);
    _kit.Shockwave(at, 0.2f, 2.6f, 1.2f, {1.0f, 1.0f, 0.8f, 0.8f}, 0.2f, true);
    Particle pillar;
    pillar.kind = Particle::Kind::Beam;
    pillar.position = at;
    pillar.end = at + Vector3{0, 9.0f, 0};
    pillar.life = 1.3f;
    pillar.size0 = 0.9f;
    pillar.size1 = 0.2f;
    pillar.paint = {FxShape::Beam, {1.0f, 0.92f, 0.55f, 0.85f}, 1.0f};
    pillar.realTime = true;
    _pool.Spawn(pillar);
    _kit.Flash(at + Vector3{0, 1.0f, 0}, 2.6f, 0.5f, gold, true);
    for (int i = 0; i < 28; ++i) {
        // Evenly spaced round a full turn: i = 7 is a quarter turn, so that star starts 0.8 out
        // along z and drifts on the same way as it rises.
        const float angle = static_cast<float>(i) * 6.2831853f / 28.0f;
        Particle p;
        p.position = at + Vector3{std::cos(angle) * 0.8f, 0.2f, std::sin(angle) * 0.8f};
        p.velocity = {std::cos(angle) * 1.2f, _kit.Random().Range(2.5f, 5.0f),
                      std::sin(angle) * 1.2f};
        p.life = _kit.Random().Range(0.9f, 1.4f);
        p.size0 = 0.18f;
        p.size1 = 0.05f;
        p.drag = 0.8f;
        p.paint = {FxShape::Star, gold, 1.0f};
        p.realTime = true;
        _pool.Spawn(p);
    }
}

void BattleEffects::Update(const engine::Scene& scene, const FxFrame& frame, Vector3 cameraRight,
                           Vector3 cameraUp, Vector3 eye) {
    FxClock& clock = _kit.Clock();
    // A negative `last` marks the first frame, which gets a step of 0. After that a hitch of 0.5 s
    // counts as 0.1 and a clock that went back as 0, so effects neither leap nor run backward.
    const auto step = [](double now, double& last) {
        const double d = last < 0.0 ? 0.0 : now - last;
        last = now;
        return static_cast<float>(std::clamp(d, 0.0, 0.1));
    };
    clock.dt = step(frame.gameTime, _lastGameTime);
    clock.realDt = step(frame.realTime, _lastRealTime);
    // Wrapped each hour while still a double: below 3600 a float resolves about a quarter of a
    // millisecond, so pulses driven by it stay smooth in a long battle.
    clock.time = static_cast<float>(std::fmod(frame.gameTime, 3600.0));
    clock.hasHero = frame.hasHero;
    // Without a hero the last position stays, and the hazards go on using its height as the
    // ground.
    if (frame.hasHero) clock.hero = frame.hero;
    _quads.Clear();
    _quads.SetCamera(cameraRight, cameraUp, eye);
    _pool.Update(clock.dt, clock.realDt);

    // Level-ups wait until there is a hero to place them on; several that arrive before the same
    // frame share one burst. Coming after the pool's update, the burst is not aged in the frame it
    // starts.
    if (_levelUps > 0 && frame.hasHero) {
        LevelUpBurst(frame.hero);
        _levelUps = 0;
    }
    _skills.SetShieldCharges(frame.shieldCharges, _kit);
    _gains.Update(_skillList, _kit);
    _watched = 0;
    _skills.BeginFrame();
    _hazards.BeginFrame();
    _gems.BeginFrame();
    for (const engine::GameObject* root : scene.GetRootGameObjects())
        if (root->ActiveSelf() && !Skipped(root->GetName())) Visit(*root, 0);
    _skills.EndFrame(_kit);
    _hazards.EndFrame(_kit);
    // A gem that was flying and went back to its pool reached the hero.
    _gems.ForEachVanished([&](std::int32_t, const Gem& g) {
        // `flying` still holds what Drop saw on the last frame the gem was walked, so a gem that
        // vanished from the ground gives no sparks.
        if (!g.flying || !clock.hasHero) return;
        _kit.Sparks(clock.hero + Vector3{0, 0.9f, 0}, 4, 2.0f, g.color, 0.3f, 0.08f, 0.0f);
    });
    _pool.Emit(_quads);
}

void BattleEffects::Visit(const engine::GameObject& object, int depth) {
    // The named parents below deal with their own children and return, so the general descent at
    // the end does not enter them a second time.
    const std::string_view name = object.GetName();
    // Monsters anywhere (the crowd, a bench's views) are the scene walk's; bosses carry hazards.
    if (object.GetLayer() == battle::BattleLayers::Monsters && !EndsWith(name, "Boss")) return;
    if (object.GetComponent<engine::Canvas>()) return;
    if (name == "MonsterParentView") {
        // Only bosses carry hazard views; the crowd is left to the scene walk.
        for (const engine::Transform* child : object.GetTransform().Children()) {
            const engine::GameObject& monster = child->GetGameObject();
            if (monster.ActiveSelf() && EndsWith(monster.GetName(), "Boss"))
                Visit(monster, depth + 1);
        }
        return;
    }
    if (name == "DropParentView") {
        // Gems and other pickups, and the chests placed among them.
        for (const engine::Transform* child : object.GetTransform().Children())
            if (child->GetGameObject().ActiveSelf() && !Drop(child->GetGameObject()))
                Inspect(child->GetGameObject());
        return;
    }
    if (name == "MainNavigationMesh") {
        // The boss cage stands among the level's surfaces; the level's props are not walked.
        for (const engine::Transform* child : object.GetTransform().Children())
            if (child->GetGameObject().ActiveSelf()) Inspect(child->GetGameObject());
        return;
    }
    Inspect(object);
    // Objects at depth 6 are still inspected, but their children are not; this bounds the cost of
    // deep hierarchies.
    if (depth >= 6) return;
    for (const engine::Transform* child : object.GetTransform().Children())
        if (child->GetGameObject().ActiveSelf()) Visit(child->GetGameObject(), depth + 1);
}

void BattleEffects::Inspect(const engine::GameObject& object) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const engine::Component& c = object.GetComponentAt(i);
        // The hazards are asked only when the skills decline, so a component is counted once at
        // most; an object with two watched components counts twice.
        if (_skills.Visit(object, c, _kit) || _hazards.Visit(object, c, _kit)) ++_watched;
    }
}

bool BattleEffects::Drop(const engine::GameObject& object) {
    const auto* view = object.GetComponent<battle::DropView>();
    if (!view) return false;
    bool fresh = false;
    Gem* gem = _gems.Touch(object.GetInstanceID(), fresh);
    // It is a pickup even when the table gives no entry, so the caller must not go on to inspect
    // it.
    if (!gem) return true;
    const Vector3 at = object.GetTransform().Position();
    if (fresh) {
        // Starting `last` at the present place gives a new gem a trail of zero length, not one
        // from some earlier position.
        gem->last = at;
        gem->color = GemColor(object.GetName());
    }
    gem->flying = view->IsFlying();
    if (gem->flying) {
        // Flying to the hero: a bright trail behind it.
        Particle p;
        p.kind = Particle::Kind::Beam;
        p.position = gem->last + Vector3{0, 0.8f, 0};
        p.end = at + Vector3{0, 0.8f, 0};
        p.life = 0.18f;
        p.size0 = 0.12f;
        p.size1 = 0.02f;
        p.paint = {FxShape::Beam, gem->color, 1.0f};
        // A segment joins the last position to this one, and those of the past 0.18 s together
        // form the trail. Steps under about 0.001 units are skipped, so a paused gem does not pile
        // up beams.
        if ((at - gem->last).SqrMagnitude() > 1e-6f) _pool.Spawn(p);
        _quads.Sprite(at + Vector3{0, 0.8f, 0}, 0.35f, {FxShape::Dot, gem->color, 1.0f});
    } else if (_kit.Rate(0.7f) > 0) {
        // On the ground: now and then a glint.
        Particle g;
        // At 0.7 a second a resting gem glints about every 1.4 s, and not at all while game time
        // stands still.
        g.position =
            at + Vector3{_kit.Random().Range(-0.15f, 0.15f), _kit.Random().Range(0.7f, 1.2f),
                         _kit.Random().Range(-0.15f, 0.15f)};
        g.life = 0.45f;
        g.size0 = 0.05f;
        g.size1 = 0.3f;
        g.paint = {FxShape::Star, {1.0f, 1.0f, 1.0f, 0.95f}, 1.0f};
        _pool.Spawn(g);
    }
    // Must follow the trail, which still needs the previous position.
    gem->last = at;
    return true;
}

}  // namespace frontend
