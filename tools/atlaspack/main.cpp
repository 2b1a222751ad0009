// atlaspack: packs rasterised pictures into atlas pages for the game's resource store.
//   atlaspack --name UI --out DIR [--meta FILE] [--max-size N] [--list FILE] PICTURE.png...

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "AtlasBuilder.h"

// Collects the options into one request and makes a single BuildAtlas call. Errors from parsing,
// from std::stoi on a bad number and from the build all derive from std::exception, so they end in
// the one handler below, with a message and a failing exit code.
int main(int argc, char** argv) {
    AtlasPack::BuildRequest request;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            // Advances the loop's own i, so the value is not read again as an option or picture.
            // It is taken as it stands, even if it begins with "--".
            auto value = [&]() -> std::string {
                if (i + 1 >= argc) throw AtlasPack::PackError("atlaspack: " + arg + " needs a value");
                return argv[++i];
            };
            if (arg == "--name")
                request.AtlasName = value();
            else if (arg == "--out")
                request.OutDir = value();
            else if (arg == "--meta")
                request.MetaFile = value();
            else if (arg == "--max-size")
                request.Options.MaxPageSize = std::stoi(value());
            else if (arg == "--list") {
                const std::string listFile = value();
                std::ifstream list(listFile);
                if (!list) throw AtlasPack::PackError("atlaspack: cannot open " + listFile);
                // One path per line, added to the pictures named directly; --list may be given
                // more than once.
                for (std::string line; std::getline(list, line);)
                    if (!line.empty()) request.Pictures.push_back(line);
            } else if (arg.rfind("--", 0) == 0)
                throw AtlasPack::PackError("atlaspack: unknown option " + arg);
            else
                request.Pictures.push_back(arg);
        }
        // Checked after the loop because options may come in any order.
        if (request.AtlasName.empty() || request.OutDir.empty())
            throw AtlasPack::PackError(
                "usage: atlaspack --name NAME --out DIR [--meta FILE] [--max-size N] PICTURE.png...");
        if (request.Pictures.empty()) throw AtlasPack::PackError("atlaspack: no pictures given");
        const size_t n = AtlasPack::BuildAtlas(request);
        std::cout << "atlaspack: " << request.AtlasName << ": " << n << " sprites\n";
        return EXIT_SUCCESS;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return EXIT_FAILURE;
    }
}
