/*
 * Reads the radii and spawn points into a local object, checks them, and fills `out` when
 * everything has passed. Problems are reported on the config node concerned, and the reader's Ok()
 * is tested between the stages so that later checks work on values that were read properly.
 */
#include "battle/player/PlayerViewSettings.h"

#include "core/ConfigReader.h"

namespace battle {

bool PlayerViewSettings::Load(content::ConfigReader& reader, PlayerViewSettings& out) {
    content::ConfigNode root = reader.Root();
    PlayerViewSettings loaded;
    loaded.BodyRadius = root["BodyRadius"].AsFloat();
    loaded.NearRadius = root["NearRadius"].AsFloat();
    loaded.MidrangeRadius = root["MidrangeRadius"].AsFloat();
    loaded.FarRadius = root["FarRadius"].AsFloat();
    loaded.DestroyRadius = root["DestroyRadius"].AsFloat();
    if (!reader.Ok()) return false;
    // Written as !(a > b) so that a NaN fails too. The chain reports the first broken rule and
    // stops there; equal radii break it, so near 4 with midrange 4 is refused.
    if (!(loaded.BodyRadius > 0.0f))
        root["BodyRadius"].Fail("a radius above 0");
    else if (!(loaded.NearRadius > 0.0f))
        root["NearRadius"].Fail("a radius above 0");
    else if (!(loaded.MidrangeRadius > loaded.NearRadius))
        root["MidrangeRadius"].Fail("a radius above NearRadius");
    else if (!(loaded.FarRadius > loaded.MidrangeRadius))
        root["FarRadius"].Fail("a radius above MidrangeRadius");
    else if (!(loaded.DestroyRadius > loaded.FarRadius))
        root["DestroyRadius"].Fail("a radius above FarRadius");
    if (!reader.Ok()) return false;

    content::ConfigNode points = root["MonsterSpawnPoints"];
    if (!reader.Ok()) return false;
    if (!points.IsArray() || points.Size() == 0) {
        points.Fail("a non-empty list of [x, z] points");
        return false;
    }
    for (std::size_t i = 0; i < points.Size(); ++i) {
        content::ConfigNode point = points.At(i);
        if (!point.IsArray() || point.Size() != 2) {
            point.Fail("an [x, z] pair");
            return false;
        }
        // The pair holds ground coordinates: [3, -5] becomes (3, 0, -5).
        loaded.MonsterSpawnPoints.push_back({point.At(0).AsFloat(), 0.0f, point.At(1).AsFloat()});
    }
    if (!reader.Ok()) return false;
    // Copied field by field, which leaves the engine::Object base of `out` as it was.
    out.BodyRadius = loaded.BodyRadius;
    out.NearRadius = loaded.NearRadius;
    out.MidrangeRadius = loaded.MidrangeRadius;
    out.FarRadius = loaded.FarRadius;
    out.DestroyRadius = loaded.DestroyRadius;
    out.MonsterSpawnPoints = std::move(loaded.MonsterSpawnPoints);
    return true;
}

}  // namespace battle
