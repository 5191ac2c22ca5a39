/*
 * Synthesises a clip from nothing but its name. The lower-cased name selects a recipe, and a hash
 * of the name as given seeds the melody, the noise or the blip's pitch, so equal names give equal
 * samples. Tone and Noise add into a shared mono float buffer, growing it as needed, which lets
 * recipes layer sounds. Generate finally limits the peak and writes each sample to both channels.
 */
#include "ClipSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace frontend {
namespace {

constexpr double Tau = 6.283185307179586;

bool Has(const std::string& lower, std::string_view word) {
    return lower.find(word) != std::string::npos;
}

// FNV-1a over the bytes, case included: "Hit" and "hit" share a recipe but get different noise.
std::uint32_t Hash(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// Adds a decaying tone (sine with a touch of its octave) to a mono buffer.
void Tone(std::vector<float>& mono, double start, double seconds, double freq, double endFreq,
          double gain, double decay) {
    const auto from = static_cast<size_t>(start * ClipSynth::SampleRate);
    const auto count = static_cast<size_t>(seconds * ClipSynth::SampleRate);
    if (mono.size() < from + count) mono.resize(from + count, 0.0f);
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / ClipSynth::SampleRate;
        const double f = freq + (endFreq - freq) * (t / seconds);
        // Phase is accumulated sample by sample rather than computed as frequency times time,
        // which keeps the wave continuous while the pitch glides.
        phase += Tau * f / ClipSynth::SampleRate;
        // A 5 ms ramp from zero, about 220 samples, avoids a click at the start of the tone.
        const double attack = std::min(1.0, t / 0.005);
        const double env = attack * std::exp(-decay * t);
        mono[from + i] +=
            static_cast<float>(gain * env * (std::sin(phase) + 0.25 * std::sin(2 * phase)));
    }
}

void Noise(std::vector<float>& mono, double seconds, double gain, double decay,
           std::uint32_t seed) {
    const auto count = static_cast<size_t>(seconds * ClipSynth::SampleRate);
    if (mono.size() < count) mono.resize(count, 0.0f);
    // Forcing the lowest bit on keeps the state from being zero, a value the xorshift steps below
    // could never leave.
    std::uint32_t s = seed | 1u;
    float low = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        const float white = static_cast<float>(s) / 4294967295.0f * 2.0f - 1.0f;
        low += 0.3f * (white - low);  // a soft low-pass: a thud rather than a hiss
        const double t = static_cast<double>(i) / ClipSynth::SampleRate;
        mono[i] += static_cast<float>(gain * std::exp(-decay * t)) * low;
    }
}

// Four bars of a pentatonic tune over a bass line; loops seamlessly at 8 s.
void Music(std::vector<float>& mono, std::uint32_t seed) {
    static constexpr double Scale[] = {261.63, 293.66, 329.63, 392.00, 440.00, 523.25};
    const double beat = 0.5;
    mono.assign(static_cast<size_t>(8.0 * ClipSynth::SampleRate), 0.0f);
    std::uint32_t s = seed;
    for (int i = 0; i < 16; ++i) {
        s = s * 1664525u + 1013904223u;
        // Takes the upper bits, since the low bits of this kind of generator repeat after short
        // periods.
        const double note = Scale[(s >> 16) % 6];
        Tone(mono, i * beat, beat * 0.95, note, note, 0.16, 4.0);
        if (i % 2 == 0) {
            // The bass holds one scale note per four beats, an octave down: beats 0..3 use 261.63
            // / 2, about 130.8 Hz. Its last note ends at 7 + 0.95 = 7.95 s and the melody's at 7.5
            // + 0.475 = 7.975 s, so neither runs past the 8 s loop.
            const double bass = Scale[(i / 4) % 4] / 2.0;
            Tone(mono, i * beat, beat * 1.9, bass, bass, 0.12, 1.5);
        }
    }
    mono.resize(static_cast<size_t>(8.0 * ClipSynth::SampleRate));
}

}  // namespace

