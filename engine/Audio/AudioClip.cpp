#include "engine/Audio/AudioClip.h"

#include "engine/Audio/AudioDevice.h"
#include "engine/Core/Log.h"
#include "engine/Resources/ResourceError.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/TextAsset.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace Engine {

namespace {

// Reads little-endian whatever the host's byte order. The unsigned char casts stop bytes of 0x80
// and above from sign-extending. Callers must check that all four bytes exist.
uint32_t U32(const std::string& b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

uint16_t U16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

} // namespace

AudioClip::AudioClip(std::string name, std::filesystem::path file, double seconds)
    : _name(std::move(name)), _file(std::move(file)), _seconds(seconds) {}

void AudioClip::SetStreamed(bool streamed) {
    if (streamed == _streamed) return;
    _streamed = streamed;
    _samples.reset();
    _decodeFailed = false;
}

SoundSamples* AudioClip::Samples() {
    if (AudioDevice::IsSilent()) return nullptr;
    if (_samples && _deviceGeneration == AudioDevice::Generation()) return _samples.get();
    if (_samples) {
        _samples.reset(); // decoded for a device that is gone
        _decodeFailed = false;
    }
    if (_decodeFailed) return nullptr;
    std::string error;
    _samples = AudioDevice::Decode(_file, _streamed, error);
    _deviceGeneration = AudioDevice::Generation();
    if (!_samples) {
        _decodeFailed = true;
        Log::Error("sound " + _file.string() + " cannot be decoded: " + error);
        return nullptr;
    }
    if (_seconds <= 0)
        if (auto seconds = AudioDevice::Seconds(*_samples)) _seconds = *seconds;
    return _samples.get();
}

double AudioClip::WavLength(const std::string& b, const std::string& file) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        throw ResourceError(file + ": not a WAV file (no RIFF/WAVE header)");
    uint32_t byteRate = 0;
    uint16_t blockAlign = 0;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        std::string id = b.substr(at, 4);
        uint32_t size = U32(b, at + 4);
        size_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > b.size()) throw ResourceError(file + ": fmt chunk is too short");
            byteRate = U32(b, body + 8);
            blockAlign = U16(b, body + 12);
        } else if (id == "data") {
            if (byteRate == 0 || blockAlign == 0) throw ResourceError(file + ": data comes before a usable fmt chunk");
            // A header written before the end of recording may claim more than is there.
            uint64_t available = std::min<uint64_t>(size, b.size() - body);
            // A trailing partial block is not counted: 1003 bytes with a block size of 4 count as
            // 1000.
            return static_cast<double>(available - available % blockAlign) / byteRate;
        }
        // RIFF chunks are padded to an even size, so a 5-byte body takes 6 bytes. Without the
        // extra byte the next id would be read one byte early.
        at = body + size + (size & 1);
    }
    throw ResourceError(file + ": no data chunk");
}

std::shared_ptr<AudioClip> AudioClip::LoadFromStore(const std::string& path) {
    auto file = Resources::Find(path, {".wav", ".ogg"});
    return file ? LoadFile(*file, path) : nullptr;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file, const std::string& name) {
    double seconds = 0;
    if (file.extension() == ".wav") {
        // The header is enough; reading the whole file keeps the parser simple and files are small.
        seconds = WavLength(TextAsset::LoadFile(file)->Bytes(), file.string());
    }
    return std::make_shared<AudioClip>(name, file, seconds);
}

} // namespace Engine
