#pragma once
// The game's music and effects, synthesised from a few lines of arrangement each. Everything is
// computed from fixed seeds, so every build makes the same bytes. Music loops are rendered into a
// ring: a note that rings past the end of the loop carries on at its start, so the loop joins
// without a click. Music and the maps' ambiences are 44.1 kHz stereo with the parts spread a
// little across the two sides; the short effects are 22.05 kHz mono, which is all a blip needs.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace soundgen {

inline constexpr int kMusicRate = 44100;   // music and ambiences, stereo
inline constexpr int kEffectRate = 22050;  // short effects, mono
inline constexpr double kPi = 3.14159265358979323846;

// A small deterministic noise source (xorshift32), the same on every platform.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float next() {  // -1..1
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ / 2147483648.0 - 1.0);
    }

private:
    std::uint32_t state_;
};

inline std::size_t secondsToFrames(double seconds, int rate) {
    return static_cast<std::size_t>(std::llround(seconds * rate));
}

// A finished sound: samples from -1 to 1, the channels interleaved (left first).
struct Sound {
    int rate = kEffectRate;
    int channels = 1;
    std::vector<float> samples;
    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    float at(std::size_t frame, int channel = 0) const {
        return samples[frame * static_cast<std::size_t>(channels) +
                       static_cast<std::size_t>(channel)];
    }
};

// A mix of one or two channels. In a loop, writes past the end wrap around to the start. A value
// placed at `pan` (-1 left, 0 centre, 1 right) keeps its full level in both channels at the
// centre and shifts power from one side to the other off it; a mono mix ignores the pan.
class Mix {
public:
    Mix(std::size_t frames, bool loop, int rate = kEffectRate, int channels = 1)
        : sound_{rate, channels, std::vector<float>(frames * static_cast<std::size_t>(channels))},
          frames_(frames),
          loop_(loop) {}
    void add(std::size_t frame, float value, float pan = 0) {
        if (!land(frame)) return;
        if (sound_.channels == 1) {
            sound_.samples[frame] += value;
            return;
        }
        const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * kPi / 4;
        sound_.samples[2 * frame] += static_cast<float>(value * std::sqrt(2.0) * std::cos(angle));
        sound_.samples[2 * frame + 1] +=
            static_cast<float>(value * std::sqrt(2.0) * std::sin(angle));
    }
    // A value heard on one side only, at its own level.
    void addTo(std::size_t frame, int channel, float value) {
        if (land(frame) && channel >= 0 && channel < sound_.channels)
            sound_.samples[frame * static_cast<std::size_t>(sound_.channels) +
                           static_cast<std::size_t>(channel)] += value;
    }
    std::size_t frames() const { return frames_; }
    int rate() const { return sound_.rate; }
    std::size_t toFrames(double seconds) const { return secondsToFrames(seconds, sound_.rate); }
    std::vector<float>& samples() { return sound_.samples; }
    Sound take() { return std::move(sound_); }

private:
    // Where a write at `frame` lands: wrapped round in a loop; false past the end otherwise.
    bool land(std::size_t& frame) const {
        if (frames_ == 0) return false;
        if (loop_) frame %= frames_;
        return frame < frames_;
    }

    Sound sound_;
    std::size_t frames_;
    bool loop_;
};

inline double midiToHz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// The correction that takes the worst aliasing off a stepped waveform.
inline double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

enum class Wave { Sine, Triangle, Square, Saw, Marimba };

inline double oscillate(Wave wave, double phase, double dt) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(2 * kPi * phase);
        case Wave::Triangle:
            return 1.0 - 4.0 * std::abs(phase - 0.5);
        case Wave::Saw:
            return 2.0 * phase - 1.0 - polyBlep(phase, dt);
        case Wave::Square: {
            double v = phase < 0.5 ? 1.0 : -1.0;
            v += polyBlep(phase, dt);
            v -= polyBlep(std::fmod(phase + 0.5, 1.0), dt);
            return v;
        }
        case Wave::Marimba:  // a struck bar: the fundamental and a quickly fading fourth partial
            return std::sin(2 * kPi * phase) +
                   0.35 * std::sin(2 * kPi * std::fmod(phase * 4.0, 1.0));
    }
    return 0.0;
}

