#include "engine/Backends/Sdl/SdlRenderer.h"

#include "engine/Backends/Sdl/SdlTexture.h"
#include "engine/Core/Log.h"
#include "engine/Graphics/Letterbox.h"
#include "engine/Graphics/RendererRegistry.h"
#include "engine/Graphics/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Engine {

namespace {

// Numbered from 1, so the 0 of an empty Batch matches neither and the first quad after a reset
// always sets the batch up.
enum BlendId { BlendAlpha = 1, BlendAdd = 2 };

// Clamps before converting, so a channel above 1 ends at 255 instead of wrapping round; 0.5 gives
// 127.5, which rounds to 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

} // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, int referenceWidth, int referenceHeight,
                                                    bool vsync) {
    if (!window) return nullptr;
    // Target textures are asked for in both attempts because BeginFrame draws window frames into
    // one.
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    Sdl::Renderer renderer(SDL_CreateRenderer(window, -1, flags));
    if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
    if (!renderer) {
        Log::Error(std::string("no renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    bool accelerated = SDL_GetRendererInfo(renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    std::unique_ptr<SdlRenderer> out(new SdlRenderer());
    out->_renderer = std::move(renderer);
    out->_window = window;
    out->_refWidth = std::max(1, referenceWidth);
    out->_refHeight = std::max(1, referenceHeight);
    out->_accelerated = accelerated;
    // Uploads carry this id, which ties each one to the renderer that made it. It is taken after
    // the last early return, so a failed attempt leaves nothing registered.
    out->_id = RendererRegistry::Register();
    return out;
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height) {
    // Made before the renderer, which draws straight into this surface's pixels and so must not
    // outlive it.
    Sdl::Surface target(
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32));
    if (!target) {
        Log::Error(std::string("offscreen picture not created: ") + SDL_GetError());
        return nullptr;
    }
    Sdl::Renderer renderer(SDL_CreateSoftwareRenderer(target.get()));
    if (!renderer) {
        Log::Error(std::string("offscreen renderer not created: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> out(new SdlRenderer());
    out->_target = std::move(target);
    out->_renderer = std::move(renderer);
    out->_id = RendererRegistry::Register();
    return out;
}

// Destroying the renderer frees every texture uploaded to it: textures holding such uploads see
// it is gone and free nothing.
SdlRenderer::~SdlRenderer() { RendererRegistry::Unregister(_id); }

Rect SdlRenderer::Viewport() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &w, &h);
    return Letterbox::Fit(w, h, _refWidth, _refHeight).Viewport;
}

int SdlRenderer::Width() const {
    if (_target) return _target->w;
    return std::max(1, static_cast<int>(std::lround(Viewport().Width)));
}

int SdlRenderer::Height() const {
    if (_target) return _target->h;
    return std::max(1, static_cast<int>(std::lround(Viewport().Height)));
}

void SdlRenderer::BeginFrame(Color clear) {
    _current = {};
    _inFrame = true;
    if (!_target) {
        int w = Width(), h = Height();
        // The frame texture is kept from frame to frame and replaced only when the reference area
        // changes size.
        if (!_frame || w != _frameW || h != _frameH) {
            _frame.reset(); // before its replacement is made
            _frame.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                           std::max(1, w), std::max(1, h)));
            _frameW = w;
            _frameH = h;
        }
        if (_frame) SDL_SetRenderTarget(_renderer.get(), _frame.get());
    }
    // SDL keeps a clip until it is replaced, so one left by SetClip in the last frame would cut
    // this frame's quads too.
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
    SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer.get(), Byte(clear.R), Byte(clear.G), Byte(clear.B), Byte(clear.A));
    SDL_RenderClear(_renderer.get());
}

