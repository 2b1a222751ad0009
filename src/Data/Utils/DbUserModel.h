#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Data/Utils/DbEvent.h"
#include "Data/Utils/DbEventArgs.h"
#include "Data/Utils/DbLoadChecker.h"
#include "Data/Utils/DbUserError.h"
#include "Data/Utils/DbUserParser.h"
#include "Utils/SessionState.h"

template <typename T = void, typename U = int32_t>
class DbUserModel;

// Base of every player record: the record-wide change notification, raised after any of its
// fields changed.
template <>
class DbUserModel<void, int32_t> {
public:
    DbUserModel() = default;
    DbUserModel(const DbUserModel&) = delete;
    DbUserModel& operator=(const DbUserModel&) = delete;
    virtual ~DbUserModel() = default;

    DbEvent<DbUserModel<>> AnyValueChanged;

    void OnAnyValueChanged(const DbEventArgs& args) {
        if (AnyValueChanged.Empty()) return;
        AnyValueChanged.Invoke(*this, args);
    }
};

// A player record class T with its table keyed by U, owned by the current game session. T provides
//   static std::string_view ClassName();
//   static std::vector<std::unique_ptr<T>> GetInitials();
// and may hide Set to do more than Init.
template <typename T, typename U>
class DbUserModel : public DbUserModel<> {
public:
    using List = std::vector<std::unique_ptr<T>>;
    using Predicate = std::function<bool(const T&)>;
    using Action = std::function<void(T&)>;

    const U& Id() const { return _id; }

    // Replaces the table (without a list: the initial records) and reports one finished load.
    // A list that cannot become a table leaves the previous table in place and reports nothing.
    static void Init(std::optional<List> list) {
        DbUserTable<T, U> table = DbUserParser<T, U>().GetDataAsDictionary(std::move(list));
        Replace(std::move(table));
        DbLoadChecker::I().Check();
    }

    // How loading fills the table.
    static void Set(std::optional<List> list) { Init(std::move(list)); }

    static T& Get(const U& id) {
        auto& byId = Data().ById;
        auto it = byId.find(id);
        if (it == byId.end())
            throw DbUserError(std::string(T::ClassName()) + ": no record with Id " + DbUserParser<T, U>::KeyText(id));
        return *it->second;
    }

    static T& Get(const Predicate& predicate) {
        for (auto& record : Data().Order)
            if (predicate(*record)) return *record;
        throw DbUserError(std::string(T::ClassName()) + ": no record matches");
    }

    static T* Find(const U& id) {
        auto& byId = Data().ById;
        auto it = byId.find(id);
        return it == byId.end() ? nullptr : it->second;
    }

    static bool Have(const U& id) { return Find(id) != nullptr; }

    static bool HaveAny(const Predicate& predicate) {
        for (auto& record : Data().Order)
            if (predicate(*record)) return true;
        return false;
    }

    static void ForEach(const Action& action) {
        for (auto& record : Data().Order) action(*record);
    }

    static void ForEach(const Predicate& predicate, const Action& action) {
        for (auto& record : Data().Order)
            if (predicate(*record)) action(*record);
    }

    static std::vector<T*> GetAll(const Predicate& predicate) {
        std::vector<T*> found;
        for (auto& record : Data().Order)
            if (predicate(*record)) found.push_back(record.get());
        return found;
    }

    static int32_t EntityCount() { return static_cast<int32_t>(Data().Order.size()); }

    // False until the first successful Init.
    static bool IsSet() { return State().set; }

protected:
    explicit DbUserModel(U id) : _id(id) {}

    U _id;

private:
    struct TableState {
        DbUserTable<T, U> current;
        // Records of replaced tables: whoever still holds one (a controller, a screen) keeps a
        // valid record with its subscriptions.
        std::vector<std::unique_ptr<T>> retired;
        bool set = false;
    };

    static TableState& State() { return SessionState::Current().Get<TableState>(); }

    static DbUserTable<T, U>& Data() { return State().current; }

    static void Replace(DbUserTable<T, U> table) {
        auto& s = State();
        for (auto& old : s.current.Order) s.retired.push_back(std::move(old));
        s.current = std::move(table);
        s.set = true;
    }
};
