#include "engine/System/Prefs.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <chrono>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/Core/Log.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as stored, so comparisons with files kept aside are exact. A file
// that cannot be opened reads as an empty string, not as an error.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the whole content. The stream closes when the function returns, so the text is complete
// before a test calls Open.
void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Matches by prefix only, because the store chooses the rest of the name. A directory with such a
// name is found as well.
std::vector<fs::path> AsideFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().starts_with("prefs.json.corrupt-")) found.push_back(e.path());
    // directory_iterator promises no order; sorting makes an index into the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep parallel runs and neighbouring tests out of each
        // other's folder.
        _dir = fs::temp_directory_path() / ("prefs-test-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder of the same name may be left from a run that broke off. It goes first, and the
        // new one must exist before the log file is opened in it.
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        Engine::Log::OpenFile(_dir.string());
    }
    void TearDown() override {
        // The store closes while the log is still open, so it can report up to the end. The folder
        // is removed last, when neither uses it any more.
        Engine::Prefs::Close();
        Engine::Log::CloseFile();
        fs::remove_all(_dir);
    }
    fs::path File() const { return _dir / Engine::Prefs::FileName; }
    // Tests call this while the log is still open for writing, so they depend on each message
    // having reached the file by then.
    std::string LogText() const { return ReadText(_dir / "log.txt"); }

    fs::path _dir;
};

} // namespace

TEST_F(PrefsTest, ValuesSurviveReopeningWithTheirTypes) {
    Engine::Prefs::Open(_dir.string());
    Engine::Prefs::SetInt("Setting", 2);
    Engine::Prefs::SetInt("Negative", -7);
    Engine::Prefs::SetFloat("SfxSound", 0.1f);
    Engine::Prefs::SetFloat("BGMSound", 1.0f);
    Engine::Prefs::SetString("Language", "Korean");
    Engine::Prefs::SetString("Empty", "");
    Engine::Prefs::SetString("Text", "한국어 \"quoted\"\nline");

    // Nothing but the file carries the values into a fresh store.
    Engine::Prefs::Close();
    // Closing empties the values in memory. Without this check, a store that simply kept them
    // would pass the comparisons below.
    EXPECT_FALSE(Engine::Prefs::HasKey("Setting"));
    Engine::Prefs::Open(_dir.string());

    EXPECT_EQ(Engine::Prefs::GetInt("Setting"), 2);
    EXPECT_EQ(Engine::Prefs::GetInt("Negative"), -7);
    EXPECT_EQ(Engine::Prefs::GetFloat("SfxSound"), 0.1f); // exact: no precision lost on the way
    EXPECT_EQ(Engine::Prefs::GetFloat("BGMSound"), 1.0f);
    EXPECT_EQ(Engine::Prefs::GetString("Language"), "Korean");
    // HasKey tells a stored empty string from an absent key, and GetString must then return the
    // stored text and not the default "x".
    EXPECT_TRUE(Engine::Prefs::HasKey("Empty"));
    EXPECT_EQ(Engine::Prefs::GetString("Empty", "x"), "");
    EXPECT_EQ(Engine::Prefs::GetString("Text"), "한국어 \"quoted\"\nline");
    EXPECT_TRUE(AsideFiles(_dir).empty());
}

