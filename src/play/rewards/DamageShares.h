#pragma once
// The result window's damage table: the skills that took hit points from monsters in the battle,
// largest first, each with its share of the whole. Past MaxRows the smallest, damage no skill
// claims and skills the content does not describe are folded into one last "other" row.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "model/PlayerSkillKey.h"

namespace battle {

class DamageBySkill;

struct DamageShareRow {
    std::string icon;  // sprite name
    std::string nameTerm;
    double damage = 0.0;
    double share = 0.0;  // of the battle's whole damage, 0..1
};

class DamageShares {
  public:
    static constexpr std::size_t MaxRows = 6;
    static constexpr const char* OtherTerm = "Battle/OtherSkills";
    static constexpr const char* OtherIcon = "Icon/Damage";

    // Fills the icon and the name's term of a skill; false for a key it does not know.
    using Describe =
        std::function<bool(skills::PlayerSkillKey, std::string& icon, std::string& nameTerm)>;

    static std::vector<DamageShareRow> Build(const DamageBySkill& ledger, const Describe& describe);
    // A share as a whole percent; a share that rounds to none but is not shows as "<1%".
    static std::string Percent(double share);
};

}  // namespace battle
