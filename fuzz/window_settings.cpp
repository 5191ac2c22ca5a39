// The window's settings file.
#include "FrontendSettings.h"
#include "FuzzText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    frontend::FrontendSettings settings;
    std::string error;
    if (!frontend::FrontendSettings::Parse(grove_fuzz::AsText(data, size), "window.json", settings,
                                           error)) {
        // A prefix test: the message must begin with the name given to Parse, not merely contain
        // it.
        grove_fuzz::Require(error.rfind("window.json: ", 0) == 0, "a fault names the file");
        const frontend::FrontendSettings defaults;
        // Parse was handed the settings object itself, so a failure halfway must not leave either
        // of these two fields changed.
        grove_fuzz::Require(settings.cameraShake == defaults.cameraShake &&
                                settings.fullscreen == defaults.fullscreen,
                            "a broken file gives the defaults");
    }
    return 0;
}
