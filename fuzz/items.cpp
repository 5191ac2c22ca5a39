// The item table, checked against the real equipment parameters.
#include "ContentCheck.h"
#include "economy/items/AllItemsConfigs.h"
#include "economy/items/EquipmentParametersConfig.h"

namespace {
// Filled once at start-up, before libFuzzer runs the first input, and shared by every run after
// that.
economy::EquipmentParametersConfig* parameters = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    content::ConfigReader reader = grove_fuzz::RealContent("items/EquipmentParametersConfig.json");
    parameters = new economy::EquipmentParametersConfig();
    // Each item load dereferences this table, so it has to be complete before any input is tried.
    grove_fuzz::Require(economy::EquipmentParametersConfig::Load(reader, *parameters),
                        "the real equipment parameters load");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    grove_fuzz::CheckContentLoad(
        grove_fuzz::AsText(data, size), "AllItemsConfigs.json", [](content::ConfigReader& reader) {
            // Made inside the callback, so each load starts from an empty item table.
            economy::AllItemsConfigs items;
            return economy::AllItemsConfigs::Load(reader, *parameters, items);
        });
    return 0;
}
