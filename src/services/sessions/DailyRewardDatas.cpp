/*
 * Reads the emerald amount of each calendar day into a local list and replaces the caller's list
 * only if the reader reported no problem.
 */
#include "services/sessions/DailyRewardDatas.h"

#include "core/ConfigReader.h"

namespace services {

bool DailyRewardDatas::Load(content::ConfigReader& reader, DailyRewardDatas& out) {
    const content::ConfigNode list = reader.Root()["DailyRewardDataList"];
    std::vector<DailyRewardData> days;
    const std::size_t count = list.Size();
    // An empty array needs its own check, since the loop below would find nothing to reject.
    if (list.IsArray() && count == 0) list.Fail("at least one calendar day");
    for (std::size_t i = 0; i < count; ++i) {
        const content::ConfigNode emeralds = list.At(i)["rewardCurency"];
        const int value = emeralds.AsInt();
        if (emeralds.Exists() && value <= 0) emeralds.Fail("a number of emeralds above 0");
        days.push_back({value, false});
    }
    if (!reader.Ok()) return false;
    out.DailyRewardDataList = std::move(days);
    return true;
}

}  // namespace services
