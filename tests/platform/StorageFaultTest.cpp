#include "BackendHarness.h"
#include "FaultVfs.h"

#include "platform/Backend/SqliteDatabase.h"

#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace {

std::string ErrorOf(const BackendHarness::Answer<bool>& a) {
    auto* e = std::get_if<std::string>(&a);
    return e ? *e : std::string();
}

// Both halves in the database come from the same write; returns its tag.
std::string WholeSnapshot(BackendHarness& h) {
    auto objects = h.Objects();
    auto data = h.Data();
    std::string tag = nlohmann::json::parse(objects.Objects.at("Info"))["tag"];
    EXPECT_EQ(data.at("Weapons"), "[\"" + tag + "\"]");
    EXPECT_EQ(data.at("Time"), "\"" + tag + "\"");
    return tag;
}

} // namespace

// Every storage step of a save fails in turn: each failure is reported, the snapshot before it
// stays whole, and the next write succeeds.
TEST(StorageFaults, AWriteFailingAtEveryStepLeavesThePreviousSnapshotWhole) {
    FaultVfs::Install();
    for (FaultVfs::Kind kind : {FaultVfs::Kind::DiskFull, FaultVfs::Kind::ReadOnly, FaultVfs::Kind::Locked}) {
        auto dir = BackendHarness::FreshDir("faults");
        BackendHarness h(dir, FaultVfs::Name);
        h.SignIn();
        int64_t seq = 1;
        ASSERT_EQ(ErrorOf(h.Write(seq, "w1")), "");
        std::string stored = "w1";
        int failures = 0;
        for (int n = 1; n < 200; ++n) {
            FaultVfs::Arm(kind, n);
            std::string tag = "w" + std::to_string(++seq);
            std::string error = ErrorOf(h.Write(seq, tag));
            bool triggered = FaultVfs::Triggered();
            FaultVfs::Arm(FaultVfs::Kind::None, 0);
            if (!triggered) {
                // Past the last step: the write went through untouched.
                EXPECT_EQ(error, "");
                EXPECT_EQ(WholeSnapshot(h), tag);
                break;
            }
            ++failures;
            EXPECT_NE(error, "") << "kind " << static_cast<int>(kind) << " step " << n
                                 << " failed but the write reported success";
            EXPECT_EQ(WholeSnapshot(h), stored) << "step " << n;
            // The next write goes through.
            std::string next = "w" + std::to_string(++seq);
            ASSERT_EQ(ErrorOf(h.Write(seq, next)), "") << "after a failure at step " << n;
            stored = next;
            EXPECT_EQ(WholeSnapshot(h), stored);
        }
        EXPECT_GT(failures, 0) << "no step of this kind was ever seen";
        h.backend.reset();
        Platform::SqliteDatabase db((dir / "backend.db").string());
        Platform::SqliteDatabase::Statement check(db, "PRAGMA integrity_check");
        ASSERT_TRUE(check.Step());
        EXPECT_EQ(check.Text(0), "ok");
        std::filesystem::remove_all(dir);
    }
}

TEST(StorageFaults, AReadOnlyDatabaseFileAndALockHeldElsewhereAreReportedAndPassOver) {
    auto dir = BackendHarness::FreshDir("faults-real");
    BackendHarness h(dir);
    h.SignIn();
    ASSERT_EQ(ErrorOf(h.Write(1, "w1")), "");
    {
        // Another connection holds the write lock for longer than the backend waits.
        Platform::SqliteDatabase other((dir / "backend.db").string());
        other.Exec("BEGIN IMMEDIATE");
        EXPECT_NE(ErrorOf(h.Write(2, "w2")), "");
        other.Exec("ROLLBACK");
    }
    EXPECT_EQ(WholeSnapshot(h), "w1");
    EXPECT_EQ(ErrorOf(h.Write(3, "w3")), "");
    EXPECT_EQ(WholeSnapshot(h), "w3");

    if (::geteuid() != 0) {
        // Read-only files are only read-only for users other than root.
        h.backend.reset();
        ::chmod((dir / "backend.db").c_str(), 0400);
        h.Open();
        h.SignIn();
        EXPECT_NE(ErrorOf(h.Write(4, "w4")), "");
        ::chmod((dir / "backend.db").c_str(), 0600);
        h.Open();
        h.SignIn();
        EXPECT_EQ(WholeSnapshot(h), "w3");
    }
    std::filesystem::remove_all(dir);
}
