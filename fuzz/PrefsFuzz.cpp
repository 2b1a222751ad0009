// The preferences file: whatever it holds, it reads or is refused with BadInputError, and what it
// keeps writes back and reads back unchanged.
#include "FuzzTarget.h"

#include "engine/System/BadInputError.h"
#include "engine/System/PrefsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> problems;
    Engine::PrefsFile::Values values;
    try {
        values = Engine::PrefsFile::Read(Fuzz::Text(data, size), "prefs.json", problems);
    } catch (const Engine::BadInputError&) {
        return 0;
    }
    std::vector<std::string> again;
    Fuzz::Require(Engine::PrefsFile::Read(Engine::PrefsFile::Write(values), "prefs.json", again) == values,
                  "kept preferences read back as they were written");
    Fuzz::Require(again.empty(), "written preferences have no bad entries");
    return 0;
}
