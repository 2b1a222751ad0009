/*
 * Walks the login table list, either loading each table or collecting its name without loading.
 */
#include "Data/Utils/StaticTables.h"

#include <exception>

#include "Data/Utils/StaticTableList.h"
#include "engine/Core/Log.h"

void StaticTables::LoadAll() {
    StaticTableList::ForEach([]<typename T>() {
        try {
            T::Load();
        } catch (const std::exception& e) {
            StaticTableLoadError error(std::string(T::TableName), e.what());
            Engine::Log::Error(error.what());
            // Leaves the walk, so later tables are not tried; those already loaded stay loaded.
            throw error;
        }
    });
}

std::vector<std::string_view> StaticTables::LoadOrder() {
    std::vector<std::string_view> names;
    StaticTableList::ForEach([&]<typename T>() { names.push_back(T::TableName); });
    return names;
}
