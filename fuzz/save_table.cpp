// The save table as it reads back after deciphering, and each value text in it.
#include "FuzzText.h"
#include "engine/json/OutsideJson.h"
#include "save/SaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed = save::SaveData::FromJsonText(grove_fuzz::AsText(data, size));
    if (!parsed.Data) {
        grove_fuzz::Require(!parsed.Error.empty(), "a rejected table says why");
        return 0;
    }
    for (const auto& [key, text] : parsed.Data->saveFields) (void)engine::OutsideJson::Parse(text);
    // What was read is written back whole: the next load gives the same table.
    const auto again = save::SaveData::FromJsonText(parsed.Data->ToJsonText());
    grove_fuzz::Require(again.Data && again.Data->saveFields == parsed.Data->saveFields,
                        "a table read back after writing is the same table");
    return 0;
}
