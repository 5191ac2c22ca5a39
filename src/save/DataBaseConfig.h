#pragma once
// Cloud database names: the node of the players' save copies and, per game mode, the child
// names of a rating entry. Modes are ChapterName member names as text.
#include <string>
#include <string_view>
#include <vector>

namespace save {

struct Raitingdatabase {
    std::string DatabaseChapterNameRaiting;  // the mode, e.g. "EndlessAncientForest"
    std::string NamePlayer;                  // child holding the display name
    std::string NameSavefield;               // child holding the best value
};

struct DataBaseConfig {
    std::string DATABASENAME_MAIN;
    std::vector<Raitingdatabase> RaitingDatabases;

    // The entry for a mode; nullptr when the mode has no rating.
    const Raitingdatabase* FindRating(std::string_view mode) const {
        for (const Raitingdatabase& entry : RaitingDatabases)
            if (entry.DatabaseChapterNameRaiting == mode) return &entry;
        return nullptr;
    }
};

}  // namespace save
