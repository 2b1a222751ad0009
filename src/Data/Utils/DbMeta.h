/*
 * Turns a vector of records into one byte string and back, with the column list of the record type
 * driving both directions. Encode writes a header, the columns' names and types, then the values
 * through a Writer. Decode walks the same sequence with a Reader and compares header and columns
 * with the current record type before it builds a record. WriteValue and ReadValue choose the
 * encoding from a member's C++ type, so their branches must stay mirror images. Input that does
 * not match or ends early raises a DbLoadError naming the asset.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Utils/DbColumn.h"

// The content of one table asset: the records in source row order.
//
// Encoding (little-endian): "IRTB", format version, the column list (name and type of every stored
// member, so an asset made for another record layout is refused instead of misread), the record count,
// then every record's members in column order. Integers and floats are 4 bytes, longs 8, bools 1,
// enumerations their 4-byte value, texts and lists a 4-byte count followed by the bytes or elements.
template <typename T>
struct DbMeta {
    std::vector<T> Meta;

    DbMeta() = default;
    explicit DbMeta(std::vector<T> records) : Meta(std::move(records)) {}

    std::string Encode() const;
    // `assetName` only names the asset in errors.
    static DbMeta Decode(std::string_view bytes, std::string_view assetName);
};

namespace DbCodec {

inline constexpr std::string_view Magic = "IRTB";
// Decode accepts exactly this number. The column check sees only names and types, so a change in
// how a value is encoded needs a new version to be noticed.
inline constexpr uint32_t Version = 1;

class Writer {
public:
    void U32(uint32_t v) { Fixed(v); }
    void I32(int32_t v) { Fixed(static_cast<uint32_t>(v)); }
    void I64(int64_t v) { Fixed(static_cast<uint64_t>(v)); }
    void F32(float v) { Fixed(std::bit_cast<uint32_t>(v)); }
    void Bool(bool v) { _bytes.push_back(v ? '\1' : '\0'); }
    void Text(std::string_view s) {
        U32(static_cast<uint32_t>(s.size()));
        _bytes.append(s);
    }
    void Raw(std::string_view s) { _bytes.append(s); }
    // Moves the buffer out, so it is the last call on a writer.
    std::string Take() { return std::move(_bytes); }

private:
    template <typename I>
    void Fixed(I v) {
        // Shifting gives the same low-byte-first order on any host: 0x01020304 is written as 04 03
        // 02 01.
        for (std::size_t i = 0; i < sizeof(I); ++i) _bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    std::string _bytes;
};

// Holds views of the bytes and the name, so both must outlive the reader. Reads go through Take,
// which keeps _pos from passing the end.
class Reader {
public:
    Reader(std::string_view bytes, std::string_view assetName) : _bytes(bytes), _asset(assetName) {}

    uint32_t U32() { return Fixed<uint32_t>(); }
    int32_t I32() { return static_cast<int32_t>(Fixed<uint32_t>()); }
    int64_t I64() { return static_cast<int64_t>(Fixed<uint64_t>()); }
    float F32() { return std::bit_cast<float>(Fixed<uint32_t>()); }
    bool Bool() {
        uint8_t b = static_cast<uint8_t>(Take(1)[0]);
        // The writer emits only 0 or 1, so another value means damaged bytes or a reader out of
        // step.
        if (b > 1) Fail("a bool holds " + std::to_string(b));
        return b == 1;
    }
    std::string Text() {
        uint32_t n = U32();
        return std::string(Take(n));
    }
    std::string_view Take(std::size_t n) {
        // Compares with what is left instead of computing _pos + n, which could wrap for a huge n.
        // With 10 bytes and _pos at 8, Take(2) reaches the end and Take(4) fails.
        if (_bytes.size() - _pos < n)
            Fail("the asset ends early (at byte " + std::to_string(_pos) + " of " + std::to_string(_bytes.size()) +
                 ")");
        std::string_view s = _bytes.substr(_pos, n);
        _pos += n;
        return s;
    }
    // A count that cannot fit in what is left is a corrupt asset, not a reason to allocate gigabytes.
    uint32_t Count(std::size_t minBytesEach) {
        uint32_t n = U32();
        // Dividing the remainder avoids overflow in n * minBytesEach. With 20 bytes left and a
        // minimum of 4, a count of 5 passes and 6 fails. Passing does not promise that longer
        // elements fit; Take still checks those.
        if (minBytesEach > 0 && n > (_bytes.size() - _pos) / minBytesEach)
            Fail("a count of " + std::to_string(n) + " does not fit in the asset");
        return n;
    }
    bool AtEnd() const { return _pos == _bytes.size(); }
    [[noreturn]] void Fail(const std::string& what) const {
        throw DbLoadError("table asset " + std::string(_asset) + " cannot be decoded: " + what);
    }

private:
    template <typename I>
    I Fixed() {
        std::string_view s = Take(sizeof(I));
        I v = 0;
        // The cast to uint8_t comes first because char may be signed: 0x80 would otherwise widen
        // to 0xFFFFFF80 and set the higher bits too.
        for (std::size_t i = 0; i < sizeof(I); ++i) v |= static_cast<I>(static_cast<uint8_t>(s[i])) << (8 * i);
        return v;
    }
    std::string_view _bytes;
    std::string_view _asset;
    std::size_t _pos = 0;
};

template <typename V>
void WriteValue(Writer& w, const V& v) {
    // The last branch takes containers and recurses per element, so nested lists work as well. An
    // int32_t list {7, 9} becomes the values 2, 7, 9 in 12 bytes.
    if constexpr (std::is_same_v<V, int32_t>)
        w.I32(v);
    else if constexpr (std::is_same_v<V, int64_t>)
        w.I64(v);
    else if constexpr (std::is_same_v<V, float>)
        w.F32(v);
    else if constexpr (std::is_same_v<V, bool>)
        w.Bool(v);
    else if constexpr (std::is_same_v<V, std::string>)
        w.Text(v);
    else if constexpr (ReflectedEnum<V>)
        w.I32(static_cast<int32_t>(v));
    else {
        w.U32(static_cast<uint32_t>(v.size()));
        for (const auto& e : v) WriteValue(w, e);
    }
}

template <typename V>
V ReadValue(Reader& r) {
    if constexpr (std::is_same_v<V, int32_t>)
        return r.I32();
    else if constexpr (std::is_same_v<V, int64_t>)
        return r.I64();
    else if constexpr (std::is_same_v<V, float>)
        return r.F32();
    else if constexpr (std::is_same_v<V, bool>)
        return r.Bool();
    else if constexpr (std::is_same_v<V, std::string>)
        return r.Text();
    else if constexpr (ReflectedEnum<V>) {
        // Values are kept as stored even if they are not members: the table generator refuses such
        // sources, and a newer enumeration member must not make an older game refuse the asset.
        return static_cast<V>(r.I32());
    } else {
        V list;
        // The smallest encoded element, a bool, takes one byte, so a minimum of 1 suits every
        // element type and bounds the reserve below.
        uint32_t n = r.Count(1);
        list.reserve(n);
        for (uint32_t i = 0; i < n; ++i) list.push_back(ReadValue<typename V::value_type>(r));
        return list;
    }
}

} // namespace DbCodec

template <typename T>
std::string DbMeta<T>::Encode() const {
    DbCodec::Writer w;
    w.Raw(DbCodec::Magic);
    w.U32(DbCodec::Version);
    w.U32(static_cast<uint32_t>(DbColumnCount<T>()));
    // Values carry no tags. They can be told apart only because this loop, the record loop and
    // Decode visit the columns in the same order.
    DbForEachColumn<T>([&](const auto& column) {
        using V = std::remove_cvref_t<decltype(std::declval<const T&>().*(column.Member))>;
        w.Text(column.Name);
        w.Text(DbTypeName<V>());
    });
    w.U32(static_cast<uint32_t>(Meta.size()));
    for (const T& record : Meta)
        DbForEachColumn<T>([&](const auto& column) { DbCodec::WriteValue(w, record.*(column.Member)); });
    return w.Take();
}

template <typename T>
DbMeta<T> DbMeta<T>::Decode(std::string_view bytes, std::string_view assetName) {
    DbCodec::Reader r(bytes, assetName);
    // substr shortens itself to the input, so fewer than four bytes also end in this message
    // instead of the one for an early end.
    if (bytes.substr(0, DbCodec::Magic.size()) != DbCodec::Magic) r.Fail("it is not a table asset");
    r.Take(DbCodec::Magic.size());
    if (uint32_t version = r.U32(); version != DbCodec::Version)
        r.Fail("format version " + std::to_string(version) + ", expected " + std::to_string(DbCodec::Version));
    uint32_t columns = r.U32();
    // Must precede the loop, which reads one name and type for each column of T, whatever number
    // the asset states.
    if (columns != DbColumnCount<T>())
        r.Fail("it has " + std::to_string(columns) + " columns, " + std::string(T::TableName) + " has " +
               std::to_string(DbColumnCount<T>()));
    std::size_t index = 0;
    DbForEachColumn<T>([&](const auto& column) {
        using V = std::remove_cvref_t<decltype(std::declval<const T&>().*(column.Member))>;
        std::string name = r.Text();
        std::string type = r.Text();
        // Position counts as well: two swapped columns are refused although the set is the same.
        if (name != column.Name || type != DbTypeName<V>())
            r.Fail("column " + std::to_string(index + 1) + " is " + name + " (" + type + "), expected " +
                   std::string(column.Name) + " (" + DbTypeName<V>() + ")");
        ++index;
    });
    DbMeta<T> result;
    uint32_t count = r.Count(1);
    result.Meta.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        // Value-initialised, so members that are not columns hold their defaults.
        T record{};
        DbForEachColumn<T>([&](const auto& column) {
            using V = std::remove_cvref_t<decltype(record.*(column.Member))>;
            record.*(column.Member) = DbCodec::ReadValue<V>(r);
        });
        result.Meta.push_back(std::move(record));
    }
    // Leftover bytes show that the record count and the content disagree, so the whole asset is
    // refused.
    if (!r.AtEnd()) r.Fail("there are bytes after the last record");
    return result;
}
