#pragma once
// The daily calendar: one entry per day in order, with the emeralds that day gives. Read from
// content/sessions/DailyRewardDatas.json; the taken flags are filled at run time from the save.
#include <vector>

#include "engine/scene/Object.h"

namespace content {
class ConfigReader;
}

namespace services {

struct DailyRewardData {
    int rewardCurency = 0;       // emeralds
    bool rewardRecived = false;  // run time only, never authored
};

class DailyRewardDatas : public engine::Object {
  public:
    DailyRewardDatas() : engine::Object("DailyRewardDatas") {}

    std::vector<DailyRewardData> DailyRewardDataList;

    // At least one day, each a whole number of emeralds above 0. Leaves `out` untouched on
    // failure.
    static bool Load(content::ConfigReader& reader, DailyRewardDatas& out);
};

}  // namespace services
