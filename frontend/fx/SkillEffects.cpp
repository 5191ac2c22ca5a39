/*
 * Turns the skill views met in a scene walk into quads for this frame and particles that live on
 * after it. BeginFrame starts the frame's tracking, Visit picks one drawing method by the
 * component's type, and EndFrame deals with tracks whose object went away. Tracks are keyed by
 * object instance id and carry what arrows, bolts and buckets must remember between frames, while
 * auras and fire balls are drawn from the view's present state. Shield leaves its centre and
 * radius in members, which SetShieldCharges needs to place the burst for a lost charge.
 */
#include "SkillEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "skills/auras/AuraPlayerSkillView.h"
#include "skills/auras/ShieldPlayerSkillView.h"
#include "skills/auras/SpikedShieldPlayerSkillView.h"
#include "skills/auras/VampireAuraPlayerSkillView.h"
#include "skills/bow/BowPlayerSkillView.h"
#include "skills/buckets/LavaBucketPlayerSkillView.h"
#include "skills/passive/RestoreHealthPlayerSkillView.h"
#include "skills/spells/FireBallsSetView.h"
#include "skills/spells/LightningBoltEffect.h"
#include "skills/spells/MagicLightsPlayerSkillView.h"

namespace frontend {
namespace {

using engine::Color;
using engine::Vector3;

// Looks at direct children only and returns the first match; null when there is none, so callers
// need a fallback.
const engine::GameObject* ChildNamed(const engine::GameObject& object, std::string_view name) {
    for (const engine::Transform* child : object.GetTransform().Children())
        if (child->GetGameObject().GetName() == name) return &child->GetGameObject();
    return nullptr;
}

// Checks the parent and the grandparent, not the object itself; a set nested deeper gets the plain
// fire colours.
bool UnderMagicLights(const engine::GameObject& object) {
    const engine::Transform* t = object.GetTransform().Parent();
    for (int i = 0; t && i < 2; ++i, t = t->Parent())
        if (t->GetGameObject().GetComponent<skills::MagicLightsPlayerSkillView>()) return true;
    return false;
}

}  // namespace

// With the radius at 0, a shield not visited this frame counts as absent and SetShieldCharges
// draws no burst for it.
void SkillEffects::BeginFrame() {
    _tracks.BeginFrame();
    _shieldRadius = 0.0f;
}

// The casts also match derived types, so the vampire aura and the spiked shield come in through
// the Aura and Shield branches, which test for the variant themselves. A handled view returns true
// even if its method drew nothing.
bool SkillEffects::Visit(const engine::GameObject& object, const engine::Component& component,
                         FxKit& kit) {
    if (auto* arrow = dynamic_cast<const skills::BowPlayerSkillView*>(&component)) {
        Arrow(object, arrow->IsFlying(), arrow->IsPiercing(), kit);
    } else if (auto* set = dynamic_cast<const skills::FireBallsSetView*>(&component)) {
        Orbit(object, *set, UnderMagicLights(object), kit);
    } else if (dynamic_cast<const skills::LightningBoltEffect*>(&component)) {
        Bolt(object, component, kit);
    } else if (dynamic_cast<const skills::LavaBucketPlayerSkillView*>(&component)) {
        Bucket(object, component, kit);
    } else if (dynamic_cast<const skills::AuraPlayerSkillView*>(&component)) {
        Aura(object, component, kit);
    } else if (dynamic_cast<const skills::ShieldPlayerSkillView*>(&component)) {
        Shield(object, component, kit);
    } else if (dynamic_cast<const skills::RestoreHealthPlayerSkillView*>(&component)) {
        // Green motes rising round the hero while the heal shows.
        const Vector3 at = kit.Clock().hero;
        for (int i = kit.Rate(40.0f, true); i > 0; --i) {
            Particle p;
            p.position = kit.InDisc(at, 0.9f) + Vector3{0, kit.Random().Range(0.1f, 1.2f), 0};
            p.velocity = {0, kit.Random().Range(1.0f, 2.2f), 0};
            p.life = 0.7f;
            p.size0 = 0.14f;
            p.size1 = 0.05f;
            p.paint = {FxShape::Star, {0.4f, 1.0f, 0.45f, 0.9f}, 1.0f};
            // Stepped on real time, so the motes keep rising and expiring while game time stands
            // still.
            p.realTime = true;
            kit.Pool().Spawn(p);
        }
    } else {
        return false;
    }
    return true;
}

void SkillEffects::Arrow(const engine::GameObject& object, bool flying, bool piercing, FxKit& kit) {
    bool fresh = false;
    // Touched before the flying test, so a resting arrow keeps its track with flying false, and
    // EndFrame sprays nothing when that arrow is removed later.
    Track* track = _tracks.Touch(object.GetInstanceID(), fresh);
    const Vector3 at = object.GetTransform().Position();
    if (!track) return;
    // On first sight the way is zero, which spawns neither streak nor motes; otherwise the first
    // streak would start at the track's default position.
    if (fresh) track->last = at;
    track->flying = flying;
    if (!flying) return;
    // A streak over the way flown this frame, and motes left behind that hang and fade.
    const Color trail =
        piercing ? Color{1.0f, 0.35f, 0.25f, 0.9f} : Color{1.0f, 0.95f, 0.75f, 0.8f};
    const Vector3 way = at - track->last;
    const float length = way.Magnitude();
    Particle streak;
    streak.kind = Particle::Kind::Beam;
    // Starts half a step behind the last position, so the beam is 1.5 times the way flown and
    // overlaps the one before. An arrow going from 0 to 1 draws from -0.5 to 1.
    streak.position = track->last - way * 0.5f;
    streak.end = at;
    streak.life = 0.12f;
    streak.size0 = piercing ? 0.14f : 0.09f;
    streak.size1 = 0.02f;
    streak.paint = {FxShape::Beam, trail, 1.0f};
    if (length > 1e-3f) kit.Pool().Spawn(streak);
    // One mote for each full 0.35 units plus one, at most six. A way of 1 unit gives 3, at 0, 1/3
    // and 2/3 of it; the end point is left to the next frame, which starts there.
    const int motes = std::min(6, static_cast<int>(length / 0.35f) + 1);
    for (int i = 0; i < motes && length > 1e-3f; ++i) {
        Particle p;
        p.position = track->last + way * (static_cast<float>(i) / static_cast<float>(motes));
        p.velocity = {kit.Random().Range(-0.2f, 0.2f), 0.2f, kit.Random().Range(-0.2f, 0.2f)};
        p.life = 0.3f;
        p.size0 = 0.08f;
        p.size1 = 0.01f;
        p.paint = {FxShape::Dot, trail, 1.0f};
        kit.Pool().Spawn(p);
    }
    track->last = at;
}

void SkillEffects::Orbit(const engine::GameObject& object, const engine::Component& component,
                         bool lights, FxKit& kit) {
    // Visit has already checked the type, so this cast relies on being called from there.
    const auto& set = static_cast<const skills::FireBallsSetView&>(component);
    const Color core = lights ? Color{0.85f, 1.0f, 1.0f, 0.95f} : Color{1.0f, 0.85f, 0.35f, 0.95f};
    const Color halo = lights ? Color{0.3f, 0.8f, 1.0f, 0.55f} : Color{1.0f, 0.35f, 0.05f, 0.6f};
    const Vector3 center = object.GetTransform().Position();
    // The orbit on the ground shows the reach.
    float reach = 0.0f;
    for (const engine::Transform* ball : set.Balls()) {
        // Hidden balls are left out of the reach as well as the drawing, so the ring follows the
        // balls in play.
        if (!ball->GetGameObject().ActiveInHierarchy()) continue;
        const Vector3 p = ball->Position();
        const float flicker = 0.9f + 0.2f * kit.Random().Unit();
        kit.Quads().Sprite(p, 0.75f * flicker, {FxShape::Dot, halo, 1.0f});
        kit.Quads().Sprite(p, 0.3f, {FxShape::Dot, core, 1.0f});
        // Measured flat on the ground, so a ball's height does not widen the ring; the farthest
        // ball decides.
        reach = std::max(reach, std::hypot(p.x - center.x, p.z - center.z));
        for (int i = kit.Rate(lights ? 14.0f : 24.0f); i > 0; --i) {
            Particle e;
            e.position = p + Vector3{kit.Random().Range(-0.15f, 0.15f), 0,
                                     kit.Random().Range(-0.15f, 0.15f)};
            e.velocity = {0, kit.Random().Range(0.6f, 1.4f), 0};
            e.life = kit.Random().Range(0.3f, 0.55f);
            e.size0 = 0.16f;
            e.size1 = 0.03f;
            e.paint = {FxShape::Dot, halo, 1.0f};
            kit.Pool().Spawn(e);
        }
    }
    // Without an active ball the reach stays 0 and no ring is drawn.
    if (reach > 0.1f)
        kit.Quads().Ground({center.x, kit.Clock().hero.y + 0.05f, center.z}, reach,
                           {FxShape::Ring, {halo.r, halo.g, halo.b, 0.35f}, 0.6f, 0.03f});
}

void SkillEffects::Bolt(const engine::GameObject& object, const engine::Component& component,
                        FxKit& kit) {
    const auto& bolt = static_cast<const skills::LightningBoltEffect&>(component);
    bool fresh = false;
    Track* track = _tracks.Touch(object.GetInstanceID(), fresh);
    if (!track) return;
    // A strike is a rise in the view's trigger count since the last visit. A new track starts at
    // 0, so a bolt first seen with a count of 1 strikes at once. Several triggers between two
    // visits give one bolt, to the latest destination.
    const bool struck = bolt.TriggerCount() > track->count && (!fresh || bolt.TriggerCount() > 0);
    // Stored even when the count fell, so a view that starts over from 0 strikes again at 1.
    track->count = bolt.TriggerCount();
    if (!struck) return;
    const Vector3 target = bolt.LastDestinationPoint();
    Vector3 from = object.GetTransform().Position();
    // An object less than 1 unit from the target, measured flat, means a strike from above: the
    // start moves 11 units up with a random lean. Otherwise the bolt runs from the object to the
    // target.
    const bool fromSky = std::hypot(from.x - target.x, from.z - target.z) < 1.0f;
    if (fromSky) from = target + Vector3{kit.Random().Range(-1.0f, 1.0f), 11.0f, 1.5f};
    // A jagged bolt of short beams, a wide faint glow along it, a flash and a ring where it hits.
    constexpr int Segments = 9;
    const Vector3 way = target - from;
    Vector3 a = from;
    // Sideways play of the joints grows with length, with a floor for short bolts: 10 units give
    // 0.45, 4 units give 0.25 rather than 0.18.
    const float jag = std::max(0.25f, way.Magnitude() * 0.045f);
    const float width = std::max(0.06f, bolt.Width());
    for (int i = 1; i <= Segments; ++i) {
        Vector3 b = from + way * (static_cast<float>(i) / Segments);
        // Each inner joint strays from the straight line, not from the joint before, so the
        // offsets do not add up. The last joint is left exact and the bolt ends on its target.
        if (i < Segments)
            b += Vector3{kit.Random().Range(-jag, jag), kit.Random().Range(-jag, jag) * 0.3f,
                         kit.Random().Range(-jag, jag)};
        for (int layer = 0; layer < 2; ++layer) {
            Particle p;
            p.kind = Particle::Kind::Beam;
            p.position = a;
            p.end = b;
            p.life = 0.22f;
            p.size0 = layer == 0 ? width : width * 5.0f;
            p.size1 = p.size0 * 0.6f;
            p.paint = {FxShape::Beam,
                       layer == 0 ? Color{1.0f, 1.0f, 0.9f, 1.0f} : Color{0.45f, 0.7f, 1.0f, 0.5f},
                       1.0f};
            kit.Pool().Spawn(p);
        }
        // The next piece starts where this one ended, which keeps the bolt unbroken.
        a = b;
    }
    kit.Flash(target + Vector3{0, 0.6f, 0}, 2.2f, 0.18f, {0.8f, 0.9f, 1.0f, 0.9f});
    // The ring lies at the hero's height, which stands for the ground throughout these effects,
    // whatever the target's own height.
    kit.Shockwave({target.x, kit.Clock().hero.y, target.z}, 0.3f, 1.8f, 0.35f,
                  {0.6f, 0.8f, 1.0f, 0.9f});
    kit.Sparks(target + Vector3{0, 0.3f, 0}, 8, 4.0f, {0.75f, 0.9f, 1.0f, 1.0f}, 0.35f, 0.07f);
}

// One track runs through flight, burning and going out. Its since counts the flight, then starts
// again at landing to count the burning; gone is -1 until the pool is hidden and then counts up to
// HideDelaySeconds. The order of the checks below matters, as each stage returns before the next
// one's drawing.
void SkillEffects::Bucket(const engine::GameObject& object, const engine::Component& component,
                          FxKit& kit) {
    const auto& view = static_cast<const skills::LavaBucketPlayerSkillView&>(component);
    bool fresh = false;
    Track* track = _tracks.Touch(object.GetInstanceID(), fresh);
    if (!track) return;
    // The variant is told by the object's name and changes only the two colours.
    const bool magma = object.GetName().find("Magma") != std::string_view::npos;
    const Color hot = magma ? Color{0.85f, 0.1f, 0.05f, 0.85f} : Color{1.0f, 0.4f, 0.05f, 0.85f};
    const Color crust = magma ? Color{0.3f, 0.02f, 0.02f, 0.8f} : Color{0.45f, 0.1f, 0.02f, 0.75f};
    const engine::GameObject* lava = ChildNamed(object, "Lava");
    // The view's default size holds unless the Lava child has a sphere collider; then the drawing
    // follows the collider's world size. A radius of 2 at scale 1.5 gives 3, and fabs keeps a
    // mirrored scale positive.
    float radius = skills::LavaBucketPlayerSkillView::Look{}.poolRadius;
    if (lava)
        if (auto* volume = lava->GetComponent<engine::SphereCollider>())
            radius = volume->Radius() * std::fabs(lava->GetTransform().LossyScale().x);
    const float ground = kit.Clock().hero.y + 0.05f;
    if (view.IsBucketFlying()) {
        // Where it lands, marked while it flies, and embers off the spinning bucket.
        track->since += kit.Clock().dt;
        // Fills the landing mark from 0 to 1 over the flight and holds it full if the bucket is
        // still up after that.
        const float k =
            std::min(1.0f, track->since / skills::LavaBucketPlayerSkillView::FlightSeconds);
        if (const engine::Transform* end = view.EndPoint()) {
            const Vector3 e = end->Position();
            kit.Quads().Ground({e.x, ground, e.z}, radius,
                               {FxShape::Mark, {hot.r, hot.g, hot.b, 0.5f}, 0.3f, k});
        }
        if (const engine::GameObject* bucket = ChildNamed(object, "Bucket"))
            for (int i = kit.Rate(30.0f); i > 0; --i)
                kit.Sparks(bucket->GetTransform().Position(), 1, 1.0f, hot, 0.4f, 0.12f, 2.0f);
        // A new throw forgets the earlier pool's fading, so a reused object starts clean.
        track->gone = -1.0f;
        track->flying = true;
        return;
    }
    if (track->flying) {
        track->flying = false;
        track->since = 0.0f;
    }
    const bool shown = view.IsPoolShown();
    // Nothing has burned yet: a new track, or a bucket that has landed before its pool shows.
    // Without this the hidden pool would be drawn fading out.
    if (!shown && track->gone < 0.0f && track->since <= 0.0f) return;
    if (shown) {
        // A pool shown again after going out starts its cooling over.
        if (track->gone >= 0.0f) track->since = 0.0f;
        track->since += kit.Clock().dt;
        track->gone = -1.0f;
    } else {
        // First hidden frame: the -1 marker becomes 0 so that the time since going out is counted
        // from here.
        if (track->gone < 0.0f) track->gone = 0.0f;
        track->gone += kit.Clock().dt;
        if (track->gone > skills::LavaBucketPlayerSkillView::HideDelaySeconds) return;
    }
    // The pool cools from the rim while it burns and shrinks away once it is out.
    const float cooling = 1.0f - 0.2f * std::min(1.0f, track->since / 4.0f);
    const float out =
        track->gone < 0.0f
            ? 1.0f
            : 1.0f - track->gone / skills::LavaBucketPlayerSkillView::HideDelaySeconds;
    // For example, radius 2 after 4 s of burning and halfway through the hide delay gives 2 * 0.8
    // * 0.5 = 0.8.
    const float r = radius * cooling * out;
    const Vector3 c = lava ? lava->GetTransform().Position() : object.GetTransform().Position();
    const Vector3 at{c.x, ground, c.z};
    kit.Quads().Ground(at, r * 1.08f, {FxShape::Disc, crust, 0.0f, 0.25f});
    // Swings between 0.8 and 1, so the hot disc covers 0.72 to 0.9 of r and the crust, at 1.08,
    // stays visible as a rim.
    const float throb = 0.9f + 0.1f * std::sin(kit.Clock().time * 5.0f);
    kit.Quads().Ground(at, r * 0.9f * throb, {FxShape::Disc, hot, 0.7f, 0.5f});
    // A dying pool makes no new bubbles; those already in the pool of particles live out their
    // time.
    if (track->gone >= 0.0f) return;
    for (int i = kit.Rate(14.0f * radius); i > 0; --i) {
        Particle b;
        b.position = kit.InDisc(at, r * 0.8f) + Vector3{0, 0.05f, 0};
        b.velocity = {0, kit.Random().Range(0.1f, 0.4f), 0};
        b.life = kit.Random().Range(0.35f, 0.7f);
        b.size0 = 0.05f;
        b.size1 = kit.Random().Range(0.16f, 0.26f);
        b.paint = {FxShape::Ring, {1.0f, 0.75f, 0.3f, 0.9f}, 0.8f, 0.35f};
        kit.Pool().Spawn(b);
    }
}

void SkillEffects::Aura(const engine::GameObject& /*object*/, const engine::Component& component,
                        FxKit& kit) {
    const auto& view = static_cast<const skills::AuraPlayerSkillView&>(component);
    const engine::Transform* ring = view.Ring();
    if (!ring) return;
    // The variant changes the tint, the direction of the motes and adds the inward stream; the
    // size comes from the ring either way.
    const bool vampire = dynamic_cast<const skills::VampireAuraPlayerSkillView*>(&view) != nullptr;
    const Color tint = vampire ? Color{0.7f, 0.25f, 1.0f, 0.8f} : Color{1.0f, 0.3f, 0.2f, 0.8f};
    // RingRadius is the size at scale 1, so scaling the ring's transform widens the drawn reach
    // with it.
    const float radius = skills::AuraPlayerSkillView::RingRadius * std::fabs(ring->LossyScale().x);
    const Vector3 c = ring->Position();
    const Vector3 at{c.x, kit.Clock().hero.y + 0.06f, c.z};
    const float t = kit.Clock().time;
    kit.Quads().Ground(at, radius, {FxShape::Ring, tint, 0.7f, 0.05f});
    kit.Quads().Ground(at, radius, {FxShape::Disc, {tint.r, tint.g, tint.b, 0.12f}, 0.3f, 0.3f});
    // A wave running out to the rim once a second: the reach and the beat.
    const float wave = std::fmod(t, 1.0f);
    // Halfway through the second the wave stands at 0.625 of the radius with alpha 0.25. It
    // reaches the rim fully faded, so the jump back to a quarter of the radius cuts off no visible
    // ring.
    kit.Quads().Ground(
        at, radius * (0.25f + 0.75f * wave),
        {FxShape::Ring, {tint.r, tint.g, tint.b, 0.5f * (1.0f - wave)}, 0.8f, 0.08f});
    constexpr int Motes = 8;
    for (int i = 0; i < Motes; ++i) {
        const float angle = t * (vampire ? -1.2f : 1.2f) + static_cast<float>(i) * FxTau / Motes;
        kit.Quads().Sprite(
            {at.x + std::cos(angle) * radius, at.y + 0.25f, at.z + std::sin(angle) * radius}, 0.2f,
            {FxShape::Dot, tint, 1.0f});
    }
    if (vampire)
        // Life drawn in toward the hero.
        for (int i = kit.Rate(10.0f); i > 0; --i) {
            const float angle = kit.Random().Range(0.0f, FxTau);
            Particle p;
            p.position = {at.x + std::cos(angle) * radius, at.y + 0.4f,
                          at.z + std::sin(angle) * radius};
            // The speed is chosen to cover the radius in the mote's 0.8 s of life, so it expires
            // over the centre: radius 2 gives 2.5 units per second inward.
            p.velocity = Vector3{-std::cos(angle), 0.3f, -std::sin(angle)} * (radius / 0.8f);
            p.life = 0.8f;
            p.size0 = 0.14f;
            p.size1 = 0.05f;
            p.paint = {FxShape::Dot, {0.9f, 0.2f, 0.45f, 0.9f}, 1.0f};
            kit.Pool().Spawn(p);
        }
}

void SkillEffects::Shield(const engine::GameObject& object, const engine::Component& component,
                          FxKit& kit) {
    const engine::GameObject* bubble = ChildNamed(object, "Bubble");
    // The Bubble child's world scale is read directly as the radius.
    const float radius = bubble ? std::fabs(bubble->GetTransform().LossyScale().x)
                                : skills::ShieldPlayerSkillView::DefaultRadius;
    const Vector3 c = (bubble ? bubble->GetTransform() : object.GetTransform()).Position();
    const Vector3 center{c.x, kit.Clock().hero.y + 1.0f, c.z};
    // Kept for SetShieldCharges, which has no view to ask; if several shields are visited, the
    // last one counts.
    _shieldCenter = center;
    _shieldRadius = radius;
    const Color rim{0.45f, 0.8f, 1.0f, 0.55f};
    kit.Quads().Sprite(center, radius, {FxShape::Ring, rim, 0.8f, 0.12f});
    kit.Quads().Sprite(center, radius, {FxShape::Disc, {0.5f, 0.8f, 1.0f, 0.1f}, 0.4f, 0.6f});
    // One bead a charge, circling at the bubble's edge.
    const float t = kit.Clock().time;
    // Beads share the circle evenly, so 3 stand a third of a turn apart and the rest close up when
    // one is lost. With no charges the loop, and its division by _charges, never runs.
    for (int i = 0; i < _charges; ++i) {
        const float angle = t * 2.0f + static_cast<float>(i) * FxTau / static_cast<float>(_charges);
        kit.Quads().Sprite(center + Vector3{std::cos(angle) * radius,
                                            0.1f * std::sin(t * 3.0f + static_cast<float>(i)),
                                            std::sin(angle) * radius},
                           0.22f, {FxShape::Star, {0.85f, 0.95f, 1.0f, 1.0f}, 1.0f});
    }
    if (auto* spiked = dynamic_cast<const skills::SpikedShieldPlayerSkillView*>(&component);
        spiked && spiked->IsDetonating()) {
        const float blast = spiked->ExplosionRadiusNow();
        const Vector3 at{c.x, kit.Clock().hero.y + 0.06f, c.z};
        kit.Quads().Ground(at, blast, {FxShape::Ring, {0.7f, 0.9f, 1.0f, 0.9f}, 1.0f, 0.1f});
        kit.Quads().Ground(at, blast, {FxShape::Disc, {0.5f, 0.8f, 1.0f, 0.2f}, 0.6f, 0.4f});
        // The rate is only a gate here: a frame that is due throws three sparks, however many the
        // rate allows.
        if (kit.Rate(30.0f) > 0)
            kit.Sparks(at + Vector3{0, 0.5f, 0}, 3, 6.0f, {0.8f, 0.95f, 1.0f, 1}, 0.4f, 0.08f);
    }
}

void SkillEffects::SetShieldCharges(int charges, FxKit& kit) {
    // Needs Shield to have run since the last BeginFrame. Called between BeginFrame and the walk,
    // it finds radius 0 and just stores the count. Losing several charges at once gives one burst.
    if (charges < _charges && _shieldRadius > 0.0f) {
        kit.Sparks(_shieldCenter, 14, 5.0f, {0.7f, 0.9f, 1.0f, 1.0f}, 0.45f, 0.09f);
        kit.Flash(_shieldCenter, _shieldRadius * 1.3f, 0.2f, {0.6f, 0.85f, 1.0f, 0.6f});
    }
    // Bounds the bead loop in Shield: at most 12 are drawn, and a negative count becomes 0.
    _charges = std::clamp(charges, 0, 12);
}

void SkillEffects::EndFrame(FxKit& kit) {
    // An arrow gone while flying hit something: a small spray where it was.
    _tracks.ForEachVanished([&](std::int32_t, const Track& t) {
        if (t.flying) kit.Sparks(t.last, 4, 2.5f, {1.0f, 0.9f, 0.6f, 1.0f}, 0.25f, 0.06f);
    });
}

}  // namespace frontend
