#include "Field/DamageTextStack.h"

#include "Field/DamageText.h"
#include "Utils/SessionState.h"

#include "engine/Core/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Rounding slack on every side of a box put in the grid.
constexpr float Slack = 1e-3f;
} // namespace

DamageTextStack& DamageTextStack::I() { return SessionState::Current().Get<DamageTextStack>(); }

DamageTextStack::DamageTextStack() {
    _live.reserve(1024);
    _slots.reserve(2048);
    _entries.reserve(4096);
    _usedBuckets.reserve(1024);
}

bool DamageTextStack::Box::Overlaps(const Box& o) const {
    return std::abs(X - o.X) < HalfW + o.HalfW && std::abs(Y - o.Y) < HalfH + o.HalfH;
}

DamageTextStack::Box DamageTextStack::BoxOf(const DamageText& text) {
    const Engine::Vec3 p = text.Position();
    return {p.X, p.Y, text.WorldSize().X * 0.5f, text.WorldSize().Y * 0.5f};
}

int DamageTextStack::Cell(float v, float size) {
    const float c = std::floor(v / size);
    // Far off the field (or not a number): every such box shares one cell.
    if (!(std::abs(c) < 1.0e6f)) return c < 0 ? -1'000'000 : 1'000'000;
    return static_cast<int>(c);
}

DamageTextStack::CellRange DamageTextStack::CellsOf(float x0, float x1, float y0, float y1) {
    return {Cell(x0 - Slack, CellWidth), Cell(x1 + Slack, CellWidth), Cell(y0 - Slack, CellHeight),
            Cell(y1 + Slack, CellHeight)};
}

std::size_t DamageTextStack::BucketOf(int x, int y, int height) {
    const auto h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
                   static_cast<std::uint32_t>(height) * 83492791u;
    return h & (BucketCount - 1);
}

std::size_t DamageTextStack::BandOf(int x, int band, int height) {
    const auto h = static_cast<std::uint32_t>(x) * 2654435761u ^ static_cast<std::uint32_t>(band) * 40503u ^
                   static_cast<std::uint32_t>(height) * 97u;
    return h & (BandCount - 1);
}

int DamageTextStack::HeightClass(float halfH) {
    for (int i = 0; i < _heightCount; ++i)
        if (_heights[i] == halfH) return i;
    if (_heightCount == MaxHeights || !(halfH < 1.0e3f)) return -1;
    _heights[_heightCount] = halfH;
    return _heightCount++;
}

void DamageTextStack::Add(DamageText* text) {
    text->_stackIndex = _live.size();
    text->_stackOrder = _nextOrder++;
    text->_stackSlot = None;
    _live.push_back(text);
    if (_gridBuilt) Register(text);
}

void DamageTextStack::Remove(DamageText* text) {
    if (text->_stackIndex >= _live.size() || _live[text->_stackIndex] != text) return;
    _live[text->_stackIndex] = nullptr;
    ++_holes;
    Unregister(text);
    if (_holes > 64 && _holes * 2 > _live.size()) Compact();
}

const std::vector<DamageText*>& DamageTextStack::Live() {
    Compact();
    return _live;
}

void DamageTextStack::Compact() {
    if (_holes == 0) return;
    std::size_t kept = 0;
    for (DamageText* text : _live) {
        if (text == nullptr) continue;
        text->_stackIndex = kept;
        _live[kept++] = text;
    }
    _live.resize(kept);
    _holes = 0;
}

void DamageTextStack::Refresh() {
    const std::uint64_t frame = Engine::Time::FrameCount();
    if (_gridBuilt && frame == _gridFrame) return;
    _gridFrame = frame;
    _gridBuilt = true;
    // A number rises at most once more before the next frame, by its share of Rise.
    _pad = DamageText::Rise * std::max(0.0f, Engine::Time::DeltaTime()) / DamageText::Lifetime;
    for (std::size_t b : _usedBuckets) _buckets[b] = Bucket{};
    _usedBuckets.clear();
    for (std::size_t b : _usedBands) _bandOldest[b] = ~std::uint64_t{0};
    _usedBands.clear();
    _wide = Bucket{};
    _entries.clear();
    _slots.clear();
    _heightCount = 0;
    Compact();
    for (DamageText* text : _live) Register(text);
}

void DamageTextStack::Insert(Bucket& bucket, const Entry& entry) {
    const auto at = static_cast<std::uint32_t>(_entries.size());
    _entries.push_back(entry);
    Entry& added = _entries.back();
    added.Next = None;
    if (bucket.Head == None) {
        bucket.Head = bucket.Tail = at;
        bucket.MinY = bucket.MaxY = entry.At.Y;
        bucket.MaxHalfH = entry.At.HalfH;
        return;
    }
    bucket.MinY = std::min(bucket.MinY, entry.At.Y);
    bucket.MaxY = std::max(bucket.MaxY, entry.At.Y);
    bucket.MaxHalfH = std::max(bucket.MaxHalfH, entry.At.HalfH);
    // Nearly always the newest: it goes last.
    if (_entries[bucket.Tail].Order <= entry.Order) {
        _entries[bucket.Tail].Next = at;
        bucket.Tail = at;
        return;
    }
    if (entry.Order < _entries[bucket.Head].Order) {
        added.Next = bucket.Head;
        bucket.Head = at;
        return;
    }
    std::uint32_t before = bucket.Head;
    while (_entries[_entries[before].Next].Order <= entry.Order) before = _entries[before].Next;
    added.Next = _entries[before].Next;
    _entries[before].Next = at;
}

