/*
 * Walks a scene's active objects depth first on each Collect and turns them into coloured shape
 * instances, labels and counts. Visit finds an object's look and passes it to the emitters, and
 * Emit poses props and creatures from their transform, collider and animator. Two kinds of state
 * outlive a pass: a record per instance of heading and death start, and a 64 by 64 grid of
 * creature marks. The grid is written in one pass and read in the next, so a prop visited before a
 * creature can still fade for it.
 */
#include "SceneCollector.h"

#include <algorithm>
#include <cmath>

#include "DecorField.h"
#include "battle/level/LevelGround.h"
#include "battle/monsters/MonsterView.h"
#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace frontend {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;

// Hashed at compile time, so asking an animator for a parameter costs no string work per creature.
constexpr int WalkHash = engine::Animator::StringToHash("Walk");
constexpr int AttackHash = engine::Animator::StringToHash("Attack");
constexpr int DeathHash = engine::Animator::StringToHash("Death");

// World diameter of the object's volume; 1 without one.
float VolumeSize(const engine::GameObject& object, Vector3 scale) {
    // Absolute values, because a mirrored object has a negative scale. A sphere of radius 0.5 at
    // scale (1, 2, -3) measures 0.5 * 2 * 3 = 3.
    const float maxScale = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    if (auto* sphere = object.GetComponent<engine::SphereCollider>())
        return sphere->Radius() * 2.0f * maxScale;
    // Only the footprint counts for a box: size (1, 4, 2) at scale 1 gives 2, not 4.
    if (auto* box = object.GetComponent<engine::BoxCollider>())
        return std::max(box->Size().x * std::fabs(scale.x), box->Size().z * std::fabs(scale.z));
    return maxScale;
}

// Linear from `a` at t = 0 to `b` at t = 1, but the alpha stays that of `a`. That leaves the alpha
// of `b` free to serve as the strength, which is how Emit passes it.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}

// The animator that drives the object: on it, or on its first child (the model).
const engine::Animator* FindAnimator(const engine::GameObject& object) {
    if (auto* a = object.GetComponent<engine::Animator>()) return a;
    const engine::Transform& t = object.GetTransform();
    // Looks at the first two direct children and no deeper. Null is a normal outcome that BoolOf
    // turns into false.
    for (int i = 0; i < t.ChildCount() && i < 2; ++i)
        if (auto* a = t.GetChild(i)->GetGameObject().GetComponent<engine::Animator>()) return a;
    return nullptr;
}

// HasParameter is asked before GetBool, so an animator without the parameter counts as false, just
// like no animator.
bool BoolOf(const engine::Animator* animator, int hash) {
    return animator && animator->HasParameter(hash) && animator->GetBool(hash);
}

}  // namespace

void SceneCollector::Collect(const engine::Scene& scene, double gameTime, Vector3 cullCenter,
                             float cullRadius, InstanceBatches& out) {
    _time = gameTime;
    _stats = {};
    _deaths.clear();
    _cullCenter = cullCenter;
    _cullRadiusSqr = cullRadius * cullRadius;
    // The marks and the origin they were made under move together: the cull centre may have
    // shifted since, and a bit means nothing without its own origin.
    _marks = _nextMarks;
    _marksOrigin = _nextMarksOrigin;
    _nextMarks.fill(0);
    // Snapped to whole units, with the centre in the middle of the grid: a centre x of 10.7 gives
    // 10 - 32 = -22, so the columns cover x from -22 up to 42.
    _nextMarksOrigin = {std::floor(cullCenter.x) - GridCells / 2, 0,
                        std::floor(cullCenter.z) - GridCells / 2};
    for (const engine::GameObject* root : scene.GetRootGameObjects())
        if (root->ActiveInHierarchy()) Visit(*root, out);
}

