// One save of a full table: serialise forty keys, encipher, write one durable store entry.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "save/DeviceSaveStore.h"
#include "save/NameField.h"
#include "save/SaveData.h"
#include "save/SaveSlots.h"

namespace {

// About the size of a played-in table: lists of records for items, goods and talents.
save::SaveData RealisticTable() {
    // Every known field starts as "0", so the table has its full set of keys; the assignments
    // below then replace a few with values of realistic size.
    save::SaveData data;
    for (std::string_view name : save::NameFieldNames) data.saveFields.emplace(name, "0");
    nlohmann::json equipment = nlohmann::json::array();
    for (int i = 0; i < 60; ++i)
        equipment.push_back(
            {{"Id", "AbCdEfGh" + std::to_string(i)},
             {"Level", i % 20},
             {"Rarity", i % 6},
             {"IsEquipped", i < 6},
             {"Parameters", {{{"Type", 1}, {"Value", 12.5}}, {{"Type", 3}, {"Value", 4.0}}}}});
    data.saveFields["PlayerEquipment"] = equipment.dump();
    data.saveFields["PlayerResources"] =
        nlohmann::json::array({{{"Type", 1}, {"Count", 340}}, {{"Type", 2}, {"Count", 12}}}).dump();
    data.saveFields["DailyReward"] = nlohmann::json(std::vector<bool>(28, true)).dump();
    // Field values are JSON text themselves, so a plain string carries its own quotes.
    data.saveFields["PlayerId"] = "\"Qw3rTy7uIoP1aSdFgHjKlZxCvBnM90\"";
    data.saveFields["TimeLastLoginGame"] = "\"2024-05-01T14:03:07.250+02:00\"";
    return data;
}

// Prepares the store and the table outside the timed loop; one iteration then covers turning the
// table into text and writing it through SaveSlots.
void BM_SaveFullTable(benchmark::State& state) {
    // mkdtemp replaces the X's in place, so the path is kept in a writable string that afterwards
    // names the real folder.
    std::string folder = (std::filesystem::temp_directory_path() / "grove-bench-XXXXXX");
    if (::mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    {
        // The inner block ends the store's life before remove_all deletes the folder its files are
        // in.
        save::DeviceSaveStore device(std::filesystem::path(folder) / "prefs.sqlite",
                                     std::filesystem::path(folder) / "config");
        if (!device.Store()) {
            state.SkipWithError(device.Error().c_str());
            return;
        }
        save::SaveSlots slots(*device.Store());
        const save::SaveData table = RealisticTable();
        std::size_t bytes = 0;
        for (auto _ : state) {
            const std::string text = table.ToJsonText();
            bytes = text.size();
            // Keeps the compiler from treating the result of the write as unused.
            benchmark::DoNotOptimize(slots.Write(text));
        }
        state.counters["tableBytes"] = static_cast<double>(bytes);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveFullTable)->Unit(benchmark::kMicrosecond);

}  // namespace
// Stands outside the unnamed namespace because it defines main.
BENCHMARK_MAIN();
