#include "Sounds.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

namespace Sfx {

namespace {

constexpr float Dt = 1.0f / SampleRate;

// A tone whose pitch glides from f0 to f1 (exponentially) over its length.
Buffer Sweep(Wave wave, float f0, float f1, float length, const std::function<float(float)>& env) {
    Buffer out(Samples(length));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = i * Dt;
        const float f = f0 * std::pow(f1 / f0, t / length);
        phase += f * Dt;
        out[i] = Osc(wave, phase) * env(t);
    }
    return out;
}

// Noise through a band-pass whose centre glides from c0 to c1.
Buffer NoiseSweep(std::uint32_t seed, float c0, float c1, float q, float length,
                  const std::function<float(float)>& env) {
    Buffer out(Samples(length));
    Noise n(seed);
    Biquad bp(Biquad::Kind::BandPass, c0, q);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = i * Dt;
        bp.SetCutoff(c0 * std::pow(c1 / c0, t / length));
        out[i] = bp.Process(n.Next()) * env(t);
    }
    return out;
}

// A bell: a sine with two soft inharmonic partials, decaying.
Buffer Bell(float hz, float length, float decay, float attack = 0.004f) {
    Buffer out(Samples(length));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = i * Dt;
        const float e = Pluck(t, attack, decay);
        out[i] = e * (std::sin(6.2831853f * hz * t) + 0.35f * std::sin(6.2831853f * hz * 2.76f * t) * std::exp(-t * 6) +
                      0.15f * std::sin(6.2831853f * hz * 5.4f * t) * std::exp(-t * 12));
    }
    return out;
}

Buffer Finish(Buffer b) {
    FadeEdges(b, 0.003f, 0.02f);
    Normalise(b, ClipPeak);
    return b;
}

// Dark: a low detuned growl falling into a rumble.
Buffer Skill1() {
    Buffer out;
    auto env = [](float t) { return Pluck(t, 0.03f, 0.18f); };
    MixInto(out, Sweep(Wave::Saw, 220, 70, 0.5f, env), 0, 0.5f);
    MixInto(out, Sweep(Wave::Saw, 224, 71, 0.5f, env), 0, 0.5f);
    Biquad lp(Biquad::Kind::LowPass, 1800, 1.2f);
    for (size_t i = 0; i < out.size(); ++i) {
        lp.SetCutoff(1800 * std::exp(-3.0f * i * Dt) + 150);
        out[i] = lp.Process(out[i]);
    }
    MixInto(out, NoiseSweep(11, 600, 120, 1.5f, 0.5f, [](float t) { return Pluck(t, 0.05f, 0.15f); }), 0, 0.8f);
    return Finish(out);
}

// Light: a bright rising shimmer of bells.
Buffer Skill2() {
    Buffer out(Samples(0.55f));
    const std::array<float, 4> notes = {84, 88, 91, 96};
    for (size_t k = 0; k < notes.size(); ++k)
        MixInto(out, Bell(NoteHz(notes[k]), 0.55f - 0.06f * k, 0.14f), Samples(0.06f * k), 0.6f);
    MixInto(out, NoiseSweep(21, 4000, 9000, 2.0f, 0.45f, [](float t) { return Pluck(t, 0.02f, 0.1f) * 0.4f; }), 0);
    out.resize(Samples(0.55f));
    return Finish(out);
}

// Fire: a roaring burst with crackles.
Buffer Skill3() {
    Buffer out = NoiseSweep(31, 400, 1600, 0.8f, 0.5f, [](float t) { return Pluck(t, 0.02f, 0.16f); });
    MixInto(out, Sweep(Wave::Triangle, 110, 55, 0.4f, [](float t) { return Pluck(t, 0.01f, 0.1f) * 0.6f; }), 0);
    Noise crackle(33);
    for (int k = 0; k < 9; ++k) {
        const size_t at = Samples(0.04f + 0.045f * k);
        const float g = 0.8f * std::exp(-k * 0.2f) * (0.5f + 0.5f * (crackle.Next() + 1) / 2);
        for (int j = 0; j < Samples(0.006f) && at + j < out.size(); ++j)
            out[at + j] += crackle.Next() * g * (1 - j / 132.0f);
    }
    return Finish(out);
}

// Ice: glassy high pings over a cold sweep.
Buffer Skill6() {
    Buffer out(Samples(0.5f));
    MixInto(out, NoiseSweep(61, 2500, 7000, 4.0f, 0.5f, [](float t) { return Pluck(t, 0.03f, 0.12f) * 0.5f; }), 0);
    const std::array<float, 3> notes = {93, 98, 100};
    for (size_t k = 0; k < notes.size(); ++k)
        MixInto(out, Bell(NoteHz(notes[k]), 0.4f, 0.08f), Samples(0.03f + 0.07f * k), 0.5f);
    out.resize(Samples(0.5f));
    return Finish(out);
}

