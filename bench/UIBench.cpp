// A field HUD drawn through the UI: texture switches and layout work per frame, when nothing
// changes and in a fight (gold rising, cool-downs turning, the boss bar falling).
#include "Utils/GameLanguages.h"

#include "engine/App/Application.h"
#include "engine/Backends/Sdl/SdlTexture.h"
#include "engine/Core/GameObject.h"
#include "engine/Graphics/Graphics.h"
#include "engine/Graphics/Renderer.h"
#include "engine/Graphics/Sprite.h"
#include "engine/Graphics/Texture.h"
#include "engine/Text/Font.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "engine/UI/UIBatcher.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The comma expression runs Install while the program's globals are set up, before any benchmark
// body asks for a font by language name. The bool only exists to give that call a place.
const bool languagesInstalled = (GameLanguages::Install(), true);

// Counts what a GPU would be asked for, draws nothing.
class CountingRenderer : public Engine::Renderer {
public:
    // Both counts cover a single frame: BeginFrame sets them to zero, so a caller must read them
    // after one DrawFrame and before the next.
    int Switches = 0;
    int Quads = 0;
    int Width() const override { return 922; }
    int Height() const override { return 2048; }
    bool Draws() const override { return true; }
    void BeginFrame(Engine::Color) override {
        Switches = Quads = 0;
        // Forgetting the last texture makes the first quad of every frame count as a switch,
        // whatever the frame before ended with.
        _last = nullptr;
        _any = false;
    }
    void DrawQuad(const Engine::Texture* t, const Engine::Vertex (&)[4], Engine::BlendMode) override {
        // A quad may come with a null texture, so _last alone cannot tell "nothing drawn yet" from
        // "drawn without a texture"; _any does. Quads with textures A, A, null, A give 3 switches:
        // the first A, the null and the return to A.
        if (!_any || t != _last) ++Switches;
        _any = true;
        _last = t;
        ++Quads;
    }
    void EndFrame() override {}
    void Present() override {}
    bool Screenshot(const std::string&) override { return false; }
    void SetClip(const Engine::Rect&) override {}

private:
    const Engine::Texture* _last = nullptr;
    bool _any = false;
};

// Cuts a 64x64 sprite out of the page at column x, with the same border on all four sides. Each
// call makes a new sprite, but sprites of one page share its texture, and the texture is what the
// switch count compares.
std::shared_ptr<Engine::Sprite> SpriteOf(const std::shared_ptr<Engine::Texture>& page, int x, int border = 0) {
    auto s = std::make_shared<Engine::Sprite>();
    s->Page = page;
    s->X = x;
    s->W = s->H = 64;
    s->Border = {border, border, border, border};
    return s;
}

// The parts of the HUD a fight changes. The pointers do not own anything: they point into the
// scene and are dead once the engine is reset. Numbers holds level, gold, gem, power and the boss
// timer, in that order.
struct Hud {
    std::vector<Engine::Text*> Numbers;
    std::vector<Engine::Image*> Cooldowns;
    Engine::Image* BossBar = nullptr;
};

// Makes an object with a fixed place and size inside its parent. Anchors and pivot all sit at (0,
// 0), so r can be given as a plain offset and size.
Engine::GameObject* Box(const std::string& name, Engine::GameObject* parent, Engine::Rect r) {
    auto* go = Engine::GameObject::Create(name, parent);
    auto* rt = go->AddComponent<Engine::RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition(r.Min());
    rt->SetSizeDelta(r.Size());
    return go;
}

// Adds a centred text on an object of its own, stretched over the parent, so the parent remains
// free to carry an Image.
Engine::Text* Label(Engine::GameObject* parent, const std::string& text, int size) {
    auto* go = Engine::GameObject::Create("Label", parent);
    go->AddComponent<Engine::RectTransform>()->Stretch();
    auto* t = go->AddComponent<Engine::Text>();
    t->SetText(text);
    t->FontSize = size;
    t->Alignment = Engine::TextAnchor::MiddleCenter;
    return t;
}

