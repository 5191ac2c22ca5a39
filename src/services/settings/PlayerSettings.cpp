/*
 * Reads and writes the preferences as one flat JSON object. Parse starts from the defaults and
 * each reader overwrites its field when the value passes, so the output can be used even when the
 * result is false. The names of rejected fields gather in one string, which serves both as the
 * sign of failure and as the list in the message.
 */
#include "services/settings/PlayerSettings.h"

#include <nlohmann/json.hpp>

#include "engine/json/OutsideJson.h"

namespace services {
namespace {

// The member when it is there and of the right kind and range; `bad` collects the names of
// those that are there and are not.
void ReadInt(const nlohmann::json& object, const char* name, int lowest, int highest, int& out,
             std::string& bad) {
    const auto it = object.find(name);
    // A missing member keeps its default and is not reported.
    if (it == object.end()) return;
    // Compared as long long before narrowing, so 5000000000 is rejected instead of wrapping. A
    // fraction such as 60.0 is not an integer here.
    if (it->is_number_integer() && it->get<long long>() >= lowest &&
        it->get<long long>() <= highest) {
        out = static_cast<int>(it->get<long long>());
        return;
    }
    bad += bad.empty() ? name : std::string(", ") + name;
}

void ReadBool(const nlohmann::json& object, const char* name, bool& out, std::string& bad) {
    const auto it = object.find(name);
    if (it == object.end()) return;
    // Numbers do not count as switches: 1 is reported, not read as true.
    if (it->is_boolean()) {
        out = it->get<bool>();
        return;
    }
    bad += bad.empty() ? name : std::string(", ") + name;
}

}  // namespace

bool PlayerSettings::Parse(std::string_view text, PlayerSettings& out, std::string& error) {
    out = {};
    if (text.empty()) return true;
    const engine::OutsideJson::Result parsed = engine::OutsideJson::Parse(text);
    if (!parsed.Ok() || !parsed.Value.is_object()) {
        error = "the stored settings are not a JSON object; the defaults are used";
        return false;
    }
    const nlohmann::json& o = parsed.Value;
    std::string bad;
    ReadInt(o, "musicVolume", 0, 100, out.musicVolume, bad);
    ReadInt(o, "soundVolume", 0, 100, out.soundVolume, bad);
    ReadBool(o, "screenShake", out.screenShake, bad);
    ReadBool(o, "hitFlash", out.hitFlash, bad);
    ReadBool(o, "fullscreen", out.fullscreen, bad);
    ReadBool(o, "vsync", out.vsync, bad);
    // Out-of-range values are not clamped: a cap of 20 gives the default 60, not 30.
    ReadInt(o, "frameCap", MinFrameCap, MaxFrameCap, out.frameCap, bad);
    ReadInt(o, "uiScale", MinUiScale, MaxUiScale, out.uiScale, bad);
    if (bad.empty()) return true;
    error = "the stored settings hold unusable values for " + bad + "; their defaults are used";
    return false;
}

std::string PlayerSettings::ToJson() const {
    // These names must match those in Parse, which passes over a member it does not know without a
    // report.
    const nlohmann::json o = {{"musicVolume", musicVolume}, {"soundVolume", soundVolume},
                              {"screenShake", screenShake}, {"hitFlash", hitFlash},
                              {"fullscreen", fullscreen},   {"vsync", vsync},
                              {"frameCap", frameCap},       {"uiScale", uiScale}};
    return o.dump();
}

}  // namespace services
