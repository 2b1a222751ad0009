#pragma once

#include <functional>
#include <string>
#include <vector>

// Builds the JSON the `state` command writes. Each part of the game that has something to show
// adds a section: a top-level key and a function returning that key's value as JSON text.
class GameStateReport {
public:
    using Section = std::function<std::string()>;

    static void AddSection(const std::string& key, Section section);
    static void ClearSections();
    // The whole report as pretty JSON text.
    static std::string Build();

private:
    struct Entry {
        std::string key;
        Section section;
    };
    static std::vector<Entry>& Entries();
};
