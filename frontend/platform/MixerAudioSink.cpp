/*
 * Sounds are started and tracked per source: ChunkFor makes or finds the clip's chunk, Start puts
 * it on a free channel and records that channel under the source, and Stop and SetVolume act on
 * the recorded channels. Until Open succeeds the playing methods do nothing, though the master
 * volume is remembered.
 */
#include "platform/MixerAudioSink.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioSource.h"
#include "model/ClipSynth.h"

namespace frontend {

MixerAudioSink::~MixerAudioSink() {
    if (!_open) return;
    // Playback stops before the chunks are freed and the device closed, since channels read
    // straight from the clips' samples.
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : _clips)
        if (clip.chunk) Mix_FreeChunk(clip.chunk);
    Mix_CloseAudio();
}

bool MixerAudioSink::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(ClipSynth::SampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        error = std::string("no audio device: ") + Mix_GetError();
        return false;
    }
    Mix_AllocateChannels(48);
    _open = true;
    return true;
}

Mix_Chunk* MixerAudioSink::ChunkFor(const std::string& name) {
    auto it = _clips.find(name);
    if (it == _clips.end()) {
        Clip clip;
        clip.samples = ClipSynth::Generate(name);
        it = _clips.emplace(name, std::move(clip)).first;
        // The chunk borrows the samples, which stay put inside the map's node.
        it->second.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(it->second.samples.data()),
                                             static_cast<Uint32>(it->second.samples.size() * 2));
    }
    return it->second.chunk;
}

void MixerAudioSink::ApplyVolume(int channel, float volume) const {
    // Source and master volume multiply before scaling to the mixer's range of 0 to 128: 0.5 times
    // 0.5 gives 32.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume * _master, 0.0f, 1.0f) *
                                                     MIX_MAX_VOLUME)));
}

int MixerAudioSink::Start(engine::InstanceId source, Mix_Chunk* chunk, bool loop, float volume) {
    if (!chunk) return -1;
    // Channel -1 asks for the first free one; with all 48 busy the call fails and the new sound is
    // dropped rather than cutting another off.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return -1;
    ApplyVolume(channel, volume);
    _channelVolume[channel] = volume;
    // A channel reused from another source belongs to this one now.
    for (auto& [id, list] : _channels)
        list.erase(std::remove(list.begin(), list.end(), channel), list.end());
    _channels[source].push_back(channel);
    return channel;
}

void MixerAudioSink::Play(const engine::AudioSource& source, float volume) {
    if (!_open || !source.Clip().IsValid()) return;
    // Restarting must silence the source first, or two copies of its clip would overlap; this also
    // ends its one-shots still sounding.
    Stop(source);
    Start(source.GetInstanceID(), ChunkFor(source.Clip().name),
          source.IsLoop() || ClipSynth::IsMusic(source.Clip().name), volume);
}

void MixerAudioSink::Stop(const engine::AudioSource& source) {
    if (!_open) return;
    auto it = _channels.find(source.GetInstanceID());
    if (it == _channels.end()) return;
    for (int channel : it->second) Mix_HaltChannel(channel);
    it->second.clear();
}

void MixerAudioSink::PlayOneShot(const engine::AudioSource& source, const engine::AudioClip& clip,
                                 float volume) {
    if (!_open || !clip.IsValid()) return;
    Start(source.GetInstanceID(), ChunkFor(clip.name), false, volume);
}

void MixerAudioSink::SetVolume(const engine::AudioSource& source, float volume) {
    if (!_open) return;
    auto it = _channels.find(source.GetInstanceID());
    if (it == _channels.end()) return;
    for (int channel : it->second) {
        // The volume is stored without the master factor so that SetMasterVolume can reapply it
        // later.
        _channelVolume[channel] = volume;
        ApplyVolume(channel, volume);
    }
}

void MixerAudioSink::SetMasterVolume(float volume) {
    _master = std::clamp(volume, 0.0f, 1.0f);
    if (!_open) return;
    for (const auto& [channel, v] : _channelVolume) ApplyVolume(channel, v);
}

}  // namespace frontend