TEST_F(PrefsTest, AbsentKeysReadAsTheDefaultAndNumbersCrossOver) {
    Engine::Prefs::Open(_dir.string());
    EXPECT_EQ(Engine::Prefs::GetInt("Missing"), 0);
    EXPECT_EQ(Engine::Prefs::GetFloat("Missing"), 0.0f);
    EXPECT_EQ(Engine::Prefs::GetString("Missing"), "");
    EXPECT_EQ(Engine::Prefs::GetInt("Missing", 5), 5);

    // A hand-edited file: 2.0 where an integer belongs, 1 where a volume belongs.
    struct Case {
        const char* what;
        std::function<void()> store;
        int32_t asInt;
        float asFloat;
        std::string asText;
    };
    // The rows share the key K, so each one also needs its set to replace the value before it,
    // whatever the type: after the integer 3 is stored, storing the text "3" must leave GetInt at
    // its default.
    const Case cases[] = {
        {"whole decimal", [] { Engine::Prefs::SetFloat("K", 2.0f); }, 2, 2.0f, "d"},
        {"fraction", [] { Engine::Prefs::SetFloat("K", 0.5f); }, -1, 0.5f, "d"},
        {"decimal beyond 32 bits", [] { Engine::Prefs::SetFloat("K", 1e12f); }, -1, 1e12f, "d"},
        {"integer", [] { Engine::Prefs::SetInt("K", 3); }, 3, 3.0f, "d"},
        {"text", [] { Engine::Prefs::SetString("K", "3"); }, -1, -1.0f, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.store();
        // The defaults -1, -1.0f and "d" differ from the stored values, so a row that expects one
        // of them says the getter found nothing that fits: 0.5 is not whole, and 1e12 exceeds
        // int32_t.
        EXPECT_EQ(Engine::Prefs::GetInt("K", -1), c.asInt);
        EXPECT_EQ(Engine::Prefs::GetFloat("K", -1.0f), c.asFloat);
        EXPECT_EQ(Engine::Prefs::GetString("K", "d"), c.asText);
    }
}

TEST_F(PrefsTest, EverySetIsOnDiskWhenItReturns) {
    Engine::Prefs::Open(_dir.string());
    EXPECT_FALSE(fs::exists(File())); // opening an empty store writes nothing
    Engine::Prefs::SetInt("IsAutoProgress", 1);
    // The file is parsed while the store is still open, which shows that SetInt saved without
    // waiting for Close.
    auto disk = nlohmann::json::parse(ReadText(File()));
    EXPECT_EQ(disk["int"]["IsAutoProgress"], 1);

    Engine::Prefs::SetInt("IsAutoProgress", 0);
    EXPECT_EQ(nlohmann::json::parse(ReadText(File()))["int"]["IsAutoProgress"], 0);

    Engine::Prefs::DeleteKey("IsAutoProgress");
    EXPECT_FALSE(nlohmann::json::parse(ReadText(File()))["int"].contains("IsAutoProgress"));
    // No temporary file may remain once the saves are finished.
    EXPECT_FALSE(fs::exists(_dir / "prefs.json.tmp"));
}

TEST_F(PrefsTest, BatchWritesOnceAtTheEnd) {
    Engine::Prefs::Open(_dir.string());
    {
        // Batches nest: the end of the inner one must leave the saving to the outer one, so the
        // file first appears when outer goes out of scope.
        Engine::Prefs::Batch outer;
        Engine::Prefs::SetInt("A", 1);
        {
            Engine::Prefs::Batch inner;
            Engine::Prefs::SetInt("B", 2);
        }
        EXPECT_FALSE(fs::exists(File())) << "an inner batch must not save";
        Engine::Prefs::SetString("C", "c");
    }
    auto disk = nlohmann::json::parse(ReadText(File()));
    EXPECT_EQ(disk["int"]["A"], 1);
    EXPECT_EQ(disk["int"]["B"], 2);
    EXPECT_EQ(disk["string"]["C"], "c");
}

TEST_F(PrefsTest, LeftoverTemporaryFileFromAnInterruptedSaveIsIgnored) {
    WriteText(File(), R"({"int": {"Setting": 2}})");
    // The leftover breaks off in the middle and holds 9 instead of 2, so using it would show as a
    // wrong value or as a file set aside. Open also has to delete it.
    WriteText(_dir / "prefs.json.tmp", R"({"int": {"Setting": 9)");
    Engine::Prefs::Open(_dir.string());
    EXPECT_EQ(Engine::Prefs::GetInt("Setting"), 2);
    EXPECT_FALSE(fs::exists(_dir / "prefs.json.tmp"));
    EXPECT_TRUE(AsideFiles(_dir).empty());
}

// A file that does not parse: logged, kept aside byte for byte, read as empty, and the next save
// writes a fresh file instead of the broken one.
TEST_F(PrefsTest, CorruptFilesAreMovedAsideAndReadAsEmpty) {
    struct Case {
        const char* name;
        std::string content;
    };
    // The binary row passes its length, 11, because it begins with a zero byte and would otherwise
    // become an empty string. The array row is well-formed JSON, yet a root that is not an object
    // counts as corrupt too.
    const Case cases[] = {
        {"truncated", R"({"int": {"Setting": 2, "IsAutoProgress")"},
        {"empty", ""},
        {"binary", std::string("\x00\xff\xfe garbage", 11)},
        {"not an object", "[1, 2, 3]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is rebuilt for each row so that files kept aside by earlier rows are not
        // counted. The log is opened again because its file went with the old folder.
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        Engine::Log::OpenFile(_dir.string());
        WriteText(File(), c.content);

        Engine::Prefs::Open(_dir.string());
        EXPECT_FALSE(Engine::Prefs::HasKey("Setting"));
        auto aside = AsideFiles(_dir);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadText(aside[0]), c.content);
        // The bad file is moved, not copied: until the next set there is no prefs.json at all.
        EXPECT_FALSE(fs::exists(File()));
        std::string log = LogText();
        // The error has to name both the path that did not read and the path where its content now
        // lies.
        EXPECT_NE(log.find("[error]"), std::string::npos) << log;
        EXPECT_NE(log.find(File().string()), std::string::npos) << log;
        EXPECT_NE(log.find(aside[0].string()), std::string::npos) << log;

        Engine::Prefs::SetInt("Setting", 2);
        EXPECT_EQ(nlohmann::json::parse(ReadText(File()))["int"]["Setting"], 2);
        EXPECT_EQ(ReadText(aside[0]), c.content);
        // Closed inside the loop, so that the next row starts from a store without values or a
        // folder.
        Engine::Prefs::Close();
    }
}

TEST_F(PrefsTest, SecondCorruptFileDoesNotReplaceTheFirstOneKeptAside) {
    WriteText(File(), "{first");
    Engine::Prefs::Open(_dir.string());
    WriteText(File(), "{second");
    // The two opens follow each other directly, so the names given to the kept files must differ
    // even when hardly any time has passed.
    Engine::Prefs::Open(_dir.string());
    auto aside = AsideFiles(_dir);
    ASSERT_EQ(aside.size(), 2u);
    // Compared as a set, because the sorted names need not tell which file was kept first.
    std::set<std::string> contents{ReadText(aside[0]), ReadText(aside[1])};
    EXPECT_EQ(contents, (std::set<std::string>{"{first", "{second"}));
}

// Well-formed JSON with entries that do not fit: the entries that fit are used, each bad one is
// named in the log, and the original file is kept aside.
TEST_F(PrefsTest, BadEntriesAreNamedAndTheRestIsKept) {
    // The bad entries break different rules: text where a number belongs, 4294967296 (2^32) beyond
    // int32_t, 1.5 with a fraction, a number where text belongs, and a section the store does not
    // know.
    const std::string content = R"({
        "int": {"Setting": 2, "StatUpCount": "ten", "Big": 4294967296, "Frac": 1.5},
        "float": {"SfxSound": 0.25, "BGMSound": "loud", "Whole": 1},
        "string": {"Language": "Korean", "Number": 5},
        "colour": {"x": 1}
    })";
    WriteText(File(), content);
    Engine::Prefs::Open(_dir.string());

    EXPECT_EQ(Engine::Prefs::GetInt("Setting"), 2);
    EXPECT_EQ(Engine::Prefs::GetFloat("SfxSound"), 0.25f);
    EXPECT_EQ(Engine::Prefs::GetFloat("Whole"), 1.0f); // an integer is a fine float
    EXPECT_EQ(Engine::Prefs::GetString("Language"), "Korean");
    for (const char* bad : {"StatUpCount", "Big", "Frac", "BGMSound", "Number"}) {
        EXPECT_FALSE(Engine::Prefs::HasKey(bad)) << bad;
    }
    std::string log = LogText();
    // A bad entry is named by section and key, the unknown section by its name alone.
    for (const char* named : {"\"int\".\"StatUpCount\"", "\"int\".\"Big\"", "\"int\".\"Frac\"",
                              "\"float\".\"BGMSound\"", "\"string\".\"Number\"", "\"colour\""}) {
        EXPECT_NE(log.find(named), std::string::npos) << named << "\n" << log;
    }
    auto aside = AsideFiles(_dir);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadText(aside[0]), content);

    // The kept entries are on disk at once: a run that changes nothing does not lose them.
    Engine::Prefs::Close();
    Engine::Prefs::Open(_dir.string());
    EXPECT_EQ(Engine::Prefs::GetInt("Setting"), 2);
    EXPECT_EQ(Engine::Prefs::GetString("Language"), "Korean");
    // Still one: the file written after the first Open holds only entries that fit, so reading it
    // again sets nothing aside.
    EXPECT_EQ(AsideFiles(_dir).size(), 1u);
}

