// The key settings file that may name another key file.
#include "FuzzText.h"
#include "save/KeySettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Handed to Parse beside the text; a fault message must contain this path.
    const std::filesystem::path settings = "/grove-fuzz/config/settings.json";
    const auto result = save::KeySettings::Parse(grove_fuzz::AsText(data, size), settings);
    // A good result may name no key file at all; only one that is named must have a non-empty
    // path.
    if (!result.Ok())
        grove_fuzz::Require(result.Error.find(settings.string()) != std::string::npos,
                            "a fault names the settings file");
    else if (result.KeyFile)
        grove_fuzz::Require(!result.KeyFile->empty(), "a named key file is a path");
    return 0;
}
