#pragma once
// How one kind of scene object is drawn: up to four coloured primitive parts placed relative
// to the object, plus how the object moves (walk bob, death, hit flash) and how big it is.
#include <array>
#include <cstdint>
#include <string_view>

#include "battle/monsters/MonsterTypes.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace frontend {

// The meshes the world renderer owns; one instanced draw call each. After the primitives, one
// creature body per monster type, in the order of battle::MonsterType.
enum class Shape : std::uint8_t {
    Sphere,
    Cube,
    Cylinder,
    Cone,
    Diamond,
    Disc,
    Ring,
    Plane,
    CreatureFirst,
    Count = CreatureFirst + battle::MonsterTypeCount
};
inline constexpr int ShapeCount = static_cast<int>(Shape::Count);

constexpr Shape CreatureShape(battle::MonsterType type) {
    return static_cast<Shape>(static_cast<int>(Shape::CreatureFirst) + static_cast<int>(type));
}

// What an object is, for the animation rules and the overlay (shadows, labels).
enum class LookCategory : std::uint8_t { Hero, Monster, Boss, Drop, Projectile, Effect, World };

// Offsets and scales are in units of the object's size (the collider diameter when the look
// sizes from the collider, else world units); meshes span -0.5..0.5 on every axis.
struct LookPart {
    Shape shape = Shape::Sphere;
    engine::Color color = engine::Color::White();
    engine::Vector3 offset;
    engine::Vector3 scale = engine::Vector3::One();
    // Parts that keep their colour when the object flashes or fades (eyes, outlines).
    bool keepColor = false;
};

struct Look {
    std::array<LookPart, 4> parts{};
    int partCount = 0;
    LookCategory category = LookCategory::World;
    // Size = the collider's world diameter times this; otherwise the object's world scale.
    bool sizeFromCollider = false;
    float sizeFactor = 1.0f;
    // Draws a soft shadow disc under the object.
    bool shadow = false;
    // Keeps walking the children (their own looks apply); false hides the whole subtree.
    bool drawChildren = false;
    // Turns about the vertical axis over time (pickups), degrees per second.
    float spinSpeed = 0.0f;
    // Pulses in size (auras, marks): amplitude as a fraction of the size.
    float pulse = 0.0f;
    // Faces the way it moved since the last frame (projectiles).
    bool faceMotion = false;
    // Turns with its first child (the hero's body turns, the root does not).
    bool faceFirstChild = false;
    // Grows grass tufts over its parent's square (a level chunk's streamed grass).
    bool grassField = false;
    // Walk cycle rate (1 = a normal step) and whether it flaps wings instead of stepping.
    float gait = 1.0f;
    bool flaps = false;
    // A name shown over the head (bosses); points into the look table.
    std::string_view title{};
    // Turns see-through when it stands between the camera and a creature (trees, rocks).
    bool fadeWhenCovering = false;

    Look& Add(LookPart part) {
        if (partCount < static_cast<int>(parts.size()))
            parts[static_cast<size_t>(partCount++)] = part;
        return *this;
    }
};

}  // namespace frontend
