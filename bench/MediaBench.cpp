// Costs of the media layer: text layout and rendering, the rendered-text cache, drawing.
#include "Utils/GameLanguages.h"

#include "engine/App/Application.h"
#include "engine/Backends/Sdl/SdlRenderer.h"
#include "engine/Backends/Sdl/SdlTexture.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Graphics/Camera.h"
#include "engine/Graphics/Graphics.h"
#include "engine/Graphics/Sprite.h"
#include "engine/Graphics/SpriteRenderer.h"
#include "engine/Graphics/Texture.h"
#include "engine/Text/Font.h"
#include "engine/Text/LineBreaker.h"
#include "engine/Text/TextCache.h"
#include "engine/Text/TextRenderer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// The game's languages, as the game hands them to the engine at start-up.
const bool languagesInstalled = (GameLanguages::Install(), true);

// Gives the sample text for one language index. Any index other than 0, 1 or 2 gets the Thai text,
// while LanguageName has no such fallback, so the benchmarks stay within 0 to 3.
const char* Paragraph(int language) {
    switch (language) {
    case 0: return "Defeat the boss before the timer runs out to reach the next chapter and collect its rewards.";
    case 1: return "제한 시간 안에 보스를 처치하면 다음 챕터로 이동하고 보상을 받을 수 있습니다.";
    case 2: return "制限時間内にボスを倒すと、次のチャプターへ進み、報酬を受け取れます。";
    default: return "เอาชนะบอสก่อนหมดเวลาเพื่อไปยังบทถัดไปและรับรางวัลของบทนั้น";
    }
}

// Index order must match the cases of Paragraph, or a text would be measured with another
// language's font. The array is read without a range check, so language must be 0 to 3.
const char* LanguageName(int language) {
    const char* names[] = {"English", "Korean", "Japanese", "Thai"};
    return names[language];
}

// Wrapping a paragraph at 400 px with real glyph measurement.
void BM_WrapParagraph(benchmark::State& state) {
    int language = static_cast<int>(state.range(0));
    auto font = Engine::Font::ForLanguage(LanguageName(language));
    // Size 32 and width 400 are the same values BM_RenderOutlinedParagraph uses, so the two
    // results can be compared: wrapping alone against wrapping plus rendering.
    auto measure = [&](std::string_view run) { return font->Measure(run, 32); };
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::LineBreaker::Wrap(Paragraph(language), 400, measure, font->Locale()));
    state.SetLabel(LanguageName(language));
}
// DenseRange includes both ends, so this registers four runs, one for each language index from 0
// to 3.
BENCHMARK(BM_WrapParagraph)->DenseRange(0, 3);

// A cache miss: laying out and rendering one outlined, wrapped paragraph.
void BM_RenderOutlinedParagraph(benchmark::State& state) {
    int language = static_cast<int>(state.range(0));
    Engine::TextRequest request;
    request.Text = Paragraph(language);
    request.TextFont = Engine::Font::ForLanguage(LanguageName(language));
    request.Size = 32;
    request.WrapWidth = 400;
    request.Style.Style = Engine::TextStyle::Kind::Outline;
    // Calls the renderer directly instead of going through a TextCache, so every iteration pays
    // the full price of a miss.
    for (auto _ : state) benchmark::DoNotOptimize(Engine::TextRenderer::Render(request));
    state.SetLabel(LanguageName(language));
}
BENCHMARK(BM_RenderOutlinedParagraph)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// A steady HUD frame: 60 texts that were all rendered before.
void BM_SteadyTextFrame(benchmark::State& state) {
    Engine::TextCache cache;
    std::vector<Engine::TextRequest> frame;
    auto font = Engine::Font::ForLanguage("Korean");
    for (int i = 0; i < 60; ++i) {
        Engine::TextRequest r;
        // The number makes each text different, from 1000 for i = 0 to 3183 for i = 59, so the 60
        // requests cannot share one cache entry.
        r.Text = "골드 " + std::to_string(1000 + i * 37);
        r.TextFont = font;
        r.Size = 28;
        frame.push_back(r);
        cache.Get(r);
    }
    // The fill above counts as misses. Clearing the counters here leaves only what happens in the
    // timed loop, so a figure above 0 means a text had to be rendered again.
    cache.ResetCounters();
    for (auto _ : state)
        for (const auto& r : frame) benchmark::DoNotOptimize(cache.Get(r));
    state.counters["misses"] = static_cast<double>(cache.Misses());
}
BENCHMARK(BM_SteadyTextFrame);

// Drawing a field of sprites from one atlas page through the camera.
void BM_DrawSprites(benchmark::State& state) {
    const int sprites = static_cast<int>(state.range(0));
    const bool software = state.range(1) != 0;
    Engine::ResetForTests();
    Engine::Graphics::Reset();
    Engine::Application app(Engine::AppConfig{.Headless = true});
    app.Init();
    if (software) Engine::Graphics::UseOffscreen(461, 1024);
    Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>()->SetOrthographicSize(5.7f);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 120, 60, 255));
    auto page = Engine::Sdl::MakeTexture(surface);
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->Page = page;
    sprite->W = sprite->H = 64;
    for (int i = 0; i < sprites; ++i) {
        auto* obj = Engine::GameObject::Create("S");
        obj->GetTransform()->SetPosition({(i % 20) * 0.25f - 2.5f, (i / 20) * 0.25f - 4.0f, 0});
        auto* r = obj->AddComponent<Engine::SpriteRenderer>();
        r->SetSprite(sprite);
        r->SetSortingOrder(i % 3);
    }
    for (auto _ : state) Engine::Graphics::DrawFrame(Engine::Graphics::Output());
    state.counters["batches"] = Engine::Graphics::Output().LastFrame().Batches;
    state.SetLabel(software ? "software 461x1024" : "null renderer");
    Engine::Graphics::Reset();
    Engine::ResetForTests();
}
BENCHMARK(BM_DrawSprites)->Args({500, 0})->Args({500, 1})->Unit(benchmark::kMicrosecond);

} // namespace
