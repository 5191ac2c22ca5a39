#pragma once
// What the bank needs of the chapter being played: the gold a kill drops, by wave band.
#include <string>
#include <vector>

namespace economy {

struct ChapterGold {
    std::string name;
    std::vector<double> goldByBand;
    bool isEndless = false;
};

}  // namespace economy
