/*
 * Loads monster kinds into a map that owns them and hands out plain pointers by name, replacing
 * the output set only after every kind has loaded.
 */
#include "battle/chapters/MonsterKindSet.h"

#include "core/ConfigReader.h"

namespace battle {

bool MonsterKindSet::Load(content::ConfigReader& reader, MonsterKindSet& out) {
    content::ConfigNode kinds = reader.Root()["Kinds"];
    if (!reader.Ok()) return false;
    if (!kinds.IsObject() || kinds.Raw()->empty()) {
        reader.Report(kinds.Path(), "expected an object with at least one kind");
        return false;
    }
    MonsterKindSet loaded;
    for (const auto& item : kinds.Raw()->items()) {
        auto kind = std::make_unique<MonsterSpawnConfig>(item.key());
        if (!MonsterSpawnConfig::Load(reader, kinds[item.key()], *kind)) return false;
        loaded.Add(std::move(kind));
    }
    out = std::move(loaded);
    return true;
}

MonsterSpawnConfig* MonsterKindSet::Find(std::string_view key) const {
    auto it = _kinds.find(key);
    return it == _kinds.end() ? nullptr : it->second.get();
}

MonsterSpawnConfig& MonsterKindSet::Add(std::unique_ptr<MonsterSpawnConfig> kind) {
    MonsterSpawnConfig& ref = *kind;
    // std::move is only a cast here, so kind->Key can still be read for the lookup. Replacing a
    // key destroys the former kind and ends pointers to it.
    _kinds[kind->Key] = std::move(kind);
    return ref;
}

}  // namespace battle
