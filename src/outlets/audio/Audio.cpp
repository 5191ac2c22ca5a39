/*
 * Reads the two track lists and three pickup clips from the config, checking values as it goes,
 * and hands them to an Audio object only when the reader has no faults. Problems are reported on
 * the node they belong to while reading goes on, so the final check of the reader decides the
 * outcome. A track's clip must have a length; an effect's clip may leave it out.
 */
#include "outlets/audio/Audio.h"

#include "core/ConfigReader.h"

namespace services {
namespace {

engine::AudioClip ReadClip(const content::ConfigNode& node, bool needsLength) {
    engine::AudioClip clip;
    const content::ConfigNode name = node["name"];
    clip.name = name.AsString();
    if (name.Exists() && name.Raw()->is_string() && clip.name.empty())
        name.Fail("a clip name that is not empty");
    const content::ConfigNode length = needsLength ? node["length"] : node.Optional("length");
    clip.length = length.Exists() ? length.AsFloat() : 0.0f;
    // The range is checked only for a real number, so a value of another type does not also draw a
    // range message. A track of length 0 is refused, while an effect of length 0 passes.
    if (length.Exists() && length.Raw()->is_number()) {
        if (needsLength && !(clip.length > 0.0f)) length.Fail("a length in seconds above 0");
        if (!needsLength && !(clip.length >= 0.0f)) length.Fail("a length in seconds of 0 or more");
    }
    return clip;
}

std::vector<Track> ReadTracks(const content::ConfigNode& node) {
    std::vector<Track> tracks;
    const std::size_t count = node.Size();
    if (node.IsArray() && count == 0) node.Fail("at least one track");
    tracks.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const content::ConfigNode entry = node.At(i);
        Track track;
        const content::ConfigNode title = entry["trackTitle"];
        track.trackTitle = title.AsString();
        if (title.Exists() && title.Raw()->is_string() && track.trackTitle.empty())
            title.Fail("a track title that is not empty");
        track.mp3 = ReadClip(entry["mp3"], true);
        tracks.push_back(std::move(track));
    }
    return tracks;
}

engine::AudioClip ReadEffect(const content::ConfigNode& root, const char* key) {
    const content::ConfigNode node = root.Optional(key);
    // An explicit null counts as absent and gives the default clip.
    if (!node.Exists() || node.Raw()->is_null()) return {};
    return ReadClip(node, false);
}

}  // namespace

bool Audio::Load(content::ConfigReader& reader, Audio& out) {
    const content::ConfigNode root = reader.Root();
    std::vector<Track> tracks = ReadTracks(root["Tracks"]);
    std::vector<Track> tracksBoss = ReadTracks(root["TracksBoss"]);
    engine::AudioClip exp = ReadEffect(root, "ExpTaked");
    engine::AudioClip gold = ReadEffect(root, "GoldTaked");
    engine::AudioClip bomb = ReadEffect(root, "BombTaked");
    // Everything is read into locals first and nothing is refused past this point, so `out`
    // changes as a whole or not at all.
    if (!reader.Ok()) return false;
    out.Tracks = std::move(tracks);
    out.TracksBoss = std::move(tracksBoss);
    out.ExpTaked = std::move(exp);
    out.GoldTaked = std::move(gold);
    out.BombTaked = std::move(bomb);
    return true;
}

}  // namespace services