// How one instrument sounds: its waveform, its envelope and a low-pass filter.
struct Voice {
    Wave wave = Wave::Sine;
    float gain = 0.2f;
    double attack = 0.005;  // seconds
    double decay = 0.3;     // seconds for the level to fall to a third
    double sustain = 0.0;   // level held after the decay, 0..1
    double release = 0.05;  // seconds after the note ends
    double cutoff = 8000;   // Hz, one-pole low-pass
    double detune = 0.0;    // cents of a second, detuned oscillator (0: none)
    double vibrato = 0.0;   // cents
};

inline double envelope(const Voice& v, double t, double length) {
    const double attack = t < v.attack ? t / v.attack : 1.0;
    const double decayed =
        v.sustain + (1.0 - v.sustain) * std::exp(-std::max(0.0, t - v.attack) / v.decay * 1.1);
    const double released = t < length ? 1.0 : std::max(0.0, 1.0 - (t - length) / v.release);
    return attack * decayed * released;
}

inline void playNote(Mix& mix, const Voice& v, double start, double length, int note,
                     float velocity = 1.0f, float pan = 0) {
    const double rate = mix.rate();
    const double hz = midiToHz(note);
    const std::size_t first = mix.toFrames(start);
    const std::size_t count = mix.toFrames(length + v.release);
    const double alpha = 1.0 - std::exp(-2 * kPi * v.cutoff / rate);
    const double detuneRatio = std::pow(2.0, v.detune / 1200.0);
    double phase = 0, phase2 = 0.25, filtered = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double wobble = v.vibrato == 0.0
                                  ? 1.0
                                  : std::pow(2.0, v.vibrato / 1200.0 * std::sin(2 * kPi * 5.0 * t));
        const double dt = hz * wobble / rate;
        double x = oscillate(v.wave, phase, dt);
        if (v.detune != 0.0) x = 0.5 * (x + oscillate(v.wave, phase2, dt * detuneRatio));
        phase = std::fmod(phase + dt, 1.0);
        phase2 = std::fmod(phase2 + dt * detuneRatio, 1.0);
        filtered += alpha * (x - filtered);
        mix.add(first + i,
                static_cast<float>(filtered * envelope(v, t, length) * v.gain * velocity), pan);
    }
}

// Drums: a pitched thump, a noisy snap and a ticking hat.
inline void kick(Mix& mix, double start, float gain) {
    const double rate = mix.rate();
    const std::size_t first = mix.toFrames(start), count = mix.toFrames(0.35);
    constexpr double kClickSeconds = 0.0018;
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        phase += (48.0 + 110.0 * std::exp(-t * 28.0)) / rate;
        const double click = t < kClickSeconds ? (1.0 - t / kClickSeconds) * 0.3 : 0.0;
        mix.add(first + i, static_cast<float>(gain * (std::sin(2 * kPi * phase) + click) *
                                              std::exp(-t * 9.0)));
    }
}

inline void snare(Mix& mix, double start, float gain, Noise& noise) {
    const std::size_t first = mix.toFrames(start), count = mix.toFrames(0.25);
    double previous = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / mix.rate();
        const double n = noise.next();
        const double bright = n - 0.6 * previous;  // tilts the noise up
        previous = n;
        const double tone = std::sin(2 * kPi * 185.0 * t) * std::exp(-t * 30.0);
        mix.add(first + i,
                static_cast<float>(gain * (0.55 * bright * std::exp(-t * 16.0) + 0.5 * tone)));
    }
}

inline void hat(Mix& mix, double start, float gain, Noise& noise, double length = 0.045,
                float pan = 0) {
    const std::size_t first = mix.toFrames(start), count = mix.toFrames(length * 3);
    double previous = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / mix.rate();
        const double n = noise.next();
        const double high = n - previous;  // a crude high-pass: only the hiss is left
        previous = n;
        mix.add(first + i, static_cast<float>(gain * 0.5 * high * std::exp(-t / length * 2.5)),
                pan);
    }
}

