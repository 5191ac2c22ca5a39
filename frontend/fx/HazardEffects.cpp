/*
 * Draws the ground warnings and finishing bursts of boss attacks, the boss cage and chests. Visit
 * picks a handler by component type; the handlers draw quads for the present frame and spawn
 * particles that outlive it. What must last between frames sits in a track keyed by the object's
 * instance id, and EndFrame uses the tracks not touched in the walk to play the impact of attacks
 * that have ended. The hero's height serves as the ground throughout.
 */
#include "HazardEffects.h"

#include <algorithm>
#include <cmath>

#include "battle/bosses/BossCageView.h"
#include "battle/monster_skills/BucketMonsterSkillView.h"
#include "battle/monster_skills/ShockWaveMonsterSkillView.h"
#include "battle/monster_skills/SkyFallMonsterSkillView.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "play/chests/ChestView.h"

namespace frontend {
namespace {

using engine::Color;
using engine::Vector3;

// SkyFall keeps the colour but sets its own pulsing alpha; the bucket's mark uses it unchanged.
constexpr Color Warning{1.0f, 0.18f, 0.1f, 0.85f};

// World radius of the object's trigger on the ground plane.
float TriggerRadius(const engine::GameObject& object, float fallback) {
    // A sphere wins over a box, and the larger ground axis counts. A sphere of radius 0.5 scaled
    // (2, 1, -3) gives 1.5, the absolute value allowing for mirrored objects; a 4 by 2 box at
    // scale 1 gives 2.
    const Vector3 s = object.GetTransform().LossyScale();
    if (auto* sphere = object.GetComponent<engine::SphereCollider>())
        return sphere->Radius() * std::max(std::fabs(s.x), std::fabs(s.z));
    if (auto* box = object.GetComponent<engine::BoxCollider>())
        return 0.5f * std::max(box->Size().x * std::fabs(s.x), box->Size().z * std::fabs(s.z));
    return fallback;
}

}  // namespace

float HazardEffects::FallProgress(float height, float highest, float seconds) {
    // From a highest point of 10, a height of 2.5 gives 0.75. An object that has not been seen
    // more than 0.5 up has no useful height to measure, and dividing by it could mean dividing by
    // zero, so elapsed time takes over.
    if (highest > 0.5f) return std::clamp(1.0f - height / highest, 0.0f, 1.0f);
    return std::clamp(seconds / FallSeconds, 0.0f, 1.0f);
}

bool HazardEffects::Visit(const engine::GameObject& object, const engine::Component& component,
                          FxKit& kit) {
    // These casts are what make the static_cast in the handlers valid, so a handler must be
    // reached only through its own branch. False tells the caller that the component is no hazard.
    if (dynamic_cast<const skills::SkyFallMonsterSkillView*>(&component))
        SkyFall(object, kit);
    else if (dynamic_cast<const skills::ShockWaveMonsterSkillView*>(&component))
        ShockWave(object, kit);
    else if (dynamic_cast<const skills::BucketMonsterSkillView*>(&component))
        BossBucket(object, component, kit);
    else if (dynamic_cast<const battle::BossCageView*>(&component))
        Cage(object, component, kit);
    else if (dynamic_cast<const battle::ChestView*>(&component))
        Chest(object, component, kit);
    else
        return false;
    return true;
}

void HazardEffects::SkyFall(const engine::GameObject& object, FxKit& kit) {
    bool fresh = false;
    Track* track = _tracks.Touch(object.GetInstanceID(), fresh);
    if (!track) return;
    const Vector3 p = object.GetTransform().Position();
    const float ground = kit.Clock().hero.y;
    const float height = std::max(0.0f, p.y - ground);
    track->kind = Kind::SkyFall;
    // The peak seen so far, updated before the progress is worked out, so the first frame starts
    // at 0 and the height never exceeds it.
    track->highest = std::max(track->highest, height);
    // Game time, so the timed fallback stops with the battle.
    track->since += kit.Clock().dt;
    // Place and radius are stored for EndFrame, which gets only the track once the object is gone.
    track->at = {p.x, ground, p.z};
    track->radius = TriggerRadius(object, skills::SkyFallMonsterSkillView::DefaultRadius);
    const float fill = FallProgress(height, track->highest, track->since);
    // The whole zone outlined at once, filling toward impact; it throbs faster near the end.
    const float beat = 0.75f + 0.25f * std::sin(kit.Clock().time * (8.0f + 16.0f * fill));
    const Vector3 at{p.x, ground + 0.07f, p.z};
    // The pulse swings alpha between 0.45 and 0.9. The fill starts at 0.15, so the mark is not
    // empty on its first frame, and reaches 1 at impact; progress 0.75 shows as about 0.79.
    kit.Quads().Ground(at, track->radius,
                       {FxShape::Mark,
                        {Warning.r, Warning.g, Warning.b, 0.9f * beat},
                        0.35f,
                        0.15f + 0.85f * fill});
}

void HazardEffects::ShockWave(const engine::GameObject& object, FxKit& kit) {
    bool fresh = false;
    Track* track = _tracks.Touch(object.GetInstanceID(), fresh);
    if (!track) return;
    const Vector3 p = object.GetTransform().Position();
    track->kind = Kind::ShockWave;
    // Kept at ground height, without the lift of the quads below, because Shockwave adds its own
    // when the track vanishes.
    track->at = {p.x, kit.Clock().hero.y, p.z};
    // Read again each frame, so the ring follows a trigger that grows.
    track->radius = TriggerRadius(object, skills::ShockWaveMonsterSkillView::DefaultRadius);
    const Vector3 at{p.x, kit.Clock().hero.y + 0.08f, p.z};
    const Color edge{1.0f, 0.8f, 0.25f, 0.95f};
    kit.Quads().Ground(at, track->radius, {FxShape::Ring, edge, 0.8f, 0.06f});
    kit.Quads().Ground(at, track->radius, {FxShape::Disc, {1.0f, 0.5f, 0.1f, 0.18f}, 0.2f, 0.2f});
    // Dust kicked up along the growing edge.
    for (int i = kit.Rate(6.0f * track->radius); i > 0; --i) {
        // The rate grows with the radius, 18 a second at radius 3, which keeps the dust equally
        // dense along a longer edge.
        const float angle = kit.Random().Range(0.0f, FxTau);
        Particle d;
        d.position = {at.x + std::cos(angle) * track->radius, at.y + 0.1f,
                      at.z + std::sin(angle) * track->radius};
        d.velocity = {std::cos(angle) * 1.5f, 1.2f, std::sin(angle) * 1.5f};
        d.life = 0.5f;
        d.size0 = 0.2f;
        d.size1 = 0.45f;
        d.paint = {FxShape::Dot, {0.8f, 0.7f, 0.5f, 0.45f}, 0.0f};
        kit.Pool().Spawn(d);
    }
}

void HazardEffects::BossBucket(const engine::GameObject& object, const engine::Component& component,
                               FxKit& kit) {
    // Runs in phases: while the bucket shows, a mark fills where the lava will land; then the pool
    // bubbles; while it is being destroyed the pool is smaller and still. The kind is not set
    // here, as no finishing burst belongs to it.
    const auto& view = static_cast<const skills::BucketMonsterSkillView&>(component);
    bool fresh = false;
    Track* track = _tracks.Touch(object.GetInstanceID(), fresh);
    if (!track) return;
    const float ground = kit.Clock().hero.y + 0.06f;
    const float radius = TriggerRadius(object, skills::BucketMonsterSkillView::DefaultLavaRadius);
    if (view.IsBucketShown()) {
        track->since += kit.Clock().dt;
        // Held at 1 if the bucket stays in view longer than the throw should last.
        const float fill =
            std::min(1.0f, track->since / skills::BucketMonsterSkillView::ThrowSeconds);
        const Vector3 aim = view.GetPositionForLava();
        kit.Quads().Ground({aim.x, ground, aim.z}, radius, {FxShape::Mark, Warning, 0.35f, fill});
        // The transform may be null, in which case only the mark is drawn. Rate has already
        // thinned the count, and a request for one spark rounds up to one, so the budget does not
        // cut it twice.
        if (const engine::Transform* bucket = view.GetBucket())
            for (int i = kit.Rate(25.0f); i > 0; --i)
                kit.Sparks(bucket->Position(), 1, 1.0f, {1.0f, 0.4f, 0.05f, 0.9f}, 0.4f, 0.12f,
                           2.0f);
        return;
    }
    // Reset as soon as the bucket is gone, so that the next throw on the same object starts with
    // an empty mark.
    track->since = 0.0f;
    if (!view.IsLavaShown() && !view.IsDestroying()) return;
    const Vector3 c = view.GetPositionForLava();
    const Vector3 at{c.x, ground, c.z};
    // A radius of 2 shrinks to 1.2 while the pool is being destroyed.
    const float r = view.IsDestroying() ? radius * 0.6f : radius;
    // The dark rim comes first in the array and is wider, so the glowing core lies over it and
    // leaves a border.
    kit.Quads().Ground(at, r * 1.08f, {FxShape::Disc, {0.4f, 0.06f, 0.02f, 0.8f}, 0.0f, 0.25f});
    kit.Quads().Ground(at, r * 0.9f, {FxShape::Disc, {1.0f, 0.35f, 0.05f, 0.85f}, 0.7f, 0.5f});
    if (view.IsDestroying()) return;
    for (int i = kit.Rate(10.0f * radius); i > 0; --i) {
        Particle b;
        // Bubbles stay within 0.8 of the radius, inside the core's 0.9, so none rise from the rim.
        b.position = kit.InDisc(at, r * 0.8f) + Vector3{0, 0.05f, 0};
        b.velocity = {0, 0.3f, 0};
        b.life = 0.55f;
        b.size0 = 0.05f;
        b.size1 = 0.22f;
        b.paint = {FxShape::Ring, {1.0f, 0.7f, 0.25f, 0.9f}, 0.8f, 0.35f};
        kit.Pool().Spawn(b);
    }
}

void HazardEffects::Cage(const engine::GameObject& object, const engine::Component& component,
                         FxKit& kit) {
    const auto& cage = static_cast<const battle::BossCageView&>(component);
    // The cage needs no track: its ring is redrawn from the view each frame and nothing plays when
    // it goes.
    const Vector3 c = object.GetTransform().Position();
    const Vector3 at{c.x, kit.Clock().hero.y + 0.05f, c.z};
    const Color wall{0.75f, 0.45f, 1.0f, 0.7f};
    // Just inside the walls, so they do not hide it.
    kit.Quads().Ground(at, cage.Radius - 0.7f, {FxShape::Ring, wall, 0.9f, 0.05f});
    // Motes rising off the wall line: the fight's edge stays in view.
    for (int i = kit.Rate(3.0f * cage.Radius); i > 0; --i) {
        const float angle = kit.Random().Range(0.0f, FxTau);
        Particle m;
        // Uses the same inset as the ring, so the motes rise from the drawn line; a radius of 10
        // puts them 9.3 out, about 30 a second.
        m.position = {at.x + std::cos(angle) * (cage.Radius - 0.7f), at.y + 0.1f,
                      at.z + std::sin(angle) * (cage.Radius - 0.7f)};
        m.velocity = {0, kit.Random().Range(1.0f, 2.0f), 0};
        m.life = 1.0f;
        m.size0 = 0.14f;
        m.size1 = 0.04f;
        m.fadeIn = 0.2f;
        m.paint = {FxShape::Dot, wall, 1.0f};
        kit.Pool().Spawn(m);
    }
}

void HazardEffects::Chest(const engine::GameObject& object, const engine::Component& component,
                          FxKit& kit) {
    const auto& chest = static_cast<const battle::ChestView&>(component);
    bool fresh = false;
    Track* track = _tracks.Touch(object.GetInstanceID(), fresh);
    if (!track) return;
    track->kind = Kind::Chest;
    // A pooled copy placed again is a new chest.
    if (track->placement != chest.Placement()) track->open = false;
    // Stored after the comparison above, which needs the placement of the previous frame to notice
    // reuse.
    track->placement = chest.Placement();
    const Vector3 p = object.GetTransform().Position();
    const bool open = chest.IsOpened();
    const Color gold{1.0f, 0.85f, 0.3f, 1.0f};
    // Only the change from closed to open plays the burst; a chest that stays open does not repeat
    // it.
    if (open && !track->open) {
        // The lid flies: a column of light, gold flung up and a ring on the ground.
        Particle beam;
        beam.kind = Particle::Kind::Beam;
        beam.position = p + Vector3{0, 0.5f, 0};
        beam.end = p + Vector3{0, 6.0f, 0};
        beam.life = 0.8f;
        beam.size0 = 0.6f;
        beam.size1 = 0.1f;
        beam.paint = {FxShape::Beam, {1.0f, 0.9f, 0.5f, 0.8f}, 1.0f};
        kit.Pool().Spawn(beam);
        kit.Sparks(p + Vector3{0, 0.8f, 0}, 30, 6.0f, gold, 0.9f, 0.12f);
        kit.Shockwave(p, 0.4f, 2.6f, 0.6f, gold);
        kit.Flash(p + Vector3{0, 0.9f, 0}, 1.8f, 0.3f, gold);
    }
    // Saved after the test, ready for the next frame's comparison.
    track->open = open;
    // A closed chest glints about every 0.4 s; an opened one stops.
    if (!open && kit.Rate(2.5f) > 0) {
        Particle g;
        g.position = p + Vector3{kit.Random().Range(-0.5f, 0.5f), kit.Random().Range(0.6f, 1.0f),
                                 kit.Random().Range(-0.4f, 0.4f)};
        g.life = 0.5f;
        g.size0 = 0.05f;
        g.size1 = 0.3f;
        g.paint = {FxShape::Star, gold, 1.0f};
        kit.Pool().Spawn(g);
    }
}

void HazardEffects::EndFrame(FxKit& kit) {
    // Runs after the walk, when an untouched track means that its object has gone or is no longer
    // active.
    _tracks.ForEachVanished([&](std::int32_t, const Track& t) {
        if (t.kind == Kind::SkyFall) {
            // The wave starts inside the marked zone and runs past it: a radius of 2 spreads from
            // 0.8 to 3.
            kit.Shockwave(t.at, t.radius * 0.4f, t.radius * 1.5f, 0.5f, {1.0f, 0.6f, 0.3f, 0.9f},
                          0.15f);
            kit.Sparks(t.at + Vector3{0, 0.2f, 0}, 24, 6.0f, {0.75f, 0.6f, 0.45f, 0.8f}, 0.6f,
                       0.2f);
            kit.Flash(t.at + Vector3{0, 0.5f, 0}, t.radius, 0.25f, {1.0f, 0.8f, 0.5f, 0.6f});
        } else if (t.kind == Kind::ShockWave) {
            // Starts at the last tracked radius, so the burst carries on from where the ring
            // stood. Other kinds, such as chests, vanish without an effect.
            kit.Shockwave(t.at, t.radius, t.radius * 1.35f, 0.35f, {1.0f, 0.85f, 0.4f, 1.0f}, 0.2f);
        }
    });
}

}  // namespace frontend
