/*
 * Turns a battle's totals into JSON in two layers: ToReproducibleJson builds the part that can be
 * compared between runs, and ToJson adds the wall time to it.
 */
#include "play/devtools/BattleSummary.h"

namespace battle {

nlohmann::json BattleSummary::ToJson() const {
    nlohmann::json json = ToReproducibleJson();
    json["wallSeconds"] = wallSeconds;
    return json;
}

nlohmann::json BattleSummary::ToReproducibleJson() const {
    nlohmann::json json = {{"outcome", outcome},
                           {"chapter", chapter},
                           {"wave", wave},
                           {"kills", kills},
                           {"battleLevel", battleLevel},
                           {"skills", skills},
                           {"gold", gold},
                           {"experience", experience},
                           {"battleGold", battleGold},
                           {"battleExperience", battleExperience},
                           {"bossesKilled", bossesKilled},
                           {"bossWaves", bossWaves},
                           {"simulatedSeconds", simulatedSeconds},
                           {"frames", frames},
                           {"liveMonsterPeak", liveMonsterPeak},
                           {"errors", errors}};
    // Created as an object so that an empty list prints as {} and not null. The default nlohmann
    // object sorts its keys, so the largest-first order of damageBySkill is not kept.
    nlohmann::json damage = nlohmann::json::object();
    for (const auto& [skill, points] : damageBySkill) damage[skill] = points;
    json["damageBySkill"] = std::move(damage);
    // Present only when there is a text, so readers must treat the key as optional.
    if (!error.empty()) json["error"] = error;
    return json;
}

}  // namespace battle