// One piece of music: key, tempo, chords and the sound of each part (the songs file,
// assets/sound/songs.json, holds them).
struct Song {
    std::string name;
    double bpm = 120;
    int root = 60;  // MIDI note of the key's tonic
    bool minor = false;
    std::vector<int> chords;  // scale degrees (0 = tonic), one chord per `barsPerChord` bars
    int barsPerChord = 1;
    int bars = 8;
    Voice bass, pad, arp;
    std::vector<int> arpPattern;  // chord tones by index (3 = the root an octave up)
    int arpStepsPerBeat = 2;
    std::string kickSteps, snareSteps, hatSteps;  // 16 steps a bar, 'x' strikes
    float drumGain = 0.5f;
    std::uint32_t seed = 1;
};

inline int scaleNote(const Song& s, int degree) {
    static constexpr std::array<int, 7> major{0, 2, 4, 5, 7, 9, 11};
    static constexpr std::array<int, 7> minor{0, 2, 3, 5, 7, 8, 10};
    const auto& scale = s.minor ? minor : major;
    const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
    const int index = degree - octave * 7;
    return s.root + 12 * octave + scale[static_cast<std::size_t>(index)];
}

// The chord tones of a degree: root, third, fifth, and the root an octave up.
inline std::array<int, 4> chordTones(const Song& s, int degree) {
    return {scaleNote(s, degree), scaleNote(s, degree + 2), scaleNote(s, degree + 4),
            scaleNote(s, degree + 7)};
}

inline double songSeconds(const Song& s) {
    return s.bars * 4 * 60.0 / s.bpm;
}

inline void renderBar(Mix& mix, const Song& s, int bar, Noise& noise) {
    const double beat = 60.0 / s.bpm;
    const double barStart = bar * 4 * beat;
    const int degree = s.chords[static_cast<std::size_t>(bar / s.barsPerChord) % s.chords.size()];
    const auto tones = chordTones(s, degree);
    const bool chordStarts = bar % s.barsPerChord == 0;
    // The stereo picture: bass and drums in the middle, the chord spread from left to right, the
    // arpeggio stepping from side to side, the hats a little to the right. Gentle: nothing is
    // far from the middle, so it sounds whole on one speaker too.
    constexpr std::array<float, 3> kChordPans{-0.5f, 0.0f, 0.5f};
    constexpr float kArpPan = 0.35f, kHatPan = 0.3f;
    if (chordStarts)
        for (std::size_t i = 0; i < 3; ++i)
            playNote(mix, s.pad, barStart, 4 * beat * s.barsPerChord - 0.05, tones[i], 1.0f,
                     kChordPans[i]);
    // Bass: the root on the beat, the fifth on the last off-beat for a little lift.
    for (int b = 0; b < 4; ++b)
        playNote(mix, s.bass, barStart + b * beat, beat * (b == 3 ? 0.45 : 0.8), tones[0] - 24,
                 b == 0 ? 1.0f : 0.8f);
    playNote(mix, s.bass, barStart + 3.5 * beat, beat * 0.4, tones[2] - 24, 0.7f);
    const int arpSteps = 4 * s.arpStepsPerBeat;
    const double step = beat / s.arpStepsPerBeat;
    const int lift = bar >= s.bars / 2 ? 12 : 0;  // the second half sings an octave higher
    for (int i = 0; i < arpSteps; ++i) {
        const int tone = s.arpPattern[static_cast<std::size_t>(i) % s.arpPattern.size()];
        playNote(mix, s.arp, barStart + i * step, step * 0.9,
                 tones[static_cast<std::size_t>(tone)] + lift,
                 i % s.arpStepsPerBeat == 0 ? 1.0f : 0.75f, i % 2 == 0 ? -kArpPan : kArpPan);
    }
    const double sixteenth = beat / 4;
    for (std::size_t i = 0; i < 16; ++i) {
        const double at = barStart + static_cast<double>(i) * sixteenth;
        if (i < s.kickSteps.size() && s.kickSteps[i] == 'x') kick(mix, at, s.drumGain);
        if (i < s.snareSteps.size() && s.snareSteps[i] == 'x')
            snare(mix, at, s.drumGain * 0.7f, noise);
        if (i < s.hatSteps.size() && s.hatSteps[i] == 'x')
            hat(mix, at, s.drumGain * 0.45f, noise, 0.045, kHatPan);
    }
}

