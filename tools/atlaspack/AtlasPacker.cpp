/*
 * Decides where sprites go on the pages and converts between JSON and the per-sprite settings,
 * without touching any picture data. PackLayout checks and sorts the sprites, then asks FillPage
 * to try page sizes until one takes all that remain, or fills a full-size page and carries on with
 * the rest. ParseMeta checks the form of the settings alone; ValidateMeta needs the picture size
 * and so runs once that is known. AtlasJson joins the finished layout with the settings, using
 * defaults for sprites that have none.
 */
#include "AtlasPacker.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

namespace AtlasPack {

namespace {

// A horizontal strip of a page. Y and H are fixed by the sprite that opens it, while UsedW grows
// as cells are added from the left.
struct Shelf {
    int Y = 0;
    int H = 0;
    int UsedW = 0;
};

// Shelf packing of sprites already sorted tallest first. Returns how many of
// `order` (from `first` on) fit into a page of w x h; fills `out` with them.
size_t FillPage(const std::vector<SpriteSize>& order, size_t first, int w, int h, int cellExtra, int page,
                std::vector<Placement>& out, int& usedW, int& usedH) {
    std::vector<Shelf> shelves;
    int nextY = 0;
    usedW = 0;
    usedH = 0;
    size_t i = first;
    for (; i < order.size(); ++i) {
        const SpriteSize& s = order[i];
        const int cw = s.W + cellExtra;
        const int ch = s.H + cellExtra;
        Shelf* target = nullptr;
        for (Shelf& shelf : shelves) {
            // Takes the first shelf with room. Because sprites come tallest first, a later cell is
            // never taller than an existing shelf, so in practice the width decides.
            if (ch <= shelf.H && shelf.UsedW + cw <= w) {
                target = &shelf;
                break;
            }
        }
        if (!target) {
            // Stops at the first sprite that does not fit, even if a smaller one later would. The
            // placed sprites are thus an unbroken run, and the caller can resume at first plus the
            // returned count.
            if (nextY + ch > h || cw > w) break;
            shelves.push_back({nextY, ch, 0});
            nextY += ch;
            // Taken after push_back, which may move the shelves in memory.
            target = &shelves.back();
        }
        // Shifts the sprite into its cell so that its rim stays inside. With extrude 1 and padding
        // 2, cellExtra is 4 and edge is 2: one empty pixel, one rim pixel, then the sprite.
        const int edge = cellExtra / 2;
        out.push_back({s.Name, page, target->UsedW + edge, target->Y + edge, s.W, s.H});
        target->UsedW += cw;
        usedW = std::max(usedW, target->UsedW);
        usedH = std::max(usedH, target->Y + target->H);
    }
    return i - first;
}

int NextPow2(int v) {
    // Gives 128 for 104, 128 for 128 and 256 for 129; 0 gives 1.
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}

} // namespace

Layout PackLayout(std::vector<SpriteSize> sprites, const PackOptions& options) {
    // Each cell holds the sprite, its extruded rim and half the padding on each side.
    const int cellExtra = 2 * options.Extrude + options.Padding;
    std::set<std::string> names;
    for (const SpriteSize& s : sprites) {
        if (!names.insert(s.Name).second) throw PackError("atlaspack: two pictures are named \"" + s.Name + "\"");
        if (s.W <= 0 || s.H <= 0) throw PackError("atlaspack: picture \"" + s.Name + "\" is empty");
        // The whole cell must fit, not just the picture: with the default options the largest side
        // is 4092, since 4092 + 4 = 4096. This also guarantees that the packing loop below makes
        // progress.
        if (s.W + cellExtra > options.MaxPageSize || s.H + cellExtra > options.MaxPageSize)
            throw PackError("atlaspack: picture \"" + s.Name + "\" (" + std::to_string(s.W) + " x " +
                            std::to_string(s.H) + ") does not fit a page of " + std::to_string(options.MaxPageSize) +
                            " pixels");
    }
    // Height first is what FillPage relies on. The name settles ties, and since names are unique
    // the order is total, so the layout does not depend on the input order.
    std::sort(sprites.begin(), sprites.end(), [](const SpriteSize& a, const SpriteSize& b) {
        if (a.H != b.H) return a.H > b.H;
        if (a.W != b.W) return a.W > b.W;
        return a.Name < b.Name;
    });

    Layout layout;
    size_t first = 0;
    while (first < sprites.size()) {
        const int page = static_cast<int>(layout.Pages.size());
        // Smallest power-of-two page (square, or twice as wide as tall) that takes the rest;
        // otherwise a full-size page takes what it can and the rest goes on.
        std::vector<PageSize> candidates;
        // Builds the sizes by growing area: 64 x 64, 128 x 64, 128 x 128, 256 x 128 and so on. A
        // limit that is not a power of two, such as 3000, is added below as the last candidate.
        for (int side = 64; side <= options.MaxPageSize; side *= 2) {
            if (side / 2 >= 64) candidates.push_back({side, side / 2});
            candidates.push_back({side, side});
        }
        if (candidates.empty() || candidates.back().W != options.MaxPageSize)
            candidates.push_back({options.MaxPageSize, options.MaxPageSize});
        bool placedAll = false;
        for (const PageSize& c : candidates) {
            std::vector<Placement> trial;
            int uw = 0, uh = 0;
            // Each try fills its own list, so a page that turns out too small leaves nothing
            // behind in the layout.
            const size_t n = FillPage(sprites, first, c.W, c.H, cellExtra, page, trial, uw, uh);
            if (first + n == sprites.size()) {
                layout.Pages.push_back(c);
                layout.Placements.insert(layout.Placements.end(), trial.begin(), trial.end());
                first += n;
                placedAll = true;
                break;
            }
        }
        if (!placedAll) {
            std::vector<Placement> trial;
            int uw = 0, uh = 0;
            // At least one sprite is placed here, because each was checked against an empty
            // full-size page; the outer loop therefore ends.
            const size_t n =
                FillPage(sprites, first, options.MaxPageSize, options.MaxPageSize, cellExtra, page, trial, uw, uh);
            // Trims the page to the used area, rounded up to a power of two but capped at the
            // limit. The used area never exceeds the limit, so no sprite is cut off.
            layout.Pages.push_back(
                {std::min(NextPow2(uw), options.MaxPageSize), std::min(NextPow2(uh), options.MaxPageSize)});
            layout.Placements.insert(layout.Placements.end(), trial.begin(), trial.end());
            first += n;
        }
    }
    std::sort(layout.Placements.begin(), layout.Placements.end(),
              [](const Placement& a, const Placement& b) { return a.Name < b.Name; });
    return layout;
}

std::map<std::string, SpriteMeta> ParseMeta(const std::string& jsonText, const std::string& sourceName) {
    std::map<std::string, SpriteMeta> result;
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(jsonText);
    } catch (const nlohmann::json::parse_error& e) {
        throw PackError(sourceName + ": not valid JSON: " + e.what());
    }
    if (!doc.is_object()) throw PackError(sourceName + ": expected an object of sprite names");
    for (const auto& [name, entry] : doc.items()) {
        const std::string where = sourceName + ": sprite \"" + name + "\"";
        if (!entry.is_object()) throw PackError(where + ": expected an object");
        SpriteMeta meta;
        for (const auto& [key, value] : entry.items()) {
            if (key == "border") {
                if (!value.is_array() || value.size() != 4)
                    throw PackError(where + ": \"border\" must be [left, top, right, bottom]");
                for (size_t i = 0; i < 4; ++i) {
                    // The type test comes first, so 2.5 or a string is refused before get<int> is
                    // reached.
                    if (!value[i].is_number_integer() || value[i].get<int>() < 0)
                        throw PackError(where + ": \"border\" values must be whole numbers of pixels, 0 or more");
                    meta.Border[i] = value[i].get<int>();
                }
            } else if (key == "pivot") {
                if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
                    throw PackError(where + ": \"pivot\" must be [x, y]");
                meta.PivotX = value[0].get<float>();
                meta.PivotY = value[1].get<float>();
            } else if (key == "ppu") {
                // Tests the value as a float, the form in which it is stored; the negated
                // comparison would refuse NaN as well as 0 and negatives.
                if (!value.is_number() || !(value.get<float>() > 0.0f))
                    throw PackError(where + ": \"ppu\" must be a number above 0");
                meta.Ppu = value.get<float>();
            } else if (key == "comment") {
                // free text for artists
            } else {
                // Refusing unknown keys turns a misspelling such as "boarder" into an error
                // instead of a silently ignored setting.
                throw PackError(where + ": unknown setting \"" + key + "\"");
            }
        }
        result[name] = meta;
    }
    return result;
}

