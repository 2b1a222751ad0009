#pragma once
// A very small synthesiser: oscillators, envelopes, noise and filters over mono float buffers.
// Everything is deterministic: the same calls give the same samples.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Sfx {

constexpr int SampleRate = 22050;
using Buffer = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw };

// One sample of a wave at `phase` (in cycles; only the fraction matters).
float Osc(Wave wave, double phase);

// Deterministic white noise in [-1, 1).
class Noise {
public:
    explicit Noise(std::uint32_t seed = 1) : _state(seed ? seed : 1) {}
    float Next();

private:
    std::uint32_t _state;
};

// Attack-decay-sustain-release envelope. The note is held `hold` seconds, then released.
struct Adsr {
    float Attack = 0.005f;
    float Decay = 0.1f;
    float Sustain = 0.7f;
    float Release = 0.1f;
    float At(float t, float hold) const;
    float Length(float hold) const { return hold + Release; }
};

// Exponential decay with a short linear attack, the shape of plucks, bells and hits.
float Pluck(float t, float attack, float decayTime);

// Resonant low/high/band-pass (RBJ biquad); the cutoff can be changed per sample.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };
    Biquad(Kind kind, float cutoff, float q = 0.707f) : _kind(kind), _q(q) { SetCutoff(cutoff); }
    void SetCutoff(float hz);
    float Process(float x);

private:
    Kind _kind;
    float _q;
    float _b0 = 0, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    float _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

// Adds `src` into `dst` starting at sample `offset`, growing `dst` as needed.
void MixInto(Buffer& dst, const Buffer& src, size_t offset, float gain = 1.0f);

// Scales so that the largest magnitude is `peak` (does nothing to silence).
void Normalise(Buffer& b, float peak);

// Short linear fades at both ends, so a clip never starts or stops with a click.
void FadeEdges(Buffer& b, float fadeIn, float fadeOut);

float Peak(const Buffer& b);

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
float NoteHz(float midi);

int Samples(float seconds);

} // namespace Sfx
