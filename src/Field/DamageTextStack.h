#pragma once

#include "engine/Core/Vec3.h"

#include <array>
#include <cstdint>
#include <vector>

class DamageText;

// The damage numbers up on the field, and where a new one stands: above the first number, in the
// order they came, that its box would cover, up to eight times (DamageText::Show). One per session.
//
// A crowd keeps thousands of numbers up, most of them over the hero, so a new number looks only at
// those near it: once a frame every number is put in a grid of its height (numbers come in a few
// heights), in the row of its centre and every column its box spans; a search walks the cells whose
// numbers could overlap it, allowing for the most they rise before the next frame, oldest first.
// The answer is the one a walk of every number gives.
class DamageTextStack {
public:
    // Grid cells: world units wide and tall.
    static constexpr float CellWidth = 0.5f;
    static constexpr float CellHeight = 0.02f;
    // A search over more cells than this walks every number instead.
    static constexpr long long MaxCells = 256;

    static DamageTextStack& I();
    // Sized for a crowd's numbers from the start: a fight then allocates nothing for them.
    DamageTextStack();

    // A number came up (enabled) or went (disabled); each is counted once.
    void Add(DamageText* text);
    void Remove(DamageText* text);
    // Where a number of `size` (world units) shown at `start` stands.
    Engine::Vec3 Place(const DamageText* text, Engine::Vec3 start, Engine::Vec3 size);
    // A number up was shown again (its start or size changed).
    void Moved(DamageText* text);

    // The numbers up now, in the order they came.
    const std::vector<DamageText*>& Live();

private:
    struct Box {
        float X, Y, HalfW, HalfH;
        bool Overlaps(const Box& o) const;
    };
    struct CellRange {
        int X0, X1, Y0, Y1;
        long long Count() const { return (X1 - X0 + 1LL) * (Y1 - Y0 + 1LL); }
    };
    static constexpr std::uint32_t None = ~std::uint32_t{0};
    // A number in a cell, with the box it had when put there (it may have risen since, by _pad);
    // the next of its bucket, oldest first.
    struct Entry {
        std::uint64_t Order;
        std::uint32_t Slot;
        std::uint32_t Next;
        Box At;
    };
    // The numbers of one or more cells (cells may share a bucket), and the span of their boxes.
    struct Bucket {
        std::uint32_t Head = None, Tail = None;
        float MinY = 0, MaxY = 0, MaxHalfH = 0;
    };
    static constexpr std::size_t BucketCount = 4096;
    // Rows are summed up in bands: the oldest number in any cell of a band, so a search skips a
    // band with nothing older than what it has found (shared slots keep the oldest of theirs).
    static constexpr int RowsPerBand = 16;
    static constexpr std::size_t BandCount = 1024;
    static std::size_t BandOf(int x, int band, int height);
    static int Band(int row) { return row >= 0 ? row / RowsPerBand : -((-row - 1) / RowsPerBand) - 1; }

    static Box BoxOf(const DamageText& text);
    static int Cell(float v, float size);
    static CellRange CellsOf(float x0, float x1, float y0, float y1);
    static std::size_t BucketOf(int x, int y, int height);
    // The grid of numbers of half height `halfH`; -1 when there are too many heights already.
    int HeightClass(float halfH);
    void Compact();
    // Puts every number in the grid afresh when the frame changed since it was last done.
    void Refresh();
    void Register(DamageText* text);
    void Unregister(DamageText* text);
    void Insert(Bucket& bucket, const Entry& entry);
    // The first number of the bucket, oldest first, whose box overlaps `mine`, older than `before`.
    const DamageText* FirstIn(const Bucket& bucket, const Box& mine, const DamageText* self,
                              std::uint64_t before) const;
    // The first number in the order they came whose box overlaps `mine`, other than `self`.
    const DamageText* FirstOver(const Box& mine, const DamageText* self) const;

    // The numbers in the order they came; a gone one leaves a hole until Compact.
    std::vector<DamageText*> _live;
    std::size_t _holes = 0;
    std::uint64_t _nextOrder = 1;

    // What a slot of the grid stands for: null once its number went or was put in again.
    std::vector<DamageText*> _slots;
    // Every bucket's entries, in one store: nothing to grow per bucket once it has its size.
    std::vector<Entry> _entries;
    std::vector<Bucket> _buckets = std::vector<Bucket>(BucketCount);
    std::vector<std::size_t> _usedBuckets;
    std::vector<std::uint64_t> _bandOldest = std::vector<std::uint64_t>(BandCount, ~std::uint64_t{0});
    std::vector<std::size_t> _usedBands;
    Bucket _wide;
    // The half heights of the grids.
    static constexpr int MaxHeights = 8;
    std::array<float, MaxHeights> _heights{};
    int _heightCount = 0;
    std::uint64_t _gridFrame = ~std::uint64_t{0};
    bool _gridBuilt = false;
    // World units any number may still rise before the grid is made again.
    float _pad = 0.0f;
};
