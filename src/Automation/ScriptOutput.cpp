#include "Automation/ScriptOutput.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

#include "engine/Core/Log.h"
#include "engine/Graphics/Graphics.h"
#include "engine/System/FileWrite.h"

namespace fs = std::filesystem;

namespace ScriptOutput {

void Write(const std::string& path, std::string_view bytes) {
    if (std::string error = Engine::FileWrite::Replace(path, bytes); !error.empty())
        throw std::runtime_error("cannot write '" + path + "': " + error);
}

void Screenshot(const std::string& path) {
    // The picture is made in a private file first, then written like any other output, so the
    // target gets the whole PNG or keeps what it had.
    static int taken = 0;
    std::error_code ec;
    fs::path scratch = fs::temp_directory_path(ec);
    if (ec) throw std::runtime_error("cannot write '" + path + "': no temporary folder (" + ec.message() + ")");
    scratch /= "idle-rpg-screenshot-" + std::to_string(::getpid()) + "-" + std::to_string(++taken) + ".png";
    struct Remove {
        fs::path file;
        ~Remove() {
            std::error_code ignored;
            fs::remove(file, ignored);
        }
    } cleanup{scratch};
    if (!Engine::Graphics::Screenshot(scratch.string()))
        throw std::runtime_error("screenshot '" + path + "' could not be taken");
    std::ifstream in(scratch, std::ios::binary);
    std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || png.empty()) throw std::runtime_error("screenshot '" + path + "' could not be taken");
    Write(path, png);
    Engine::Log::Info("screenshot written: " + path);
}

} // namespace ScriptOutput
