/*
 * Assembles each monster body from a few tilted primitives appended to a MeshBuilder. Build picks
 * one body function by monster type, and these functions share only the colour constants and the
 * Tilt and Eyes helpers, so one body can be changed without touching the others. A part is given
 * by its centre, full size, rotation and colour, so an upright part of height h standing on the
 * ground has its centre at h / 2. Paired limbs, ears and wings come from a loop over side = -1 and
 * 1, which mirrors the x offset and the sideways lean.
 */
#include "CreatureMeshes.h"

#include <cmath>

namespace frontend {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;
using Place = MeshBuilder::Place;

// The alpha says how far a part keeps its own colour: 0 leaves it to the kind's colour, 1 keeps
// the tint given here, and black in between darkens the skin, more at 0.75 than at 0.45.
constexpr Color TakesSkin{0, 0, 0, 0};
constexpr Color SkinShade{0, 0, 0, 0.45f};  // limbs, horns: a darker skin
constexpr Color SkinDeep{0, 0, 0, 0.75f};   // faces in hoods
constexpr Color EyeWhite{0.98f, 0.97f, 0.9f, 1};
constexpr Color EyePupil{0.05f, 0.05f, 0.08f, 1};
constexpr Color BoneTint{0.95f, 0.9f, 0.78f, 1};
constexpr Color WoodTint{0.45f, 0.28f, 0.12f, 1};
constexpr Color GlowTint{0.55f, 0.95f, 1.0f, 1};
constexpr Color BeakTint{0.98f, 0.78f, 0.1f, 1};

// Angles are in degrees. A positive x turns a part's upright axis toward +z, so 90 points it
// straight ahead; a positive z leans it toward -x, which is why ears and horns use -side * angle
// to lean outward.
Quaternion Tilt(float x, float y, float z) {
    return Quaternion::Euler(x, y, z);
}

// A pair of eyes looking forward (+z) from `at` (the point between them).
void Eyes(MeshBuilder& b, Vector3 at, float apart, float size) {
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 e{at.x + side * apart, at.y, at.z};
        b.Octahedron({e, {size, size, size * 0.6f}, {}, EyeWhite});
        // The white reaches 0.3 * size forward and the pupil is centred on that foremost point, so
        // its front half stands out. For the blob's size of 0.2 the pupil sits at z 0.46 with its
        // tip at 0.49.
        b.Octahedron(
            {{e.x, e.y, e.z + size * 0.3f}, {size * 0.5f, size * 0.5f, size * 0.3f}, {}, EyePupil});
    }
}

void Blob(MeshBuilder& b) {
    b.Ellipsoid({{0, 0.3f, 0}, {1.0f, 0.62f, 1.0f}, {}, TakesSkin}, 4, 8);
    // The cone's foot, near y 0.56, lies below the blob's top at 0.61, so no gap shows between
    // them.
    b.Frustum({{0, 0.7f, -0.05f}, {0.16f, 0.28f, 0.16f}, Tilt(-15, 0, 0), SkinShade}, 0.0f, 4);
    Eyes(b, {0, 0.42f, 0.4f}, 0.17f, 0.2f);
}

void Goblin(MeshBuilder& b) {
    for (float side : {-1.0f, 1.0f}) {
        b.Block({{side * 0.14f, 0.14f, 0}, {0.16f, 0.28f, 0.18f}, {}, SkinShade});
        // Both tilts move the top of the arm back and inward, which brings the hand forward and
        // outward.
        b.Block({{side * 0.34f, 0.45f, 0.06f},
                 {0.12f, 0.36f, 0.12f},
                 Tilt(-20, 0, side * 10),
                 SkinShade});
        // Long ears stuck out sideways: the goblin's outline from above.
        b.Frustum(
            {{side * 0.38f, 0.9f, 0}, {0.14f, 0.42f, 0.1f}, Tilt(0, 0, -side * 75), TakesSkin},
            0.0f, 4);
    }
    b.Box({{0, 0.47f, 0}, {0.5f, 0.4f, 0.36f}, {}, TakesSkin});
    b.Ellipsoid({{0, 0.86f, 0.02f}, {0.46f, 0.4f, 0.42f}, {}, TakesSkin}, 3, 7);
    Eyes(b, {0, 0.9f, 0.2f}, 0.1f, 0.12f);
}