void SceneCollector::Visit(const engine::GameObject& object, InstanceBatches& out) {
    if (object.GetComponent<engine::Canvas>()) return;  // the UI draws itself
    const Look* look = _looks.Find(object.GetName(), object.GetLayer());
    // An object with a sphere collider but no look of its own is still drawn, with the fallback
    // look.
    if (!look && object.GetComponent<engine::SphereCollider>()) look = &_looks.VolumeFallback();
    // Returns before the children are reached, so a hidden look hides the whole subtree.
    if (look && LookTable::IsHidden(*look)) return;
    if (look && look->partCount > 0) Emit(object, *look, out);
    if (look && look->grassField) EmitGrass(object, out);
    if (auto* ground = object.GetComponent<battle::LevelGround>()) EmitGround(object, *ground, out);
    if (auto* text = object.GetComponent<engine::Text>(); text && !text->GetText().empty())
        out.AddLabel({object.GetTransform().Position(), text->GetText(), text->GetColor(),
                      text->FontSize()});
    // Stops the descent only: the object's own parts, grass, ground and text are already out.
    if (look && !look->drawChildren) return;
    // ActiveSelf is enough here, since the root passed ActiveInHierarchy and each ancestor on the
    // way down passed this test.
    for (const engine::Transform* child : object.GetTransform().Children())
        if (child->GetGameObject().ActiveSelf()) Visit(child->GetGameObject(), out);
}

void SceneCollector::EmitBurst(Vector3 at, float size, float seconds, float phase,
                               InstanceBatches& out) const {
    // Shards flung out and falling, and a flat ring spreading: the kill reads at a glance.
    const float k = seconds / BurstSeconds;
    // k runs from 0 to 1 over BurstSeconds, as the caller only asks within that time, so the fade
    // never goes negative.
    const float fade = 1.0f - k;
    constexpr int Shards = 6;
    for (int i = 0; i < Shards; ++i) {
        const float angle = phase + static_cast<float>(i) * (6.2831853f / Shards);
        const float reach = size * (0.3f + 1.6f * k);
        // A thrown arc: for size 1 it starts at 0.5, peaks near 0.9 at k = 0.37 and would end at
        // -0.3. The max below keeps the shards at least 0.05 above the burst's base.
        const float rise = size * (0.5f + 2.2f * k - 3.0f * k * k);
        const Vector3 p{at.x + std::cos(angle) * reach, at.y + std::max(0.05f, rise),
                        at.z + std::sin(angle) * reach};
        const float s = size * 0.22f * fade;
        out.Add(Shape::Diamond, p,
                Quaternion::AngleAxis(seconds * 720.0f + angle * 60.0f, Vector3::Up()), {s, s, s},
                {1.0f, 0.95f, 0.75f, 0.9f * fade});
    }
    const float ring = size * (0.6f + 2.4f * k);
    out.Add(Shape::Ring, {at.x, at.y + 0.05f, at.z}, Quaternion::Identity(), {ring, 1.0f, ring},
            {1.0f, 0.95f, 0.8f, 0.7f * fade});
}

void SceneCollector::MarkCreature(Vector3 position) {
    // Floor before the cast, because a cast alone rounds towards zero and would put -0.5 into cell
    // 0.
    const int x = static_cast<int>(std::floor(position.x - _nextMarksOrigin.x));
    const int z = static_cast<int>(std::floor(position.z - _nextMarksOrigin.z));
    // Creatures beyond the grid leave no mark. The test also keeps the shift below 64, the width
    // of a row.
    if (x < 0 || z < 0 || x >= GridCells || z >= GridCells) return;
    // One word per z row, one bit per x column.
    _nextMarks[static_cast<size_t>(z)] |= std::uint64_t{1} << x;
}

bool SceneCollector::CoversCreature(Vector3 position, float height) const {
    // The camera looks along +z from above: a prop of this height hides the ground up to
    // about 0.7 of its height behind it (farther along z), and a little to each side.
    const int x0 = static_cast<int>(std::floor(position.x - 1.2f - _marksOrigin.x));
    const int x1 = static_cast<int>(std::floor(position.x + 1.2f - _marksOrigin.x));
    const int z0 = static_cast<int>(std::floor(position.z - 0.8f - _marksOrigin.z));
    const int z1 = static_cast<int>(std::floor(position.z + 0.7f * height + 0.5f - _marksOrigin.z));
    // Past this test the clamped range holds at least one column, which the mask below relies on.
    if (x1 < 0 || x0 >= GridCells) return false;
    const int lo = std::max(0, x0), hi = std::min(GridCells - 1, x1);
    // A run of ones from bit lo to bit hi: lo 3 and hi 5 give binary 111000. A full row is handled
    // apart because shifting a 64-bit value by 64 is undefined.
    const std::uint64_t span =
        (hi - lo + 1 >= 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << (hi - lo + 1)) - 1)) << lo;
    for (int z = std::max(0, z0); z <= std::min(GridCells - 1, z1); ++z)
        if (_marks[static_cast<size_t>(z)] & span) return true;
    return false;
}

