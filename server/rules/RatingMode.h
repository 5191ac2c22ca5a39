#pragma once
// One rating table: its top-level name, the row's name and value fields, the whole-number
// range a battle can reach, and whether values come only from verified replays.
#include <string>

namespace server {

struct RatingMode {
    std::string Name;
    std::string NameField;
    std::string ValueField;
    long long Min = 1;
    long long Max = 1;
    // Then a player's own writes may set the row's name and looks, not its value.
    bool Verified = false;
};

}  // namespace server
