/*
 * Runs the audio configuration through its loader, both from inline JSON text and from a content
 * folder on disk. The text tests share one valid document: one reads it back value by value, the
 * other breaks it in a single place per case and checks the error and the untouched target. The
 * last test goes through the whole asset load, first with the real content folder and then with a
 * temporary copy whose track lists are empty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/ConfigReader.h"
#include "flow/GameAssets.h"
#include "flow/GameScene.h"
#include "outlets/audio/Audio.h"

namespace {

using content::ConfigReader;
using services::Audio;

// GoldTaked is left out and ExpTaked has no length, so a successful load also shows that both are
// optional.
constexpr const char* Valid = R"({
    "Tracks": [{"trackTitle": "A", "mp3": {"name": "MusicA", "length": 8}}],
    "TracksBoss": [{"trackTitle": "B", "mp3": {"name": "MusicBoss", "length": 6.5}}],
    "ExpTaked": {"name": "ExpPick"},
    "BombTaked": {"name": "BombHit", "length": 0.2}
})";

TEST(AudioConfig, ReadsTracksAndOptionalEffects) {
    ConfigReader reader = ConfigReader::FromText(Valid, "Audio.json");
    Audio audio;
    ASSERT_TRUE(Audio::Load(reader, audio)) << reader.Error();
    ASSERT_EQ(audio.Tracks.size(), 1u);
    EXPECT_EQ(audio.Tracks[0].trackTitle, "A");
    EXPECT_EQ(audio.Tracks[0].mp3, (engine::AudioClip{"MusicA", 8.0f}));
    EXPECT_FLOAT_EQ(audio.TracksBoss[0].mp3.length, 6.5f);
    EXPECT_EQ(audio.ExpTaked.name, "ExpPick");
    EXPECT_FALSE(audio.GoldTaked.IsValid());
    EXPECT_FLOAT_EQ(audio.BombTaked.length, 0.2f);
}

TEST(AudioConfig, NamesTheFileAndPathOfAFaultAndKeepsTheOldAsset) {
    struct Case {
        std::string from, to, path;
    };
    const Case cases[] = {
        {R"("length": 8)", R"("length": 0)", "$.Tracks[0].mp3.length"},
        {R"("length": 8)", R"("length": "long")", "$.Tracks[0].mp3.length"},
        {R"("name": "MusicBoss")", R"("name": "")", "$.TracksBoss[0].mp3.name"},
        {R"("trackTitle": "A", )", "", "$.Tracks[0].trackTitle"},
        {R"({"trackTitle": "B", "mp3": {"name": "MusicBoss", "length": 6.5}})", "", "$.TracksBoss"},
        {R"("ExpTaked": {"name": "ExpPick"})", R"("ExpTaked": 3)", "$.ExpTaked"},
    };
    for (const Case& c : cases) {
        std::string text = Valid;
        // Each `from` must occur in Valid exactly as written, spaces included; otherwise find
        // returns npos and replace throws std::out_of_range.
        text.replace(text.find(c.from), c.from.size(), c.to);
        ConfigReader reader = ConfigReader::FromText(text, "Audio.json");
        Audio audio;
        // A marker set beforehand shows that a failed load changes nothing, even when the fault
        // sits in TracksBoss or ExpTaked and the Tracks list before it was valid.
        audio.ExpTaked = {"Kept", 0};
        EXPECT_FALSE(Audio::Load(reader, audio)) << c.path;
        EXPECT_NE(reader.Error().find("Audio.json: " + c.path + ":"), std::string::npos)
            << reader.Error();
        EXPECT_EQ(audio.ExpTaked.name, "Kept");
        EXPECT_TRUE(audio.Tracks.empty());
    }
}

TEST(AudioConfig, TheShippedFileLoadsAndABrokenOneStopsStartUp) {
    flow::GameAssets assets;
    std::string error;
    ASSERT_TRUE(content::GameScene::LoadAssets(GROVE_CONTENT_DIR, assets, error)) << error;
    EXPECT_GE(assets.audio.Tracks.size(), 2u);
    EXPECT_GE(assets.audio.TracksBoss.size(), 1u);
    EXPECT_TRUE(assets.audio.ExpTaked.IsValid());

    const auto dir = std::filesystem::temp_directory_path() / "grove-broken-audio";
    // Files left by an aborted run would make the copy below fail, since it does not ask to
    // overwrite.
    std::filesystem::remove_all(dir);
    std::filesystem::copy(GROVE_CONTENT_DIR, dir, std::filesystem::copy_options::recursive);
    // The temporary stream replaces the copied file and closes at the end of this statement, so
    // the text is on disk before LoadAssets reads it.
    std::ofstream(dir / "Audio.json") << R"({"Tracks": [], "TracksBoss": []})";
    flow::GameAssets broken;
    EXPECT_FALSE(content::GameScene::LoadAssets(dir, broken, error));
    EXPECT_NE(error.find("Audio.json: $.Tracks:"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

}  // namespace