SDL_Texture* SdlRenderer::Upload(const Texture& texture, bool inverted) {
    Texture::Store::Upload& upload = Sdl::UploadOf(texture, inverted);
    if (upload.Gpu && upload.Owner() == _id && upload.Version == texture.Version()) return upload.Gpu.get();
    upload = {}; // a stale copy, or one made by another renderer
    SDL_Surface* source = Sdl::SurfaceOf(texture);
    if (!source) return nullptr;
    // A window's renderer keeps its own copy; a picture that can be decoded again need not stay
    // in memory twice. The offscreen renderer (tests, headless pictures) keeps them.
    const bool letGo = !_target && Sdl::CanReleasePixels(texture);
    Sdl::Surface copy;
    if (inverted) {
        // Pixels about to go are inverted where they are (an atlas is megabytes); others in a copy.
        if (!letGo) {
            copy.reset(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0));
            if (!copy) return nullptr;
            source = copy.get();
        }
        for (int y = 0; y < source->h; ++y) {
            auto* row = static_cast<uint8_t*>(source->pixels) + y * source->pitch;
            for (int x = 0; x < source->w; ++x)
                for (int c = 0; c < 3; ++c) row[x * 4 + c] = static_cast<uint8_t>(255 - row[x * 4 + c]);
        }
    }
    SDL_Texture* gpu = SDL_CreateTextureFromSurface(_renderer.get(), source);
    if (letGo) Sdl::ReleasePixels(texture);
    if (!gpu) {
        Log::Error(std::string("texture upload failed: ") + SDL_GetError());
        return nullptr;
    }
    upload.Gpu = {gpu, Texture::Store::ReleaseUpload{_id}};
    upload.Version = texture.Version();
    return gpu;
}

void SdlRenderer::Append(const Vertex (&corners)[4], Color scale) {
    // Flush hands the RawVertex array to SDL as SDL_Vertex through a cast, so size and field
    // offsets must agree.
    static_assert(sizeof(RawVertex) == sizeof(SDL_Vertex));
    static_assert(offsetof(RawVertex, R) == offsetof(SDL_Vertex, color));
    static_assert(offsetof(RawVertex, U) == offsetof(SDL_Vertex, tex_coord));
    int base = static_cast<int>(_vertices.size());
    for (const Vertex& v : corners) {
        Color c = v.Colour * scale;
        _vertices.push_back({v.Position.X, v.Position.Y, Byte(c.R), Byte(c.G), Byte(c.B), Byte(c.A), v.Uv.X, v.Uv.Y});
    }
    // Two triangles share the diagonal from corner 0 to corner 2, so corners must go round the
    // quad in order. With 8 vertices already waiting, the indices are 8, 9, 10, 8, 10, 11.
    for (int i : {0, 1, 2, 0, 2, 3}) _indices.push_back(base + i);
}

// The batch keeps only a pointer to the texture, which must therefore stay alive until the batch
// is flushed. A Screen quad counts once in Quads even when it takes two passes.
void SdlRenderer::DrawQuad(const Texture* texture, const Vertex (&corners)[4], BlendMode blend) {
    ++_current.Quads;
    auto pass = [&](const Vertex(&quad)[4], bool inverted, int blendId) {
        if (_batch.Source != texture || _batch.Inverted != inverted || _batch.Blend != blendId) {
            // Must come before _batch is overwritten, because Flush draws the waiting quads with
            // the state stored there. This also keeps quads in the order they were asked for.
            Flush();
            _batch = {texture, inverted, blendId};
        }
        Append(quad, Color::White());
    };
    switch (blend) {
    case BlendMode::Alpha: pass(corners, false, BlendAlpha); break;
    case BlendMode::Additive: pass(corners, false, BlendAdd); break;
    case BlendMode::Screen: {
        // picture + c (1 - picture): the picture as it is, then c times its inverse added.
        Vertex plain[4];
        bool tinted = false;
        for (int i = 0; i < 4; ++i) {
            plain[i] = {corners[i].Position, corners[i].Uv, Color(1, 1, 1, corners[i].Colour.A)};
            tinted = tinted || corners[i].Colour.R > 0 || corners[i].Colour.G > 0 || corners[i].Colour.B > 0;
        }
        // With picture 0.6, c 0.5 and full alpha, this pass leaves 0.6 and the next adds 0.5 *
        // 0.4, giving 0.8.
        pass(plain, false, BlendAlpha);
        // A black tint would add nothing. Without a texture the picture counts as white, whose
        // inverse is black, so that case needs no second pass either.
        if (texture && tinted) pass(corners, true, BlendAdd);
        break;
    }
    }
}

