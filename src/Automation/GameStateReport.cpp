/*
 * Keeps one list of named sections for the whole process and joins their JSON into a report, in
 * the order the keys were first added.
 */
#include "Automation/GameStateReport.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

std::vector<GameStateReport::Entry>& GameStateReport::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

void GameStateReport::AddSection(const std::string& key, Section section) {
    // A key added again gets the new function but keeps its place in the report.
    for (auto& e : Entries()) {
        if (e.key == key) {
            e.section = std::move(section);
            return;
        }
    }
    Entries().push_back({key, std::move(section)});
}

void GameStateReport::ClearSections() { Entries().clear(); }

std::string GameStateReport::Build() {
    nlohmann::ordered_json report = nlohmann::ordered_json::object();
    for (const auto& e : Entries()) {
        std::string text = e.section();
        // Only parsing is inside the try, so an exception from the section itself passes through
        // unchanged.
        try {
            report[e.key] = nlohmann::ordered_json::parse(text);
        } catch (const nlohmann::json::exception& ex) {
            throw std::runtime_error("state section '" + e.key + "' is not valid JSON: " + ex.what());
        }
    }
    return report.dump(2);
}
