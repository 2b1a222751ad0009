#include "engine/UI/UIFixture.h"

#include "engine/Graphics/Sprite.h"
#include "engine/Graphics/Texture.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectMask2D.h"
#include "engine/UI/UIBatcher.h"

#include <SDL.h>

using namespace Engine;

namespace {

std::shared_ptr<Texture> MakeTexture(int w, int h) { return Texture::Blank(w, h); }

std::shared_ptr<Sprite> MakeSprite(std::shared_ptr<Texture> page, int x, int y, int w, int h) {
    auto s = std::make_shared<Sprite>();
    s->Page = std::move(page);
    s->X = x;
    s->Y = y;
    s->W = w;
    s->H = h;
    return s;
}

} // namespace

TEST_F(UITest, CanvasesDrawAfterTheWorldByOrderEachTreeInChildOrder) {
    // Made first but with the higher order, so that drawing in order of creation would put red
    // first and fail.
    auto* popup = MakeCanvas("Popup", 10);
    auto* hud = MakeCanvas("Hud", 0);
    MakeImage("PopupPanel", popup, {0, 0, 10, 10}, Color(1, 0, 0));
    auto* first = MakeImage("First", hud, {0, 0, 10, 10}, Color(0, 1, 0))->Owner();
    MakeImage("Child", first, {0, 0, 5, 5}, Color(0, 0, 1));
    MakeImage("Second", hud, {0, 0, 10, 10}, Color(1, 1, 0));
    RecordingRenderer r;
    Graphics::DrawFrame(r);
    ASSERT_EQ(r.Quads.size(), 4u);
    const Color expected[] = {Color(0, 1, 0), Color(0, 0, 1), Color(1, 1, 0), Color(1, 0, 0)};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(r.Quads[i].Corners[0].Colour, expected[i]) << i;

    hud->GetComponent<Canvas>()->SetSortingOrder(20);
    Graphics::DrawFrame(r);
    EXPECT_EQ(r.Quads[0].Corners[0].Colour, Color(1, 0, 0)) << "a new order moves the whole canvas";

    // Takes Child away with First. The popup, now the lower canvas, is quad 0 and Second is quad
    // 1.
    first->SetActive(false);
    hud->AddComponent<CanvasGroup>()->Alpha = 0.5f;
    Graphics::DrawFrame(r);
    ASSERT_EQ(r.Quads.size(), 2u) << "an inactive element and its children are not drawn";
    EXPECT_FLOAT_EQ(r.Quads[1].Corners[0].Colour.A, 0.5f) << "the group's alpha multiplies";
}

TEST_F(UITest, ScaledOutputDrawsCanvasUnitsAtItsPixelSize) {
    auto* canvas = MakeCanvas("Canvas");
    MakeImage("Box", canvas, {100, 200, 300, 400});
    // Half of the 922 x 2048 canvas each way, so every number of the box is halved.
    RecordingRenderer half(461, 1024);
    Graphics::DrawFrame(half);
    ASSERT_EQ(half.Quads.size(), 1u);
    ExpectRect(half.Box(0), {50, 100, 150, 200}, "half-size output");
}

TEST_F(UITest, FilledImagesDrawOnlyTheirPart) {
    auto page = MakeTexture(100, 100);
    auto sprite = MakeSprite(page, 0, 0, 100, 100);
    auto* canvas = MakeCanvas("Canvas");
    auto* img = MakeImage("Bar", canvas, {0, 0, 200, 100});
    img->SetSprite(sprite);
    img->ImageType = Image::Type::Filled;
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        Rect expected;
    };
    // Origin 0 is the left or bottom edge, 1 the right or top. Keeping 0.3 of a height of 100 from
    // the bottom starts the box at 100 - 30 = 70.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.25f, {0, 0, 50, 100}},
        {Image::FillMethod::Horizontal, 1, 0.25f, {150, 0, 50, 100}},
        {Image::FillMethod::Vertical, 0, 0.3f, {0, 70, 200, 30}},
        {Image::FillMethod::Vertical, 1, 0.3f, {0, 0, 200, 30}},
    };
    RecordingRenderer r;
    for (const auto& c : cases) {
        img->Method = c.method;
        img->FillOrigin = c.origin;
        img->SetFillAmount(c.amount);
        Graphics::DrawFrame(r);
        ASSERT_EQ(r.Quads.size(), 1u);
        ExpectRect(r.Box(0), c.expected,
                   "method " + std::to_string(static_cast<int>(c.method)) + " origin " + std::to_string(c.origin));
        // Opposite corners span the shown part of the texture: 50 / 200 = 0.25 for a horizontal
        // quarter, the full 1 for a vertical fill.
        EXPECT_NEAR(r.Quads[0].Corners[2].Uv.X - r.Quads[0].Corners[0].Uv.X, c.expected.Width / 200, 1e-4f)
            << "the picture is cut, not squeezed";
    }
    img->SetFillAmount(0);
    Graphics::DrawFrame(r);
    EXPECT_TRUE(r.Quads.empty()) << "an empty fill draws nothing";

    // A bar with rounded ends: the kept part is a nine-slice, its ends at full size.
    sprite->Border = {20, 0, 20, 0};
    // Without top and bottom borders the slices are one row of three. Half of 200 keeps 100, so
    // the ends take 0 to 20 and 80 to 100 and the middle the 60 between.
    img->FillSliced = true;
    img->Method = Image::FillMethod::Horizontal;
    img->FillOrigin = 0;
    img->SetFillAmount(0.5f);
    Graphics::DrawFrame(r);
    ASSERT_EQ(r.Quads.size(), 3u) << "left end, middle, right end";
    ExpectRect(r.Box(0), {0, 0, 20, 100}, "the left end keeps its width");
    ExpectRect(r.Box(2), {80, 0, 20, 100}, "the right end sits at the fill's edge");
}

