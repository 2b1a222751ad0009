#pragma once

#include <cstddef>

// A list of table (or record) classes, walked in order by one generic piece of code.
template <typename... Tables>
struct DbTableList {
    static constexpr std::size_t Size = sizeof...(Tables);
    template <typename F>
    static void ForEach(F&& f) {
        (f.template operator()<Tables>(), ...);
    }
};
