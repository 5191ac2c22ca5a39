#pragma once
// Owns every monster kind of content/MonsterKinds.json by name, so chapters can refer to kinds
// by key and share them.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "battle/chapters/MonsterSpawnConfig.h"

namespace content {
class ConfigReader;
}

namespace battle {

class MonsterKindSet {
  public:
    // Reads the "Kinds" object (kind name -> kind, see MonsterSpawnConfig::Load). At least one
    // kind is required. On failure `out` is left as it was.
    static bool Load(content::ConfigReader& reader, MonsterKindSet& out);

    // Null for an unknown name.
    MonsterSpawnConfig* Find(std::string_view key) const;
    const std::map<std::string, std::unique_ptr<MonsterSpawnConfig>, std::less<>>& Kinds() const {
        return _kinds;
    }
    // For tests and tools that build kinds by code; replaces a kind of the same key.
    MonsterSpawnConfig& Add(std::unique_ptr<MonsterSpawnConfig> kind);

  private:
    std::map<std::string, std::unique_ptr<MonsterSpawnConfig>, std::less<>> _kinds;
};

}  // namespace battle