TEST_F(PrefsTest, TextThatIsNotUtf8IsRefusedAndLaterWritesStillSave) {
    Engine::Prefs::Open(_dir.string());
    // Each text breaks UTF-8 in its own way: a sequence cut short, a byte that cannot occur, an
    // overlong form, an encoded surrogate and a code point above U+10FFFF.
    const std::string bad[] = {std::string("ab\xC3", 3), "\xFF", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"};
    for (const std::string& text : bad) {
        Engine::Prefs::SetString("Name", text);
        EXPECT_FALSE(Engine::Prefs::HasKey("Name")) << "accepted a text that is not UTF-8";
    }
    Engine::Prefs::SetString("Name", "한국어 ไทย");
    // nlohmann::json throws by default when it writes a string that is not UTF-8, so a refused
    // text left in the store could block this later save as well.
    Engine::Prefs::SetInt("Later", 2);
    Engine::Prefs::Close();
    Engine::Prefs::Open(_dir.string());
    EXPECT_EQ(Engine::Prefs::GetString("Name"), "한국어 ไทย");
    EXPECT_EQ(Engine::Prefs::GetInt("Later"), 2);
    EXPECT_NE(LogText().find("not valid UTF-8"), std::string::npos);
}

TEST_F(PrefsTest, UnreadableFileIsNeverOverwritten) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    WriteText(File(), R"({"int": {"Setting": 2}})");
    ::chmod(File().c_str(), 0);
    // The file exists but cannot be opened. Taking that for an absent file would start an empty
    // store, and the next set would write over the old values.
    Engine::Prefs::Open(_dir.string());
    EXPECT_FALSE(Engine::Prefs::HasKey("Setting"));
    Engine::Prefs::SetInt("Setting", 7);
    // Either moved aside (and a new file written) or left in place untouched: the old content
    // exists somewhere in the folder, unchanged.
    bool kept = false;
    // Each entry gets its read permission back before it is read; otherwise ReadText would return
    // an empty string and the old content would seem lost.
    for (const auto& e : fs::directory_iterator(_dir)) {
        ::chmod(e.path().c_str(), 0644);
        if (ReadText(e.path()) == R"({"int": {"Setting": 2}})") kept = true;
    }
    EXPECT_TRUE(kept);
    EXPECT_NE(LogText().find("cannot be read"), std::string::npos);
}

