#pragma once
// One rating table: its top-level name, the row's name and value fields, and the whole-number
// range a battle can reach.
#include <string>

namespace server {

struct RatingMode {
    std::string Name;
    std::string NameField;
    std::string ValueField;
    long long Min = 1;
    long long Max = 1;
};

}  // namespace server