// Thunder: a crackling zap with a falling buzz.
Buffer Skill7() {
    Buffer out = Sweep(Wave::Square, 880, 110, 0.35f, [](float t) { return Pluck(t, 0.004f, 0.08f) * 0.5f; });
    Biquad lp(Biquad::Kind::LowPass, 3000, 0.9f);
    Noise jitter(71);
    for (float& v : out) v = lp.Process(v * (0.7f + 0.3f * jitter.Next()));
    MixInto(out, NoiseSweep(73, 3000, 300, 0.9f, 0.45f, [](float t) { return Pluck(t, 0.005f, 0.12f); }), 0);
    return Finish(out);
}

// Soul: a ghostly wavering tone that swells and fades.
Buffer Skill9() {
    Buffer out(Samples(0.55f));
    double p1 = 0, p2 = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = i * Dt;
        const float env = std::sin(3.14159f * std::min(1.0f, t / 0.55f));
        const float f = NoteHz(76) * (1.0f + 0.03f * std::sin(6.2831853f * 7 * t)) * (1.0f - 0.2f * t);
        p1 += f * Dt;
        p2 += f * 1.5f * Dt;
        out[i] = env * env * (0.7f * Osc(Wave::Sine, p1) + 0.3f * Osc(Wave::Triangle, p2));
    }
    MixInto(out,
            NoiseSweep(91, 1200, 2400, 3.0f, 0.55f,
                       [](float t) { return std::sin(3.14159f * std::min(1.0f, t / 0.55f)) * 0.35f; }),
            0);
    return Finish(out);
}

// The hero's hit: a short swoosh ending in a thump.
Buffer Attack() {
    // It plays at the strike moment, so the swoosh is short and the thump lands at once.
    Buffer out = NoiseSweep(101, 900, 3200, 1.2f, 0.07f, [](float t) { return std::sin(3.14159f * t / 0.07f); });
    MixInto(out, Sweep(Wave::Sine, 180, 60, 0.16f, [](float t) { return Pluck(t, 0.002f, 0.05f); }), Samples(0.03f),
            1.1f);
    MixInto(out, NoiseSweep(103, 2500, 800, 0.7f, 0.05f, [](float t) { return Pluck(t, 0.001f, 0.012f); }),
            Samples(0.03f), 0.8f);
    return Finish(out);
}

// A monster taking a hit: punchy low thud with a crunchy click.
Buffer Attacked() {
    Buffer out = Sweep(Wave::Sine, 160, 45, 0.2f, [](float t) { return Pluck(t, 0.002f, 0.06f); });
    MixInto(out, Sweep(Wave::Triangle, 320, 90, 0.1f, [](float t) { return Pluck(t, 0.001f, 0.025f) * 0.5f; }), 0);
    MixInto(out, NoiseSweep(111, 1800, 600, 0.8f, 0.06f, [](float t) { return Pluck(t, 0.001f, 0.015f); }), 0, 0.9f);
    // gentle saturation makes it punchier without clipping
    for (float& v : out) v = std::tanh(1.8f * v);
    return Finish(out);
}

// Reward: a bright major arpeggio with sparkle.
Buffer Reward() {
    Buffer out(Samples(0.58f));
    const std::array<float, 4> notes = {72, 76, 79, 84};
    for (size_t k = 0; k < notes.size(); ++k)
        MixInto(out, Bell(NoteHz(notes[k]), 0.58f - 0.07f * k, 0.12f + 0.04f * k), Samples(0.07f * k), 0.55f);
    MixInto(out, Bell(NoteHz(96), 0.28f, 0.08f), Samples(0.28f), 0.25f);
    out.resize(Samples(0.58f));
    return Finish(out);
}

// A high grade turns up in a summon: a quick rising sparkle over a warm low bell, brighter and
// shorter than the reward chime.
Buffer Reveal() {
    Buffer out(Samples(0.5f));
    MixInto(out, Bell(NoteHz(67), 0.48f, 0.18f, 0.01f), 0, 0.35f);
    const std::array<float, 5> notes = {79, 83, 86, 91, 95};
    for (size_t k = 0; k < notes.size(); ++k)
        MixInto(out, Bell(NoteHz(notes[k]), 0.46f - 0.05f * k, 0.09f), Samples(0.045f * k), 0.5f);
    out.resize(Samples(0.5f));
    return Finish(out);
}

// --- Music --------------------------------------------------------------------------------------

struct Song {
    float Bpm;
    int BeatsPerChord;
    std::vector<std::array<int, 4>> Chords; // MIDI notes: bass, then three chord tones
    std::vector<int> Melody;                // one entry per half beat: MIDI note, 0 = rest, -1 = hold
    float PadGain, ArpGain, MelodyGain, BassGain;
};