void SdlRenderer::Flush() {
    if (_indices.empty()) return;
    SDL_Texture* gpu = _batch.Source ? Upload(*_batch.Source, _batch.Inverted) : nullptr;
    // Without its texture the batch is dropped rather than drawn as plain coloured quads, and it
    // is not counted in Batches.
    if (_batch.Source && !gpu) {
        _vertices.clear();
        _indices.clear();
        return;
    }
    SDL_BlendMode mode = _batch.Blend == BlendAdd ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // SDL takes the blend mode from the texture for textured geometry and from the renderer's draw
    // state otherwise.
    if (gpu)
        SDL_SetTextureBlendMode(gpu, mode);
    else
        SDL_SetRenderDrawBlendMode(_renderer.get(), mode);
    SDL_RenderGeometry(_renderer.get(), gpu, reinterpret_cast<const SDL_Vertex*>(_vertices.data()),
                       static_cast<int>(_vertices.size()), _indices.data(), static_cast<int>(_indices.size()));
    ++_current.Batches;
    _vertices.clear();
    _indices.clear();
}

void SdlRenderer::SetClip(const Rect& pixels) {
    // Quads already waiting were drawn under the old clip and must reach SDL before it changes.
    Flush();
    // An empty rectangle lifts the clip; it does not hide everything.
    if (pixels.Width <= 0 || pixels.Height <= 0) {
        SDL_RenderSetClipRect(_renderer.get(), nullptr);
        return;
    }
    SDL_Rect clip{static_cast<int>(std::floor(pixels.X)), static_cast<int>(std::floor(pixels.Y)),
                  static_cast<int>(std::ceil(pixels.Width)), static_cast<int>(std::ceil(pixels.Height))};
    SDL_RenderSetClipRect(_renderer.get(), &clip);
}

void SdlRenderer::EndFrame() {
    Flush();
    // Forgets the texture pointer, since the texture may be gone before the next frame.
    _batch = {};
    _inFrame = false;
    // Taken after Flush, so the frame's last batch is in the counts.
    _last = _current;
    ++_framesDrawn;
    // SDL queues its drawing and no present follows offscreen, so this makes the pixels arrive in
    // _target, where ReadFrame looks.
    if (_target) SDL_RenderFlush(_renderer.get());
}

void SdlRenderer::Present() {
    if (_target) return;
    // The whole window black (the letterbox bars), the frame into the reference area.
    SDL_SetRenderTarget(_renderer.get(), nullptr);
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
    SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(_renderer.get());
    if (_frame) {
        // Asked for only after the target is back to the window: SDL reports the output size of
        // the current target, which would otherwise be the frame texture.
        Rect v = Viewport();
        SDL_Rect area{static_cast<int>(std::lround(v.X)), static_cast<int>(std::lround(v.Y)), _frameW, _frameH};
        // Copies the pixels as they are; blending would darken translucent parts of the frame
        // against the black.
        SDL_SetTextureBlendMode(_frame.get(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(_renderer.get(), _frame.get(), nullptr, &area);
    }
    SDL_RenderPresent(_renderer.get());
}

Sdl::Surface SdlRenderer::ReadFrame() {
    if (_target) return Sdl::Surface(SDL_ConvertSurfaceFormat(_target.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!_frame) return nullptr;
    Sdl::Surface out(SDL_CreateRGBSurfaceWithFormat(0, _frameW, _frameH, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out) return nullptr;
    // SDL reads from the current target, so the frame is selected for the read and the earlier
    // target put back, letting a frame in progress go on.
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer.get());
    SDL_SetRenderTarget(_renderer.get(), _frame.get());
    int read = SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch);
    SDL_SetRenderTarget(_renderer.get(), previous);
    if (read != 0) return nullptr;
    return out;
}

bool SdlRenderer::Screenshot(const std::string& path) {
    if (_inFrame) Flush();
    Sdl::Surface frame = ReadFrame();
    if (!frame) {
        Log::Error("screenshot " + path + " failed: " + SDL_GetError());
        return false;
    }
    // Screenshots are opaque, like the screen.
    for (int y = 0; y < frame->h; ++y) {
        auto* row = static_cast<uint8_t*>(frame->pixels) + y * frame->pitch;
        for (int x = 0; x < frame->w; ++x) row[x * 4 + 3] = 255;
    }
    int saved = IMG_SavePNG(frame.get(), path.c_str());
    if (saved != 0) {
        Log::Error("screenshot " + path + " not written: " + IMG_GetError());
        return false;
    }
    // The caller says where the picture went: it may be a scratch file on its way elsewhere.
    return true;
}

} // namespace Engine
