/*
 * Copies and pastes text through SDL while its video part is running, and keeps the last copied
 * text in the process as well, for pastes when SDL has no clipboard text to give.
 */
#include "engine/System/Clipboard.h"

#include "engine/Core/Log.h"

#include <SDL.h>

namespace Engine {

namespace {

std::string& Kept() {
    static std::string text;
    return text;
}

bool SystemClipboard() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

} // namespace

bool Clipboard::SetText(const std::string& text) {
    Kept() = text;
    if (!SystemClipboard()) return true;
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    Log::Warning(std::string("clipboard: cannot copy: ") + SDL_GetError());
    return false;
}

std::string Clipboard::GetText() {
    if (!SystemClipboard() || !SDL_HasClipboardText()) return Kept();
    char* text = SDL_GetClipboardText();
    // A null from SDL reads as empty text, not as the kept copy.
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

} // namespace Engine
