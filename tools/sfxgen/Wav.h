#pragma once
// 16-bit PCM mono WAV files.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "Synth.h"

namespace Sfx {

struct WavError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Converts to 16 bits (clamped, rounded) and wraps in a RIFF header.
std::vector<std::uint8_t> EncodeWav(const Buffer& samples, int sampleRate = SampleRate);

struct WavData {
    int SampleRate = 0;
    int Channels = 0;
    int BitsPerSample = 0;
    std::vector<std::int16_t> Samples;
};

// Reads what EncodeWav writes (PCM only); throws WavError saying what is wrong.
WavData DecodeWav(const std::vector<std::uint8_t>& bytes);

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace Sfx
