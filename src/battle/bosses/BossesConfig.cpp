/*
 * Reads the arenas and boss entries and wires them to the monster kinds. Load parses and checks
 * everything first; Bind then lends each kind raw pointers to the skills owned here, and
 * BuildTemplates builds the cages and skill views and gives the kinds their cage. Because the
 * kinds only borrow the skills, this object has to outlive their use, and loading into it again
 * frees the old skills, so Bind and BuildTemplates must follow once more.
 */
#include "battle/bosses/BossesConfig.h"

#include "battle/chapters/AllChaptersConfig.h"
#include "battle/chapters/MonsterKindSet.h"
#include "battle/monster_skills/MonsterSkillTypes.h"
#include "core/ConfigReader.h"

namespace battle {

namespace {

// Members left out keep the defaults of Look. A bad value is reported through the node without
// stopping here, so the caller has to test reader.Ok() afterwards.
void LoadLook(const content::ConfigNode& node, BossCageView::Look& look) {
    look.Radius = static_cast<float>(node.Optional("Radius").AsDouble(look.Radius));
    look.WallCount = node.Optional("WallCount").AsInt(look.WallCount);
    look.BossSpawnDistance =
        static_cast<float>(node.Optional("BossSpawnDistance").AsDouble(look.BossSpawnDistance));
    look.AuxPointCount = node.Optional("AuxPointCount").AsInt(look.AuxPointCount);
    look.AuxPointRadius =
        static_cast<float>(node.Optional("AuxPointRadius").AsDouble(look.AuxPointRadius));
    // Written as a negated test so that NaN fails too; Radius <= 0 would let it through.
    if (!(look.Radius > 0.0f)) node["Radius"].Fail("a radius above 0");
    if (look.WallCount < 0) node["WallCount"].Fail("at least 0 walls");
    // The summoning skill needs somewhere to raise its monsters.
    if (look.AuxPointCount < 1) node["AuxPointCount"].Fail("at least 1 point");
    // Defaults are checked against the given Radius as well: a cage that sets only Radius to 4
    // fails, because the default AuxPointRadius of 5 is not below it.
    if (!(look.AuxPointRadius >= 0.0f && look.AuxPointRadius < look.Radius))
        node["AuxPointRadius"].Fail("a radius from 0 up to the cage's Radius");
    if (!(look.BossSpawnDistance >= 0.0f && look.BossSpawnDistance < look.Radius))
        node["BossSpawnDistance"].Fail("a distance from 0 up to the cage's Radius");
}

}  // namespace

bool BossesConfig::Load(content::ConfigReader& reader, BossesConfig& out) {
    BossesConfig loaded;
    loaded._source = reader.Source();
    const content::ConfigNode cages = reader.Root()["Cages"];
    const content::ConfigNode bosses = reader.Root()["Bosses"];
    if (!reader.Ok()) return false;
    if (!cages.IsObject() || cages.Raw()->empty()) {
        cages.Fail("an object with at least one cage");
        return false;
    }
    // Cages are read before the bosses, whose CageView is checked against the names gathered here.
    for (const auto& item : cages.Raw()->items()) {
        BossCageView::Look look;
        LoadLook(cages[item.key()], look);
        if (!reader.Ok()) return false;
        loaded._cageLooks[item.key()] = look;
    }
    if (!bosses.IsObject() || bosses.Raw()->empty()) {
        bosses.Fail("an object with at least one boss");
        return false;
    }
    for (const auto& item : bosses.Raw()->items()) {
        const content::ConfigNode node = bosses[item.key()];
        BossEntry entry;
        entry.NameTerm = node["NameTerm"].AsString();
        const content::ConfigNode cage = node["CageView"];
        entry.CageView = cage.AsString();
        // Tested before the lookup, so a missing or mistyped CageView keeps its own error and is
        // not reported as an unknown cage.
        if (!reader.Ok()) return false;
        if (!loaded._cageLooks.contains(entry.CageView)) {
            cage.Fail("a key of Cages");
            return false;
        }
        const content::ConfigNode skills = node["MonsterSkills"];
        if (!skills.IsArray() || skills.Size() == 0) {
            skills.Fail("a list of at least one monster skill");
            return false;
        }
        for (std::size_t i = 0; i < skills.Size(); ++i) {
            std::unique_ptr<skills::MonsterSkillBase> skill =
                skills::MonsterSkillTypes::Load(skills.At(i));
            if (!reader.Ok() || !skill) return false;
            // File order is kept, and Boss casts its skills in this order.
            entry.MonsterSkills.push_back(std::move(skill));
        }
        loaded._bosses[item.key()] = std::move(entry);
    }
    // Reached only when everything has passed. The built cages are forgotten because they belong
    // to the old looks, so FindCage answers null until BuildTemplates runs again.
    out._source = std::move(loaded._source);
    out._cageLooks = std::move(loaded._cageLooks);
    out._cages.clear();
    out._bosses = std::move(loaded._bosses);
    return true;
}

bool BossesConfig::Bind(const MonsterKindSet& kinds, const AllChaptersConfig& chapters,
                        std::string& error) const {
    for (const auto& [key, entry] : _bosses) {
        MonsterSpawnConfig* kind = kinds.Find(key);
        if (!kind) {
            error =
                _source + ": $.Bosses." + key + ": expected a monster kind of MonsterKinds.json";
            return false;
        }
        // Emptied first, so binding twice does not list each skill twice. If a later entry fails,
        // the kinds handled before it keep their new skills.
        kind->MonsterSkills.clear();
        for (const auto& skill : entry.MonsterSkills) kind->MonsterSkills.push_back(skill.get());
    }
    // The opposite check to the loop above: that one finds entries without a kind, this one finds
    // chapter bosses without an entry. A null boss in a chapter fails too and is named "?".
    for (const auto& [number, chapter] : chapters.ChaptersMap) {
        if (!chapter) continue;
        for (const MonsterSpawnConfig* boss : chapter->BossConfigs) {
            if (boss && Find(boss->Key)) continue;
            error = _source + ": $.Bosses: expected an entry for \"" +
                    (boss ? boss->Key : std::string("?")) + "\", a boss of chapter " +
                    std::to_string(number);
            return false;
        }
    }
    return true;
}

void BossesConfig::BuildTemplates(engine::Scene& scene, const MonsterKindSet& kinds) {
    _cages.clear();
    // All cages have to exist before the loop over the bosses, which looks them up with FindCage.
    for (const auto& [name, look] : _cageLooks)
        _cages[name] = &BossCageView::BuildTemplate(scene, "BossCageView_" + name, look);
    for (auto& [key, entry] : _bosses) {
        for (auto& skill : entry.MonsterSkills) skill->BuildViews(scene);
        // An entry whose kind is not found is skipped silently here; Bind is where it is reported.
        if (MonsterSpawnConfig* kind = kinds.Find(key)) kind->CageView = FindCage(entry.CageView);
    }
}

const BossesConfig::BossEntry* BossesConfig::Find(std::string_view kind) const {
    // The map's std::less<> compares the string_view with the keys directly, so no std::string is
    // built for the lookup.
    auto it = _bosses.find(kind);
    return it == _bosses.end() ? nullptr : &it->second;
}

BossCageView* BossesConfig::FindCage(std::string_view name) const {
    auto it = _cages.find(name);
    return it == _cages.end() ? nullptr : it->second;
}

}  // namespace battle