TEST_F(UITest, RadialFillCoversItsShareOfTheBox) {
    auto* canvas = MakeCanvas("Canvas");
    auto* img = MakeImage("Cooldown", canvas, {0, 0, 100, 100});
    img->ImageType = Image::Type::Filled;
    img->Method = Image::FillMethod::Radial360;
    RecordingRenderer r;
    // Absolute values make the winding irrelevant, but overlapping quads count twice and push the
    // sum over the expected share.
    auto area = [&] {
        Graphics::DrawFrame(r);
        float sum = 0;
        for (const auto& q : r.Quads) {
            // Two triangles a quad; the fan's quads double their last corner, leaving one.
            auto tri = [](Vec2 a, Vec2 b, Vec2 c) {
                return std::fabs((b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y)) / 2;
            };
            const auto& k = q.Corners;
            sum += tri(k[0].Position, k[1].Position, k[2].Position) + tri(k[0].Position, k[2].Position, k[3].Position);
        }
        return sum;
    };
    // The amount is a share of the turn; in a square each eighth of a turn covers an eighth.
    for (float amount : {0.125f, 0.25f, 0.5f, 0.875f, 1.0f}) {
        // Other amounts would not fit this rule: a sixteenth from the middle of a side covers 50 *
        // 50 * tan(22.5 degrees) / 2, about 518, and not 625.
        img->SetFillAmount(amount);
        for (int origin = 0; origin < 4; ++origin) {
            img->FillOrigin = origin;
            EXPECT_NEAR(area(), 10000 * amount, 10000 * 0.002f) << amount << " from " << origin;
        }
    }
    // A quarter from the top, clockwise: the upper right quarter.
    img->FillOrigin = 2;
    // The bounds fix only where the piece lies; the loop above has checked its size.
    img->SetFillAmount(0.25f);
    Graphics::DrawFrame(r);
    for (const auto& q : r.Quads)
        for (const auto& v : q.Corners) {
            EXPECT_GE(v.Position.X, 50 - 0.01f);
            EXPECT_LE(v.Position.Y, 50 + 0.01f);
        }
}

TEST_F(UITest, SlicedAndAspectKeepingImages) {
    auto page = MakeTexture(64, 64);
    auto sprite = MakeSprite(page, 0, 0, 40, 20);
    auto* canvas = MakeCanvas("Canvas");
    auto* img = MakeImage("Icon", canvas, {0, 0, 200, 200});
    img->SetSprite(sprite);
    img->PreserveAspect = true;
    // The pivot alone would shift the box by half its size; placing it at (100, 100) makes the box
    // cover 0 to 200 again.
    img->GetRectTransform()->SetPivot({0.5f, 0.5f});
    img->GetRectTransform()->SetAnchoredPosition({100, 100});
    RecordingRenderer r;
    Graphics::DrawFrame(r);
    ASSERT_EQ(r.Quads.size(), 1u);
    ExpectRect(r.Box(0), {0, 50, 200, 100}, "2:1 sprite centred in a square");

    sprite->Border = {8, 4, 8, 4};
    img->PreserveAspect = false;
    img->ImageType = Image::Type::Sliced;
    Graphics::DrawFrame(r);
    EXPECT_EQ(r.Quads.size(), 9u);
    ExpectRect(r.Box(0), {0, 0, 8, 4}, "a corner keeps its size");
}

