#pragma once
// Configuration asset of the bosses (content/bosses/BossesConfig.json): the arenas by name and,
// per boss kind of content/MonsterKinds.json, its title term, its arena and its monster skills
// in casting order. Owns the skill objects; binding hands them and the arena template to the
// boss kinds.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/bosses/BossCageView.h"
#include "battle/monster_skills/MonsterSkillBase.h"
#include "engine/scene/Object.h"

namespace content {
class ConfigReader;
}
namespace engine {
class Scene;
}

namespace battle {

class AllChaptersConfig;
class MonsterKindSet;

class BossesConfig final : public engine::Object {
  public:
    struct BossEntry {
        std::string NameTerm;  // localisation term of the boss's title
        std::string CageView;  // a key of the cages
        std::vector<std::unique_ptr<skills::MonsterSkillBase>> MonsterSkills;
    };

    BossesConfig() : engine::Object("BossesConfig") {}

    // "Cages": name -> look (all members optional: "Radius", "WallCount", "BossSpawnDistance",
    // "AuxPointCount", "AuxPointRadius"); "Bosses": kind -> {"NameTerm", "CageView",
    // "MonsterSkills": [at least one skill, each naming its class in "type"]}. Unknown classes,
    // unknown cages, empty skill lists and out-of-range numbers fail. `out` is kept on failure.
    static bool Load(content::ConfigReader& reader, BossesConfig& out);

    // Gives every listed boss kind its skills. Fails, naming the fault, for an entry whose kind
    // is not a monster kind and for a boss a chapter calls that has no entry here.
    bool Bind(const MonsterKindSet& kinds, const AllChaptersConfig& chapters,
              std::string& error) const;
    // The arena templates and every skill's views; binds each boss kind's CageView.
    void BuildTemplates(engine::Scene& scene, const MonsterKindSet& kinds);

    const BossEntry* Find(std::string_view kind) const;
    BossCageView* FindCage(std::string_view name) const;
    const std::map<std::string, BossEntry, std::less<>>& Bosses() const { return _bosses; }

  private:
    std::string _source;
    std::map<std::string, BossCageView::Look, std::less<>> _cageLooks;
    std::map<std::string, BossCageView*, std::less<>> _cages;  // built templates
    std::map<std::string, BossEntry, std::less<>> _bosses;
};

}  // namespace battle
