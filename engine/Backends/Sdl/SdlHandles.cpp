#include "engine/Backends/Sdl/SdlHandles.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace Engine::Sdl {

void FreeSurface::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void DestroyTexture::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void DestroyRenderer::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void DestroyWindow::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

// Once SDL_ttf is down, the pointer is dropped without a call.
void CloseFont::operator()(TTF_Font* font) const {
    if (TTF_WasInit()) TTF_CloseFont(font);
}

void FreeChunk::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
void FreeMusic::operator()(Mix_Music* music) const { Mix_FreeMusic(music); }

} // namespace Engine::Sdl