TEST_F(UITest, MasksClipTheirChildrenAndCullWhatIsOutside) {
    auto* canvas = MakeCanvas("Canvas");
    auto* view = MakeBox("Viewport", canvas, {100, 100, 200, 200});
    view->AddComponent<RectMask2D>();
    MakeImage("Inside", view, {0, 0, 50, 50});
    MakeImage("Outside", view, {0, 500, 50, 50});
    MakeImage("After", canvas, {0, 0, 10, 10});
    RecordingRenderer r;
    Graphics::DrawFrame(r);
    ASSERT_EQ(r.Quads.size(), 2u) << "the row scrolled away is not drawn";
    ExpectRect(r.Quads[0].Clip, {100, 100, 200, 200}, "clipped to the viewport");
    // A width of 0 means no clip. After is the viewport's sibling and must not inherit its clip.
    EXPECT_EQ(r.Quads[1].Clip.Width, 0) << "the clip is cleared after the mask";
    // Inside the rectangle of Outside, which lies at y 600 on the canvas, so only the mask, ending
    // at 300, can make the ray miss.
    auto hit = EventSystem::Raycast({120, 620});
    EXPECT_FALSE(hit) << "the hidden row cannot be hit";
}

TEST_F(UITest, BatchingGroupsTexturesWithoutChangingWhatCovers) {
    auto atlas = MakeTexture(64, 64);
    auto other = MakeTexture(64, 64);
    auto a = MakeSprite(atlas, 0, 0, 8, 8), b = MakeSprite(other, 0, 0, 8, 8);
    auto* canvas = MakeCanvas("Canvas");
    // Four slots side by side, each an atlas frame with an icon of the other texture on it.
    for (int i = 0; i < 4; ++i) {
        // Slots are 200 apart and 150 wide, so no frame touches another slot's icon and all frames
        // may be drawn ahead of all icons. In child order the textures would alternate and take 8
        // switches.
        auto* frame = MakeImage("Frame" + std::to_string(i), canvas, {i * 200.0f, 0, 150, 150});
        frame->SetSprite(a);
        MakeImage("Icon", frame->Owner(), {10, 10, 100, 100})->SetSprite(b);
    }
    RecordingRenderer r;
    // A running total, hence the difference below.
    auto before = UIBatcher::TextureSwitches();
    Graphics::DrawFrame(r);
    ASSERT_EQ(r.Quads.size(), 8u);
    EXPECT_EQ(r.Switches, 2) << "all frames, then all icons";
    EXPECT_EQ(UIBatcher::TextureSwitches() - before, 2u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.Quads[i].Source, atlas.get());
    // An overlapping frame drawn after an icon stays over it.
    auto* cover = MakeImage("Cover", canvas, {20, 20, 40, 40});
    cover->SetSprite(a);
    Graphics::DrawFrame(r);
    ASSERT_EQ(r.Quads.size(), 9u);
    EXPECT_EQ(r.Quads.back().Source, atlas.get());
    ExpectRect(r.Box(8), {20, 20, 40, 40}, "the cover comes last");
}

TEST_F(UITest, ACanvasMovedIntoAnotherDrawsWithinIt) {
    auto* outer = MakeCanvas("Outer", 5);
    MakeImage("Back", outer, {0, 0, 10, 10}, Color(1, 0, 0));
    // Starts as a root canvas of its own, so the move has to take it off the list of canvases
    // drawn by themselves.
    auto* item = GameObject::Create("Item");
    item->AddComponent<RectTransform>();
    item->AddComponent<Canvas>();
    MakeImage("Face", item, {0, 0, 10, 10}, Color(0, 1, 0));
    MakeImage("Front", outer, {0, 0, 10, 10}, Color(0, 0, 1));
    item->GetTransform()->SetParent(outer->GetTransform(), false);
    // Front is already a child, so the index is what puts the item between Back and Front.
    item->GetTransform()->SetSiblingIndex(1);
    RecordingRenderer r;
    Graphics::DrawFrame(r);
    ASSERT_EQ(r.Quads.size(), 3u) << "drawn once, not also on its own";
    EXPECT_EQ(r.Quads[1].Corners[0].Colour, Color(0, 1, 0)) << "in its place among the siblings";
    // Only the outer canvas is left in the list; the inner one is reached through the tree.
    EXPECT_EQ(Canvas::InDrawOrder().size(), 1u);
}
