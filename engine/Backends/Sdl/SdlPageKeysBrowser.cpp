#include <SDL.h>
#include <emscripten.h>

// The page's back gesture (the browser's history going back) reaches the game as the back key,
// the same key a phone's back button sends.
extern "C" EMSCRIPTEN_KEEPALIVE void idle_rpg_back() {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.state = SDL_PRESSED;
    down.key.keysym.sym = SDLK_AC_BACK;
    down.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&down);
    SDL_Event up = down;
    up.type = SDL_KEYUP;
    up.key.state = SDL_RELEASED;
    SDL_PushEvent(&up);
}
