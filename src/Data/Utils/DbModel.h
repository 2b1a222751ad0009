#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Data/Utils/DbColumn.h"
#include "Data/Utils/DbDictionary.h"
#include "Data/Utils/DbLoadChecker.h"
#include "Data/Utils/DbParser.h"

// Base of every static table record. T is the record class, U its key type. The table is class-wide:
// loaded once by T::Load() and read-only afterwards. Iteration follows the asset's row order.
//
// The lookups are templates instantiated only where used, so the table tool can include the record
// headers and build records without linking the game.
template <typename T, typename U>
class DbModel {
public:
    using Key = U;

    U Id{};

    // Sets the asset name and reads the asset. Tables with a derived pass hide this with their own Load.
    static void Load() {
        _fileName = std::string(T::AssetName);
        Init();
    }

    // Reads the asset named FileName(), replaces the table in one step, then reports to DbLoadChecker.
    // On any failure the table keeps its previous state and nothing is reported.
    static void Init() {
        if (_fileName.empty()) throw DbLoadError(std::string(T::TableName) + ": no asset name set");
        auto table = DbParser<T, U>().GetDataAsDictionary(_fileName);
        _meta = std::move(table);
        DbLoadChecker::I().Check();
    }

    static const std::string& FileName() { return _fileName; }
    static bool IsLoaded() { return _meta.has_value(); }

    static const T& Get(U key) {
        if (const T* record = Table().Find(key)) return *record;
        throw DbKeyNotFoundError(std::string(T::TableName), DbKeyText(key));
    }
    static bool Have(U key) { return Table().Find(key) != nullptr; }
    static int32_t Count() { return static_cast<int32_t>(Table().Records().size()); }

    template <typename Action>
    static void ForEach(Action&& action) {
        for (const T& record : Table().Records()) action(record);
    }
    template <typename Predicate, typename Action>
    static void ForEach(Predicate&& predicate, Action&& action) {
        for (const T& record : Table().Records())
            if (predicate(record)) action(record);
    }
    // The matching records in asset order.
    template <typename Predicate>
    static std::vector<const T*> GetAll(Predicate&& predicate) {
        std::vector<const T*> result;
        for (const T& record : Table().Records())
            if (predicate(record)) result.push_back(&record);
        return result;
    }
    static const std::vector<T>& All() { return Table().Records(); }

    // Installs records without an asset and without reporting, for tests and tools. Throws on a repeated Id.
    static void SetRecords(std::vector<T> records) { _meta = DbDictionary<T, U>(std::move(records)); }
    static void Unload() {
        _meta.reset();
        _fileName.clear();
    }

protected:
    static void SetFileName(std::string fileName) { _fileName = std::move(fileName); }
    static std::vector<T>& MutableRecords() {
        if (!_meta) throw DbNotLoadedError(std::string(T::TableName));
        return _meta->MutableRecords();
    }

private:
    static const DbDictionary<T, U>& Table() {
        if (!_meta) throw DbNotLoadedError(std::string(T::TableName));
        return *_meta;
    }

    static inline std::string _fileName;
    static inline std::optional<DbDictionary<T, U>> _meta;
};
