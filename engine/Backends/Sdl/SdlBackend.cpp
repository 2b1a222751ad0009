#include "engine/Backends/Sdl/SdlBackend.h"

#include "engine/Core/Log.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine {

SdlBackend::~SdlBackend() { Shutdown(); }

void SdlBackend::Init(const BackendConfig& config) {
    _config = config;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    }
    _ownsVideo = true;

    // Unless told a height, the window takes the largest portrait size the display's usable area
    // holds (its frame included once the window manager reports it).
    SDL_Rect usable{};
    const bool fitDisplay = config.WindowHeight <= 0 && SDL_GetDisplayUsableBounds(0, &usable) == 0 &&
                            usable.w > 0 && usable.h > 0;
    Letterbox::Size size{0, config.WindowHeight > 0 ? config.WindowHeight : FallbackHeight};
    if (fitDisplay) size = Letterbox::LargestWindow(usable.w, usable.h, config.ReferenceWidth, config.ReferenceHeight);
    size.Height = std::max(size.Height, MinimumHeight);
    if (!fitDisplay || size.Width <= 0)
        size.Width = static_cast<int>(
            std::lround(static_cast<double>(size.Height) * config.ReferenceWidth / config.ReferenceHeight));

    Uint32 flags = SDL_WINDOW_RESIZABLE;
#ifdef __EMSCRIPTEN__
    // The canvas fills the page and follows its size (rotation too), drawn at the device's pixel
    // ratio; the letterbox keeps the portrait picture inside whatever shape that is.
    size.Width = EM_ASM_INT({ return window.innerWidth; });
    size.Height = EM_ASM_INT({ return window.innerHeight; });
    flags |= SDL_WINDOW_ALLOW_HIGHDPI;