void SceneCollector::EmitGround(const engine::GameObject& object, const battle::LevelGround& ground,
                                InstanceBatches& out) {
    if (ground.SizeX <= 0 || ground.SizeY <= 0) return;
    const engine::Transform& t = object.GetTransform();
    // Only the ground object's position is applied to its tiles, not its rotation or scale.
    const Vector3 origin = t.Position();
    // Tiles are unit cells at (x, 1, y) under the ground object; only those near the camera.
    const float radius = std::sqrt(_cullRadiusSqr) * 0.75f;
    // The index range around the centre, clamped to the ground: with a radius of 15, a centre x of
    // 30 and an origin of 0 it runs from 15 to 45, cut to 39 on a ground 40 wide.
    const int x0 = std::max(0, static_cast<int>(std::floor(_cullCenter.x - origin.x - radius)));
    const int x1 =
        std::min(ground.SizeX - 1, static_cast<int>(std::ceil(_cullCenter.x - origin.x + radius)));
    const int y0 = std::max(0, static_cast<int>(std::floor(_cullCenter.z - origin.z - radius)));
    const int y1 =
        std::min(ground.SizeY - 1, static_cast<int>(std::ceil(_cullCenter.z - origin.z + radius)));
    const size_t count = ground.Tiles.size();
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const size_t index =
                static_cast<size_t>(y) * static_cast<size_t>(ground.SizeX) + static_cast<size_t>(x);
            // The tile list may be shorter than SizeX * SizeY; cells past its end are skipped.
            if (index >= count) continue;
            const battle::GroundTile& tile = ground.Tiles[index];
            const Vector3 p = origin + tile.Position();
            const float dx = p.x - _cullCenter.x, dz = p.z - _cullCenter.z;
            // Cuts the corners off the index rectangle, leaving a disc.
            if (dx * dx + dz * dz > radius * radius) continue;
            // Half the diagonal of a unit cell is about 0.71, so a radius of 0.75 encloses the
            // tile.
            if (!_view.Sees(p, 0.75f)) continue;
            // The turn shows as a shade, as a turned texture would.
            const float shade = 0.96f + 0.02f * static_cast<float>(tile.quarterTurns) +
                                0.03f * DecorField::CellNoise(tile.x, tile.y, 11);
            // A checkerboard of 3 by 3 blocks: tiles 0 to 2 share a colour, and tile (3, 0) has
            // the sum 1, which is odd and takes groundA.
            const bool odd = ((tile.x / 3 + tile.y / 3) & 1) != 0;
            const Color base = odd ? _place.groundA : _place.groundB;
            out.Add(Shape::Plane, {p.x, p.y + 0.002f, p.z}, Quaternion::Identity(),
                    {0.98f, 1.0f, 0.98f}, {base.r * shade, base.g * shade, base.b * shade, 1.0f});
        }
    }
    // Counts the ground once, not each tile.
    ++_stats.worldDecor;
}

void SceneCollector::EmitGrass(const engine::GameObject& object, InstanceBatches& out) {
    const engine::Transform& t = object.GetTransform();
    const engine::Transform* parent = t.Parent();
    // The field's side is the world x scale of its parent, or its own without one: a scale of 40
    // passes a half side of 20.
    const float side = parent ? std::fabs(parent->LossyScale().x) : std::fabs(t.LossyScale().x);
    DecorField::FillGrass(t.Position(), side * 0.5f, _cullCenter, std::sqrt(_cullRadiusSqr) * 0.8f,
                          out, &_view);
    ++_stats.worldDecor;
}

