/*
 * Builds and searches the table that says how a scene object is drawn, from its name and its
 * layer. Small helpers assemble looks out of primitive parts; Default enters them under whole
 * names, name fragments and layers, and AddMonsterKinds adds one look for each monster kind. Find
 * asks these three in that order, from the most exact to the most general. Fragments are tried in
 * the order they were added, so in Default the sequence of calls decides which look a name gets.
 */
#include "LookTable.h"

#include "battle/chapters/MonsterKindSet.h"
#include "battle/monsters/BattleLayers.h"

namespace frontend {
namespace {

using engine::Color;
using engine::Vector3;

constexpr Color Eye{0.98f, 0.98f, 0.92f, 1.0f};

LookPart Part(Shape shape, Color color, Vector3 offset, Vector3 scale, bool keep = false) {
    return {shape, color, offset, scale, keep};
}

// Colour by speed type, from a palette that stays apart under the common colour-vision
// deficiencies and against the grass: blue, yellow, vermilion, reddish purple differ in
// lightness too. Colour only backs up the build and the gait.
Color SpeedColor(battle::MonsterSpeedType speed) {
    switch (speed) {
        case battle::MonsterSpeedType::Slow:
            return {0.1f, 0.42f, 0.75f, 1.0f};
        case battle::MonsterSpeedType::Normal:
            return {0.94f, 0.86f, 0.3f, 1.0f};
        case battle::MonsterSpeedType::Fast:
            return {0.86f, 0.4f, 0.05f, 1.0f};
        case battle::MonsterSpeedType::VeryFast:
            return {0.8f, 0.47f, 0.65f, 1.0f};
    }
    return {0.6f, 0.6f, 0.6f, 1.0f};
}

// Build by speed type, so colour is never the only sign: slow ones squat, fast ones lean.
Vector3 SpeedBuild(battle::MonsterSpeedType speed) {
    // MonsterLook uses these as the body's scale: a slow one is 1.15 wide and 0.8 tall, a very
    // fast one 0.7 wide, 1.15 tall and 1.2 along z.
    switch (speed) {
        case battle::MonsterSpeedType::Slow:
            return {1.15f, 0.8f, 1.15f};
        case battle::MonsterSpeedType::Normal:
            return {1.0f, 1.0f, 1.0f};
        case battle::MonsterSpeedType::Fast:
            return {0.85f, 1.1f, 1.05f};
        case battle::MonsterSpeedType::VeryFast:
            return {0.7f, 1.15f, 1.2f};
    }
    return Vector3::One();
}

// Steps a second of walking: heavy ones plod, fast ones scurry.
float SpeedGait(battle::MonsterSpeedType speed) {
    switch (speed) {
        case battle::MonsterSpeedType::Slow:
            return 0.6f;
        case battle::MonsterSpeedType::Normal:
            return 1.0f;
        case battle::MonsterSpeedType::Fast:
            return 1.5f;
        case battle::MonsterSpeedType::VeryFast:
            return 2.0f;
    }
    return 1.0f;
}

// Alpha stays as it is. A factor above 1 lightens, and nothing is clamped: green 0.7 by 1.15 is
// 0.805.
Color Darker(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

// Sizes from the collider unless told otherwise, the reverse of a bare Look, whose parts follow
// the object's world scale.
Look Simple(LookCategory category, LookPart part, bool fromCollider = true) {
    Look look;
    look.category = category;
    look.sizeFromCollider = fromCollider;
    look.Add(part);
    return look;
}

Look Gem(Color color) {
    Look look =
        Simple(LookCategory::Drop, Part(Shape::Diamond, color, {0, 0.9f, 0}, {0.8f, 1.3f, 0.8f}));
    look.spinSpeed = 120.0f;
    look.shadow = true;
    return look;
}

// Four parts fill a look; Add drops a fifth silently. Their heights overlap to leave no gaps: the
// cylinder spans 0 to 1.2, the sphere 1.14 to 1.76, the cone 1.65 to 2.15.
Look Hero() {
    Look look;
    look.category = LookCategory::Hero;
    look.sizeFromCollider = true;
    look.shadow = true;
    look.faceFirstChild = true;
    // White and navy: no monster wears them.
    const Color cloak{0.95f, 0.95f, 0.97f, 1.0f};
    look.Add(Part(Shape::Cylinder, cloak, {0, 0.6f, 0}, {0.75f, 1.2f, 0.75f}));
    look.Add(Part(Shape::Sphere, {0.98f, 0.82f, 0.62f, 1}, {0, 1.45f, 0}, {0.62f, 0.62f, 0.62f}));
    look.Add(Part(Shape::Cone, {0.12f, 0.15f, 0.32f, 1}, {0, 1.9f, -0.05f}, {0.7f, 0.5f, 0.7f}));
    look.Add(
        Part(Shape::Cube, {0.55f, 0.33f, 0.12f, 1}, {0.42f, 0.85f, 0.3f}, {0.1f, 1.2f, 0.12f}));
    return look;
}

// Lies along z with the tip at the plus end. The shaft ends at 0.8 and the tip starts at 0.625, so
// they join. Sizes follow the object's world scale, not a collider.
Look Arrow(Color shaft, Color tip) {
    Look look;
    look.category = LookCategory::Projectile;
    look.faceMotion = true;
    look.Add(Part(Shape::Cube, shaft, {0, 0, 0}, {0.12f, 0.12f, 1.6f}));
    look.Add(Part(Shape::Diamond, tip, {0, 0, 0.85f}, {0.35f, 0.35f, 0.45f}));
    return look;
}

Look Glow(LookCategory category, Color core, Color halo) {
    Look look;
    look.category = category;
    look.sizeFromCollider = true;
    look.Add(Part(Shape::Sphere, halo, {0, 0, 0}, {1.3f, 1.3f, 1.3f}));
    look.Add(Part(Shape::Sphere, core, {0, 0, 0}, {0.75f, 0.75f, 0.75f}, true));
    look.pulse = 0.12f;
    return look;
}

// Raised by 0.03 so that it does not share a plane with ground at height 0, where the two would
// flicker.
Look FlatDisc(Color color, float pulse, Shape shape = Shape::Disc) {
    Look look = Simple(LookCategory::Effect, Part(shape, color, {0, 0.03f, 0}, {1, 1, 1}));
    look.pulse = pulse;
    return look;
}

// Trunk and cones overlap in height: 0 to 1.4, 1.0 to 2.8 and 2.1 to 3.5. No other look in this
// table turns see-through when it covers a creature.
Look Tree() {
    Look look;
    look.category = LookCategory::World;
    look.shadow = true;
    look.fadeWhenCovering = true;
    look.Add(Part(Shape::Cylinder, {0.45f, 0.3f, 0.16f, 1}, {0, 0.7f, 0}, {0.35f, 1.4f, 0.35f}));
    look.Add(Part(Shape::Cone, {0.13f, 0.45f, 0.2f, 1}, {0, 1.9f, 0}, {1.9f, 1.8f, 1.9f}));
    look.Add(Part(Shape::Cone, {0.18f, 0.56f, 0.24f, 1}, {0, 2.8f, 0}, {1.4f, 1.4f, 1.4f}));
    return look;
}

Look Chest() {
    Look look;
    look.category = LookCategory::World;
    look.shadow = true;
    look.spinSpeed = 0.0f;
    look.Add(Part(Shape::Cube, {0.58f, 0.36f, 0.16f, 1}, {0, 0.35f, 0}, {1.1f, 0.7f, 0.75f}));
    look.Add(Part(Shape::Cube, {0.95f, 0.78f, 0.2f, 1}, {0, 0.78f, 0}, {1.15f, 0.22f, 0.8f}));
    // Its front reaches z = 0.415, past the body's 0.375 and the lid's 0.4, so it is not buried in
    // either.
    look.Add(
        Part(Shape::Cube, {0.98f, 0.9f, 0.4f, 1}, {0, 0.5f, 0.39f}, {0.2f, 0.25f, 0.05f}, true));
    return look;
}

Look Cage() {
    Look look;
    look.category = LookCategory::World;
    look.Add(Part(Shape::Ring, {0.62f, 0.6f, 0.58f, 1}, {0, 0.05f, 0}, {18, 1, 18}));
    look.Add(Part(Shape::Ring, {0.45f, 0.43f, 0.42f, 1}, {0, 1.6f, 0}, {18, 1, 18}));
    look.Add(Part(Shape::Ring, {0.5f, 0.48f, 0.46f, 1}, {0, 0.8f, 0}, {18.4f, 1, 18.4f}));
    return look;
}

}  // namespace

// The type picks the mesh, while the speed picks colour, build and gait. If both boss flags are
// set, the boss values win.
Look LookTable::MonsterLook(battle::MonsterType type, battle::MonsterSpeedType speed, bool miniBoss,
                            bool boss) {
    const Color skin = SpeedColor(speed);
    const Vector3 b = SpeedBuild(speed);
    Look look;
    look.category = boss || miniBoss ? LookCategory::Boss : LookCategory::Monster;
    look.sizeFromCollider = true;
    look.shadow = true;
    look.gait = SpeedGait(speed);
    // Fliers flap instead of stepping.
    look.flaps = type == battle::MonsterType::Flock || type == battle::MonsterType::FlockHard;
    look.Add(Part(CreatureShape(type), skin, {0, 0, 0}, b));
    if (boss || miniBoss) {
        // A ring round the feet and a crown: gold for a boss, silver for a mini-boss; and a
        // size larger than the body volume alone would give.
        const Color crown = boss ? Color{1.0f, 0.82f, 0.15f, 1} : Color{0.82f, 0.86f, 0.92f, 1};
        look.sizeFactor = boss ? 1.25f : 1.15f;
        look.Add(Part(Shape::Ring, crown, {0, 0.04f, 0}, {1.9f, 1.0f, 1.9f}, true));
        // The height follows the build so the cone stays on the head: 1.35 * 0.8 = 1.08 for a slow
        // one, 1.35 * 1.15 = 1.55 for a very fast one.
        look.Add(Part(Shape::Cone, crown, {0, 1.35f * b.y, 0}, {0.55f, 0.4f, 0.55f}, true));
    }
    return look;
}

// "MiniBoss" has to be tried first, as such a key also ends in "Boss" and would keep its "Mini". A
// key that is just "Boss" is left whole, so its title is not empty.
std::string LookTable::TitleOf(std::string_view key) {
    for (std::string_view suffix : {"MiniBoss", "Boss"})
        if (key.size() > suffix.size() && key.ends_with(suffix)) {
            key.remove_suffix(suffix.size());
            break;
        }
    // "SpiderQueen" reads "Spider Queen".
    std::string title;
    for (size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        if (i > 0 && c >= 'A' && c <= 'Z') title.push_back(' ');
        title.push_back(c);
    }
    return title;
}

void LookTable::AddMonsterKinds(const battle::MonsterKindSet& kinds) {
    for (const auto& [key, kind] : kinds.Kinds()) {
        const bool boss = key.size() >= 4 && key.ends_with("Boss") && !key.ends_with("MiniBoss");
        const bool miniBoss = key.ends_with("MiniBoss");
        Look look = MonsterLook(kind->MonsterType, kind->MonsterSpeedType, miniBoss, boss);
        // The look holds only a view of the title, so the string is stored in _titles and has to
        // outlive every copy of the look.
        if (boss || miniBoss) look.title = _titles->emplace_back(TitleOf(key));
        // As an exact name the key comes before all fragments: a "TreeBoss" is not drawn as a
        // tree.
        SetExact(key, look);
    }
}

void LookTable::SetExact(std::string name, const Look& look) {
    // A name entered twice keeps the later look, the reverse of fragments, where the earlier one
    // wins.
    _exact[std::move(name)] = look;
}

void LookTable::AddFragment(std::string fragment, const Look& look) {
    _fragments.push_back({std::move(fragment), look});
}

void LookTable::SetLayerFallback(int layer, const Look& look) {
    _layers[layer] = look;
}

// Matching is case-sensitive and a fragment may stand anywhere in the name. The pointer leads into
// the table, so don't hold it across a change to the table. Null means that no rule fits; the
// volume fallback is not consulted here.
const Look* LookTable::Find(std::string_view name, int layer) const {
    if (auto it = _exact.find(name); it != _exact.end()) return &it->second;
    for (const Fragment& f : _fragments)
        if (name.find(f.text) != std::string_view::npos) return &f.look;
    if (auto it = _layers.find(layer); it != _layers.end()) return &it->second;
    return nullptr;
}

// Monster kinds are not entered here; until AddMonsterKinds runs, their names fall through to the
// fragments and then to the layer fallback.
LookTable LookTable::Default() {
    using battle::BattleLayers;
    LookTable table;
    table.SetExact("PlayerView", Hero());
    table.SetExact("DropExpView0", Gem({0.25f, 0.62f, 1.0f, 1}));
    table.SetExact("DropExpView1", Gem({0.3f, 0.95f, 0.45f, 1}));
    table.SetExact("DropExpView2", Gem({0.95f, 0.3f, 0.85f, 1}));
    {
        Look food = Simple(LookCategory::Drop, Part(Shape::Sphere, {0.78f, 0.32f, 0.2f, 1},
                                                    {0, 0.6f, 0}, {1, 0.8f, 0.8f}));
        food.Add(Part(Shape::Cylinder, {0.97f, 0.94f, 0.86f, 1}, {0.55f, 0.6f, 0},
                      {0.22f, 0.8f, 0.22f}));
        food.spinSpeed = 60.0f;
        food.shadow = true;
        table.SetExact("DropFoodView", food);
    }
    {
        Look magnet = Simple(LookCategory::Drop, Part(Shape::Ring, {0.9f, 0.15f, 0.15f, 1},
                                                      {0, 0.6f, 0}, {1.1f, 3.0f, 1.1f}));
        magnet.Add(
            Part(Shape::Cube, {0.85f, 0.88f, 0.92f, 1}, {0.45f, 0.6f, 0.4f}, {0.3f, 0.3f, 0.35f}));
        magnet.Add(
            Part(Shape::Cube, {0.85f, 0.88f, 0.92f, 1}, {-0.45f, 0.6f, 0.4f}, {0.3f, 0.3f, 0.35f}));
        magnet.spinSpeed = 90.0f;
        magnet.shadow = true;
        table.SetExact("DropMagnetView", magnet);
    }
    // Marker and range objects that carry no picture.
    for (const char* name : {"Near", "Midrange", "Far", "Destroy", "SpawnPoint", "PositionForArrow",
                             "MonsterParentView", "DropParentView", "SkillParentView"})
        table.SetExact(name, Look{.drawChildren = true});
    // Entered whole: as a fragment, "UI" would also catch longer names that merely contain it.
    table.SetExact("UI", Hidden());
    table.SetExact("Assets", Hidden());

    // Skill and world views by name fragment; the first match wins.
    {
        Look grass;
        grass.category = LookCategory::World;
        grass.grassField = true;
        // Has to be exact, since the name also holds "Chunk" and "Grass" and would match the
        // "Chunk" fragment first.
        table.SetExact("GrassForChunk", grass);
    }
    // Only the bare name is a plain parent; "Grass1", say, goes on to the "Grass" fragment and
    // gets tufts.
    table.SetExact("Grass", Look{.drawChildren = true});
    table.AddFragment("Chunk", Look{.drawChildren = true});
    // Before "Chest", or these points would be drawn as chests.
    table.AddFragment("PointSpawnChest", Hidden());
    table.AddFragment("DestinationPoint", Hidden());
    table.AddFragment("BowPlayerSkill", Arrow({0.62f, 0.42f, 0.2f, 1}, {0.85f, 0.9f, 0.95f, 1}));
    table.AddFragment("FireBall", Glow(LookCategory::Projectile, {1.0f, 0.92f, 0.4f, 1},
                                       {1.0f, 0.4f, 0.08f, 0.85f}));
    table.AddFragment("MagicLight", Glow(LookCategory::Projectile, {0.9f, 1.0f, 1.0f, 1},
                                         {0.35f, 0.85f, 1.0f, 0.8f}));
    {
        Look bolt;
        bolt.category = LookCategory::Effect;
        // 12 tall and centred at 6, so both columns run from 0 to 12 in the object's scale.
        bolt.Add(
            Part(Shape::Cylinder, {1.0f, 1.0f, 0.75f, 0.95f}, {0, 6.0f, 0}, {0.25f, 12.0f, 0.25f}));
        bolt.Add(
            Part(Shape::Cylinder, {0.55f, 0.75f, 1.0f, 0.45f}, {0, 6.0f, 0}, {0.7f, 12.0f, 0.7f}));
        bolt.Add(Part(Shape::Disc, {0.8f, 0.9f, 1.0f, 0.7f}, {0, 0.04f, 0}, {2.0f, 1, 2.0f}));
        table.AddFragment("Lightning", bolt);
    }
    table.AddFragment("Thunder", FlatDisc({0.7f, 0.85f, 1.0f, 0.9f}, 0.25f, Shape::Ring));
    table.AddFragment("Shock", FlatDisc({0.95f, 0.9f, 0.6f, 0.9f}, 0.25f, Shape::Ring));
    table.AddFragment("Lava", FlatDisc({1.0f, 0.38f, 0.05f, 0.85f}, 0.06f));
    table.AddFragment("Magma", FlatDisc({0.85f, 0.12f, 0.04f, 0.85f}, 0.06f));
    table.AddFragment("DeadlyAura", FlatDisc({0.95f, 0.2f, 0.2f, 0.3f}, 0.04f));
    table.AddFragment("VampireAura", FlatDisc({0.65f, 0.2f, 0.9f, 0.3f}, 0.04f));
    // After the two longer names, which contain "Aura" and would otherwise get this colour.
    table.AddFragment("Aura", FlatDisc({1.0f, 0.9f, 0.4f, 0.3f}, 0.04f));
    table.AddFragment(
        "Shield", Glow(LookCategory::Effect, {0.5f, 0.8f, 1.0f, 0.12f}, {0.4f, 0.7f, 1.0f, 0.22f}));
    {
        Look mark = FlatDisc({1.0f, 0.15f, 0.1f, 0.55f}, 0.15f, Shape::Ring);
        mark.Add(Part(Shape::Disc, {0.0f, 0.0f, 0.0f, 0.35f}, {0, 0.02f, 0}, {0.8f, 1, 0.8f}));
        table.AddFragment("SkyFall", mark);
        table.AddFragment("Mark", mark);
    }
    table.AddFragment("Cage", Cage());
    table.AddFragment("Chest", Chest());
    table.AddFragment("Tree", Tree());
    {
        Look grass;
        grass.category = LookCategory::World;
        const Color g{0.3f, 0.7f, 0.25f, 1};
        grass.Add(Part(Shape::Cone, g, {0, 0.2f, 0}, {0.2f, 0.45f, 0.2f}));
        grass.Add(Part(Shape::Cone, Darker(g, 0.8f), {0.15f, 0.15f, 0.1f}, {0.16f, 0.35f, 0.16f}));
        grass.Add(
            Part(Shape::Cone, Darker(g, 1.15f), {-0.12f, 0.17f, -0.1f}, {0.18f, 0.4f, 0.18f}));
        grass.drawChildren = true;
        table.AddFragment("Grass", grass);
    }
    // 0.1 thick and centred at -0.05, so its top lies at 0, the height the flat discs are raised
    // from.
    table.AddFragment("Tile", Simple(LookCategory::World,
                                     Part(Shape::Cube, {0.36f, 0.58f, 0.26f, 1}, {0, -0.05f, 0},
                                          {1.0f, 0.1f, 1.0f}),
                                     false));

    // Layers come last in Find, so these rules touch only objects whose name matched nothing.
    table.HideLayer(BattleLayers::HeroRanges);
    table.SetLayerFallback(
        BattleLayers::Monsters,
        MonsterLook(battle::MonsterType::Normal, battle::MonsterSpeedType::Normal, false, false));
    table.SetLayerFallback(BattleLayers::Projectiles,
                           Glow(LookCategory::Projectile, {1, 1, 0.8f, 1}, {1, 0.9f, 0.3f, 0.7f}));
    table.SetLayerFallback(BattleLayers::Drops, Gem({0.9f, 0.9f, 0.9f, 1}));
    Look unknown = Simple(LookCategory::Effect,
                          Part(Shape::Sphere, {0.95f, 0.95f, 0.85f, 0.5f}, {0, 0, 0}, {1, 1, 1}));
    unknown.drawChildren = true;
    table.SetVolumeFallback(unknown);
    return table;
}

}  // namespace frontend