// Scales the sound so its loudest sample sits at `peak`.
inline void normalize(std::vector<float>& samples, float peak = 0.85f) {
    float loudest = 0;
    for (float v : samples) loudest = std::max(loudest, std::abs(v));
    if (loudest <= 0) return;
    for (float& v : samples) v *= peak / loudest;
}

// Scales a stereo sound so that the loudest sample of its middle (the two sides summed, as one
// speaker plays it) sits at `peak`, the level a mono sound would be scaled to, and no sample of
// either side passes `ceiling`. Sides that differ reach further apart than a mono sound: scaled
// by their own peaks they would come out quieter.
inline void normalizeMiddle(Sound& sound, float peak, float ceiling = 0.95f) {
    float middle = 0, side = 0;
    for (std::size_t i = 0; i + 1 < sound.samples.size(); i += 2) {
        middle = std::max(middle, std::abs(sound.samples[i] + sound.samples[i + 1]) / 2);
        side = std::max({side, std::abs(sound.samples[i]), std::abs(sound.samples[i + 1])});
    }
    if (middle <= 0) return;
    const float gain = std::min(peak / middle, ceiling / side);
    for (float& v : sound.samples) v *= gain;
}

inline Sound renderSong(const Song& s) {
    Mix mix(secondsToFrames(songSeconds(s), kMusicRate), /*loop=*/true, kMusicRate, 2);
    Noise noise(s.seed);
    for (int bar = 0; bar < s.bars; ++bar) renderBar(mix, s, bar, noise);
    normalize(mix.samples());
    return mix.take();
}

// Scales the sound to a loudness (its RMS level), so a long rumble and a short blip sound as
// loud as each other; peaks that would pass `ceiling` are rounded off rather than clipped.
inline void matchLoudness(std::vector<float>& samples, float loudness, float ceiling = 0.95f) {
    // Rounding the peaks off takes a little loudness away: a few passes settle on the level.
    for (int pass = 0; pass < 4; ++pass) {
        double sum = 0;
        for (float v : samples) sum += static_cast<double>(v) * v;
        if (samples.empty() || sum <= 0) return;
        const double gain = loudness / std::sqrt(sum / static_cast<double>(samples.size()));
        for (float& v : samples) v = static_cast<float>(ceiling * std::tanh(v * gain / ceiling));
    }
}

// Every effect is played at the same loudness; the level sets how loud each one sits.
inline constexpr float kEffectLoudness = 0.27f;

// Short sounds end in silence: a fade over the last few milliseconds takes any click away.
inline Sound finishEffect(Mix& mix) {
    auto& samples = mix.samples();
    matchLoudness(samples, kEffectLoudness);
    const std::size_t fade = std::min<std::size_t>(samples.size(), mix.toFrames(0.01));
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    return mix.take();
}

inline Sound renderCoin() {
    Mix mix(secondsToFrames(0.32, kEffectRate), false);
    const Voice blip{Wave::Square, 0.3f, 0.002, 0.12, 0.0, 0.02, 6000};
    playNote(mix, blip, 0.0, 0.06, 83);   // B5
    playNote(mix, blip, 0.06, 0.22, 88);  // E6
    return finishEffect(mix);
}

inline Sound renderCrash() {
    Mix mix(secondsToFrames(0.8, kEffectRate), false);
    Noise noise(7);
    double filtered = 0, phase = 0;
    for (std::size_t i = 0; i < mix.frames(); ++i) {
        const double t = static_cast<double>(i) / kEffectRate;
        const double cutoff =
            200.0 + 5000.0 * std::exp(-t * 6.0);  // the crunch darkens as it fades
        filtered += (1.0 - std::exp(-2 * kPi * cutoff / kEffectRate)) * (noise.next() - filtered);
        phase += (35.0 + 90.0 * std::exp(-t * 10.0)) / kEffectRate;
        const double thump = std::sin(2 * kPi * phase) * std::exp(-t * 7.0);
        mix.add(i, static_cast<float>((filtered * 1.4 * std::exp(-t * 4.5) + 0.8 * thump) *
                                      std::min(1.0, t / 0.002)));
    }
    return finishEffect(mix);
}

