/*
 * Pins down how fields, records and tables of player data behave, using a small record type of its
 * own. Assigning a field notifies the field's subscribers and then those of the record it belongs
 * to, and a list adds a round of its own after its element's. A table is replaced as a whole
 * through Set, which checks the new list first and reports to DbLoadChecker on success. The table
 * and the counter are static, so table tests start by setting the records they need and compare
 * the counter with an earlier reading.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Enums/QuestType.h"
#include "Data/Utils/DbFieldConverter.h"
#include "Data/Utils/DbFieldList.h"
#include "Data/Utils/DbLoadChecker.h"
#include "Data/Utils/DbUserModel.h"

namespace {

// A small record with a plain field, a second field and a list, as the real records have.
class Probe : public DbUserModel<Probe, int32_t> {
public:
    // Each field receives the record's Id and address. That link is how an assignment to a field
    // reaches AnyValueChanged of the record.
    Probe(int32_t id, int32_t a, bool b, std::vector<int32_t> l)
        : DbUserModel(id), A(a, id, this), B(b, id, this), L(l, id, this) {}

    static std::string_view ClassName() { return "Probe"; }
    // The table's content when Set gets no list: one record with Id 0.
    static List GetInitials() {
        List list;
        list.push_back(std::make_unique<Probe>(0, 1, false, std::vector<int32_t>{-1, -1}));
        return list;
    }
    // An empty optional asks for the initial records; a given list becomes the table in its own
    // order.
    static void Set(std::optional<List> list) { Init(std::move(list)); }

    DbField<int32_t> A;
    DbField<bool> B;
    DbFieldList<int32_t> L;
};

// A is ten times the Id, so Id 3 has A = 30 and a lookup by value can be told from one by Id.
// Repeated Ids are passed on as they are, which the duplicate test relies on.
Probe::List Records(std::initializer_list<int32_t> ids) {
    Probe::List list;
    for (int32_t id : ids) list.push_back(std::make_unique<Probe>(id, id * 10, false, std::vector<int32_t>{1, 2, 3}));
    return list;
}

// Records every notification as "who:sender:id".
struct Journal {
    std::vector<std::string> lines;

    // The handler keeps the addresses of this journal and of the field, so neither may move or go
    // away while notifications can still arrive. Comparing the sender's address shows whether the
    // event names the very object that was subscribed to.
    void Watch(DbField<>& field, const std::string& name) {
        field.ValueChanged.Subscribe([this, name, &field](DbField<>& sender, const DbEventArgs& args) {
            lines.push_back(name + (&sender == &field ? ":self:" : ":other:") + std::to_string(args.Id));
        });
    }
    // The same for a record, whose event is raised by assignments to the fields that belong to it.
    void Watch(DbUserModel<>& record, const std::string& name) {
        record.AnyValueChanged.Subscribe([this, name, &record](DbUserModel<>& sender, const DbEventArgs& args) {
            lines.push_back(name + (&sender == &record ? ":self:" : ":other:") + std::to_string(args.Id));
        });
    }
};

using Lines = std::vector<std::string>;

} // namespace

TEST(DbUserModelNotifications, FieldAssignmentNotifiesFieldThenRecordEvenWhenUnchanged) {
    Probe record(7, 5, false, {});
    Journal j;
    j.Watch(record.A, "A");
    j.Watch(record, "record");
    j.Watch(record.B, "B");

    // There is no comparison with the old value: A is 5 already and the subscribers are told all
    // the same. Code that depends on being told, such as a recomputation, may rely on this.
    record.A.SetValue(5); // same value
    EXPECT_EQ(record.A.Value(), 5);
    record.A.SetValue(6);
    EXPECT_EQ(record.A.Value(), 6);
    // Two lines for each of the two assignments, all with the record's Id 7. B was watched as well
    // and stays silent, since only the assigned field speaks.
    EXPECT_EQ(j.lines, (Lines{"A:self:7", "record:self:7", "A:self:7", "record:self:7"}));
}

TEST(DbUserModelNotifications, ListSetValueNotifiesElementRecordListRecord) {
    Probe record(3, 0, false, {10, 20, 30});
    Journal j;
    j.Watch(*record.L.Value()[1], "L[1]");
    j.Watch(*record.L.Value()[0], "L[0]");
    j.Watch(record.L, "L");
    j.Watch(record, "record");

    record.L.SetValue(1, 99);
    EXPECT_EQ(record.L.ToList(), (std::vector<int32_t>{10, 99, 30}));
    // The element is a field of its own, so it notifies itself and the record. The list then does
    // the same, and the record hears about one change twice. L[0] was not assigned and says
    // nothing.
    EXPECT_EQ(j.lines, (Lines{"L[1]:self:3", "record:self:3", "L:self:3", "record:self:3"}));

    // Replacing the whole list notifies the list and the record once each.
    j.lines.clear();
    DbFieldList<int32_t>::Elements fresh;
    // New elements get the Id and the record by hand; the list does not have to be the one that
    // creates them.
    fresh.push_back(std::make_unique<DbField<int32_t>>(4, 3, &record));
    record.L.SetValue(std::move(fresh));
    EXPECT_EQ(record.L.ToList(), (std::vector<int32_t>{4}));
    // No element is assigned here, only exchanged, so the element round of the indexed setter is
    // absent.
    EXPECT_EQ(j.lines, (Lines{"L:self:3", "record:self:3"}));
}

TEST(DbUserModelNotifications, ListSetValueOutOfRangeRaisesAndNotifiesNobody) {
    Probe record(0, 0, false, {1, 2});
    Journal j;
    j.Watch(record, "record");
    j.Watch(record.L, "L");
    // Below the range, exactly one past the last index, and far beyond it. The check comes before
    // any write or notification, so a failed call leaves no trace.
    for (int32_t index : {-1, 2, 100}) {
        EXPECT_THROW(record.L.SetValue(index, 5), DbUserError) << index;
    }
    EXPECT_TRUE(j.lines.empty());
    EXPECT_EQ(record.L.ToList(), (std::vector<int32_t>{1, 2}));
}

TEST(DbUserModelNotifications, NestedAssignmentsRunDepthFirstInsideTheOuterSetter) {
    Probe record(0, 0, false, {0});
    Journal j;
    j.Watch(record.A, "A");
    record.A.ValueChanged.Subscribe([&](DbField<>&, const DbEventArgs&) {
        // The guard lets the nested assignment happen once only; B is false at the start and true
        // afterwards.
        if (!record.B.Value()) record.B.SetValue(true);
    });
    j.Watch(record.A, "A-after");
    j.Watch(record.B, "B");
    j.Watch(record, "record");

    record.A.SetValue(1);
    // This handler sits between the two watchers of A. Its assignment to B runs B's whole chain,
    // field and record, before control returns to A's remaining subscriber and then to A's own
    // record round.
    EXPECT_EQ(j.lines, (Lines{"A:self:0", "B:self:0", "record:self:0", "A-after:self:0", "record:self:0"}));
}

TEST(DbUserModelNotifications, SubscribingDuringANotificationUsesTheListAsItWas) {
    Probe record(0, 0, false, {});
    Lines lines;
    std::optional<DbEvent<DbField<>>::Token> late;
    // Declared before the first handler, which captures it by reference, and filled in by the
    // later Subscribe. The handler reads it only when a notification runs, so it sees the real
    // token.
    DbEvent<DbField<>>::Token second = 0;
    record.A.ValueChanged.Subscribe([&](DbField<>&, const DbEventArgs&) {
        lines.push_back("first");
        if (!late) {
            late = record.A.ValueChanged.Subscribe([&](DbField<>&, const DbEventArgs&) { lines.push_back("late"); });
            record.A.ValueChanged.Unsubscribe(second); // not yet run in this notification
        }
    });
    second = record.A.ValueChanged.Subscribe([&](DbField<>&, const DbEventArgs&) { lines.push_back("second"); });

    record.A.SetValue(1);
    // A running notification works on the subscribers it started with: "second" still runs
    // although it was just removed, and "late" has to wait.
    EXPECT_EQ(lines, (Lines{"first", "second"}));
    lines.clear();
    record.A.SetValue(2);
    // The next notification sees both changes.
    EXPECT_EQ(lines, (Lines{"first", "late"}));
    // A token that has already been removed is answered with false, not with an error.
    EXPECT_FALSE(record.A.ValueChanged.Unsubscribe(second));
}

TEST(DbUserModelNotifications, HandlerMayUnsubscribeItselfAndRecordHandlersToo) {
    Probe record(0, 0, false, {});
    int calls = 0;
    DbEvent<DbUserModel<>>::Token self = 0;
    // The handler captures self by reference because the token exists only once Subscribe has
    // returned.
    self = record.AnyValueChanged.Subscribe([&](DbUserModel<>&, const DbEventArgs&) {
        ++calls;
        record.AnyValueChanged.Unsubscribe(self);
    });
    record.A.SetValue(1);
    record.A.SetValue(2);
    // The first assignment runs the handler, which removes itself; the second one finds no
    // subscriber.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(record.AnyValueChanged.Empty());
}

TEST(DbUserModelFields, AppendingToTheListRaisesNothingAndToListSeesIt) {
    Probe record(0, 0, false, {1});
    Journal j;
    j.Watch(record.L, "L");
    j.Watch(record, "record");
    // Value() gives out the container itself, so this bypasses SetValue and its notifications. The
    // new element is made without a record, and assigning it later would not reach this one.
    record.L.Value().push_back(std::make_unique<DbField<int32_t>>(2));
    EXPECT_TRUE(j.lines.empty());
    EXPECT_EQ(record.L.ToList(), (std::vector<int32_t>{1, 2}));
}

TEST(DbUserModelFields, SetIdOnAListLeavesItsElementsAlone) {
    Probe a(1, 0, false, {5, 6});
    Probe b(2, 0, false, {});
    Journal j;
    j.Watch(a, "a");
    j.Watch(b, "b");
    // Moves only the list to another Id and record. Its elements keep the ones they were built
    // with.
    a.L.SetId(9, &b);
    EXPECT_EQ(a.L.Id(), 9);
    EXPECT_EQ(a.L.Model(), &b);
    EXPECT_EQ(a.L.Value()[0]->Id(), 1);
    EXPECT_EQ(a.L.Value()[0]->Model(), &a);

    a.L.SetValue(0, 7);
    // One indexed assignment now reaches two records: the element reports to a with Id 1, the list
    // to b with Id 9.
    EXPECT_EQ(j.lines, (Lines{"a:self:1", "b:self:9"}));
}

TEST(DbUserModelFields, FieldWithoutRecordNotifiesOnlyItself) {
    // Built from a value alone, a field has Id 0 and a null record, and assigning it must cope
    // with that null.
    DbField<int32_t> loose(3);
    EXPECT_EQ(loose.Id(), 0);
    EXPECT_EQ(loose.Model(), nullptr);
    Journal j;
    j.Watch(loose, "loose");
    loose.SetValue(4);
    EXPECT_EQ(j.lines, (Lines{"loose:self:0"}));
}

TEST(DbUserModelFields, ForEachReadsTheCountOnce) {
    Probe record(0, 0, false, {1, 2});
    std::vector<int32_t> seen;
    record.L.ForEach([&](const int32_t& v) {
        seen.push_back(v);
        // Appends while the loop runs. If the count were read anew in each round, the loop would
        // feed itself and never end.
        record.L.Value().push_back(std::make_unique<DbField<int32_t>>(v + 10));
    });
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2}));
    // The two original elements were visited and added 11 and 12, which makes four.
    EXPECT_EQ(record.L.Count(), 4);
}

TEST(DbUserModelFields, ValueTexts) {
    struct Case {
        std::string text;
        std::string expected;
    };
    Probe record(0, 0, false, {});
    // Booleans are written capitalised, whole floats without a decimal part, enums by name, and
    // lists in brackets without spaces. The 64-bit case lies beyond the 32-bit range to show that
    // nothing is cut off. A field is written as its value.
    const Case cases[] = {
        {DbField<bool>(true).GetValue(), "True"},
        {DbField<bool>(false).GetValue(), "False"},
        {DbField<int32_t>(-42).GetValue(), "-42"},
        {DbField<int64_t>(9000000000LL).GetValue(), "9000000000"},
        {DbField<float>(0.5f).GetValue(), "0.5"},
        {DbField<float>(1.0f).GetValue(), "1"},
        {DbField<QuestType>(QuestType::AdWatch).GetValue(), "AdWatch"},
        {DbFieldList<bool>({true, false}, 0, &record).GetValue(), "[True,False]"},
        {DbFieldList<int32_t>({}, 0, &record).GetValue(), "[]"},
        {DbFieldConverter::Write(nullptr), "null"},
        {DbFieldConverter::Write(&record.A), "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(DbUserModelFields, ConverterRefusesToRead) {
    EXPECT_THROW(DbFieldConverter::Read("5"), DbFieldConverter::NotImplemented);
    // The exception can also be caught as std::runtime_error, and its text says what is missing.
    try {
        DbFieldConverter::Read("true");
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("not implemented"), std::string::npos);
    }
}

TEST(DbUserModelTable, InitWithoutListUsesInitialsAndReportsOnce) {
    // The counter belongs to the process and other tests lower it too, so only the difference
    // counts.
    int32_t before = DbLoadChecker::I().Remaining();
    Probe::Set(std::nullopt);
    EXPECT_EQ(DbLoadChecker::I().Remaining(), before - 1);
    ASSERT_EQ(Probe::EntityCount(), 1);
    Probe& only = Probe::Get(0);
    EXPECT_EQ(only.A.Value(), 1);
    EXPECT_EQ(only.L.ToList(), (std::vector<int32_t>{-1, -1}));
    // Every field of an initial record belongs to it.
    EXPECT_EQ(only.A.Model(), &only);
    EXPECT_EQ(only.L.Value()[1]->Model(), &only);
}

TEST(DbUserModelTable, TableOrderIsTheListOrder) {
    // Deliberately unsorted: a table kept in Id order would fail the checks below.
    Probe::Set(Records({5, 1, 3, 2}));
    std::vector<int32_t> order;
    Probe::ForEach([&](Probe& r) { order.push_back(r.Id()); });
    EXPECT_EQ(order, (std::vector<int32_t>{5, 1, 3, 2}));

    std::vector<int32_t> odd;
    for (Probe* r : Probe::GetAll([](const Probe& r) { return r.Id() % 2 == 1; })) odd.push_back(r->Id());
    EXPECT_EQ(odd, (std::vector<int32_t>{5, 1, 3}));

    std::vector<int32_t> big;
    Probe::ForEach([](const Probe& r) { return r.Id() > 2; }, [&](Probe& r) { big.push_back(r.Id()); });
    EXPECT_EQ(big, (std::vector<int32_t>{5, 3}));

    // The first match in list order wins: 5 fails the test, 1 passes, and 3 and 2 are not returned
    // though they match too.
    EXPECT_EQ(Probe::Get([](const Probe& r) { return r.Id() < 4; }).Id(), 1);
    EXPECT_TRUE(Probe::HaveAny([](const Probe& r) { return r.A.Value() == 30; }));
    EXPECT_FALSE(Probe::HaveAny([](const Probe& r) { return r.A.Value() == 31; }));
    EXPECT_EQ(Probe::Get(3).A.Value(), 30);
}

TEST(DbUserModelTable, MissingKeysAndFailedPredicatesRaise) {
    Probe::Set(Records({1, 2}));
    try {
        Probe::Get(8);
        FAIL() << "Get of a missing Id returned";
    } catch (const DbUserError& e) {
        // The message names the record class through ClassName and the Id that was asked for.
        EXPECT_STREQ(e.what(), "Probe: no record with Id 8");
    }
    EXPECT_THROW(Probe::Get([](const Probe& r) { return r.Id() > 5; }), DbUserError);
    // Find is the lookup for Ids that may be absent; it answers with null where Get raises.
    EXPECT_EQ(Probe::Find(8), nullptr);
}

TEST(DbUserModelTable, DuplicateIdKeepsThePreviousTableAndDoesNotReport) {
    Probe::Set(Records({1, 2}));
    int32_t before = DbLoadChecker::I().Remaining();
    try {
        // The list is checked before the old table is given up. Id 4 appears twice, so neither 4
        // nor 5 gets in and no load is reported.
        Probe::Set(Records({4, 5, 4}));
        FAIL() << "a duplicate Id was accepted";
    } catch (const DbUserError& e) {
        EXPECT_STREQ(e.what(), "Probe: duplicate Id 4");
    }
    EXPECT_EQ(DbLoadChecker::I().Remaining(), before);
    EXPECT_EQ(Probe::EntityCount(), 2);
    EXPECT_TRUE(Probe::Have(1));
    EXPECT_FALSE(Probe::Have(4));
}

TEST(DbUserModelTable, RecordsOfAReplacedTableStayUsable) {
    Probe::Set(Records({1}));
    // The reference is kept across the next Set, as code holding a record would do.
    Probe& held = Probe::Get(1);
    int calls = 0;
    held.AnyValueChanged.Subscribe([&](DbUserModel<>&, const DbEventArgs&) { ++calls; });
    Probe::Set(Records({1}));
    EXPECT_NE(&Probe::Get(1), &held);
    held.A.SetValue(3); // the old record and its subscription are still alive
    EXPECT_EQ(held.A.Value(), 3);
    EXPECT_EQ(calls, 1);
    // The new record with the same Id is a separate object: it keeps A = 10 while the old one was
    // changed to 3.
    EXPECT_EQ(Probe::Get(1).A.Value(), 10);
}
