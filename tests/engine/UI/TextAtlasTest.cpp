#include "engine/UI/UIFixture.h"

#include "engine/Backends/Sdl/SdlTexture.h"
#include "engine/Graphics/Texture.h"
#include "engine/Text/TextRequest.h"
#include "engine/UI/TextAtlas.h"

#include <SDL.h>

using namespace Engine;

namespace {

// A rendered text of a size, its pixels one colour.
std::shared_ptr<const RenderedText> Picture(int w, int h, Uint8 shade) {
    auto text = std::make_shared<RenderedText>();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, shade, shade, shade, 255));
    text->Image = Sdl::MakeTexture(s);
    text->Width = w;
    text->Height = h;
    return text;
}

Uint8 PixelAt(const Texture* page, Rect uv, float fx, float fy) {
    SDL_Surface* s = Sdl::SurfaceOf(*page);
    int x = static_cast<int>((uv.X + uv.Width * fx) * s->w), y = static_cast<int>((uv.Y + uv.Height * fy) * s->h);
    return static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4];
}

} // namespace

TEST_F(UITest, TextsShareAtlasPagesUntilThePagesAreUsedUp) {
    TextAtlas atlas;
    auto a = Picture(300, 40, 10), b = Picture(500, 40, 20), c = Picture(400, 60, 30);
    auto pa = atlas.Place(a), pb = atlas.Place(b), pc = atlas.Place(c);
    ASSERT_TRUE(pa && pb && pc);
    EXPECT_EQ(pa->Page, pb->Page) << "one page for all three";
    EXPECT_EQ(pb->Page, pc->Page);
    EXPECT_FALSE(pa->Uv.Overlaps(pb->Uv));
    EXPECT_FALSE(pb->Uv.Overlaps(pc->Uv));
    EXPECT_EQ(PixelAt(pa->Page, pa->Uv, 0.5f, 0.5f), 10) << "the pixels are copied in";
    EXPECT_EQ(PixelAt(pc->Page, pc->Uv, 0.9f, 0.9f), 30);
    EXPECT_NEAR(pc->Uv.Width * TextAtlas::PageSize, 400, 1e-3f);
    auto again = atlas.Place(b);
    EXPECT_EQ(again->Uv, pb->Uv) << "placed once";

    EXPECT_FALSE(atlas.Place(Picture(TextAtlas::PageSize + 10, 20, 1))) << "too big: drawn from its own picture";

    // Fill every page with new texts: the oldest page is wiped and the first text packed anew.
    std::vector<std::shared_ptr<const RenderedText>> keep;
    for (int i = 0; i < TextAtlas::MaxPages * 20 + 5; ++i) {
        // Holding each picture keeps its address from being reused by a later one, so every Place
        // sees a new text.
        keep.push_back(Picture(1000, 200, 40));
        ASSERT_TRUE(atlas.Place(keep.back()));
    }
    EXPECT_EQ(atlas.PageCount(), TextAtlas::MaxPages);
    EXPECT_GT(atlas.Wipes(), 0u);
    auto back = atlas.Place(a);
    ASSERT_TRUE(back);
    EXPECT_EQ(PixelAt(back->Page, back->Uv, 0.5f, 0.5f), 10) << "a wiped text is packed again with its pixels";
}
