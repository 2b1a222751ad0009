#pragma once

#include "engine/Backends/Sdl/SdlHandles.h"
#include "engine/Text/Font.h"

namespace Engine {

// A font face as the SDL backend opens it: one SDL_ttf face of a size and outline.
struct Font::Face {
    Sdl::Font Ttf;
};

namespace Sdl {

// The SDL_ttf face of an opened face (null for null).
inline TTF_Font* TtfOf(Engine::Font::Face* face) { return face ? face->Ttf.get() : nullptr; }

} // namespace Sdl

} // namespace Engine