void Brute(MeshBuilder& b) {
    for (float side : {-1.0f, 1.0f}) {
        b.Block({{side * 0.24f, 0.12f, 0}, {0.26f, 0.24f, 0.3f}, {}, SkinShade});
        b.Ellipsoid({{side * 0.6f, 0.32f, 0.14f}, {0.34f, 0.34f, 0.34f}, {}, SkinShade}, 2, 5);
        b.Frustum(
            {{side * 0.3f, 1.18f, 0.1f}, {0.16f, 0.42f, 0.16f}, Tilt(0, 0, -side * 35), BoneTint},
            0.0f, 5);
    }
    b.Ellipsoid({{0, 0.62f, 0}, {1.12f, 0.8f, 0.8f}, {}, TakesSkin}, 4, 8);
    b.Box({{0, 1.0f, 0.18f}, {0.38f, 0.28f, 0.34f}, {}, TakesSkin});
    // z 0.35 is the front face of the head box (0.18 + 0.34 / 2); if the head moves or deepens,
    // the eyes must follow or they sink in.
    Eyes(b, {0, 1.02f, 0.35f}, 0.09f, 0.1f);
}

void Archer(MeshBuilder& b) {
    b.Frustum({{0, 0.45f, 0}, {0.72f, 0.9f, 0.72f}, {}, TakesSkin}, 0.16f, 6);
    b.Frustum({{0, 1.08f, -0.04f}, {0.46f, 0.5f, 0.46f}, {}, TakesSkin}, 0.0f, 6);
    b.Ellipsoid({{0, 0.98f, 0.14f}, {0.24f, 0.2f, 0.12f}, {}, SkinDeep}, 2, 5);
    b.Octahedron({{0.06f, 1.0f, 0.2f}, {0.07f, 0.07f, 0.05f}, {}, GlowTint});
    b.Octahedron({{-0.06f, 1.0f, 0.2f}, {0.07f, 0.07f, 0.05f}, {}, GlowTint});
    // The bow: a tall curved stave beside the body.
    b.Block({{0.46f, 0.78f, 0.2f}, {0.07f, 0.62f, 0.07f}, Tilt(-18, 0, 0), WoodTint});
    // The two halves lean opposite ways and meet near y 0.5, z 0.29, ahead of their centres at z
    // 0.2, so the stave bulges forward.
    b.Block({{0.46f, 0.32f, 0.2f}, {0.07f, 0.42f, 0.07f}, Tilt(22, 0, 0), WoodTint});
}

void Shaman(MeshBuilder& b) {
    b.Frustum({{0, 0.38f, 0}, {0.86f, 0.76f, 0.86f}, {}, TakesSkin}, 0.2f, 7);
    b.Ellipsoid({{0, 0.92f, 0}, {0.4f, 0.38f, 0.4f}, {}, TakesSkin}, 3, 6);
    // A wide-brimmed pointed hat, then the staff with its glowing orb.
    b.Frustum({{0, 1.12f, 0}, {0.98f, 0.05f, 0.98f}, {}, TakesSkin}, 0.5f, 8);
    // The leaning cone's foot is centred near y 1.14, inside the brim, which spans 1.095 to 1.145.
    b.Frustum({{0, 1.38f, -0.03f}, {0.42f, 0.5f, 0.42f}, Tilt(-12, 0, 0), SkinShade}, 0.0f, 6);
    b.Block({{-0.46f, 0.72f, 0.1f}, {0.06f, 1.44f, 0.06f}, {}, WoodTint});
    // The staff ends at y 1.44 and the orb's underside is at 1.38, so the two overlap and look
    // joined.
    b.Ellipsoid({{-0.46f, 1.5f, 0.1f}, {0.24f, 0.24f, 0.24f}, {}, GlowTint}, 3, 6);
    Eyes(b, {0, 0.95f, 0.17f}, 0.08f, 0.09f);
}

