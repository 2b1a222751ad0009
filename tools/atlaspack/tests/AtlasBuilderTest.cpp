/*
 * Runs BuildAtlas on small pictures written to a temporary folder and reads the resulting files
 * back from disk. The pictures hold their own coordinates as colours, so a pixel in the page tells
 * which sprite and which position it came from. The tests cover the pixels and JSON of a single
 * page, repeatable output, the naming and removal of further pages, and the messages for bad
 * input.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "AtlasBuilder.h"

using namespace AtlasPack;
namespace fs = std::filesystem;

namespace {

// Owns a folder for the length of one test. The process id keeps parallel runs apart, and the
// destructor clears the folder even when an ASSERT leaves the test early.
struct TempDir {
    fs::path Path;
    explicit TempDir(const std::string& name)
        : Path(fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        // An earlier process with the same id may have ended without cleaning up.
        fs::remove_all(Path);
        fs::create_directories(Path);
    }
    ~TempDir() { fs::remove_all(Path); }
};

std::uint32_t Rgba(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    // SDL_PIXELFORMAT_RGBA32 stores bytes r, g, b, a in memory order.
    std::uint32_t v;
    const std::uint8_t bytes[4] = {r, g, b, a};
    // Copying the bytes keeps them in memory order on any machine. On a little-endian one, Rgba(1,
    // 2, 3, 255) is 0xFF030201.
    std::memcpy(&v, bytes, 4);
    return v;
}

// A picture whose every pixel is unique, so a misplaced copy shows.
std::string WritePicture(const fs::path& dir, const std::string& name, int w, int h, std::uint8_t tag) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        // Red marks the picture, green the column and blue the row. Columns and rows wrap at 256,
        // so pixels are unique only up to that size.
        for (int x = 0; x < w; ++x) row[x] = Rgba(tag, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 255);
    }
    const std::string path = (dir / (name + ".png")).string();
    // EXPECT rather than ASSERT, because ASSERT can only be used in functions that return void.
    EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
    return path;
}

std::uint32_t PixelAt(SDL_Surface* s, int x, int y) {
    // No bounds check: x and y must lie inside the surface.
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch)[x];
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

} // namespace

TEST(AtlasBuilder, WritesPagesAndJsonThatMatchThePictures) {
    TempDir dir("atlaspack_build_test");
    BuildRequest req;
    req.AtlasName = "UI";
    req.OutDir = (dir.Path / "out").string();
    // With 4 extra pixels the cells are 44 x 34, 68 x 52 and 7 x 7. Their widths add up to 119, so
    // they share one shelf of a 128 x 64 page: Panel at x 2, Rare at 70 and Dot at 114.
    req.Pictures = {WritePicture(dir.Path, "Rare", 40, 30, 1), WritePicture(dir.Path, "Panel", 64, 48, 2),
                    WritePicture(dir.Path, "Dot", 3, 3, 3)};
    const fs::path metaFile = dir.Path / "sprites.json";
    // The temporary stream is destroyed at the end of this statement, so the file is complete
    // before BuildAtlas reads it.
    std::ofstream(metaFile) << R"({"Panel": {"border": [10, 12, 14, 16]}, "Dot": {"pivot": [0, 1], "ppu": 50}})";
    req.MetaFile = metaFile.string();

    ASSERT_EQ(BuildAtlas(req), 3u);

    const auto doc = nlohmann::json::parse(ReadFile(dir.Path / "out" / "UI.json"));
    ASSERT_EQ(doc["pages"], nlohmann::json::array({"UI.png"}));
    SDL_Surface* raw = IMG_Load((dir.Path / "out" / "UI.png").string().c_str());
    ASSERT_NE(raw, nullptr);
    // IMG_Load may choose another pixel format, while PixelAt reads 32-bit values in the byte
    // order that Rgba produces.
    SDL_Surface* page = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);

    struct Expect {
        const char* name;
        int w, h;
        std::uint8_t tag;
    };
    for (const Expect& e : {Expect{"Rare", 40, 30, 1}, Expect{"Panel", 64, 48, 2}, Expect{"Dot", 3, 3, 3}}) {
        SCOPED_TRACE(e.name);
        const auto& s = doc["sprites"][e.name];
        ASSERT_TRUE(s.is_object());
        EXPECT_EQ(s["page"], 0);
        EXPECT_EQ(s["w"], e.w);
        EXPECT_EQ(s["h"], e.h);
        // The position is read from the JSON rather than fixed here, so the checks test that JSON
        // and picture agree.
        const int x0 = s["x"], y0 = s["y"];
        // Every pixel copied to its place.
        for (int y = 0; y < e.h; ++y)
            for (int x = 0; x < e.w; ++x)
                ASSERT_EQ(PixelAt(page, x0 + x, y0 + y),
                          Rgba(e.tag, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 255))
                    << x << "," << y;
        // The rim repeats the edge, so filtering at the border samples the sprite's own colour.
        EXPECT_EQ(PixelAt(page, x0 - 1, y0 - 1), PixelAt(page, x0, y0));
        // The remainder keeps the row inside small sprites: 5 % 3 is row 2 for Dot, while the
        // taller two use row 5.
        EXPECT_EQ(PixelAt(page, x0 + e.w, y0 + 5 % e.h), PixelAt(page, x0 + e.w - 1, y0 + 5 % e.h));
        EXPECT_EQ(PixelAt(page, x0 + 1, y0 + e.h), PixelAt(page, x0 + 1, y0 + e.h - 1));
    }
    SDL_FreeSurface(page);
    EXPECT_EQ(doc["sprites"]["Panel"]["border"], nlohmann::json::array({10, 12, 14, 16}));
    // Rare has no entry in the settings file, so its values show the defaults.
    EXPECT_EQ(doc["sprites"]["Rare"]["border"], nlohmann::json::array({0, 0, 0, 0}));
    EXPECT_EQ(doc["sprites"]["Rare"]["pivotX"], 0.5);
    EXPECT_EQ(doc["sprites"]["Dot"]["pivotX"], 0.0);
    EXPECT_EQ(doc["sprites"]["Dot"]["pivotY"], 1.0);
    EXPECT_EQ(doc["sprites"]["Dot"]["ppu"], 50.0);
    EXPECT_EQ(doc["sprites"]["Rare"]["ppu"], 100.0);

    // Building again from the same inputs gives the same bytes.
    const std::string json1 = ReadFile(dir.Path / "out" / "UI.json");
    // Both files are kept in memory because the second build overwrites them.
    const std::string png1 = ReadFile(dir.Path / "out" / "UI.png");
    // Reversing the list shows that the order of the pictures does not matter, as the packer sorts
    // by size and name.
    std::reverse(req.Pictures.begin(), req.Pictures.end());
    BuildAtlas(req);
    EXPECT_EQ(ReadFile(dir.Path / "out" / "UI.json"), json1);
    EXPECT_EQ(ReadFile(dir.Path / "out" / "UI.png"), png1);
}

TEST(AtlasBuilder, ExtraPagesAreNamedAndStalePagesRemoved) {
    TempDir dir("atlaspack_pages_test");
    BuildRequest req;
    req.AtlasName = "UI";
    req.OutDir = (dir.Path / "out").string();
    // Each cell is 104 px, and two side by side would need 208, so a 128 px page holds one sprite
    // and five pictures make five pages.
    req.Options.MaxPageSize = 128;
    for (int i = 0; i < 5; ++i) req.Pictures.push_back(WritePicture(dir.Path, "P" + std::to_string(i), 100, 100, 9));
    BuildAtlas(req);
    auto doc = nlohmann::json::parse(ReadFile(dir.Path / "out" / "UI.json"));
    EXPECT_EQ(doc["pages"], nlohmann::json::array({"UI.png", "UI_1.png", "UI_2.png", "UI_3.png", "UI_4.png"}));
    EXPECT_TRUE(fs::exists(dir.Path / "out" / "UI_4.png"));

    // The second build goes to the same folder, where the five earlier pages still lie.
    req.Pictures.resize(2);
    BuildAtlas(req);
    doc = nlohmann::json::parse(ReadFile(dir.Path / "out" / "UI.json"));
    EXPECT_EQ(doc["pages"], nlohmann::json::array({"UI.png", "UI_1.png"}));
    EXPECT_FALSE(fs::exists(dir.Path / "out" / "UI_2.png"));
    // Checking the last page as well as UI_2 shows that the removal goes on past the first
    // leftover file.
    EXPECT_FALSE(fs::exists(dir.Path / "out" / "UI_4.png"));
}

TEST(AtlasBuilder, ReportsTheFileAtFault) {
    TempDir dir("atlaspack_error_test");
    const std::string a = WritePicture(dir.Path, "A", 8, 8, 1);
    fs::create_directories(dir.Path / "sub");
    // Same file name in another folder, so both pictures map to the sprite name "A".
    const std::string a2 = WritePicture(dir.Path / "sub", "A", 8, 8, 2);
    const fs::path broken = dir.Path / "Broken.png";
    std::ofstream(broken) << "not a png";
    const fs::path meta = dir.Path / "sprites.json";
    std::ofstream(meta) << R"({"Missing": {"border": [1, 1, 1, 1]}})";
    const fs::path bigBorder = dir.Path / "big.json";
    // Left and right add up to 10, more than the picture's width of 8.
    std::ofstream(bigBorder) << R"({"A": {"border": [5, 0, 5, 0]}})";

    struct Case {
        const char* what;
        std::vector<std::string> pictures;
        std::string metaFile;
        std::string message;
    };
    const Case cases[] = {
        {"same name twice", {a, a2}, "", "two pictures are named \"A\": " + a + " and " + a2},
        {"unreadable picture", {a, broken.string()}, "", "cannot read picture " + broken.string()},
        {"settings for a missing picture",
         {a},
         meta.string(),
         "settings for \"Missing\", but there is no such picture"},
        {"border larger than the picture", {a}, bigBorder.string(), "sprite \"A\": border [5, 0, 5, 0] is larger"},
        {"missing settings file", {a}, (dir.Path / "nope.json").string(), "cannot open"},
    };
    // Every case fails before BuildAtlas creates the output folder, so the cases can share one
    // path.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuildRequest req;
        req.AtlasName = "UI";
        req.OutDir = (dir.Path / "out").string();
        req.Pictures = c.pictures;
        req.MetaFile = c.metaFile;
        try {
            BuildAtlas(req);
            // Reached only if nothing was thrown. An exception of another type is not caught here
            // and fails the test as well.
            ADD_FAILURE() << "no error";
        } catch (const PackError& e) {
            // Looks for a part of the message, since the full text also has a prefix and sometimes
            // a reason from a library.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}
