#pragma once

#include <filesystem>
#include <optional>
#include <string>

// What System asks of the platform under the engine. Declared here and implemented by the SDL
// backend (engine/Backends/Sdl/SdlSystemCalls.cpp), the only code that talks to SDL; each call
// answers "nothing" when SDL's part for it is not running (headless runs), and never starts it.
namespace Engine::SystemCalls {

// The desktop's clipboard is there: a window (SDL video) is open.
bool HasClipboard();
// Copies text to the desktop's clipboard; false with the system's reason when it refused.
bool SetClipboardText(const std::string& text, std::string& error);
// The desktop clipboard's text; nullopt when it holds none.
std::optional<std::string> ClipboardText();

// The language code of the first locale the desktop prefers that names one, or empty (SDL's
// video or events part is not running, or it says nothing usable).
std::string PreferredLanguage();

// The folder of the running program's file; empty when the system does not say. Works before
// anything is set up.
std::filesystem::path ExecutableFolder();

} // namespace Engine::SystemCalls