// Adds a note that may run past the loop's end; the overflow wraps to the start, which is what
// makes the loop seamless.
void AddWrapped(Buffer& loop, const Buffer& note, size_t at, float gain) {
    for (size_t i = 0; i < note.size(); ++i) loop[(at + i) % loop.size()] += note[i] * gain;
}

Buffer Tone(float hz, float length, const Adsr& env, float hold, Wave wave, float vibrato) {
    Buffer out(Samples(length));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = i * Dt;
        const float f = hz * (1.0f + vibrato * std::sin(6.2831853f * 5.0f * t) * std::min(1.0f, t / 0.4f));
        phase += f * Dt;
        out[i] = Osc(wave, phase) * env.At(t, hold);
    }
    return out;
}

Buffer Render(const Song& song) {
    const float beat = 60.0f / song.Bpm;
    const float loopSeconds = beat * song.BeatsPerChord * song.Chords.size();
    Buffer pad(Samples(loopSeconds), 0.0f), lead(pad.size(), 0.0f);

    for (size_t c = 0; c < song.Chords.size(); ++c) {
        const auto& ch = song.Chords[c];
        const size_t at = Samples(c * song.BeatsPerChord * beat);
        const float len = song.BeatsPerChord * beat;
        // warm pad: two detuned triangles per chord tone, slow swell
        const Adsr padEnv{0.6f, 0.5f, 0.8f, 0.9f};
        for (int k = 1; k < 4; ++k) {
            const float hz = NoteHz(static_cast<float>(ch[k]));
            AddWrapped(pad, Tone(hz, len + 0.9f, padEnv, len, Wave::Triangle, 0.0f), at, song.PadGain);
            AddWrapped(pad, Tone(hz * 1.004f, len + 0.9f, padEnv, len, Wave::Sine, 0.0f), at, song.PadGain);
        }
        // soft bass on each bar's first and third beat
        for (int b = 0; b < song.BeatsPerChord; b += 2) {
            const Adsr bassEnv{0.02f, 0.3f, 0.6f, 0.25f};
            AddWrapped(pad,
                       Tone(NoteHz(static_cast<float>(ch[0])), beat * 2 + 0.25f, bassEnv, beat * 1.8f, Wave::Sine, 0),
                       at + Samples(b * beat), song.BassGain);
        }
        // gentle plucked arpeggio in eighths
        const std::array<int, 8> order = {1, 2, 3, 2, 1, 2, 3, 2};
        for (int e = 0; e < song.BeatsPerChord * 2; ++e) {
            const float hz = NoteHz(static_cast<float>(ch[order[e % 8]] + 12));
            Buffer note(Samples(1.2f));
            for (size_t i = 0; i < note.size(); ++i) {
                const float t = i * Dt;
                note[i] =
                    Pluck(t, 0.006f, 0.25f) * (Osc(Wave::Triangle, hz * t) * 0.7f + Osc(Wave::Sine, 2 * hz * t) * 0.3f);
            }
            AddWrapped(lead, note, at + Samples(e * beat / 2), song.ArpGain);
        }
    }
    // melody: soft sine with light vibrato
    const float step = beat / 2;
    for (size_t i = 0; i < song.Melody.size(); ++i) {
        if (song.Melody[i] <= 0) continue;
        size_t held = 1;
        while (i + held < song.Melody.size() && song.Melody[i + held] == -1) ++held;
        const float hold = held * step * 0.9f;
        const Adsr env{0.04f, 0.2f, 0.7f, 0.5f};
        AddWrapped(lead, Tone(NoteHz(static_cast<float>(song.Melody[i])), hold + 0.5f, env, hold, Wave::Sine, 0.004f),
                   Samples(i * step), song.MelodyGain);
    }
    // mellow the pad, and give the lead a circular echo (the echo of the end lands on the start)
    Biquad lp(Biquad::Kind::LowPass, 1400, 0.6f);
    Buffer padOut(pad.size());
    {
        // run the filter over the loop twice and keep the second lap, so its state is continuous at the seam
        for (int lap = 0; lap < 2; ++lap)
            for (size_t i = 0; i < pad.size(); ++i) {
                const float y = lp.Process(pad[i]);
                if (lap == 1) padOut[i] = y;
            }
    }
    const size_t delay = static_cast<size_t>(Samples(beat * 0.75f));
    Buffer wet = lead;
    for (int lap = 0; lap < 4; ++lap)
        for (size_t i = 0; i < wet.size(); ++i) wet[i] = lead[i] + 0.35f * wet[(i + wet.size() - delay) % wet.size()];
    Buffer out(pad.size());
    for (size_t i = 0; i < out.size(); ++i) out[i] = padOut[i] + wet[i];
    Normalise(out, MusicPeak);
    return out;
}

