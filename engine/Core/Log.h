#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The diagnostic log: plain messages at three levels, to stderr and to log.txt in the data folder.
class Log {
public:
    enum class Level { Info, Warning, Error };

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(Level level, std::string_view message);

    // Opens (appends to) log.txt in the given folder. Until then, messages go to stderr only.
    static void OpenFile(const std::string& dataDir);
    static void CloseFile();
    // Messages below this level are not written to stderr (the file gets everything).
    static void SetConsoleLevel(Level level);
    // Error messages written since start (or the last ResetErrorCount): headless runs and
    // scenario tests fail on errors the engine only logged (a throwing Update, a failed routine).
    static long long ErrorCount();
    static void ResetErrorCount();
};

} // namespace Engine
