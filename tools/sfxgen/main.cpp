// sfxgen: writes the game's sound effects and music loops as 16-bit mono WAV files.
//   sfxgen --out DIR        -> DIR/SFX_<Effect>.wav and DIR/BGM_<Music>.wav

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "Sounds.h"
#include "Wav.h"

// Builds and writes one clip at a time, effects before music, and stops at the first exception;
// files already written stay.
int main(int argc, char** argv) {
    std::string outDir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An --out with no value after it falls through to the usage message. If the option is
        // repeated, the last directory wins.
        if (arg == "--out" && i + 1 < argc)
            outDir = argv[++i];
        else {
            std::cerr << "usage: sfxgen --out DIR\n";
            return EXIT_FAILURE;
        }
    }
    if (outDir.empty()) {
        std::cerr << "usage: sfxgen --out DIR\n";
        return EXIT_FAILURE;
    }
    // One handler serves WavError, filesystem errors and unknown clip names, as all derive from
    // std::exception.
    try {
        std::filesystem::create_directories(outDir);
        for (const std::string& name : Sfx::EffectNames())
            Sfx::WriteFile(outDir + "/SFX_" + name + ".wav", Sfx::EncodeWav(Sfx::MakeEffect(name)));
        for (const std::string& name : Sfx::MusicNames())
            Sfx::WriteFile(outDir + "/BGM_" + name + ".wav", Sfx::EncodeWav(Sfx::MakeMusic(name)));
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
