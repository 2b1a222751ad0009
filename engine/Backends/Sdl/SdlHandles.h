#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;
typedef struct _TTF_Font TTF_Font;

// Owners of SDL handles: every surface, texture, renderer, window, font face, sound chunk and music stream the
// engine makes is held by one of these from the line that makes it, so no path frees by hand.
namespace Engine::Sdl {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const;
};
struct DestroyTexture {
    void operator()(SDL_Texture* texture) const;
};
struct DestroyRenderer {
    void operator()(SDL_Renderer* renderer) const;
};
struct DestroyWindow {
    void operator()(SDL_Window* window) const;
};
// A face is closed only while SDL_ttf is still up: closing after TTF_Quit is not allowed.
struct CloseFont {
    void operator()(TTF_Font* font) const;
};
struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const;
};
struct FreeMusic {
    void operator()(Mix_Music* music) const;
};

using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;
using Texture = std::unique_ptr<SDL_Texture, DestroyTexture>;
using Renderer = std::unique_ptr<SDL_Renderer, DestroyRenderer>;
using Window = std::unique_ptr<SDL_Window, DestroyWindow>;
using Font = std::unique_ptr<TTF_Font, CloseFont>;
using Chunk = std::unique_ptr<Mix_Chunk, FreeChunk>;
using Music = std::unique_ptr<Mix_Music, FreeMusic>;

} // namespace Engine::Sdl
