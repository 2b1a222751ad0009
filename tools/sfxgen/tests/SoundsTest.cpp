#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "Sounds.h"
#include "Wav.h"

using namespace Sfx;

namespace {

// The range must lie inside the buffer and `count` must not be zero. The sum is kept in double so
// that many small squares are not lost to rounding.
float Rms(const Buffer& b, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count; ++i) sum += double(b[i]) * b[i];
    return static_cast<float>(std::sqrt(sum / count));
}

} // namespace

TEST(Effects, ShortSoftStartedAndBelowFullScale) {
    ASSERT_EQ(EffectNames().size(), 10u);
    for (const std::string& name : EffectNames()) {
        SCOPED_TRACE(name);
        const Buffer b = MakeEffect(name);
        ASSERT_FALSE(b.empty());
        EXPECT_LT(b.size(), static_cast<size_t>(Samples(0.6f))) << "0.6 s or longer";
        EXPECT_GT(b.size(), static_cast<size_t>(Samples(0.08f))) << "too short to hear";
        const float peak = Peak(b);
        EXPECT_LE(peak, ClipPeak + 1e-4f);
        EXPECT_GT(peak, ClipPeak * 0.9f) << "not normalised";
        // Soft attack: silence at the very start, no click at the end.
        EXPECT_LT(std::fabs(b.front()), 1e-3f);
        EXPECT_LT(std::fabs(b.back()), 1e-3f);
        EXPECT_LT(Peak(Buffer(b.begin(), b.begin() + Samples(0.001f))), 0.5f * ClipPeak);
        for (float v : b) ASSERT_TRUE(std::isfinite(v));
    }
}

TEST(Effects, HitsArePunchyAndRewardsBright) {
    // A hit puts most of its energy in the first tenth of a second.
    for (const char* name : {"Attack", "Attacked"}) {
        SCOPED_TRACE(name);
        const Buffer b = MakeEffect(name);
        // A clip shorter than 0.12 s counts as early throughout, which gives a ratio of 1.
        const size_t split = std::min(b.size(), static_cast<size_t>(Samples(0.12f)));
        double early = 0, total = 0;
        for (size_t i = 0; i < b.size(); ++i) {
            total += double(b[i]) * b[i];
            if (i < split) early += double(b[i]) * b[i];
        }
        EXPECT_GT(early / total, 0.6);
    }
    // Brightness: the rate of sign changes (a rough pitch measure) of the reward is well above the hit's.
    auto crossings = [](const Buffer& b) {
        size_t n = 0;
        // Each comparison adds 0 or 1, and zero counts as positive. A 440 Hz sine changes sign 880
        // times a second, about 0.04 per sample at 22050 Hz. Dividing by the length makes clips of
        // different duration comparable.
        for (size_t i = 1; i < b.size(); ++i) n += (b[i - 1] < 0) != (b[i] < 0);
        return double(n) / b.size();
    };
    EXPECT_GT(crossings(MakeEffect("Reward")), 4 * crossings(MakeEffect("Attacked")));
}

TEST(Effects, SameOutputEveryTimeAndEachDistinct) {
    std::vector<Buffer> all;
    for (const std::string& name : EffectNames()) {
        const Buffer a = MakeEffect(name);
        // Exact equality is intended: two calls must agree in every sample, so no state may carry
        // over from one call to the next.
        EXPECT_EQ(a, MakeEffect(name)) << name;
        for (const Buffer& other : all) EXPECT_NE(a, other) << name << " repeats another effect";
        all.push_back(a);
    }
    // Unknown names must throw rather than give an empty or default clip.
    EXPECT_THROW(MakeEffect("None"), std::invalid_argument);
    EXPECT_THROW(MakeEffect("skill1"), std::invalid_argument);
}

TEST(Music, LoopsAreCalmLengthAndSeamless) {
    for (const std::string& name : MusicNames()) {
        SCOPED_TRACE(name);
        const Buffer b = MakeMusic(name);
        const float seconds = float(b.size()) / SampleRate;
        EXPECT_GE(seconds, 30.0f);
        EXPECT_LE(seconds, 60.0f);
        EXPECT_LE(Peak(b), MusicPeak + 1e-4f);
        // At the seam the wave moves no more than it does between ordinary neighbours.
        std::vector<float> steps;
        for (size_t i = 1; i < b.size(); ++i) steps.push_back(std::fabs(b[i] - b[i - 1]));
        // Only the one element at the 99.9% position is needed, so a partial sort is enough. A 30
        // s loop has 661499 steps; the index is 660837, leaving 661 steps at or above the chosen
        // one.
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
        const float p999 = steps[steps.size() * 999 / 1000];
        // When the clip loops, the last sample is followed directly by the first, so this
        // difference is one more step of the wave.
        EXPECT_LE(std::fabs(b.front() - b.back()), p999);
        // And the loudness carries on across it: no sudden drop or swell.
        const size_t win = Samples(0.25f);
        const float endRms = Rms(b, b.size() - win, win), startRms = Rms(b, 0, win);
        EXPECT_GT(startRms, 0.4f * endRms);
        EXPECT_LT(startRms, 2.5f * endRms);
        // Two nearly silent ends could still pass the ratio tests above, hence an absolute floor.
        EXPECT_GT(startRms, 0.01f) << "silent start";
    }
    EXPECT_THROW(MakeMusic("Boss"), std::invalid_argument);
}