void DamageTextStack::Register(DamageText* text) {
    Unregister(text);
    const Box box = BoxOf(*text);
    text->_stackSlot = static_cast<std::uint32_t>(_slots.size());
    _slots.push_back(text);
    const Entry entry{text->_stackOrder, text->_stackSlot, None, box};
    // The row of its centre, every column its box spans.
    const CellRange cells = CellsOf(box.X - box.HalfW, box.X + box.HalfW, box.Y, box.Y);
    const int height = HeightClass(box.HalfH);
    if (cells.Count() > MaxCells || cells.Count() <= 0 || height < 0) {
        Insert(_wide, entry);
        return;
    }
    for (int x = cells.X0; x <= cells.X1; ++x) {
        const std::size_t b = BucketOf(x, cells.Y0, height);
        Bucket& bucket = _buckets[b];
        if (bucket.Head == None)
            _usedBuckets.push_back(b);
        else if (_entries[bucket.Tail].Slot == entry.Slot)
            continue; // columns that share a bucket list it there once
        Insert(bucket, entry);
        std::uint64_t& oldest = _bandOldest[BandOf(x, Band(cells.Y0), height)];
        if (oldest == ~std::uint64_t{0}) _usedBands.push_back(BandOf(x, Band(cells.Y0), height));
        oldest = std::min(oldest, entry.Order);
    }
}

void DamageTextStack::Unregister(DamageText* text) {
    if (text->_stackSlot < _slots.size() && _slots[text->_stackSlot] == text) _slots[text->_stackSlot] = nullptr;
    text->_stackSlot = None;
}

const DamageText* DamageTextStack::FirstIn(const Bucket& bucket, const Box& mine, const DamageText* self,
                                           std::uint64_t before) const {
    if (bucket.Head == None) return nullptr;
    // None of its numbers can reach mine: not walked.
    const float most = bucket.MaxHalfH + mine.HalfH + Slack;
    if (bucket.MaxY + _pad + Slack <= mine.Y - most || bucket.MinY - Slack >= mine.Y + most) return nullptr;
    for (std::uint32_t i = bucket.Head; i != None;) {
        const Entry& e = _entries[i];
        i = e.Next;
        if (e.Order >= before) return nullptr;
        // Columns never move; a number has risen by at most _pad since it was put in.
        if (!(std::abs(e.At.X - mine.X) < e.At.HalfW + mine.HalfW)) continue;
        const float reach = e.At.HalfH + mine.HalfH + Slack;
        if (e.At.Y + _pad + Slack <= mine.Y - reach || e.At.Y - Slack >= mine.Y + reach) continue;
        const DamageText* other = _slots[e.Slot];
        if (other == nullptr || other == self) continue;
        if (BoxOf(*other).Overlaps(mine)) return other;
    }
    return nullptr;
}

const DamageText* DamageTextStack::FirstOver(const Box& mine, const DamageText* self) const {
    const DamageText* best = nullptr;
    std::uint64_t bestOrder = std::numeric_limits<std::uint64_t>::max();
    auto consider = [&](const Bucket& bucket) {
        if (const DamageText* found = FirstIn(bucket, mine, self, bestOrder)) {
            best = found;
            bestOrder = found->_stackOrder;
        }
    };
    consider(_wide);
    for (int height = 0; height < _heightCount; ++height) {
        // Centres that could lie within reach of mine, allowing for the rise since they were put in.
        const float reach = mine.HalfH + _heights[height];
        const CellRange cells =
            CellsOf(mine.X - mine.HalfW, mine.X + mine.HalfW, mine.Y - reach - _pad, mine.Y + reach);
        if (cells.Count() > MaxCells || cells.Count() <= 0) {
            // A box this large meets most of the field: the plain walk.
            for (const DamageText* other : _live) {
                if (other == nullptr || other == self || other->_stackOrder >= bestOrder) continue;
                if (BoxOf(*other).Overlaps(mine)) return other;
            }
            return best;
        }
        for (int x = cells.X0; x <= cells.X1; ++x) {
            // From the top down: the numbers above have risen longest, the oldest are found first
            // and whole bands below are skipped.
            for (int band = Band(cells.Y1); band >= Band(cells.Y0); --band) {
                if (_bandOldest[BandOf(x, band, height)] >= bestOrder) continue;
                const int top = std::min(cells.Y1, band * RowsPerBand + RowsPerBand - 1);
                const int bottom = std::max(cells.Y0, band * RowsPerBand);
                for (int y = top; y >= bottom; --y) consider(_buckets[BucketOf(x, y, height)]);
            }
        }
    }
    return best;
}

void DamageTextStack::Moved(DamageText* text) {
    const bool live = text->_stackIndex < _live.size() && _live[text->_stackIndex] == text;
    if (live && _gridBuilt) Register(text);
}

Engine::Vec3 DamageTextStack::Place(const DamageText* text, Engine::Vec3 start, Engine::Vec3 size) {
    Refresh();
    for (int round = 0; round < 8; ++round) {
        const Box mine{start.X, start.Y, size.X * 0.5f, size.Y * 0.5f};
        const DamageText* under = FirstOver(mine, text);
        if (under == nullptr) break;
        const Box box = BoxOf(*under);
        start.Y = box.Y + box.HalfH + mine.HalfH;
    }
    return start;
}