inline Sound renderPickup() {
    Mix mix(secondsToFrames(0.5, kEffectRate), false);
    const Voice sparkle{Wave::Triangle, 0.3f, 0.002, 0.15, 0.0, 0.05, 9000, 8.0};
    const std::array<int, 5> rising{72, 76, 79, 84, 88};  // C major, climbing
    for (std::size_t i = 0; i < rising.size(); ++i)
        playNote(mix, sparkle, 0.05 * static_cast<double>(i), 0.12, rising[i]);
    return finishEffect(mix);
}

inline Sound renderButton() {
    Mix mix(secondsToFrames(0.07, kEffectRate), false);
    const Voice tick{Wave::Sine, 0.4f, 0.001, 0.02, 0.0, 0.01, 10000};
    playNote(mix, tick, 0.0, 0.03, 86);
    Noise noise(3);
    hat(mix, 0.0, 0.15f, noise, 0.01);
    return finishEffect(mix);
}

// The quiet bed of sound under each map's run, beside its music: a wind, a shore, the hum of
// space, a city's circuits. Loops built from filtered noise and slow tones, so nothing in them
// reads as a tune.
struct Ambience {
    std::string name;
    double seconds = 8;
    double windCutoff = 400;  // Hz: where the noise is filtered to a wind, a surf or a hiss
    double swell = 0.125;     // Hz: how often the noise rises and falls (a whole number a loop)
    float noiseGain = 0.5f;
    std::vector<int> drone;  // MIDI notes held under the noise
    float droneGain = 0.2f;
    double pulse = 0;  // Hz of a soft tick over it (0: none)
    std::uint32_t seed = 1;
};

// The noise of each side is mostly shared and partly its own, and the drone's notes sit a little
// apart: a wide bed of sound that still sounds whole when the two sides are summed.
inline constexpr double kSharedNoise = 0.8;
inline constexpr double kOwnNoise = 0.6;  // kSharedNoise^2 + kOwnNoise^2 = 1: the same level
inline constexpr float kDronePan = 0.3f;

// The drone's notes spread evenly from left to right.
inline float dronePan(std::size_t note, std::size_t notes) {
    if (notes < 2) return 0;
    return -kDronePan + 2 * kDronePan * static_cast<float>(note) / static_cast<float>(notes - 1);
}

