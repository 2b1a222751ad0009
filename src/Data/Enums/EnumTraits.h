#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Reflection for the game's enumerations: each enumeration specialises EnumInfo with its display
// name and a constexpr table of {value, member name}. The member names are part of the data format
// (tables, preferences, resource names), so they are written out once, here and next to each enum.

template <typename E>
struct EnumMember {
    E Value;
    std::string_view Name;
};

// Specialised once per enumeration:
//   static constexpr std::string_view Name = "StatType";
//   static constexpr std::array<EnumMember<E>, N> Members = {...};
template <typename E>
struct EnumInfo;

template <typename E>
concept ReflectedEnum = std::is_enum_v<E> && requires {
    EnumInfo<E>::Name;
    EnumInfo<E>::Members;
};

// Raised when a text is not exactly the member name of an enumeration.
class EnumParseError : public std::runtime_error {
public:
    EnumParseError(std::string_view text, std::string_view enumName)
        : std::runtime_error("\"" + std::string(text) + "\" is not a member of " + std::string(enumName)),
          _text(text),
          _enumName(enumName) {}

    const std::string& Text() const { return _text; }
    const std::string& EnumName() const { return _enumName; }

private:
    std::string _text;
    std::string _enumName;
};

template <ReflectedEnum E>
constexpr std::string_view EnumTypeName() {
    return EnumInfo<E>::Name;
}

template <ReflectedEnum E>
constexpr int32_t EnumToInt(E e) {
    return static_cast<int32_t>(e);
}

template <ReflectedEnum E>
constexpr bool EnumIsMember(E e) {
    for (const auto& m : EnumInfo<E>::Members)
        if (m.Value == e) return true;
    return false;
}

// Member name of a value. A value that is not a member (for example a number read from an old
// save) has no name: the answer is the empty view, which no member name is. Use EnumToText when
// the text must show something for such values.
template <ReflectedEnum E>
constexpr std::string_view EnumName(E e) {
    for (const auto& m : EnumInfo<E>::Members)
        if (m.Value == e) return m.Name;
    return {};
}

// Member name, or the decimal value for a non-member.
template <ReflectedEnum E>
std::string EnumToText(E e) {
    std::string_view name = EnumName(e);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<int32_t>(e));
}

// Exact and case-sensitive: "Korean" is a Define.Language, "korean" is not.
template <ReflectedEnum E>
constexpr std::optional<E> EnumTryParse(std::string_view text) {
    for (const auto& m : EnumInfo<E>::Members)
        if (m.Name == text) return m.Value;
    return std::nullopt;
}

template <ReflectedEnum E>
E EnumParse(std::string_view text) {
    if (auto v = EnumTryParse<E>(text)) return *v;
    throw EnumParseError(text, EnumInfo<E>::Name);
}

// The value whose number is `value`, if it is a member.
template <ReflectedEnum E>
constexpr std::optional<E> EnumFromInt(int32_t value) {
    for (const auto& m : EnumInfo<E>::Members)
        if (static_cast<int32_t>(m.Value) == value) return m.Value;
    return std::nullopt;
}

// All members in declaration order (which is ascending value order for every game enumeration).
template <ReflectedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    values.reserve(EnumInfo<E>::Members.size());
    for (const auto& m : EnumInfo<E>::Members) values.push_back(m.Value);
    return values;
}

template <ReflectedEnum E>
constexpr std::size_t EnumCount() {
    return EnumInfo<E>::Members.size();
}

// Checked at compile time for every specialisation: no duplicate names or values.
template <typename E, std::size_t N>
constexpr bool EnumMembersAreDistinct(const std::array<EnumMember<E>, N>& members) {
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (members[i].Value == members[j].Value || members[i].Name == members[j].Name) return false;
    return true;
}

#define IDLE_RPG_ENUM_INFO(EnumType, DisplayName, ...)                                                                 \
    template <>                                                                                                        \
    struct EnumInfo<EnumType> {                                                                                        \
        using E = EnumType;                                                                                            \
        static constexpr std::string_view Name = DisplayName;                                                          \
        static constexpr auto Members = std::to_array<EnumMember<EnumType>>({__VA_ARGS__});                            \
        static_assert(EnumMembersAreDistinct(Members), DisplayName " has a repeated member");                          \
    }