// The first match wins, so the order of the tests matters: "BossMusic" is Music and "BossDeath" is
// Death, while "BossHit" is Boss. Words are found anywhere in the name, even inside longer ones.
ClipSynth::Recipe ClipSynth::RecipeFor(std::string_view clipName) {
    std::string lower(clipName);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (Has(lower, "music") || Has(lower, "theme")) return Recipe::Music;
    if (Has(lower, "death") || Has(lower, "die") || Has(lower, "lose")) return Recipe::Death;
    if (Has(lower, "boss")) return Recipe::Boss;
    if (Has(lower, "level") || Has(lower, "win")) return Recipe::LevelUp;
    if (Has(lower, "hit") || Has(lower, "damage") || Has(lower, "hurt")) return Recipe::Hit;
    if (Has(lower, "shot") || Has(lower, "bow") || Has(lower, "arrow") || Has(lower, "fire"))
        return Recipe::Shot;
    if (Has(lower, "pick") || Has(lower, "gem") || Has(lower, "exp") || Has(lower, "coin") ||
        Has(lower, "gold"))
        return Recipe::Pickup;
    if (Has(lower, "click") || Has(lower, "button") || Has(lower, "tap")) return Recipe::Click;
    return Recipe::Blip;
}

std::vector<std::int16_t> ClipSynth::Generate(std::string_view clipName) {
    std::vector<float> mono;
    const std::uint32_t h = Hash(clipName);
    switch (RecipeFor(clipName)) {
        case Recipe::Music:
            Music(mono, h);
            break;
        case Recipe::Hit:
            Noise(mono, 0.18, 0.6, 22.0, h);
            Tone(mono, 0.0, 0.12, 180, 90, 0.4, 25.0);
            break;
        case Recipe::Shot:
            Tone(mono, 0.0, 0.12, 900, 350, 0.35, 20.0);
            break;
        case Recipe::Pickup:
            Tone(mono, 0.0, 0.08, 880, 880, 0.3, 18.0);
            Tone(mono, 0.06, 0.12, 1320, 1320, 0.3, 14.0);
            break;
        case Recipe::LevelUp:
            for (int i = 0; i < 4; ++i) {
                // Each step is four semitones, so the four notes climb exactly one octave, from
                // 523.25 to 1046.5 Hz, and overlap because they start 0.09 s apart but last 0.3 s.
                const double f = 523.25 * std::pow(2.0, i * 4.0 / 12.0);
                Tone(mono, i * 0.09, 0.3, f, f, 0.25, 6.0);
            }
            break;
        case Recipe::Click:
            Tone(mono, 0.0, 0.04, 1500, 1200, 0.3, 60.0);
            break;
        case Recipe::Boss:
            Tone(mono, 0.0, 1.2, 110, 82, 0.45, 1.8);
            Noise(mono, 0.6, 0.3, 4.0, h);
            break;
        case Recipe::Death:
            Tone(mono, 0.0, 0.9, 440, 110, 0.4, 2.5);
            break;
        case Recipe::Blip: {
            // Start pitches run from 400 to 1199 Hz.
            const double f = 400.0 + static_cast<double>(h % 800u);
            Tone(mono, 0.0, 0.15, f, f * 0.8, 0.3, 16.0);
            break;
        }
    }
    float peak = 0.0f;
    for (float v : mono) peak = std::max(peak, std::fabs(v));
    // Only loud clips are scaled: a peak of 1.2 gives 0.75 and lands at 0.9, inside the 16-bit
    // range. Quieter clips keep their level.
    const float scale = peak > 0.9f ? 0.9f / peak : 1.0f;
    std::vector<std::int16_t> stereo(mono.size() * 2);
    for (size_t i = 0; i < mono.size(); ++i) {
        const auto v = static_cast<std::int16_t>(std::lround(mono[i] * scale * 32767.0f));
        stereo[2 * i] = v;
        stereo[2 * i + 1] = v;
    }
    return stereo;
}

}  // namespace frontend