void SceneCollector::Emit(const engine::GameObject& object, const Look& look,
                          InstanceBatches& out) {
    const engine::Transform& transform = object.GetTransform();
    Vector3 position = transform.Position();
    const float dx = position.x - _cullCenter.x, dz = position.z - _cullCenter.z;
    if (dx * dx + dz * dz > _cullRadiusSqr) return;

    ViewState& state = _states[object.GetInstanceID()];
    // Starting from the current position keeps the first frame from reading as a jump, which would
    // turn the heading.
    if (!state.seen) {
        state.seen = true;
        state.lastPosition = position;
    }
    Vector3 moved = position - state.lastPosition;
    moved.y = 0;
    // The limit is on the squared length, so moves of up to 0.0001 units keep the old heading. A
    // creature that stands still goes on facing where it last went, and a zero vector is never
    // normalized.
    if (moved.SqrMagnitude() > 1e-8f) state.heading = moved.Normalized();
    state.lastPosition = position;

    Quaternion rotation = transform.Rotation();
    if (look.faceFirstChild && transform.ChildCount() > 0)
        rotation = transform.GetChild(0)->Rotation();
    // Comes last, so it wins over faceFirstChild when a look sets both.
    if (look.faceMotion) rotation = Quaternion::LookRotation(state.heading);
    const Vector3 lossy = transform.LossyScale();
    float size = 1.0f;
    Vector3 base = lossy;
    // The collider replaces the transform's proportions with one uniform size: radius 0.5 at scale
    // 2 with a factor of 1.1 gives 2.2 on each axis.
    if (look.sizeFromCollider) {
        size = VolumeSize(object, lossy) * look.sizeFactor;
        base = {size, size, size};
    }
    const bool creature = look.category == LookCategory::Monster ||
                          look.category == LookCategory::Boss ||
                          look.category == LookCategory::Hero;
    // Done before the view test, so creatures just off screen leave marks too.
    if (creature) MarkCreature(position);
    // Looks reach about two sizes up and one to the side (trees 3.5 units tall at scale 1).
    const float reach = std::max({base.x, base.y, base.z}) * (look.fadeWhenCovering ? 2.5f : 1.5f);
    // The sphere is centred half a reach up: a tree at scale 1 has a reach of 2.5 and is covered
    // from -1.25 to 3.75. The stats, death timing and drawing all follow this test, so they cover
    // objects in view only.
    if (!_view.Sees(position + Vector3{0, reach * 0.5f, 0}, reach)) return;
    const bool faded = look.fadeWhenCovering && CoversCreature(position, base.y * 3.5f);
    const float t = static_cast<float>(_time);
    // A stable phase per object, so a crowd does not bob in step.
    const float phase = static_cast<float>(object.GetInstanceID() % 97) * 0.37f;
    // Multiplied on the left, so the spin is about the world's up axis however the object is
    // tilted.
    if (look.spinSpeed != 0.0f)
        rotation = Quaternion::AngleAxis(std::fmod(t * look.spinSpeed + phase * 40.0f, 360.0f),
                                         Vector3::Up()) *
                   rotation;
    if (look.pulse != 0.0f) {
        const float p = 1.0f + look.pulse * std::sin(t * 6.0f + phase);
        base = {base.x * p, base.y, base.z * p};
    }

    // Creature motion from the animator parameters.
    Color flash{1, 1, 1, 0};
    float darken = 1.0f;
    Vector3 squash{1, 1, 1};
    float burst = -1.0f;  // seconds into the death burst
    Vector3 knock;
    if (creature) {
        const engine::Animator* animator = FindAnimator(object);
        if (BoolOf(animator, DeathHash)) {
            // A negative deathStart means not dying. It is set once, so the later frames measure
            // from the same moment.
            if (state.deathStart < 0) {
                state.deathStart = _time;
                // Past the cap a death is still timed, and so is not reported in a later frame
                // either. parts[0] exists because Visit calls Emit only for looks with parts.
                if (_deaths.size() < MaxDeathsAFrame)
                    _deaths.push_back({position, look.parts[0].color, base.y});
            }
            // Subtracted as doubles and only then narrowed, so a long game time does not make the
            // animation coarse.
            const float d = static_cast<float>(_time - state.deathStart);
            // Squaring the fall makes it speed up: halfway, at 0.225 seconds, the body has tipped
            // 21 of its 85 degrees. The sink starts when the fall ends and takes the body down by
            // 0.9 of its height.
            const float fall = engine::Mathf::Clamp01(d / DeathFallSeconds);
            rotation = rotation * Quaternion::AngleAxis(-85.0f * fall * fall, Vector3::Right());
            const float sink = engine::Mathf::Clamp01((d - DeathFallSeconds) / DeathSinkSeconds);
            position.y -= sink * base.y * 0.9f;
            darken = 1.0f - 0.55f * fall;
            burst = d;
        } else {
            // Once the Death flag clears, the same instance can die and be reported again.
            state.deathStart = -1.0;
            // A higher gait steps faster but leans less in the waddle below: 0.5 tilts up to 14
            // degrees, 2 up to 3.5. A walking look needs a gait other than zero, as the lean
            // divides by it.
            const float step = t * 9.0f * look.gait + phase;
            if (look.flaps) {
                // Wings beat: the body bobs and the span breathes.
                position.y += std::sin(step * 1.6f) * 0.08f * base.y;
                squash.x = 1.0f + 0.12f * std::sin(step * 1.6f);
            } else if (BoolOf(animator, WalkHash)) {
                position.y += std::fabs(std::sin(step)) * 0.12f * base.y;
                squash.y = 1.0f + 0.06f * std::sin(step * 2.0f);
                // A waddle from side to side, wider for the slow and heavy.
                rotation = rotation * Quaternion::AngleAxis(std::sin(step) * 7.0f / look.gait,
                                                            Vector3::Forward());
            }
            // Stretches z alone, which neither flapping nor walking touches, so the attack adds to
            // both.
            if (BoolOf(animator, AttackHash))
                squash.z = 1.0f + 0.2f * std::fabs(std::sin(t * 10.0f));
        }
        if (look.category != LookCategory::Hero) {
            if (auto* view = object.GetComponent<battle::MonsterView>()) {
                const Color c = view->GetColor();
                // A drop in green or blue is read as a hit; red is not looked at. This stands
                // outside the death branch, so a dying monster can flash as well.
                if (c.g < 0.9f || c.b < 0.9f) {
                    // Hit: a white-hot flash, squashed, knocked back a little from its path.
                    flash = {1.0f, 0.95f, 0.85f, 0.8f};
                    // Multiplied into the squash, so the walk and attack stretch carries on
                    // through the hit.
                    squash = {squash.x * 1.15f, squash.y * 0.8f, squash.z * 1.15f};
                    knock = state.heading * (-0.18f * base.z);
                }
            }
        } else if (_time < _heroFlashUntil) {
            flash = {1.0f, 0.2f, 0.2f, 0.7f};
        }
        ++_stats.objects;
        if (look.category != LookCategory::Hero) ++_stats.monsters;
    } else {
        ++_stats.objects;
    }
    // Moves the drawn pose only. lastPosition was stored earlier, so the knock and the bob cannot
    // turn the next frame's heading.
    position = position + knock;
    if (look.category == LookCategory::Hero) {
        _stats.hasHero = true;
        // The transform's own position, without bob, sink or knock.
        _stats.heroPosition = transform.Position();
    }
    if (look.category == LookCategory::World) ++_stats.worldDecor;

    for (int i = 0; i < look.partCount; ++i) {
        const LookPart& part = look.parts[static_cast<size_t>(i)];
        Color color = part.color;
        if (!part.keepColor) {
            // The flash's alpha is its strength, and at 0 the colour is unchanged. Darkening
            // follows, so a flash on a dying body is dimmed too.
            color = Mix(color, flash, flash.a);
            color = {color.r * darken, color.g * darken, color.b * darken, color.a};
        }
        if (look.fadeWhenCovering && !part.keepColor)
            color = Mix(color, _place.leaves, _place.leaves.a);
        // Applies to keepColor parts as well, or they would stay solid on a faded prop.
        if (faded) color.a *= FadedAlpha;
        // Offset and scale take the same stretch so that the parts stay joined. It happens before
        // the rotation, along the object's own axes.
        const Vector3 offset = Vector3::Scale(Vector3::Scale(part.offset, base), squash);
        const Vector3 scale = Vector3::Scale(Vector3::Scale(part.scale, base), squash);
        out.Add(part.shape, position + rotation * offset, rotation, scale, color);
    }
    if (burst >= 0.0f && burst < BurstSeconds) EmitBurst(position, base.y, burst, phase, out);
    // A negative burst means alive, so the title goes in the first frame of the death.
    if (!look.title.empty() && burst < 0.0f)
        out.AddLabel(
            {position + Vector3{0, base.y * 1.9f, 0}, look.title, {1.0f, 0.9f, 0.45f, 1.0f}, 30});
    if (look.shadow && !faded) {
        const float r =
            std::max(base.x, base.z) * (look.category == LookCategory::Boss ? 1.3f : 1.1f);
        // Takes its height from the transform, so the shadow stays put while the body bobs or
        // sinks, but follows the knock sideways.
        out.Add(Shape::Disc, {position.x, transform.Position().y + 0.02f, position.z},
                Quaternion::Identity(), {r, 1.0f, r}, {0.0f, 0.0f, 0.0f, 0.28f});
    }
}

}  // namespace frontend
