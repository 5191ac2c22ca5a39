// The stored key bindings of the save table.
#include "FuzzText.h"
#include "services/settings/KeyBindings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    services::KeyBindings read;
    std::string error;
    if (!services::KeyBindings::Parse(grove_fuzz::AsText(data, size), read, error)) {
        grove_fuzz::Require(!error.empty(), "a refusal says why");
        // Holds even when the fault comes late in the text: nothing taken before it may stay in
        // the result.
        grove_fuzz::Require(read == services::KeyBindings{}, "a refused table gives the defaults");
        return 0;
    }
    // No key on two actions, and the table reads back as itself.
    for (int k = 1; k < static_cast<int>(engine::Key::Count); ++k) {
        // Counted over every action's list, so a key listed twice under one action gives 2 and
        // fails, just like a key shared by two actions.
        int holders = 0;
        for (std::size_t a = 0; a < services::KeyActionCount; ++a)
            for (engine::Key key : read.KeysOf(static_cast<services::KeyAction>(a)))
                holders += key == static_cast<engine::Key>(k) ? 1 : 0;
        grove_fuzz::Require(holders <= 1, "a key is bound once at most");
    }
    services::KeyBindings again;
    // ToJson and Parse must agree on each binding, or the second table differs.
    grove_fuzz::Require(services::KeyBindings::Parse(read.ToJson(), again, error) && again == read,
                        "a taken table reads back as itself");
    return 0;
}
