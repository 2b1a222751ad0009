/*
 * Hashes data that may arrive in pieces: Update collects bytes in a 64-byte buffer and runs Block
 * on each full one, and Finish pads the rest and reads the digest out of the state. Finish does
 * not reset that state, so one object serves one message. Of and Hmac therefore start with fresh
 * objects.
 */
#include "platform/Crypto/Sha256.h"

namespace Platform {

namespace {

constexpr uint32_t K[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// `n` must lie between 1 and 31, since a shift by 32 is undefined.
uint32_t Rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

} // namespace

void Sha256::Block(const uint8_t* p) {
    uint32_t w[64];
    // Bytes are read most significant first on every machine: 01 02 03 04 gives 0x01020304.
    for (int i = 0; i < 16; ++i)
        w[i] = uint32_t(p[4 * i]) << 24 | uint32_t(p[4 * i + 1]) << 16 | uint32_t(p[4 * i + 2]) << 8 | p[4 * i + 3];
    for (int i = 16; i < 64; ++i) {
        uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = _h[0], b = _h[1], c = _h[2], d = _h[3], e = _h[4], f = _h[5], g = _h[6], h = _h[7];
    for (int i = 0; i < 64; ++i) {
        // Both sums need the old a to h, so they are formed before the shift below, which runs
        // from h upwards so that no value is overwritten before it is copied. Overflow wraps, as
        // the algorithm expects.
        uint32_t t1 = h + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + K[i] + w[i];
        uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // Added to the old state, not stored over it, so each block's result depends on all blocks
    // before it.
    _h[0] += a;
    _h[1] += b;
    _h[2] += c;
    _h[3] += d;
    _h[4] += e;
    _h[5] += f;
    _h[6] += g;
    _h[7] += h;
}

void Sha256::Update(std::string_view data) {
    for (char ch : data) {
        _buffer[_used++] = static_cast<uint8_t>(ch);
        if (_used == 64) {
            Block(_buffer.data());
            _used = 0;
        }
    }
    _bytes += data.size();
}

Sha256::Digest Sha256::Finish() {
    // Taken before the padding, because Update counts the padding bytes as well.
    uint64_t bits = _bytes * 8;
    // One marker byte, then zeros until 8 bytes are left for the length. A 3-byte message takes 52
    // zeros and fits one block; a 60-byte one fills its block with 3 zeros and needs 56 more in a
    // second.
    Update(std::string_view("\x80", 1));
    while (_used != 56) Update(std::string_view("\0", 1));
    char length[8];
    for (int i = 0; i < 8; ++i) length[i] = static_cast<char>(bits >> (56 - 8 * i));
    Update(std::string_view(length, 8));
    Digest out{};
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 4; ++j) out[4 * i + j] = static_cast<uint8_t>(_h[i] >> (24 - 8 * j));
    return out;
}

Sha256::Digest Sha256::Of(std::string_view data) {
    Sha256 s;
    s.Update(data);
    return s.Finish();
}

Sha256::Digest Sha256::Hmac(std::string_view key, std::string_view message) {
    std::string k(key);
    // Keys must fill exactly one block: a longer one is replaced by its 32-byte digest, and
    // anything shorter than 64 bytes is then extended with zeros.
    if (k.size() > 64) {
        Digest d = Of(k);
        k.assign(d.begin(), d.end());
    }
    k.resize(64, '\0');
    std::string inner(64, '\0'), outer(64, '\0');
    for (int i = 0; i < 64; ++i) {
        inner[i] = static_cast<char>(k[i] ^ 0x36);
        outer[i] = static_cast<char>(k[i] ^ 0x5c);
    }
    Sha256 in;
    in.Update(inner);
    in.Update(message);
    Digest innerDigest = in.Finish();
    Sha256 out;
    out.Update(outer);
    out.Update(std::string_view(reinterpret_cast<const char*>(innerDigest.data()), innerDigest.size()));
    return out.Finish();
}

std::string Sha256::Hex(const Digest& digest) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (uint8_t b : digest) {
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

// Different lengths return at once; for equal lengths every byte is visited and the differences
// are gathered, with no early exit.
bool ConstantTimeEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace Platform
