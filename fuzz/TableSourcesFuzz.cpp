// One source sheet of the table build, replaced by the input, through the CSV reader and every
// check of tablegen: findings, never an exception. The first byte picks the sheet: the 39 tables
// in load order, then the six languages.
#include "FuzzTarget.h"

#include "Sources.h"

namespace {

// The shipped sources, read once; each input replaces one sheet for its run and puts it back.
Tablegen::Sources& Shipped() {
    static Tablegen::Sources sources = [] {
        Tablegen::Sources s;
        Tablegen::Diagnostics d;
        Tablegen::ReadSources(IDLE_RPG_TABLE_SOURCE_DIR, s, d);
        return s;
    }();
    return sources;
}

template <typename T>
void CheckWith(Tablegen::Sheet<T>& sheet, std::string_view text, bool rowsRequired) {
    Tablegen::Sheet<T> original = sheet;
    Tablegen::Diagnostics d;
    Tablegen::ReadSheetText(text, rowsRequired, sheet, d);
    Tablegen::CheckSources(Shipped(), d);
    sheet = std::move(original);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::size_t pick = data[0] % (StaticTableList::Size + EnumCount<Define::Language>());
    std::string_view text = Fuzz::Text(data + 1, size - 1);
    Tablegen::Sources& sources = Shipped();
    std::size_t index = 0;
    StaticTableList::ForEach([&]<typename T>() {
        if (index++ == pick) CheckWith(sources.Get<T>(), text, !Tablegen::MayBeEmpty<T>);
    });
    if (pick >= StaticTableList::Size)
        CheckWith(sources.Languages[EnumValues<Define::Language>()[pick - StaticTableList::Size]], text, true);
    return 0;
}