void ValidateMeta(const std::string& name, const SpriteMeta& meta, int w, int h) {
    const auto& b = meta.Border;
    // Opposite insets may meet but not cross: left 30 and right 30 pass for width 60 and fail for
    // 59.
    if (b[0] + b[2] > w || b[1] + b[3] > h)
        throw PackError("atlaspack: sprite \"" + name + "\": border [" + std::to_string(b[0]) + ", " +
                        std::to_string(b[1]) + ", " + std::to_string(b[2]) + ", " + std::to_string(b[3]) +
                        "] is larger than the picture (" + std::to_string(w) + " x " + std::to_string(h) + ")");
    // A JSON number such as 1e39 is too large for a float and can become infinity. Finite pivots
    // outside 0 to 1 are accepted.
    if (!std::isfinite(meta.PivotX) || !std::isfinite(meta.PivotY))
        throw PackError("atlaspack: sprite \"" + name + "\": pivot is not a number");
}

std::string AtlasJson(const Layout& layout, const std::vector<std::string>& pageFiles,
                      const std::map<std::string, SpriteMeta>& meta) {
    // ordered_json keeps insertion order, so sprites appear in the order of the placements, which
    // PackLayout sorted by name.
    nlohmann::ordered_json doc;
    doc["pages"] = pageFiles;
    // Starting from an explicit object makes an empty layout write {} rather than null.
    nlohmann::ordered_json sprites = nlohmann::ordered_json::object();
    for (const Placement& p : layout.Placements) {
        SpriteMeta m;
        if (auto it = meta.find(p.Name); it != meta.end()) m = it->second;
        nlohmann::ordered_json s;
        // An index into "pages", so pageFiles must be in page order.
        s["page"] = p.Page;
        s["x"] = p.X;
        s["y"] = p.Y;
        s["w"] = p.W;
        s["h"] = p.H;
        s["pivotX"] = m.PivotX;
        s["pivotY"] = m.PivotY;
        s["border"] = {m.Border[0], m.Border[1], m.Border[2], m.Border[3]};
        s["ppu"] = m.Ppu;
        sprites[p.Name] = s;
    }
    doc["sprites"] = sprites;
    return doc.dump(1) + "\n";
}

// Only the last extension goes, so "a.b.png" gives "a.b". Folders are dropped, so equal file names
// in different folders collide.
std::string SpriteNameOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }

} // namespace AtlasPack