TEST_F(PrefsTest, SomethingElseInThePlaceOfTheFileIsKeptAside) {
    // A directory that is not empty takes the file's name. It has to move as a whole, since
    // inside.txt is looked for under the new name, and SetInt needs the old name free to write a
    // regular file.
    fs::create_directories(File());
    WriteText(File() / "inside.txt", "keep me");
    Engine::Prefs::Open(_dir.string());
    Engine::Prefs::SetInt("Setting", 2);
    EXPECT_EQ(nlohmann::json::parse(ReadText(File()))["int"]["Setting"], 2);
    auto aside = AsideFiles(_dir);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadText(aside[0] / "inside.txt"), "keep me");
    EXPECT_NE(LogText().find("is not a regular file"), std::string::npos);
}

TEST_F(PrefsTest, FailedSaveKeepsValuesAndReportsFalse) {
    // The store gets a subfolder, so that removing it leaves log.txt in _dir for the check on the
    // message.
    Engine::Prefs::Open((_dir / "sub").string());
    fs::remove_all(_dir / "sub"); // the folder vanished under us
    Engine::Prefs::SetInt("Setting", 2);
    // The value stays in memory although the save inside SetInt could not succeed. That is why the
    // second Save, once the folder is back, can write it without another set.
    EXPECT_EQ(Engine::Prefs::GetInt("Setting"), 2);
    EXPECT_FALSE(Engine::Prefs::Save());
    EXPECT_NE(LogText().find("cannot create"), std::string::npos);
    fs::create_directories(_dir / "sub");
    EXPECT_TRUE(Engine::Prefs::Save());
    EXPECT_EQ(nlohmann::json::parse(ReadText(_dir / "sub" / "prefs.json"))["int"]["Setting"], 2);
}

TEST_F(PrefsTest, NonFiniteFloatIsRefused) {
    Engine::Prefs::Open(_dir.string());
    Engine::Prefs::SetFloat("SfxSound", 0.5f);
    // JSON has no form for NaN, and nlohmann::json writes it as null, which is no float when read
    // back. The set is refused and the earlier 0.5 stays, in memory and on disk.
    Engine::Prefs::SetFloat("SfxSound", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Engine::Prefs::GetFloat("SfxSound"), 0.5f);
    Engine::Prefs::Close();
    Engine::Prefs::Open(_dir.string());
    EXPECT_EQ(Engine::Prefs::GetFloat("SfxSound"), 0.5f);
    EXPECT_TRUE(AsideFiles(_dir).empty());
}

