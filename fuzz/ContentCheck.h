#pragma once
// What every content loader promises, whatever the text: no crash, and a failed read names the
// file in its message.
#include <string>
#include <string_view>

#include "FuzzText.h"
#include "core/ConfigReader.h"

namespace grove_fuzz {

template <class Load>
void CheckContentLoad(std::string_view text, const std::string& source, Load load) {
    content::ConfigReader reader = content::ConfigReader::FromText(text, source);
    const bool loaded = reader.Ok() && load(reader);
    if (loaded) return;
    Require(!reader.Error().empty(), "a failed load says why");
    Require(reader.Error().rfind(source + ": ", 0) == 0, "a failed load names the file");
}

}  // namespace grove_fuzz
