#pragma once
// The player's preferences beyond the sound and music switches: the two volumes (0-100, the
// switches stay their mutes), screen shake, hit flash, fullscreen, vsync, the frame cap
// without vsync and the UI scale. Kept as one JSON object in the save beside the switches; read
// field by field, so a damaged or out-of-range field falls back alone and the rest is kept.
#include <string>
#include <string_view>

namespace services {

struct PlayerSettings {
    static constexpr int MinFrameCap = 30;
    static constexpr int MaxFrameCap = 240;
    static constexpr int MinUiScale = 75;  // percent
    static constexpr int MaxUiScale = 150;

    int musicVolume = 100;  // percent
    int soundVolume = 100;  // percent
    bool screenShake = true;
    bool hitFlash = true;
    bool fullscreen = false;
    bool vsync = true;
    int frameCap = 60;  // frames a second while vsync is off
    int uiScale = 100;  // percent of the window's own UI size

    // Empty text gives the defaults and true. Otherwise every readable field is taken; false
    // with a message naming the fields that were not (or the whole text) when any was not.
    static bool Parse(std::string_view text, PlayerSettings& out, std::string& error);
    std::string ToJson() const;

    bool operator==(const PlayerSettings&) const = default;
};

}  // namespace services
