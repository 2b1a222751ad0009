// Table assets as the game loads them: the first byte picks the table (the 39 of the login list in
// load order, then the language table), the rest is the asset. It decodes into the table's
// dictionary or is refused with DbLoadError; what decodes encodes back to the same bytes.
#include "FuzzTarget.h"

#include "Data/Utils/DbDictionary.h"
#include "Data/Utils/DbMeta.h"
#include "Data/Utils/StaticTableList.h"

namespace {

template <typename T>
void Decode(std::string_view bytes) {
    try {
        DbMeta<T> meta = DbMeta<T>::Decode(bytes, T::TableName);
        Fuzz::Require(meta.Encode() == bytes, "a decoded asset encodes back to its bytes");
        DbDictionary<T, typename T::Key> dictionary(std::move(meta.Meta));
    } catch (const DbLoadError&) {}
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::size_t pick = data[0] % (StaticTableList::Size + 1);
    std::string_view bytes = Fuzz::Text(data + 1, size - 1);
    std::size_t index = 0;
    StaticTableList::ForEach([&]<typename T>() {
        if (index++ == pick) Decode<T>(bytes);
    });
    if (pick == StaticTableList::Size) Decode<DbLanguage>(bytes);
    return 0;
}
