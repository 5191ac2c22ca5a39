/*
 * Remembers the last seen level of each skill key and compares it with what the controller
 * reports, so that a rise fires a one-off burst. Each call to Update walks the held skills once:
 * it picks a tint from the key's name through TintOf, sends the burst to FxKit, stores the level,
 * and then places the orbiting star of a passive skill. The stored levels start at zero, so a
 * skill's first appearance counts as a rise too.
 */
#include "SkillGains.h"

#include <cmath>

#include "skills/passive/PassivePlayerSkillBase.h"
#include "skills/registry/IPlayerSkill.h"
#include "skills/registry/PlayerSkillsController.h"

namespace frontend {

using engine::Color;
using engine::Vector3;

Color SkillGains::TintOf(std::string_view key) {
    struct Tint {
        std::string_view part;
        Color color;
    };
    // The first part found in the key wins; evolutions share their base skill's colour.
    static constexpr Tint Tints[] = {
        {"Bow", {1.0f, 0.95f, 0.75f, 1}},      {"FireBall", {1.0f, 0.45f, 0.1f, 1}},
        {"MagicLight", {0.4f, 0.9f, 1.0f, 1}}, {"Lightning", {0.6f, 0.8f, 1.0f, 1}},
        {"Thunder", {0.6f, 0.8f, 1.0f, 1}},    {"Lava", {1.0f, 0.35f, 0.05f, 1}},
        {"Magma", {0.9f, 0.15f, 0.05f, 1}},    {"VampireAura", {0.7f, 0.25f, 1.0f, 1}},
        {"Aura", {1.0f, 0.3f, 0.2f, 1}},       {"Shield", {0.45f, 0.8f, 1.0f, 1}},
        {"Damage", {1.0f, 0.25f, 0.2f, 1}},    {"Speed", {0.8f, 1.0f, 0.3f, 1}},
        {"Armor", {0.75f, 0.8f, 0.88f, 1}},    {"Health", {0.35f, 1.0f, 0.45f, 1}},
        {"Apple", {1.0f, 0.85f, 0.25f, 1}},    {"Gold", {1.0f, 0.82f, 0.2f, 1}},
        {"Book", {0.75f, 0.5f, 1.0f, 1}},
    };
    // Order matters where one part contains another: a VampireAura key also contains Aura, and
    // gets its violet only because that entry stands earlier in the table.
    for (const Tint& t : Tints)
        if (key.find(t.part) != std::string_view::npos) return t.color;
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

void SkillGains::Update(const skills::PlayerSkillsController* controller, FxKit& kit) {
    _passives = 0;
    if (!controller || controller->PlayerSkills().empty() || !kit.Clock().hasHero) {
        // With the levels back at zero, skills held at the start of the next battle burst again.
        _levels.fill(0);  // between battles
        return;
    }
    const Vector3 hero = kit.Clock().hero;
    const float t = kit.Clock().time;
    int passive = 0;
    for (const skills::IPlayerSkill* skill : controller->PlayerSkills()) {
        const auto index = static_cast<size_t>(skill->PlayerSkillKey());
        // A key outside the table would write past _levels; a negative one turns into a huge
        // size_t and is skipped here too.
        if (index >= KeyCount) continue;
        const Color tint = TintOf(skills::ToString(skill->PlayerSkillKey()));
        if (skill->SkillLevel() > _levels[index]) {
            // Real time: the choice is made in the level-up window, the battle held.
            kit.Sparks(hero + Vector3{0, 1.0f, 0}, 16, 3.5f, tint, 0.8f, 0.12f, 3.0f, true);
            kit.Shockwave(hero, 0.2f, 1.6f, 0.6f, tint, 0.15f, true);
            if (skill->IsEvolutionSkill()) {
                Particle column;
                column.kind = Particle::Kind::Beam;
                column.position = hero;
                column.end = hero + Vector3{0, 7.0f, 0};
                column.life = 1.0f;
                column.size0 = 0.7f;
                column.size1 = 0.15f;
                column.paint = {FxShape::Beam, tint, 1.0f};
                column.realTime = true;
                kit.Pool().Spawn(column);
            }
        }
        _levels[index] = skill->SkillLevel();
        if (dynamic_cast<const skills::PassivePlayerSkillBase*>(skill)) {
            // Neighbours sit 1.1 radians apart, so the third passive (index 2) runs 2.2 radians
            // ahead of the first while all turn at the same rate.
            const float angle = t * 0.8f + static_cast<float>(passive) * 1.1f;
            kit.Quads().Sprite({hero.x + std::cos(angle) * 0.85f, hero.y + 0.15f,
                                hero.z + std::sin(angle) * 0.85f},
                               0.13f, {FxShape::Star, tint, 1.0f});
            ++passive;
        }
    }
    _passives = passive;
}

}  // namespace frontend