#endif
    _window.reset(SDL_CreateWindow(config.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.Width,
                                   size.Height, flags));
    if (!_window) {
        std::string error = SDL_GetError();
        Shutdown();
        throw std::runtime_error("cannot open the window: " + error);
    }
    int top = 0, left = 0, bottom = 0, right = 0;
    if (fitDisplay && SDL_GetWindowBordersSize(_window.get(), &top, &left, &bottom, &right) == 0 &&
        top + bottom + left + right > 0) {
        Letterbox::Size framed = Letterbox::LargestWindow(usable.w - left - right, usable.h - top - bottom,
                                                          config.ReferenceWidth, config.ReferenceHeight);
        if (framed.Height >= MinimumHeight) {
            SDL_SetWindowSize(_window.get(), framed.Width, framed.Height);
            SDL_SetWindowPosition(_window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }
    _screen = SdlRenderer::ForWindow(_window.get(), config.ReferenceWidth, config.ReferenceHeight);
    if (!_screen) {
        std::string error = SDL_GetError();
        Shutdown();
        throw std::runtime_error("cannot create a renderer: " + error);
    }
    Log::Info(_screen->Accelerated() ? "drawing with the GPU" : "drawing in software");
}

// Can run repeatedly: the handles are null and the flag false after the first pass, so the
// destructor may follow an explicit call. Held input is forgotten too, so a later Init starts with
// nothing pressed.
void SdlBackend::Shutdown() {
    _screen.reset();
    _window.reset(); // after its renderer
    if (_ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    _ownsVideo = false;
    _mouseHeld = false;
    _fingerActive = false;
    _touches.clear();
}

// Gives 0 x 0 when there is no window.
void SdlBackend::WindowSize(int& width, int& height) const {
    width = 0;
    height = 0;
    if (_window) SDL_GetWindowSize(_window.get(), &width, &height);
}

// The letterbox is fitted anew on each call, so a resize takes effect with the next event.
Vec2 SdlBackend::ToReference(Vec2 window) const {
    int w = 0;
    int h = 0;
    WindowSize(w, h);
    return Letterbox::Fit(w, h, _config.ReferenceWidth, _config.ReferenceHeight).WindowToReference(window);
}

// An unknown finger gets an id only on a down event; otherwise the result is -1, which the
// caller's stream step drops. With ids 1 and 2 in use, lifting the first frees 1 for the next
// finger.
int SdlBackend::TouchId(std::int64_t finger, bool down) {
    if (auto it = _touches.find(finger); it != _touches.end()) return it->second;
    if (!down) return -1;
    // The lowest id not in use, so ids stay small however many touches came before.
    int id = 1;
    while (std::any_of(_touches.begin(), _touches.end(), [id](const auto& t) { return t.second == id; })) ++id;
    _touches[finger] = id;
    return id;
}

bool SdlBackend::HandleEvent(const SDL_Event& e, Input::DeviceState& device) {
    bool quit = false;
    // Moves the primary pointer, while stream below records an event for one pointer id.
    auto place = [&](Vec2 windowPos) {
        device.PointerPosition = ToReference(windowPos);
        device.PointerMoved = true;
    };
    auto stream = [&](int id, Input::PointerPhase phase, Vec2 windowPos) {
        if (id >= 0) device.PointerEvents.push_back({id, phase, ToReference(windowPos)});
    };
    // SDL gives finger positions as fractions of the window, so 0.5 across a window 450 wide is
    // 225.
    auto fingerPos = [&](float nx, float ny) {
        int w = 0;
        int h = 0;
        WindowSize(w, h);
        return Vec2{nx * static_cast<float>(w), ny * static_cast<float>(h)};
    };
    switch (e.type) {
    case SDL_QUIT: quit = true; break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit = true;
        if (e.window.event == SDL_WINDOWEVENT_HIDDEN || e.window.event == SDL_WINDOWEVENT_MINIMIZED) _visible = false;
        // Any of these events means the window can be seen again, so drawing resumes.
        if (e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED ||
            e.window.event == SDL_WINDOWEVENT_EXPOSED)
            _visible = true;
        break;
    case SDL_KEYDOWN:
        // Auto-repeat is ignored, so a held key counts once. Escape adds to both KeyPresses and
        // BackPresses.
        if (!e.key.repeat) device.KeyPresses += 1;
        if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
            device.BackPresses += 1;
        }
        if (!e.key.repeat && e.key.keysym.sym == SDLK_F12) device.ConsolePresses += 1;
        break;
    // Touches are handled as fingers below; skip the mouse events SDL makes from them.
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
            _mouseHeld = true;
            device.PointerPressed = true;
            place({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            stream(0, Input::PointerPhase::Down, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
            _mouseHeld = false;
            place({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            stream(0, Input::PointerPhase::Up, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        }
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) {
            place({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            // Hovering moves the pointer but adds no Move to the stream, so mouse Moves there come
            // only between Down and Up.
            if (_mouseHeld)
                stream(0, Input::PointerPhase::Move, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
        }
        break;
    case SDL_FINGERDOWN:
        stream(TouchId(e.tfinger.fingerId, true), Input::PointerPhase::Down, fingerPos(e.tfinger.x, e.tfinger.y));
        // The first finger stays primary until it lifts. Fingers already down do not take over;
        // the next one to land does.
        if (!_fingerActive) {
            _fingerActive = true;
            _finger = e.tfinger.fingerId;
            device.PointerPressed = true;
            place(fingerPos(e.tfinger.x, e.tfinger.y));
        }
        break;
    case SDL_FINGERUP:
        stream(TouchId(e.tfinger.fingerId, false), Input::PointerPhase::Up, fingerPos(e.tfinger.x, e.tfinger.y));
        // Erased only after the Up is streamed, since TouchId would otherwise return -1 and the Up
        // would be lost.
        _touches.erase(e.tfinger.fingerId);
        if (_fingerActive && e.tfinger.fingerId == _finger) {
            _fingerActive = false;
            place(fingerPos(e.tfinger.x, e.tfinger.y));
        }
        break;
    case SDL_FINGERMOTION:
        stream(TouchId(e.tfinger.fingerId, false), Input::PointerPhase::Move, fingerPos(e.tfinger.x, e.tfinger.y));
        if (_fingerActive && e.tfinger.fingerId == _finger) place(fingerPos(e.tfinger.x, e.tfinger.y));
        break;
    default: break;
    }
    // Recomputed after every event, so a press and release within one poll leaves PointerPressed
    // true and PointerHeld false.
    device.PointerHeld = _mouseHeld || _fingerActive;
    return quit;
}

void SdlBackend::SetVisible(bool visible) {
    if (_window) {
        if (visible)
            SDL_ShowWindow(_window.get());
        else
            SDL_HideWindow(_window.get());
    }
    _visible = visible;
}

bool SdlBackend::Poll(Input::DeviceState& device) {
    device = Input::DeviceState{};
    // The reset above clears the held flag, so it is restored here for polls in which no event
    // arrives.
    device.PointerHeld = _mouseHeld || _fingerActive;
    bool quit = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // A quit is remembered while the rest of the queue is still handled.
        if (HandleEvent(e, device)) quit = true;
    }
    return quit;
}

} // namespace Engine
