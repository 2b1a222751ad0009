#pragma once

#include <string>

namespace Engine {

// The system clipboard (text). With a window it is the desktop's; headless, the process keeps
// its own, so scripts and tests see what the game copied.
class Clipboard {
public:
    // False when the system refused (the text is still kept for GetText).
    static bool SetText(const std::string& text);
    static std::string GetText();
};

} // namespace Engine
