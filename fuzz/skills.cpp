// The hero's skill list.
#include "ContentCheck.h"
#include "skills/registry/PlayerSkillListConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    grove_fuzz::CheckContentLoad(grove_fuzz::AsText(data, size), "PlayerSkillListConfig.json",
                                 [](content::ConfigReader& reader) {
                                     // A fresh list for each call of the callback, so nothing from
                                     // an earlier load can hide a fault or cause one in the next.
                                     skills::PlayerSkillListConfig config;
                                     return skills::PlayerSkillListConfig::Load(reader, config);
                                 });
    return 0;
}