Song Title() {
    // Calm and wistful: C - Am - F - G, twice, then Em - Am - Dm - G.
    Song s{76, 8, {}, {}, 0.05f, 0.05f, 0.16f, 0.22f};
    s.Chords = {{36, 60, 64, 67}, {33, 57, 60, 64}, {29, 57, 60, 65}, {31, 59, 62, 67},
                {28, 59, 64, 67}, {33, 57, 60, 64}, {38, 57, 62, 65}, {31, 59, 62, 67}};
    const int _ = -1;
    s.Melody = {
        76, _, _,  _, 79, _, 76, _, 74, _, _,  _, 72, _, _, _, 72, _, _, _, 76, _, 74, _, 72, _, _, _, 69, _, _, _,
        69, _, 72, _, 77, _, _,  _, 76, _, 74, _, 72, _, _, _, 71, _, _, _, 74, _, 72, _, 71, _, _, _, 67, _, _, _,
        71, _, _,  _, 76, _, 79, _, 76, _, _,  _, 74, _, _, _, 72, _, _, _, 76, _, 72, _, 69, _, _, _, 0,  0, 0, 0,
        74, _, 77, _, 76, _, 74, _, 72, _, _,  _, 69, _, _, _, 71, _, _, _, 74, _, _,  _, 67, _, _, _, 0,  0, 0, 0,
    };
    return s;
}

Song Field() {
    // Light and moving: D - Bm - G - A, then G - A - F#m - Bm.
    Song s{100, 8, {}, {}, 0.04f, 0.07f, 0.14f, 0.22f};
    s.Chords = {{38, 62, 66, 69}, {35, 62, 66, 71}, {31, 62, 67, 71}, {33, 61, 64, 69},
                {31, 62, 67, 71}, {33, 61, 64, 69}, {30, 61, 66, 69}, {35, 62, 66, 71},
                {38, 62, 66, 69}, {35, 62, 66, 71}, {31, 62, 67, 71}, {33, 61, 64, 69}};
    const int _ = -1;
    s.Melody = {
        78, _, 81, _, 78, _, 76, 74, 76, _, _,  _, 74, _, 73, _, 74, _, _,  _, 71, _, 74, _, 78, _, _,  _, 76, _, _, _,
        74, _, 76, _, 78, _, 79, _,  81, _, _,  _, 79, _, 78, _, 76, _, _,  _, 73, _, 76, _, 81, _, _,  _, 0,  0, 0, 0,
        79, _, 78, _, 76, _, 74, _,  76, _, _,  _, 78, _, 79, _, 81, _, _,  _, 76, _, 73, _, 76, _, _,  _, 0,  0, 0, 0,
        73, _, 76, _, 78, _, _,  _,  81, _, 78, _, 76, _, _,  _, 74, _, _,  _, 78, _, 74, _, 71, _, _,  _, 0,  0, 0, 0,
        78, _, 81, _, 86, _, _,  _,  83, _, 81, _, 78, _, _,  _, 74, _, 78, _, 83, _, _,  _, 81, _, 78, _, 74, _, _, _,
        79, _, 78, _, 76, _, 74, _,  71, _, 74, _, 79, _, _,  _, 76, _, _,  _, 73, _, 76, _, 74, _, _,  _, 0,  0, 0, 0,
    };
    return s;
}

} // namespace

const std::vector<std::string>& EffectNames() {
    static const std::vector<std::string> names = {"Skill1", "Skill2", "Skill3",   "Skill6", "Skill7",
                                                   "Skill9", "Attack", "Attacked", "Reward", "Reveal"};
    return names;
}

const std::vector<std::string>& MusicNames() {
    static const std::vector<std::string> names = {"Title", "Field"};
    return names;
}

Buffer MakeEffect(const std::string& name) {
    static const std::map<std::string, Buffer (*)()> recipes = {
        {"Skill1", Skill1}, {"Skill2", Skill2}, {"Skill3", Skill3},     {"Skill6", Skill6}, {"Skill7", Skill7},
        {"Skill9", Skill9}, {"Attack", Attack}, {"Attacked", Attacked}, {"Reward", Reward}, {"Reveal", Reveal}};
    auto it = recipes.find(name);
    if (it == recipes.end()) throw std::invalid_argument("sfxgen: no effect named \"" + name + "\"");
    return it->second();
}

Buffer MakeMusic(const std::string& name) {
    if (name == "Title") return Render(Title());
    if (name == "Field") return Render(Field());
    throw std::invalid_argument("sfxgen: no music named \"" + name + "\"");
}

} // namespace Sfx