TEST_F(PrefsTest, WithoutOpenTheStoreLivesInMemory) {
    Engine::Prefs::SetInt("Setting", 2);
    EXPECT_EQ(Engine::Prefs::GetInt("Setting"), 2);
    // With no folder opened there is nowhere to write, and Save counts that as success, not as a
    // failed save.
    EXPECT_TRUE(Engine::Prefs::Save());
    EXPECT_TRUE(Engine::Prefs::Path().empty());
    EXPECT_TRUE(fs::is_empty(_dir) || !fs::exists(File()));
}

// Numbers the JSON library cannot hold, in any section, and nesting too deep: the whole file is
// set aside with the reason in the log, and the store starts empty instead of stopping the game.
TEST_F(PrefsTest, NumbersBeyondTheLibraryAndDeepNestingSetTheFileAside) {
    const std::string digits600(600, '9');
    std::vector<std::pair<std::string, std::string>> cases; // content, part of the logged reason
    // The number stands in each section in turn, even in "string" where none belongs, because an
    // overflow fails the parse of the whole text. The good entry "A" beside it is lost to the
    // store along with the rest.
    for (const char* section : {"int", "float", "string"})
        for (const std::string& number : {std::string("1e999"), std::string("-1e999"), digits600})
            cases.push_back({std::string("{\"") + section + "\": {\"Setting\": " + number + "}, \"int\": {\"A\": 1}}",
                             "number overflow"});
    // 500 nested arrays lie well above the 200 levels named in the error text of JsonText.
    cases.push_back({"{\"int\": {\"A\": " + std::string(500, '[') + std::string(500, ']') + "}}", "nested deeper"});
    for (const auto& [content, reason] : cases) {
        // Cut to 40 bytes, so that a failing row does not print hundreds of digits or brackets.
        SCOPED_TRACE(content.substr(0, 40));
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        Engine::Log::OpenFile(_dir.string());
        WriteText(File(), content);

        Engine::Prefs::Open(_dir.string());
        EXPECT_FALSE(Engine::Prefs::HasKey("A"));
        auto aside = AsideFiles(_dir);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadText(aside[0]), content);
        std::string log = LogText();
        EXPECT_NE(log.find(File().string() + ": does not read"), std::string::npos) << log;
        EXPECT_NE(log.find(reason), std::string::npos) << log;
        EXPECT_LT(log.size(), 1000u) << "a 600-digit number is not repeated whole";
        Engine::Prefs::Close();
    }
}

// A float entry beyond a 32-bit float is a bad entry, not a value cast out of range.
TEST_F(PrefsTest, FloatEntryBeyondAFloatIsABadEntry) {
    // 1e300 fits a double, so the JSON parse succeeds and only the narrower float range rejects
    // the entry. BGMSound therefore survives, unlike the good entry in the overflow rows of the
    // test before.
    WriteText(File(), R"({"float": {"SfxSound": 1e300, "BGMSound": 0.5}})");
    Engine::Prefs::Open(_dir.string());
    EXPECT_FALSE(Engine::Prefs::HasKey("SfxSound"));
    EXPECT_EQ(Engine::Prefs::GetFloat("BGMSound"), 0.5f);
    EXPECT_NE(LogText().find("\"float\".\"SfxSound\" is not a finite 32-bit number"), std::string::npos);
}