// Top bar (level, gold, gems, power), stage panel with a boss bar, six skill slots with
// cool-down fills, an auto toggle and six menu buttons, a joystick: about 60 elements.
Hud BuildHud() {
    Hud hud;
    auto ui = Engine::Sdl::MakeTexture(SDL_CreateRGBSurfaceWithFormat(0, 1024, 1024, 32, SDL_PIXELFORMAT_RGBA32));
    auto icons = Engine::Sdl::MakeTexture(SDL_CreateRGBSurfaceWithFormat(0, 1024, 1024, 32, SDL_PIXELFORMAT_RGBA32));
    static std::vector<std::shared_ptr<Engine::Texture>> keep;
    keep = {ui, icons};
    auto panel = SpriteOf(ui, 0, 16), frame = SpriteOf(ui, 64, 8), bar = SpriteOf(ui, 128), fill = SpriteOf(ui, 192);
    Engine::Text::SetDefaultFont(Engine::Font::ForLanguage("English"));

    auto* root = Engine::GameObject::Create("UI_Field");
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::CanvasScaler>();

    auto* top = Box("Top", root, {0, 0, 922, 180});
    top->AddComponent<Engine::Image>()->SetSprite(panel);
    top->GetComponent<Engine::Image>()->ImageType = Engine::Image::Type::Sliced;
    auto* row = Box("Currencies", top, {20, 20, 882, 70});
    auto* h = row->AddComponent<Engine::HorizontalLayoutGroup>();
    h->Spacing = 10;
    h->ChildControlWidth = h->ChildForceExpandWidth = true;
    for (const char* name : {"Level", "Gold", "Gem", "Power"}) {
        auto* cell = Box(name, row, {0, 0, 200, 70});
        auto* img = cell->AddComponent<Engine::Image>();
        img->SetSprite(frame);
        img->ImageType = Engine::Image::Type::Sliced;
        Box("Icon", cell, {4, 4, 62, 62})->AddComponent<Engine::Image>()->SetSprite(SpriteOf(icons, 0));
        hud.Numbers.push_back(Label(cell, "1,234,567", 32));
    }
    auto* exp = Box("Exp", top, {20, 110, 882, 40});
    exp->AddComponent<Engine::Image>()->SetSprite(bar);
    auto* expFill = Box("Fill", exp, {0, 0, 882, 40})->AddComponent<Engine::Image>();
    expFill->SetSprite(fill);
    expFill->ImageType = Engine::Image::Type::Filled;
    expFill->SetFillAmount(0.6f);
    Label(exp, "60.0%", 26);

    auto* stage = Box("Stage", root, {200, 200, 522, 160});
    stage->AddComponent<Engine::Image>()->SetSprite(panel);
    Box("Mission", stage, {10, 10, 502, 60})->AddComponent<Engine::Text>()->SetText("Chapter 3 - Stage 7");
    auto* boss = Box("BossBar", stage, {10, 90, 502, 50});
    boss->AddComponent<Engine::Image>()->SetSprite(bar);
    hud.BossBar = Box("Fill", boss, {0, 0, 502, 50})->AddComponent<Engine::Image>();
    hud.BossBar->SetSprite(fill);
    hud.BossBar->ImageType = Engine::Image::Type::Filled;
    hud.Numbers.push_back(Label(boss, "00:30", 28));

    auto* skills = Box("SkillBar", root, {100, 1560, 722, 130});
    auto* hs = skills->AddComponent<Engine::HorizontalLayoutGroup>();
    hs->Spacing = 10;
    for (int i = 0; i < 6; ++i) {
        auto* slot = Box("Skill" + std::to_string(i), skills, {0, 0, 112, 112});
        slot->AddComponent<Engine::Image>()->SetSprite(frame);
        slot->AddComponent<Engine::Button>();
        Box("Icon", slot, {8, 8, 96, 96})->AddComponent<Engine::Image>()->SetSprite(SpriteOf(icons, 64 * (i + 1)));
        auto* cd = Box("Cooldown", slot, {8, 8, 96, 96})->AddComponent<Engine::Image>();
        cd->SetSprite(fill);
        cd->ImageType = Engine::Image::Type::Filled;
        cd->Method = Engine::Image::FillMethod::Radial360;
        cd->SetColor(Engine::Color(0, 0, 0, 0.6f));
        hud.Cooldowns.push_back(cd);
    }
    auto* menu = Box("Menu", root, {0, 1900, 922, 148});
    menu->AddComponent<Engine::Image>()->SetSprite(panel);
    auto* hm = menu->AddComponent<Engine::HorizontalLayoutGroup>();
    hm->ChildControlWidth = hm->ChildForceExpandWidth = hm->ChildControlHeight = true;
    for (const char* name : {"Character", "Inventory", "Skill", "Summon", "Shop", "Dungeon"}) {
        auto* b = Box(name, menu, {0, 0, 150, 148});
        b->AddComponent<Engine::Image>()->SetSprite(frame);
        b->AddComponent<Engine::Button>();
        Box("Icon", b, {40, 10, 70, 70})->AddComponent<Engine::Image>()->SetSprite(SpriteOf(icons, 0));
        Box("Badge", b, {110, 5, 30, 30})->AddComponent<Engine::Image>()->SetSprite(SpriteOf(ui, 256));
        auto* t = Box("Name", b, {0, 90, 150, 50})->AddComponent<Engine::Text>();
        t->SetText(name);
        t->FontSize = 24;
    }
    auto* stick = Box("Joystick", root, {80, 1250, 260, 260});
    stick->AddComponent<Engine::Image>()->SetSprite(SpriteOf(ui, 320));
    Box("Handle", stick, {80, 80, 100, 100})->AddComponent<Engine::Image>()->SetSprite(SpriteOf(ui, 384));
    return hud;
}

