#include "engine/System/SystemCalls.h"

#include "engine/System/SystemLocale.h"

#include <SDL.h>

#include <memory>

namespace Engine::SystemCalls {

bool HasClipboard() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

bool SetClipboardText(const std::string& text, std::string& error) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    error = SDL_GetError();
    return false;
}

std::optional<std::string> ClipboardText() {
    if (!SDL_HasClipboardText()) return std::nullopt;
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

std::string PreferredLanguage() {
    if (SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return {};
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return {};
    std::string code;
    for (SDL_Locale* l = locales; l->language && code.empty(); ++l) code = LanguageOfLocale(l->language);
    SDL_free(locales);
    return code;
}

std::filesystem::path ExecutableFolder() {
    // Works before SDL_Init; SDL hands back its own copy.
    std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    if (!base) return {};
    return std::filesystem::path(base.get()).lexically_normal();
}

} // namespace Engine::SystemCalls
