/*
 * Turns float samples into the bytes of a WAV file, reads such bytes back, and puts bytes on disk.
 * The encoder appends the header and then the samples to one vector; the decoder walks the chunks
 * until it meets the sample data. The helpers that read integers do not check bounds, so the
 * decoder compares sizes before it calls them. Malformed input and a failed write are reported as
 * WavError.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace Sfx {

namespace {

// Low byte first whatever the host's byte order: 0x01020304 is stored as 04 03 02 01.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// The top byte is widened before the shift, since a byte of 0x80 or more shifted by 24 would reach
// the sign bit of int. The caller must know that at + 3 is inside the vector.
std::uint32_t Get32(const std::vector<std::uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t Get16(const std::vector<std::uint8_t>& b, size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

} // namespace

std::vector<std::uint8_t> EncodeWav(const Buffer& samples, int sampleRate) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    // 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header make 44.
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, so it is 44 - 8 plus the data.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    Put32(out, static_cast<std::uint32_t>(sampleRate * 2));
    Put16(out, 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float s : samples) {
        // Clamping comes first because 2.0 would not fit 16 bits. Scaling by 32767 keeps both
        // signs symmetric, so -32768 is never written; 0.5 gives 16383.5, which rounds to 16384.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return out;
}

WavData DecodeWav(const std::vector<std::uint8_t>& b) {
    // The length test must stay first, as it keeps both comparisons inside the vector.
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        throw WavError("not a RIFF/WAVE file");
    WavData wav;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::uint32_t size = Get32(b, at + 4);
        const size_t body = at + 8;
        if (body + size > b.size()) throw WavError("chunk runs past the end of the file");
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0) {
            if (size < 16) throw WavError("format chunk too short");
            if (Get16(b, body) != 1) throw WavError("not PCM");
            wav.Channels = Get16(b, body + 2);
            wav.SampleRate = static_cast<int>(Get32(b, body + 4));
            wav.BitsPerSample = Get16(b, body + 14);
            haveFormat = true;
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            if (!haveFormat) throw WavError("data before format");
            if (wav.BitsPerSample != 16) throw WavError("not 16-bit");
            // An odd last byte is dropped. The channel count is not checked here, so samples of
            // several channels stay interleaved.
            wav.Samples.resize(size / 2);
            for (size_t i = 0; i < wav.Samples.size(); ++i)
                wav.Samples[i] = static_cast<std::int16_t>(Get16(b, body + 2 * i));
            return wav;
        }
        // Chunks start on even offsets: a body of 5 bytes is followed by one pad byte.
        at = body + size + (size & 1);
    }
    throw WavError("no data chunk");
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // Written under a temporary name and then renamed, so `path` does not hold a half-written file
    // while the bytes go out. The inner block closes the stream before the rename.
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw WavError("cannot write " + tmp);
    }
    std::filesystem::rename(tmp, path);
}

} // namespace Sfx
