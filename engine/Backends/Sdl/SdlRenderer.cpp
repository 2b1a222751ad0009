#include "engine/Backends/Sdl/SdlRenderer.h"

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

enum BlendId { BlendAlpha = 1, BlendAdd = 2 };

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

} // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, int referenceWidth, int referenceHeight,
                                                    bool vsync) {
    if (!window) return nullptr;
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        Log::Error(std::string("no renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    bool accelerated = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    std::unique_ptr<SdlRenderer> out(new SdlRenderer());
    out->_renderer = renderer;
    out->_window = window;
    out->_refWidth = std::max(1, referenceWidth);
    out->_refHeight = std::max(1, referenceHeight);
    out->_accelerated = accelerated;
    out->_id = RendererRegistry::Register();
    return out;
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height) {
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
    if (!target) {
        Log::Error(std::string("offscreen picture not created: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    if (!renderer) {
        Log::Error(std::string("offscreen renderer not created: ") + SDL_GetError());
        SDL_FreeSurface(target);
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> out(new SdlRenderer());
    out->_renderer = renderer;
    out->_target = target;
    out->_id = RendererRegistry::Register();
    return out;
}

SdlRenderer::~SdlRenderer() {
    RendererRegistry::Unregister(_id);
    if (_frame) SDL_DestroyTexture(_frame);
    // Destroying the renderer frees every texture uploaded to it.
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_target) SDL_FreeSurface(_target);
}

Rect SdlRenderer::Viewport() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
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
        if (!_frame || w != _frameW || h != _frameH) {
            if (_frame) SDL_DestroyTexture(_frame);
            _frame = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, std::max(1, w),
                                       std::max(1, h));
            _frameW = w;
            _frameH = h;
        }
        if (_frame) SDL_SetRenderTarget(_renderer, _frame);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, Byte(clear.R), Byte(clear.G), Byte(clear.B), Byte(clear.A));
    SDL_RenderClear(_renderer);
}

SDL_Texture* SdlRenderer::Upload(const Texture& texture, bool inverted) {
    Texture::Upload& upload = texture.GpuUpload(inverted);
    if (upload.Gpu && upload.Owner == _id && upload.Version == texture.Version()) return upload.Gpu;
    if (upload.Gpu && upload.Owner == _id) SDL_DestroyTexture(upload.Gpu);
    upload = {};
    SDL_Surface* source = texture.Surface();
    if (!source) return nullptr;
    SDL_Surface* copy = nullptr;
    if (inverted) {
        copy = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
        if (!copy) return nullptr;
        for (int y = 0; y < copy->h; ++y) {
            auto* row = static_cast<uint8_t*>(copy->pixels) + y * copy->pitch;
            for (int x = 0; x < copy->w; ++x)
                for (int c = 0; c < 3; ++c) row[x * 4 + c] = static_cast<uint8_t>(255 - row[x * 4 + c]);
        }
        source = copy;
    }
    SDL_Texture* gpu = SDL_CreateTextureFromSurface(_renderer, source);
    if (copy) SDL_FreeSurface(copy);
    if (!gpu) {
        Log::Error(std::string("texture upload failed: ") + SDL_GetError());
        return nullptr;
    }
    upload = {gpu, _id, texture.Version()};
    return gpu;
}

void SdlRenderer::Append(const Vertex (&corners)[4], Color scale) {
    static_assert(sizeof(RawVertex) == sizeof(SDL_Vertex));
    static_assert(offsetof(RawVertex, R) == offsetof(SDL_Vertex, color));
    static_assert(offsetof(RawVertex, U) == offsetof(SDL_Vertex, tex_coord));
    int base = static_cast<int>(_vertices.size());
    for (const Vertex& v : corners) {
        Color c = v.Colour * scale;
        _vertices.push_back({v.Position.X, v.Position.Y, Byte(c.R), Byte(c.G), Byte(c.B), Byte(c.A), v.Uv.X, v.Uv.Y});
    }
    for (int i : {0, 1, 2, 0, 2, 3}) _indices.push_back(base + i);
}

void SdlRenderer::DrawQuad(const Texture* texture, const Vertex (&corners)[4], BlendMode blend) {
    ++_current.Quads;
    auto pass = [&](const Vertex(&quad)[4], bool inverted, int blendId) {
        if (_batch.Source != texture || _batch.Inverted != inverted || _batch.Blend != blendId) {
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
        pass(plain, false, BlendAlpha);
        if (texture && tinted) pass(corners, true, BlendAdd);
        break;
    }
    }
}

void SdlRenderer::Flush() {
    if (_indices.empty()) return;
    SDL_Texture* gpu = _batch.Source ? Upload(*_batch.Source, _batch.Inverted) : nullptr;
    if (_batch.Source && !gpu) {
        _vertices.clear();
        _indices.clear();
        return;
    }
    SDL_BlendMode mode = _batch.Blend == BlendAdd ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (gpu)
        SDL_SetTextureBlendMode(gpu, mode);
    else
        SDL_SetRenderDrawBlendMode(_renderer, mode);
    SDL_RenderGeometry(_renderer, gpu, reinterpret_cast<const SDL_Vertex*>(_vertices.data()),
                       static_cast<int>(_vertices.size()), _indices.data(), static_cast<int>(_indices.size()));
    ++_current.Batches;
    _vertices.clear();
    _indices.clear();
}

void SdlRenderer::SetClip(const Rect& pixels) {
    Flush();
    if (pixels.Width <= 0 || pixels.Height <= 0) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    SDL_Rect clip{static_cast<int>(std::floor(pixels.X)), static_cast<int>(std::floor(pixels.Y)),
                  static_cast<int>(std::ceil(pixels.Width)), static_cast<int>(std::ceil(pixels.Height))};
    SDL_RenderSetClipRect(_renderer, &clip);
}

void SdlRenderer::EndFrame() {
    Flush();
    _batch = {};
    _inFrame = false;
    _last = _current;
    ++_framesDrawn;
    if (_target) SDL_RenderFlush(_renderer);
}

void SdlRenderer::Present() {
    if (_target) return;
    // The whole window black (the letterbox bars), the frame into the reference area.
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    if (_frame) {
        Rect v = Viewport();
        SDL_Rect area{static_cast<int>(std::lround(v.X)), static_cast<int>(std::lround(v.Y)), _frameW, _frameH};
        SDL_SetTextureBlendMode(_frame, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(_renderer, _frame, nullptr, &area);
    }
    SDL_RenderPresent(_renderer);
}

SDL_Surface* SdlRenderer::ReadFrame() {
    if (_target) return SDL_ConvertSurfaceFormat(_target, SDL_PIXELFORMAT_RGBA32, 0);
    if (!_frame) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, _frameW, _frameH, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, _frame);
    int read = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch);
    SDL_SetRenderTarget(_renderer, previous);
    if (read != 0) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

bool SdlRenderer::Screenshot(const std::string& path) {
    if (_inFrame) Flush();
    SDL_Surface* frame = ReadFrame();
    if (!frame) {
        Log::Error("screenshot " + path + " failed: " + SDL_GetError());
        return false;
    }
    // Screenshots are opaque, like the screen.
    for (int y = 0; y < frame->h; ++y) {
        auto* row = static_cast<uint8_t*>(frame->pixels) + y * frame->pitch;
        for (int x = 0; x < frame->w; ++x) row[x * 4 + 3] = 255;
    }
    int saved = IMG_SavePNG(frame, path.c_str());
    SDL_FreeSurface(frame);
    if (saved != 0) {
        Log::Error("screenshot " + path + " not written: " + IMG_GetError());
        return false;
    }
    Log::Info("screenshot written: " + path);
    return true;
}

} // namespace Engine