void Gunner(MeshBuilder& b) {
    // A squat turret on three splayed legs with a long barrel and one big eye.
    for (int leg = 0; leg < 3; ++leg) {
        // Yaws of 60, 180 and 300 put one leg straight behind and leave the front, yaw 0, free for
        // the barrel.
        const float yaw = 60.0f + 120.0f * static_cast<float>(leg);
        const Quaternion q = Quaternion::AngleAxis(yaw, Vector3::Up());
        // The yaw turns both the offset and the already tilted leg, so each leg leans along its
        // own direction from the middle.
        b.Block({q * Vector3{0, 0.16f, 0.3f}, {0.1f, 0.36f, 0.1f}, q * Tilt(35, 0, 0), SkinShade});
    }
    b.Box({{0, 0.58f, 0}, {0.62f, 0.5f, 0.62f}, {}, TakesSkin});
    // Runs from z 0.26 to 0.98; the box ends at 0.31, so the barrel's root is buried in it.
    b.Block({{0, 0.66f, 0.62f}, {0.14f, 0.14f, 0.72f}, {}, SkinShade});
    b.Frustum({{0, 0.98f, 0}, {0.5f, 0.32f, 0.5f}, {}, SkinShade}, 0.0f, 4);
    b.Ellipsoid({{0, 0.5f, 0.32f}, {0.26f, 0.26f, 0.12f}, {}, EyeWhite}, 2, 5);
    b.Octahedron({{0, 0.5f, 0.38f}, {0.12f, 0.12f, 0.06f}, {}, EyePupil});
}

void Bird(MeshBuilder& b) {
    // Flies: lifted off the ground, wide straight wings.
    b.Ellipsoid({{0, 0.62f, 0}, {0.34f, 0.3f, 0.62f}, {}, TakesSkin}, 3, 6);
    b.Ellipsoid({{0, 0.74f, 0.32f}, {0.26f, 0.26f, 0.26f}, {}, TakesSkin}, 3, 6);
    // Laid forward by 90 degrees, the cone's height of 0.24 runs along z, from 0.40 to 0.64.
    b.Frustum({{0, 0.72f, 0.52f}, {0.12f, 0.24f, 0.12f}, Tilt(90, 0, 0), BeakTint}, 0.0f, 4);
    for (float side : {-1.0f, 1.0f}) {
        b.Block({{side * 0.5f, 0.68f, -0.02f},
                 {0.72f, 0.04f, 0.36f},
                 Tilt(0, side * 12, side * 18),
                 TakesSkin});
        b.Block({{side * 0.12f, 0.12f, 0}, {0.04f, 0.24f, 0.04f}, {}, BeakTint});
    }
    b.Block({{0, 0.62f, -0.42f}, {0.3f, 0.04f, 0.26f}, {}, SkinShade});
    Eyes(b, {0, 0.8f, 0.42f}, 0.08f, 0.08f);
}

void Bat(MeshBuilder& b) {
    // Flies too, but its wings are jagged, swept back and fall at the tips; big ears.
    b.Ellipsoid({{0, 0.62f, 0}, {0.38f, 0.46f, 0.36f}, {}, TakesSkin}, 3, 6);
    for (float side : {-1.0f, 1.0f}) {
        b.Frustum(
            {{side * 0.13f, 0.92f, 0.04f}, {0.14f, 0.3f, 0.12f}, Tilt(0, 0, -side * 15), TakesSkin},
            0.0f, 4);
        // This inner panel rises outward to about y 0.84, where the outer panel starts its fall;
        // the two opposite rolls make the bend in the wing.
        b.Block({{side * 0.42f, 0.72f, -0.05f},
                 {0.52f, 0.04f, 0.5f},
                 Tilt(0, -side * 20, side * 28),
                 SkinShade});
        b.Block({{side * 0.82f, 0.8f, -0.22f},
                 {0.42f, 0.04f, 0.46f},
                 Tilt(0, -side * 40, -side * 20),
                 SkinShade});
        for (int k = 0; k < 3; ++k) {
            const float x = side * (0.3f + 0.24f * static_cast<float>(k));
            // Turned over, the cones point down from the wing as its ragged edge. Each step
            // outward also goes back: x 0.3, 0.54, 0.78 with z -0.2, -0.28, -0.36.
            b.Frustum({{x, 0.52f, -0.2f - 0.08f * static_cast<float>(k)},
                       {0.12f, 0.26f, 0.12f},
                       Tilt(180, 0, 0),
                       SkinShade},
                      0.0f, 3);
        }
    }
    Eyes(b, {0, 0.7f, 0.17f}, 0.08f, 0.09f);
}

