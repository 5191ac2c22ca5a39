#pragma once
// Where audio sources send their sound: the frontend's mixer, a test recorder, or nothing.
// Sources are told apart by instance id; a reference is only valid during the call.
// Volumes are 0..1 and already include the source's mute; the master volume comes apart.
namespace engine {

class AudioSource;
struct AudioClip;

class IAudioSink {
  public:
    virtual ~IAudioSink() = default;

    // Start (or restart) the source's clip: source.Clip(), source.IsLoop(), `volume`.
    virtual void Play(const AudioSource& source, float volume) = 0;
    // Silence everything the source is playing, one-shots included.
    virtual void Stop(const AudioSource& source) = 0;
    // Overlay `clip` once on the source without touching its own clip.
    virtual void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) = 0;
    // The source's volume or mute changed while it plays.
    virtual void SetVolume(const AudioSource& source, float volume) = 0;
    // Master volume, 0 while muted; multiplies every source.
    virtual void SetMasterVolume(float volume) = 0;
};

}  // namespace engine