namespace {

using Engine::Prefs;
using Durability = Engine::Prefs::Durability;

// Every save renames a new file into place, so a changed inode is a write.
ino_t Inode(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

int32_t OnDisk(const fs::path& file, const char* key) {
    const auto disk = nlohmann::json::parse(ReadText(file));
    return disk["int"].contains(key) ? disk["int"][key].get<int32_t>() : -1;
}

} // namespace

// What a Soon change does next to a Now one, a Flush, a Close or a Batch: the value reads back at
// once; the disk gets it only when it must, and not at all when the file already says it.
TEST_F(PrefsTest, SoonChangesWaitAndNeverRewriteWhatTheDiskSays) {
    struct Case {
        const char* name;
        std::function<void()> after; // what follows a Soon switch-off of a switch stored on
        int32_t inMemory;
        int32_t onDisk;
        bool written; // the file was replaced
    };
    const Case cases[] = {
        {"left alone", [] {}, 0, 1, false},
        {"a Now write of the stored value", [] { Prefs::SetInt("Auto", 1); }, 1, 1, false},
        {"a Now write of another key", [] { Prefs::SetInt("Other", 5); }, 0, 0, true},
        {"a Now write of the same value", [] { Prefs::SetInt("Auto", 0); }, 0, 0, true},
        {"a flush", [] { EXPECT_TRUE(Prefs::Flush()); }, 0, 0, true},
        {"a due flush too early", [] { Prefs::FlushDue(); }, 0, 1, false},
        {"a batch, even an empty one", [] { Prefs::Batch batch; }, 0, 0, true},
        {"a batch that writes", [] { Prefs::Batch batch; Prefs::SetInt("Other", 6); }, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::Close();
        fs::remove(File());
        Prefs::Open(_dir.string());
        Prefs::SetInt("Auto", 1);
        const ino_t before = Inode(File());
        ASSERT_NE(before, 0u);
        Prefs::SetInt("Auto", 0, Durability::Soon);
        EXPECT_EQ(Prefs::GetInt("Auto"), 0);
        EXPECT_TRUE(Prefs::Pending());
        c.after();
        EXPECT_EQ(Prefs::GetInt("Auto"), c.inMemory);
        EXPECT_EQ(OnDisk(File(), "Auto"), c.onDisk);
        EXPECT_EQ(Inode(File()) != before, c.written);
        // Whatever happened, a clean close leaves the last value for the next start.
        Prefs::Close();
        EXPECT_FALSE(Prefs::Pending());
        Prefs::Open(_dir.string());
        EXPECT_EQ(Prefs::GetInt("Auto"), c.inMemory);
        EXPECT_TRUE(AsideFiles(_dir).empty());
    }
}

TEST_F(PrefsTest, ReopeningAnUnchangedStoreAndSettingWhatItHoldsWritesNothing) {
    Prefs::Open(_dir.string());
    Prefs::SetInt("Setting", 2);
    Prefs::Close();
    const ino_t before = Inode(File());
    Prefs::Open(_dir.string());
    Prefs::SetInt("Setting", 2);
    { Prefs::Batch batch; Prefs::SetInt("Setting", 2); }
    EXPECT_EQ(Inode(File()), before);
    Prefs::SetInt("Setting", 3);
    EXPECT_NE(Inode(File()), before);
    EXPECT_EQ(OnDisk(File(), "Setting"), 3);
}

// A value the game changes every few milliseconds, flushed when due once a "frame": the disk hears
// of it at most once per Prefs::SoonSeconds, and not before the first has passed.
TEST_F(PrefsTest, SoonWritesAreBoundedByTheDelay) {
    Prefs::Open(_dir.string());
    Prefs::SetInt("Auto", 1);
    ino_t last = Inode(File());
    const auto start = std::chrono::steady_clock::now();
    const auto span = std::chrono::duration<double>(Prefs::SoonSeconds * 1.5);
    int writes = 0;
    double firstWrite = -1;
    for (int32_t value = 2; std::chrono::steady_clock::now() - start < span; ++value) {
        Prefs::SetInt("Auto", value, Durability::Soon);
        Prefs::FlushDue();
        if (const ino_t now = Inode(File()); now != last) {
            last = now;
            if (writes++ == 0)
                firstWrite = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_GE(writes, 1) << "a waiting change reaches the disk once its time is up";
    EXPECT_LE(writes, 2);
    EXPECT_GE(firstWrite, Prefs::SoonSeconds);
}

// A process killed at any moment, Soon and Now writes going on: the next start reads a whole file
// holding the last Now value or a later one, and nothing is set aside as damaged.
TEST_F(PrefsTest, AKilledProcessNeverLeavesATornOrLostFile) {
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Prefs::Open(_dir.string());
            for (int32_t n = 1;; ++n) {
                Prefs::SetInt("Now", n);
                Prefs::SetInt("Soon", n, Durability::Soon);
                Prefs::SetString("Text", std::string(static_cast<size_t>(n % 500), 'x'), Durability::Soon);
                Prefs::FlushDue();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 7 * round));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        Prefs::Open(_dir.string());
        EXPECT_TRUE(AsideFiles(_dir).empty()) << LogText();
        EXPECT_FALSE(fs::exists(_dir / "prefs.json.tmp"));
        if (fs::exists(File())) {
            EXPECT_GE(Prefs::GetInt("Now"), 1);
            EXPECT_GE(Prefs::GetInt("Now"), Prefs::GetInt("Soon")) << "a Soon value is never ahead of a Now";
        }
        Prefs::Close();
    }
}
