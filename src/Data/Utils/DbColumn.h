#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "Data/Enums/EnumTraits.h"
#include "Data/Utils/DbErrors.h"

// A stored member of a table record: its name (the source column and the asset column) and where it lives.
// Each table lists its stored members, Id first, in Columns(); the asset codec and the table generator both
// work from that list, so a member's name is written once.
template <typename R, typename M>
struct DbColumn {
    std::string_view Name;
    M R::*Member;
};

// Spelled out for compilers without deduction for aggregates (clang before 17, used by the fuzz build).
template <typename R, typename M>
DbColumn(std::string_view, M R::*) -> DbColumn<R, M>;

#define DB_COLUMN(member)                                                                                              \
    DbColumn { #member, &Self::member }

// Names the record class for DB_COLUMN and gives the names every table carries.
#define DB_TABLE(Class, asset, workbook)                                                                               \
    using Self = Class;                                                                                                \
    static constexpr std::string_view TableName = #Class;                                                              \
    static constexpr std::string_view AssetName = asset;                                                               \
    static constexpr std::string_view Workbook = workbook

template <typename V>
struct DbIsList : std::false_type {};
template <typename V>
struct DbIsList<std::vector<V>> : std::true_type {};

// The value types a record member may have.
template <typename V>
concept DbValue = std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t> || std::is_same_v<V, float> ||
    std::is_same_v<V, bool> || std::is_same_v<V, std::string> || ReflectedEnum<V> || DbIsList<V>::value;

// "integer", "long", "float", "bool", "text", the enumeration's name, or "list of ...".
template <typename V>
std::string DbTypeName() {
    if constexpr (std::is_same_v<V, int32_t>)
        return "integer";
    else if constexpr (std::is_same_v<V, int64_t>)
        return "long";
    else if constexpr (std::is_same_v<V, float>)
        return "float";
    else if constexpr (std::is_same_v<V, bool>)
        return "bool";
    else if constexpr (std::is_same_v<V, std::string>)
        return "text";
    else if constexpr (ReflectedEnum<V>)
        return std::string(EnumTypeName<V>());
    else
        return "list of " + DbTypeName<typename V::value_type>();
}

template <typename R, typename F>
void DbForEachColumn(F&& f) {
    std::apply([&](const auto&... column) { (f(column), ...); }, R::Columns());
}

template <typename R>
constexpr std::size_t DbColumnCount() {
    return std::tuple_size_v<decltype(R::Columns())>;
}

template <typename R>
std::vector<std::string_view> DbColumnNames() {
    std::vector<std::string_view> names;
    DbForEachColumn<R>([&](const auto& column) { names.push_back(column.Name); });
    return names;
}