// Builds a fresh engine and HUD, lets it settle, then draws one frame per iteration and reports
// means per frame. With fight false nothing is changed between frames, so the layout counters show
// what an unchanged HUD costs.
void RunHud(benchmark::State& state, bool fight) {
    Engine::ResetForTests();
    Engine::Application app(Engine::AppConfig{.Headless = true});
    app.Init();
    Hud hud = BuildHud();
    CountingRenderer r;
    for (int i = 0; i < 3; ++i) Engine::Graphics::DrawFrame(r); // settle layouts and text caches
    // These engine counters keep running, so their values are noted after the settling frames and
    // subtracted at the end. Taken earlier, they would add the first layout to the mean.
    auto rects = Engine::RectTransform::Recomputations();
    auto arranged = Engine::LayoutGroup::Arrangements();
    long long frames = 0, switches = 0, quads = 0;
    long long gold = 1000;
    for (auto _ : state) {
        if (fight) {
            gold += 7;
            // Gold grows by 7 each frame, 1007, 1014, 1021, so the label has a new text every time
            // and cannot reuse the last one.
            hud.Numbers[1]->SetText(std::to_string(gold));
            for (size_t i = 0; i < hud.Cooldowns.size(); ++i)
                hud.Cooldowns[i]->SetFillAmount(static_cast<float>((frames + i * 10) % 60) / 60.0f);
            // Falls from full to nearly empty over 600 frames, then jumps back: frame 300 gives
            // 0.5, frame 599 about 0.002, frame 600 gives 1 again.
            hud.BossBar->SetFillAmount(1.0f - static_cast<float>(frames % 600) / 600.0f);
        }
        Engine::Graphics::DrawFrame(r);
        // The renderer's counts start from zero with each frame, so they are added up here,
        // straight after the draw.
        switches += r.Switches;
        quads += r.Quads;
        ++frames;
    }
    state.counters["texture_switches"] = static_cast<double>(switches) / frames;
    state.counters["quads"] = static_cast<double>(quads) / frames;
    state.counters["rects_laid_out"] =
        static_cast<double>(Engine::RectTransform::Recomputations() - rects) / static_cast<double>(frames);
    state.counters["layout_passes"] =
        static_cast<double>(Engine::LayoutGroup::Arrangements() - arranged) / static_cast<double>(frames);
    // Clears the scene while app still exists; from here on the pointers in hud must not be used.
    Engine::ResetForTests();
    Engine::Graphics::Reset();
}

void BM_HudFrameIdle(benchmark::State& state) { RunHud(state, false); }
void BM_HudFrameFight(benchmark::State& state) { RunHud(state, true); }
BENCHMARK(BM_HudFrameIdle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudFrameFight)->Unit(benchmark::kMicrosecond);

} // namespace
