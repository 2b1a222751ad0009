/*
 * Supplies the building blocks of a synthesised sound: oscillators, noise, envelopes and a filter
 * that give one sample per call, and helpers that mix, scale and fade whole buffers. Noise and
 * Biquad keep state between calls, so samples must pass through them in time order, while Osc,
 * Adsr::At and Pluck work from the time or phase handed in. Samples converts seconds to buffer
 * positions.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace Sfx {

namespace {
constexpr double Pi = 3.14159265358979323846;
}

float Osc(Wave wave, double phase) {
    // Phase counts cycles and only its fraction is used, so callers may let it grow: 2.25 and 0.25
    // give the same sample.
    const double p = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine: return static_cast<float>(std::sin(2.0 * Pi * p));
    case Wave::Triangle: return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
    case Wave::Square: return p < 0.5 ? 1.0f : -1.0f;
    case Wave::Saw: return static_cast<float>(2.0 * p - 1.0);
    }
    return 0.0f;
}

float Noise::Next() {
    // xorshift32
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    // Scales the 32-bit state to -1..1. A state of zero would stay zero, so the sequence needs a
    // nonzero start.
    return static_cast<float>(_state) / 2147483648.0f - 1.0f;
}

float Adsr::At(float t, float hold) const {
    if (t < 0) return 0;
    auto held = [this](float u) {
        if (u < Attack) return Attack > 0 ? u / Attack : 1.0f;
        u -= Attack;
        if (u < Decay) return 1.0f - (1.0f - Sustain) * (u / Decay);
        return Sustain;
    };
    if (t < hold) return held(t);
    // Release starts from the level reached at hold, so a note let go mid-attack does not jump:
    // Attack 0.6 with hold 0.3 fades from 0.5.
    const float level = held(hold);
    const float r = t - hold;
    if (r >= Release) return 0;
    return level * (1.0f - r / Release);
}

float Pluck(float t, float attack, float decayTime) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decayTime);
}

void Biquad::SetCutoff(float hz) {
    hz = std::clamp(hz, 10.0f, SampleRate * 0.45f);
    const double w = 2.0 * Pi * hz / SampleRate;
    const double cw = std::cos(w), sw = std::sin(w);
    const double alpha = sw / (2.0 * _q);
    double b0, b1, b2;
    switch (_kind) {
    case Kind::LowPass:
        b0 = (1 - cw) / 2;
        b1 = 1 - cw;
        b2 = (1 - cw) / 2;
        break;
    case Kind::HighPass:
        b0 = (1 + cw) / 2;
        b1 = -(1 + cw);
        b2 = (1 + cw) / 2;
        break;
    default:
        b0 = alpha;
        b1 = 0;
        b2 = -alpha;
        break;
    }
    const double a0 = 1 + alpha;
    // Dividing by a0 here saves Process the division. The sample history is left alone, so the
    // cutoff can move between samples without restarting the filter.
    _b0 = static_cast<float>(b0 / a0);
    _b1 = static_cast<float>(b1 / a0);
    _b2 = static_cast<float>(b2 / a0);
    _a1 = static_cast<float>(-2 * cw / a0);
    _a2 = static_cast<float>((1 - alpha) / a0);
}

float Biquad::Process(float x) {
    const float y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    _x2 = _x1;
    _x1 = x;
    _y2 = _y1;
    _y1 = y;
    return y;
}

void MixInto(Buffer& dst, const Buffer& src, size_t offset, float gain) {
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gain;
}

float Peak(const Buffer& b) {
    float p = 0;
    for (float v : b) p = std::max(p, std::fabs(v));
    return p;
}

void Normalise(Buffer& b, float peak) {
    const float p = Peak(b);
    // A silent or empty buffer stays as it is, which avoids dividing by zero.
    if (p <= 0) return;
    const float k = peak / p;
    for (float& v : b) v *= k;
}

void FadeEdges(Buffer& b, float fadeIn, float fadeOut) {
    const size_t in = std::min(b.size(), static_cast<size_t>(Samples(fadeIn)));
    const size_t out = std::min(b.size(), static_cast<size_t>(Samples(fadeOut)));
    for (size_t i = 0; i < in; ++i) b[i] *= static_cast<float>(i) / in;
    for (size_t i = 0; i < out; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / out;
}

float NoteHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

int Samples(float seconds) { return static_cast<int>(std::lround(seconds * SampleRate)); }

} // namespace Sfx