// In play two hits, or a hit and a reward chime, often start together over the music: the mixer's
// sum of the music and any two effects starting on the same sample must stay below full scale.
TEST(Mix, MusicAndTwoEffectsTogetherDoNotClip) {
    std::vector<Buffer> effects;
    for (const std::string& name : EffectNames()) effects.push_back(MakeEffect(name));
    for (const std::string& music : MusicNames()) {
        SCOPED_TRACE(music);
        const Buffer m = MakeMusic(music);
        float worst = 0;
        // Tries a start every half second. The loop keeps 0.6 s free at the end because every
        // effect is shorter than that, so m[at + i] stays in range. Starting b at a gives 45 pairs
        // for 9 effects.
        for (size_t at = 0; at + Samples(0.6f) < m.size(); at += Samples(0.5f))
            for (size_t a = 0; a < effects.size(); ++a)
                for (size_t b = a; b < effects.size(); ++b) { // the same effect twice too
                    const size_t n = std::max(effects[a].size(), effects[b].size());
                    for (size_t i = 0; i < n; ++i) {
                        // A plain sum without gain; an effect that has already ended adds nothing.
                        float v = m[at + i];
                        if (i < effects[a].size()) v += effects[a][i];
                        if (i < effects[b].size()) v += effects[b][i];
                        worst = std::max(worst, std::fabs(v));
                    }
                }
        EXPECT_LT(worst, 1.0f);
    }
}

TEST(Wav, RoundTripsSixteenBitMono) {
    // The last two values lie outside [-1, 1] and must come back as the limits, not wrapped
    // around.
    const Buffer b = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f, -3.0f};
    const auto bytes = EncodeWav(b, 22050);
    ASSERT_EQ(bytes.size(), 44u + 2 * b.size());
    const WavData wav = DecodeWav(bytes);
    EXPECT_EQ(wav.SampleRate, 22050);
    EXPECT_EQ(wav.Channels, 1);
    EXPECT_EQ(wav.BitsPerSample, 16);
    const std::vector<std::int16_t> expected = {0, 16384, -16384, 32767, -32767, 32767, -32767};
    EXPECT_EQ(wav.Samples, expected);
}

TEST(Wav, RejectsDamagedFiles) {
    auto good = EncodeWav({0.1f, 0.2f});
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    auto truncated = good;
    // The whole file is 48 bytes. At 46 the header is intact but still announces 4 bytes of data
    // where only 2 remain.
    truncated.resize(46);
    auto notPcm = good;
    // Byte 20 is the low byte of the format code: 12 for the RIFF header, then 8 for the chunk
    // header.
    notPcm[20] = 3;
    auto eightBit = good;
    // Byte 34 is the low byte of the bits per sample, 14 bytes into the format body.
    eightBit[34] = 8;
    const Case cases[] = {
        {"empty", {}, "not a RIFF/WAVE file"},
        {"chunk past the end", truncated, "chunk runs past the end"},
        {"float format", notPcm, "not PCM"},
        {"8-bit", eightBit, "not 16-bit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            DecodeWav(c.bytes);
            // Reached only if decoding succeeds. An exception of another type leaves the loop and
            // fails the test.
            ADD_FAILURE() << "no error";
        } catch (const WavError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(GeneratedSounds, EveryClipTheGameLoadsIsBuilt) {
    // The directory is a macro that the build must define as a string. The file names below must
    // match those sfxgen writes.
    const std::string dir = std::string(IDLE_RPG_GENERATED_DIR) + "/Sounds/";
    std::vector<std::string> files;
    for (const auto& n : EffectNames()) files.push_back("SFX_" + n + ".wav");
    for (const auto& n : MusicNames()) files.push_back("BGM_" + n + ".wav");
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        std::ifstream in(dir + file, std::ios::binary);
        ASSERT_TRUE(in) << "missing";
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const WavData wav = DecodeWav(bytes);
        EXPECT_EQ(wav.SampleRate, SampleRate);
        EXPECT_EQ(wav.Channels, 1);
        // Compares magnitudes, so a deep negative sample counts too. std::abs works on int here,
        // so even -32768 has a valid magnitude.
        const auto peak = std::max_element(wav.Samples.begin(), wav.Samples.end(),
                                           [](auto a, auto b) { return std::abs(a) < std::abs(b); });
        // An empty clip has no largest element and must fail before the dereference below.
        ASSERT_NE(peak, wav.Samples.end());
        EXPECT_LT(std::abs(*peak), 32767) << "clips";
    }
}
