/*
 * Adds damage into one slot per skill key and reads it back singly, summed or ranked. Recording
 * and single reads share one slot lookup, so an out-of-range key is both stored and found under
 * None.
 */
#include "battle/monsters/DamageBySkill.h"

#include <algorithm>

namespace battle {
namespace {

std::size_t LedgerSlot(skills::PlayerSkillKey key) {
    const auto index = static_cast<std::size_t>(key);
    return index < DamageBySkill::Slots ? index
                                        : static_cast<std::size_t>(skills::PlayerSkillKey::None);
}

}  // namespace

void DamageBySkill::Record(skills::PlayerSkillKey source, double damage) {
    // Zero, negative and NaN amounts fail this test, so a slot never shrinks between resets.
    if (damage > 0.0) _damage[LedgerSlot(source)] += damage;
}

double DamageBySkill::Of(skills::PlayerSkillKey source) const {
    return _damage[LedgerSlot(source)];
}

double DamageBySkill::Total() const {
    double total = 0.0;
    for (double d : _damage) total += d;
    return total;
}

std::vector<std::pair<skills::PlayerSkillKey, double>> DamageBySkill::Sorted() const {
    std::vector<std::pair<skills::PlayerSkillKey, double>> out;
    for (std::size_t i = 0; i < Slots; ++i)
        if (_damage[i] > 0.0) out.emplace_back(static_cast<skills::PlayerSkillKey>(i), _damage[i]);
    // Slots were gathered in key order, so damage 5, 9, 5 in slots 0, 1, 2 comes out as slots 1,
    // 0, 2.
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return out;
}

}  // namespace battle
