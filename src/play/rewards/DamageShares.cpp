/*
 * Turns the battle's damage ledger into display rows in the ledger's sorted order, with one
 * closing row for what is folded together, and formats a share as text.
 */
#include "play/rewards/DamageShares.h"

#include <cmath>

#include "battle/monsters/DamageBySkill.h"

namespace battle {

std::vector<DamageShareRow> DamageShares::Build(const DamageBySkill& ledger,
                                                const Describe& describe) {
    std::vector<DamageShareRow> rows;
    const double total = ledger.Total();
    // Also keeps the share divisions below from dividing by zero.
    if (total <= 0.0) return rows;
    double other = 0.0;
    for (const auto& [key, damage] : ledger.Sorted()) {
        DamageShareRow row;
        if (key != skills::PlayerSkillKey::None && describe &&
            describe(key, row.icon, row.nameTerm)) {
            row.damage = damage;
            row.share = damage / total;
            rows.push_back(std::move(row));
        } else {
            other += damage;
        }
    }
    // The last row goes to "other" whenever anything must be folded into it.
    std::size_t keep = rows.size();
    // With MaxRows at 6, eight described skills keep five rows and the last three are summed into
    // the sixth. Exactly six keep all their rows if nothing else was folded, and five if something
    // was.
    if (keep > MaxRows || (other > 0.0 && keep >= MaxRows)) keep = MaxRows - 1;
    for (std::size_t i = keep; i < rows.size(); ++i) other += rows[i].damage;
    rows.resize(keep);
    if (other > 0.0) rows.push_back({OtherIcon, OtherTerm, other, other / total});
    return rows;
}

std::string DamageShares::Percent(double share) {
    // A share of 0.004 rounds to 0 and gives "<1%"; 0.006 gives "1%".
    const long percent = std::lround(share * 100.0);
    if (percent == 0 && share > 0.0) return "<1%";
    return std::to_string(percent) + "%";
}

}  // namespace battle
