// A term file in six languages.
#include "FuzzText.h"
#include "engine/localization/Localization.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Localization localization;
    const auto loaded = localization.LoadFromText(grove_fuzz::AsText(data, size), "Items.json");
    if (!loaded.Ok()) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: the file name, then a path beginning at the root "$".
        grove_fuzz::Require(loaded.Error.rfind("Items.json: $", 0) == 0,
                            "a failed load names the file and the path");
        return 0;
    }
    (void)localization.CheckComplete();
    return 0;
}