void Thorn(MeshBuilder& b) {
    b.Ellipsoid({{0, 0.36f, 0}, {0.66f, 0.66f, 0.66f}, {}, TakesSkin}, 4, 7);
    // Spikes all round: a star outline from any side.
    for (int k = 0; k < 8; ++k) {
        // Starting at 22.5 leaves yaw 0 midway between two spikes, so none grows through the eyes.
        const float yaw = 22.5f + 45.0f * static_cast<float>(k);
        // Pitch is measured from straight up: 90 lies level, 55 points 35 degrees above level.
        const float pitch = (k % 2 == 0) ? 90.0f : 55.0f;
        const Quaternion q = Quaternion::AngleAxis(yaw, Vector3::Up()) *
                             Quaternion::AngleAxis(pitch, Vector3::Right());
        // Pushed out along its own axis, a spike covers 0.26 to 0.62 from the ball's centre; the
        // ball's radius is 0.33, so the foot stays sunk in it.
        b.Frustum(
            {Vector3{0, 0.36f, 0} + q * Vector3{0, 0.44f, 0}, {0.16f, 0.36f, 0.16f}, q, SkinShade},
            0.0f, 4);
    }
    b.Frustum({{0, 0.86f, 0}, {0.18f, 0.34f, 0.18f}, {}, SkinShade}, 0.0f, 4);
    Eyes(b, {0, 0.44f, 0.3f}, 0.12f, 0.13f);
}

void Boar(MeshBuilder& b) {
    // Four legs under a long body, head low and forward with tusks, a bristly crest.
    b.Ellipsoid({{0, 0.48f, -0.05f}, {0.62f, 0.5f, 1.0f}, {}, TakesSkin}, 4, 7);
    b.Box({{0, 0.46f, 0.52f}, {0.42f, 0.36f, 0.34f}, {}, TakesSkin});
    b.Block({{0, 0.38f, 0.74f}, {0.24f, 0.2f, 0.14f}, {}, SkinShade});
    for (float side : {-1.0f, 1.0f}) {
        b.Frustum(
            {{side * 0.16f, 0.4f, 0.8f}, {0.07f, 0.28f, 0.07f}, Tilt(-35, 0, side * 10), BoneTint},
            0.0f, 4);
        b.Frustum(
            {{side * 0.16f, 0.7f, 0.46f}, {0.12f, 0.2f, 0.1f}, Tilt(-20, 0, -side * 25), SkinShade},
            0.0f, 3);
        for (float front : {-1.0f, 1.0f})
            b.Block({{side * 0.2f, 0.12f, front * 0.3f}, {0.13f, 0.26f, 0.13f}, {}, SkinShade});
    }
    for (int k = 0; k < 3; ++k)
        b.Frustum({{0, 0.78f, 0.2f - 0.28f * static_cast<float>(k)},
                   {0.14f, 0.2f, 0.2f},
                   Tilt(-25, 0, 0),
                   SkinShade},
                  0.0f, 3);
    // As on the brute, z is the front face of the head box: 0.52 + 0.34 / 2 = 0.69.
    Eyes(b, {0, 0.55f, 0.69f}, 0.12f, 0.08f);
}

}  // namespace

// Appends one body to b without clearing what it already holds. There is no default case, so a new
// monster type without a case of its own would add nothing.
void CreatureMeshes::Build(battle::MonsterType type, MeshBuilder& b) {
    using battle::MonsterType;
    switch (type) {
        case MonsterType::Weak:
            return Blob(b);
        case MonsterType::Normal:
            return Goblin(b);
        case MonsterType::Hard:
            return Brute(b);
        case MonsterType::Range:
            return Archer(b);
        case MonsterType::RangeNormal:
            return Shaman(b);
        case MonsterType::RangeHard:
            return Gunner(b);
        case MonsterType::Flock:
            return Bird(b);
        case MonsterType::FlockHard:
            return Bat(b);
        case MonsterType::Ring:
            return Thorn(b);
        case MonsterType::RingHard:
            return Boar(b);
    }
}

}  // namespace frontend