inline Sound renderAmbience(const Ambience& a) {
    Mix mix(secondsToFrames(a.seconds, kMusicRate), /*loop=*/true, kMusicRate, 2);
    Noise shared(a.seed), left(a.seed * 7919u + 1u), right(a.seed * 104729u + 2u);
    const double rate = kMusicRate;
    const double alpha = 1.0 - std::exp(-2 * kPi * a.windCutoff / rate);
    // White noise spreads over twice the band at twice the rate: this keeps the wind as loud
    // against the drone as it was voiced at 22.05 kHz.
    const double bandGain = std::sqrt(rate / kEffectRate);
    std::array<double, 2> low{}, lower{};
    for (std::size_t i = 0; i < mix.frames(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double common = shared.next();
        const std::array<double, 2> own{left.next(), right.next()};
        const double rise = 0.6 + 0.4 * std::sin(2 * kPi * a.swell * t);
        for (std::size_t side = 0; side < 2; ++side) {
            low[side] += alpha * (kSharedNoise * common + kOwnNoise * own[side] - low[side]);
            lower[side] += alpha * (low[side] - lower[side]);
            mix.addTo(i, static_cast<int>(side),
                      static_cast<float>(a.noiseGain * lower[side] * 6.0 * bandGain * rise));
        }
        for (std::size_t n = 0; n < a.drone.size(); ++n) {
            const int note = a.drone[n];
            const double x = a.droneGain * std::sin(2 * kPi * midiToHz(note) * t) *
                             (0.7 + 0.3 * std::sin(2 * kPi * a.swell * 2 * t + note));
            mix.add(i, static_cast<float>(x), dronePan(n, a.drone.size()));
        }
        if (a.pulse > 0) {
            const double since = std::fmod(t * a.pulse, 1.0) / a.pulse;
            mix.add(i, static_cast<float>(0.15 * std::sin(2 * kPi * 1800 * t) *
                                          std::exp(-since * 60.0)));
        }
    }
    // The first noise samples settle the filters, and the drone's tones do not fit the loop a
    // whole number of times: the loop's last 50 ms are faded into its first and then cut off,
    // so the end runs on into the start as it did into the part cut away.
    Sound sound = mix.take();
    const std::size_t frames = sound.frames();
    const std::size_t fade = std::min<std::size_t>(frames / 2, mix.toFrames(0.05));
    for (std::size_t i = 0; i < fade; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(fade);
        for (std::size_t side = 0; side < 2; ++side) {
            float& start = sound.samples[2 * i + side];
            start = start * k + sound.samples[2 * (frames - fade + i) + side] * (1 - k);
        }
    }
    sound.samples.resize(2 * (frames - fade));
    normalizeMiddle(sound, 0.5f);
    return sound;
}

inline std::vector<Ambience> ambiences() {
    return {
        {"ambient-classic", 8, 350, 0.125, 0.6f, {45, 52}, 0.10f, 0, 11},
        {"ambient-lagoon", 8, 900, 0.25, 0.8f, {57, 64}, 0.06f, 0, 12},
        {"ambient-space", 8, 120, 0.125, 0.35f, {33, 40, 45}, 0.22f, 0, 13},
        {"ambient-cyber", 8, 2500, 0.5, 0.25f, {38, 50}, 0.16f, 4, 14},
    };
}

// A mission finished: a bright three-note bell, rising, with a held top note.
inline Sound renderChime() {
    Mix mix(secondsToFrames(0.9, kEffectRate), false);
    const Voice bell{Wave::Sine, 0.35f, 0.002, 0.35, 0.0, 0.3, 9000, 5.0};
    playNote(mix, bell, 0.0, 0.14, 79);  // G5
    playNote(mix, bell, 0.1, 0.14, 84);  // C6
    playNote(mix, bell, 0.2, 0.5, 88);   // E6
    return finishEffect(mix);
}

// Something bought: a quick cash-register blip, two notes up and a shimmer.
inline Sound renderPurchase() {
    Mix mix(secondsToFrames(0.45, kEffectRate), false);
    const Voice blip{Wave::Triangle, 0.35f, 0.002, 0.1, 0.0, 0.05, 8000};
    playNote(mix, blip, 0.0, 0.07, 76);   // E5
    playNote(mix, blip, 0.07, 0.25, 83);  // B5
    Noise noise(11);
    hat(mix, 0.07, 0.12f, noise, 0.08);
    return finishEffect(mix);
}

struct Effect {
    std::string_view name;
    Sound (*render)();
};

inline std::array<Effect, 6> effects() {
    return {{{"coin", renderCoin},
             {"crash", renderCrash},
             {"pickup", renderPickup},
             {"button", renderButton},
             {"chime", renderChime},
             {"purchase", renderPurchase}}};
}

// A 16-bit PCM WAV file of the sound's channels and rate.
inline std::vector<std::uint8_t> encodeWav(const Sound& sound) {
    std::vector<std::uint8_t> out;
    out.reserve(44 + sound.samples.size() * 2);
    const auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    const auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
    };
    const auto channels = static_cast<std::uint32_t>(sound.channels);
    const auto rate = static_cast<std::uint32_t>(sound.rate);
    const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
    tag("RIFF");
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(channels, 2);
    put(rate, 4);
    put(rate * channels * 2, 4);  // bytes a second
    put(channels * 2, 2);         // bytes a frame
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    for (float v : sound.samples) {
        const auto s =
            static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        put(static_cast<std::uint16_t>(s), 2);
    }
    return out;
}

}  // namespace soundgen
