#pragma once
// The process-wide end of the audio path: the sink that every AudioSource forwards to
// (silent until the frontend installs one) and the master volume and mute.
namespace engine {

class IAudioSink;

class AudioListener {
  public:
    static IAudioSink& Sink();
    // Not owned; nullptr goes back to the silent sink. The new sink is told the master
    // volume at once. Returns the previous sink (nullptr when it was the silent one).
    static IAudioSink* SetSink(IAudioSink* sink);

    static float Volume() { return State().volume; }
    // Clamped to 0..1 (NaN gives 0).
    static void SetVolume(float volume);
    static bool IsMuted() { return State().muted; }
    static void SetMute(bool muted);
    // The master volume the sink applies: 0 while muted.
    static float EffectiveVolume() { return State().muted ? 0.0f : State().volume; }

  private:
    struct Settings {
        IAudioSink* sink = nullptr;
        float volume = 1.0f;
        bool muted = false;
    };
    static Settings& State();
};

}  // namespace engine
