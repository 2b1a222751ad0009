/*
 * Turns a list of picture files into PNG pages and one JSON file that tells where each sprite
 * lies. Settings and pictures are read and checked, and the layout is computed, before the output
 * folder is touched, so bad input leaves earlier output as it was. Each page is then drawn from
 * the pictures, which stay in memory until the end. The JSON is written last, when the page files
 * it names are in place.
 */
#include "AtlasBuilder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace AtlasPack {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface LoadRgba(const std::string& path) {
    Surface raw(IMG_Load(path.c_str()));
    if (!raw) throw PackError("atlaspack: cannot read picture " + path + ": " + IMG_GetError());
    // BlitExtruded copies whole pixels as 32-bit values, so palette, grey or RGB pictures must
    // first become four bytes per pixel.
    Surface rgba(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) throw PackError("atlaspack: cannot convert picture " + path + ": " + SDL_GetError());
    return rgba;
}

std::uint32_t* Row(SDL_Surface* s, int y) {
    // pitch counts bytes and may exceed w * 4, so the step to row y is made on a byte pointer
    // before the cast.
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
}

// Copies `src` to (x, y) of `dst` and repeats its edge pixels `extrude` times outwards.
void BlitExtruded(SDL_Surface* src, SDL_Surface* dst, int x, int y, int extrude) {
    // Writes columns x - extrude to x + w + extrude - 1 without a bounds check, so the layout must
    // keep that rim free. With width 3 and extrude 1, dx runs -1, 0, 1, 2, 3 and reads columns 0,
    // 0, 1, 2, 2. The clamps need a size of at least 1, which PackLayout enforces.
    for (int dy = -extrude; dy < src->h + extrude; ++dy) {
        const int sy = std::clamp(dy, 0, src->h - 1);
        const std::uint32_t* in = Row(src, sy);
        std::uint32_t* out = Row(dst, y + dy);
        for (int dx = -extrude; dx < src->w + extrude; ++dx) {
            const int sx = std::clamp(dx, 0, src->w - 1);
            out[x + dx] = in[sx];
        }
    }
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw PackError("atlaspack: cannot open " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::string& path, const std::string& text) {
    const std::string tmp = path + ".tmp";
    {
        // The inner block closes the stream, flushing its buffer, before the rename below.
        std::ofstream out(tmp, std::ios::binary);
        out << text;
        if (!out) throw PackError("atlaspack: cannot write " + tmp);
    }
    std::filesystem::rename(tmp, path);
}

} // namespace

size_t BuildAtlas(const BuildRequest& request) {
    std::map<std::string, SpriteMeta> meta;
    if (!request.MetaFile.empty()) meta = ParseMeta(ReadText(request.MetaFile), request.MetaFile);

    std::map<std::string, Surface> pictures;
    std::map<std::string, std::string> sourceOf;
    std::vector<SpriteSize> sizes;
    for (const std::string& path : request.Pictures) {
        const std::string name = SpriteNameOf(path);
        // PackLayout refuses duplicates too but knows only names; checking here lets the message
        // give both paths.
        if (auto it = sourceOf.find(name); it != sourceOf.end())
            throw PackError("atlaspack: two pictures are named \"" + name + "\": " + it->second + " and " + path);
        sourceOf[name] = path;
        Surface s = LoadRgba(path);
        sizes.push_back({name, s->w, s->h});
        pictures.emplace(name, std::move(s));
    }
    for (const auto& [name, m] : meta) {
        auto it = pictures.find(name);
        if (it == pictures.end())
            throw PackError(request.MetaFile + ": settings for \"" + name + "\", but there is no such picture");
        ValidateMeta(name, m, it->second->w, it->second->h);
    }

    const Layout layout = PackLayout(sizes, request.Options);

    std::filesystem::create_directories(request.OutDir);
    std::vector<std::string> pageFiles;
    for (size_t page = 0; page < layout.Pages.size(); ++page) {
        const std::string file = request.AtlasName + (page == 0 ? "" : "_" + std::to_string(page)) + ".png";
        pageFiles.push_back(file);
        Surface canvas(
            SDL_CreateRGBSurfaceWithFormat(0, layout.Pages[page].W, layout.Pages[page].H, 32, SDL_PIXELFORMAT_RGBA32));
        if (!canvas) throw PackError(std::string("atlaspack: cannot make a page: ") + SDL_GetError());
        for (int y = 0; y < canvas->h; ++y) std::memset(Row(canvas.get(), y), 0, canvas->w * 4);
        for (const Placement& p : layout.Placements) {
            if (p.Page != static_cast<int>(page)) continue;
            BlitExtruded(pictures.at(p.Name).get(), canvas.get(), p.X, p.Y, request.Options.Extrude);
        }
        const std::string path = (std::filesystem::path(request.OutDir) / file).string();
        const std::string tmp = path + ".tmp.png";
        // Saving under a temporary name means a failed save leaves the previous page file
        // untouched.
        if (IMG_SavePNG(canvas.get(), tmp.c_str()) != 0)
            throw PackError("atlaspack: cannot write " + path + ": " + IMG_GetError());
        std::filesystem::rename(tmp, path);
    }
    // A page file left over from an earlier, larger atlas would confuse nobody reading the JSON,
    // but it would ship; remove it.
    for (size_t page = layout.Pages.size();; ++page) {
        const auto stale =
            std::filesystem::path(request.OutDir) / (request.AtlasName + "_" + std::to_string(page) + ".png");
        // Stops at the first number without a file: going from 5 pages to 2 removes _2, _3 and _4,
        // then ends at _5.
        if (!std::filesystem::remove(stale)) break;
    }
    WriteText((std::filesystem::path(request.OutDir) / (request.AtlasName + ".json")).string(),
              AtlasJson(layout, pageFiles, meta));
    return layout.Placements.size();
}

} // namespace AtlasPack
