/*
 * Checks what audio sources and the global listener send to the audio sink, by putting a recording
 * sink in place of a real one and comparing its lines. Sources belong to objects in the fixture's
 * engine and advance with its frames. The listener's sink, master volume and mute are static and
 * shared by all tests, so the fixture attaches its sink before each test and puts the defaults
 * back afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/IAudioSink.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace {

using engine::AudioClip;
using engine::AudioListener;
using engine::AudioSource;

// Writes every call as one line: "<call> <source name> <clip> <volume>".
class RecordingSink final : public engine::IAudioSink {
  public:
    void Play(const AudioSource& s, float volume) override {
        // The word "loop" appears only for a looping source, so the expected lines check the flag
        // as well.
        Add("play " + Name(s) + " " + s.Clip().name + (s.IsLoop() ? " loop " : " ") + Num(volume));
    }
    void Stop(const AudioSource& s) override { Add("stop " + Name(s)); }
    void PlayOneShot(const AudioSource& s, const AudioClip& clip, float volume) override {
        Add("oneshot " + Name(s) + " " + clip.name + " " + Num(volume));
    }
    void SetVolume(const AudioSource& s, float volume) override {
        Add("volume " + Name(s) + " " + Num(volume));
    }
    void SetMasterVolume(float volume) override { Add("master " + Num(volume)); }

    std::vector<std::string> calls;

  private:
    static std::string Name(const AudioSource& s) { return s.GetGameObject().GetName(); }
    // Volumes are written in whole hundredths, rounded, so 0.3 gives "30" and no float digits
    // reach the comparison.
    static std::string Num(float v) { return std::to_string(static_cast<int>(v * 100 + 0.5f)); }
    void Add(std::string line) { calls.push_back(std::move(line)); }
};

class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AudioListener::SetSink(&sink);
        // Attaching a sink sends it the master volume at once; that line is dropped so each test
        // starts with an empty list.
        sink.calls.clear();
    }
    void TearDown() override {
        // Detached before the resets below, so they are not recorded and the listener keeps no
        // pointer to a sink that is about to be destroyed.
        AudioListener::SetSink(nullptr);
        AudioListener::SetVolume(1);
        AudioListener::SetMute(false);
    }
    AudioSource& Source(const char* name) {
        return engine.GetScene().CreateGameObject(name).AddComponent<AudioSource>();
    }

    RecordingSink sink;
    engine::Engine engine;
};

TEST_F(AudioTest, PlayStopAndOneShotsReachTheSink) {
    AudioSource& music = Source("music");
    music.SetClip({"forest_theme", 0});
    music.SetLoop(true);
    // Sends nothing yet, because the source is not playing; the value arrives with the play call
    // as 50.
    music.SetVolume(0.5f);
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    // The one-shot's own volume is multiplied by the source's: 0.5 * 0.5 gives 25.
    music.PlayOneShot({"gem", 0}, 0.5f);
    music.SetMute(true);
    // A muted source still sends its one-shots, at volume 0.
    music.PlayOneShot({"bomb", 0});
    // Still muted, so the sink hears 0 and not 80.
    music.SetVolume(0.8f);
    music.Stop();
    // The second stop finds nothing playing and sends no line.
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(sink.calls, (std::vector<std::string>{
                              "play music forest_theme loop 50",
                              "oneshot music gem 25",
                              "volume music 0",
                              "oneshot music bomb 0",
                              "volume music 0",
                              "stop music",
                          }));
    EXPECT_EQ(music.Clip().name, "forest_theme") << "one-shots leave the clip alone";
}

TEST_F(AudioTest, NothingToPlayOrADisabledSourceSendsNothing) {
    AudioSource& sfx = Source("sfx");
    // Neither a source without a clip nor an empty one-shot clip reaches the sink.
    sfx.Play();
    sfx.PlayOneShot({});
    EXPECT_FALSE(sfx.IsPlaying());

    engine::LogCapture log;
    sfx.SetClip({"exp", 0});
    // Now there is a clip, but the object is inactive: playing is refused with a warning that
    // names both source and clip.
    sfx.GetGameObject().SetActive(false);
    sfx.Play();
    EXPECT_FALSE(sfx.IsPlaying());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'sfx' cannot play 'exp'"));
    EXPECT_TRUE(sink.calls.empty());
}

TEST_F(AudioTest, DisablingAPlayingSourceStopsItAndCopiesStartSilent) {
    AudioSource& music = Source("music");
    music.SetClip({"boss_theme", 0});
    music.SetVolume(0.3f);
    music.Play();
    engine::GameObject& copy = engine.GetScene().Instantiate(music.GetGameObject());
    auto* copied = copy.GetComponent<AudioSource>();
    // The copy takes over the volume but not the playing state, though the original was playing
    // when copied.
    EXPECT_FALSE(copied->IsPlaying());
    EXPECT_EQ(copied->Volume(), 0.3f);

    music.SetEnabled(false);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(sink.calls.back(), "stop music");
}

TEST_F(AudioTest, AClipOfKnownLengthEndsOnRealTimeEvenWhenPaused) {
    AudioSource& sfx = Source("sfx");
    sfx.SetClip({"chest_open", 0.45f});
    engine.GetTime().SetTimeScale(0);
    engine.RunFrame(0.1f);  // Start runs
    sfx.Play();
    // Four frames reach 0.4 of the clip's 0.45 seconds; the fifth passes the end.
    for (int i = 0; i < 4; ++i) engine.RunFrame(0.1f);
    EXPECT_TRUE(sfx.IsPlaying());
    EXPECT_NEAR(sfx.PlaybackTime(), 0.4f, 1e-5f);
    engine.RunFrame(0.1f);
    EXPECT_FALSE(sfx.IsPlaying());

    sfx.SetLoop(true);
    sfx.Play();
    // Seven frames make 0.7 seconds: one full round of 0.45 and 0.25 into the next.
    for (int i = 0; i < 7; ++i) engine.RunFrame(0.1f);
    EXPECT_TRUE(sfx.IsPlaying()) << "a loop goes round";
    EXPECT_NEAR(sfx.PlaybackTime(), 0.25f, 1e-4f);

    sfx.SetClip({"theme", 0});
    sfx.Play();
    // The loop flag is still set, yet the sink's notice ends the source.
    sfx.NotifyFinished();
    EXPECT_FALSE(sfx.IsPlaying()) << "an unknown length ends when the sink says so";
}

TEST_F(AudioTest, MasterVolumeAndMuteGoToTheSink) {
    AudioListener::SetVolume(0.6f);
    // Clamped to 1, hence "master 100".
    AudioListener::SetVolume(7.0f);
    AudioListener::SetMute(true);
    // A repeated mute changes nothing and sends nothing; unmuting brings back the volume set
    // before.
    AudioListener::SetMute(true);
    EXPECT_EQ(AudioListener::EffectiveVolume(), 0.0f);
    AudioListener::SetMute(false);
    EXPECT_EQ(sink.calls,
              (std::vector<std::string>{"master 60", "master 100", "master 0", "master 100"}));

    RecordingSink other;
    AudioListener::SetVolume(0.25f);
    EXPECT_EQ(AudioListener::SetSink(&other), &sink);
    EXPECT_EQ(other.calls, (std::vector<std::string>{"master 25"}))
        << "a new sink learns the master at once";
}

}  // namespace
