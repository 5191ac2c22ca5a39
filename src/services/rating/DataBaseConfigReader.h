#pragma once
// Reads the cloud database names (save::DataBaseConfig) from content, checking every name that
// becomes a database path segment, so no configured name can reach outside its node.
#include "core/ConfigReader.h"
#include "save/DataBaseConfig.h"

namespace services {

class DataBaseConfigReader {
  public:
    // {"DATABASENAME_MAIN": "players", "RaitingDatabases": [{"DatabaseChapterNameRaiting":
    // "EndlessAncientForest", "NamePlayer": "Name", "NameSavefield": "Wave"}]}
    static bool Load(content::ConfigReader& reader, save::DataBaseConfig& out);
};

}  // namespace services
