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
#include "Data/Utils/DbTableGeneration.h"
#include "Utils/SessionState.h"

// Base of every static table record. T is the record class, U its key type. The table belongs to the
// current game session (SessionState): loaded by T::Load() and read-only until the next load, which
// replaces it whole. Iteration follows the asset's row order. A row kept across calls is kept as a
// DbRow<T> (its key), never as a pointer: a reload frees the old rows.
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
        Slot().fileName = std::string(T::AssetName);
        Init();
    }

    // Reads the asset named FileName(), replaces the table in one step, then reports to DbLoadChecker.
    // On any failure the table keeps its previous state and nothing is reported.
    static void Init() {
        TableSlot& slot = Slot();
        if (slot.fileName.empty()) throw DbLoadError(std::string(T::TableName) + ": no asset name set");
        auto table = DbParser<T, U>().GetDataAsDictionary(slot.fileName);
        slot.Replace(std::move(table));
        DbLoadChecker::I().Check();
    }

    static const std::string& FileName() { return Slot().fileName; }
    static bool IsLoaded() { return Slot().meta.has_value(); }
    // Changes with every load, install or unload of the table, in any session.
    static uint64_t Generation() { return Slot().generation; }

    // The row with `key`, or null.
    static const T* Find(U key) { return Table().Find(key); }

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
    static void SetRecords(std::vector<T> records) { Slot().Replace(DbDictionary<T, U>(std::move(records))); }
    static void Unload() {
        TableSlot& slot = Slot();
        slot.Replace(std::nullopt);
        slot.fileName.clear();
    }

protected:
    static void SetFileName(std::string fileName) { Slot().fileName = std::move(fileName); }
    static std::vector<T>& MutableRecords() {
        TableSlot& slot = Slot();
        if (!slot.meta) throw DbNotLoadedError(std::string(T::TableName));
        return slot.meta->MutableRecords();
    }

private:
    struct TableSlot {
        std::string fileName;
        std::optional<DbDictionary<T, U>> meta;
        uint64_t generation = NextDbTableGeneration();

        void Replace(std::optional<DbDictionary<T, U>> table) {
            meta = std::move(table);
            generation = NextDbTableGeneration();
        }
    };

    static TableSlot& Slot() { return SessionState::Current().Get<TableSlot>(); }

    static const DbDictionary<T, U>& Table() {
        TableSlot& slot = Slot();
        if (!slot.meta) throw DbNotLoadedError(std::string(T::TableName));
        return *slot.meta;
    }
};
