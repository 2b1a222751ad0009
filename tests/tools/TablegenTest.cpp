#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "Data/DbEquipment/DbSkill.h"
#include "Data/DbEquipment/DbWeapon.h"
#include "Data/DbShop/DbInGameShop.h"
#include "Data/DbStage/DbMonster.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/Utils/DbMeta.h"
#include "Tablegen.h"

namespace Tablegen {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps carriage returns and NUL bytes as they are, which the encoding tests and the
// asset comparisons depend on. A path that cannot be opened gives an empty string and no error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The temporary stream closes at the end of the statement, so the bytes are on disk before the
// caller's next line runs the generator. An existing file is truncated first, and a failed write
// is not reported.
void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The newline is dropped but a carriage return before it stays, so a caller that appends "\n" gets
// back the line ending the sheet had. Text without a newline is returned whole, because substr
// accepts npos as a length.
std::string FirstLine(const fs::path& path) {
    std::string text = ReadFile(path);
    return text.substr(0, text.find('\n'));
}

// The header cells of a fixture sheet as written (the fixtures quote no header cell).
std::vector<std::string> FixtureHeader(const std::string& file) {
    std::string line = FirstLine(fs::path(TABLEGEN_FIXTURES) / "valid" / file);
    // With CRLF line endings the carriage return would otherwise become part of the last column
    // name and break the comparison in the rejection test.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> cells;
    std::stringstream in(line);
    // Splitting on every comma works only without quoted cells. Empty cells in the middle are
    // kept, but an empty one after a final comma is not: "Id,Value," gives two cells.
    for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
    return cells;
}

// Gives every finding as text, used mostly as the failure message so that a wrong count shows what
// was actually reported.
std::string Printed(const Result& result) {
    std::ostringstream all;
    result.Findings.Print(all);
    return all.str();
}

// Files left in the output folder whose name ends in .tmp.
std::vector<std::string> Temporaries(const fs::path& dir) {
    std::vector<std::string> found;
    // Iterating a folder that does not exist would throw, so a missing output folder counts as
    // holding no temporaries.
    if (!fs::is_directory(dir)) return found;
    // Only regular files count. A folder named Weapon.tmp, which one test creates on purpose, is
    // therefore not taken for a leftover.
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == ".tmp") found.push_back(entry.path().filename());
    return found;
}

// A copy of the valid fixture tree that a test may change.
class TablegenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test info is available only while a test is running, which SetUp already is, so the
        // folder name can be built here but not in a constructor of a global.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Parameterised names hold a '/', which would leave a parent folder behind.
        std::string name = info->name();
        for (char& ch : name)
            if (ch == '/') ch = '_';
        // The process id keeps two runs of the suite at once (two checkouts) out of each other's folders.
        _dir = fs::temp_directory_path() / ("idle_rpg_tablegen_" + std::to_string(::getpid()) + "_" + name);
        // A run that was killed never reached TearDown, and its process id can come round again.
        // Files left from it would make the copy below fail, since it is not told to overwrite.
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        // Only "src" is filled. "out" stays absent until the generator makes it, which the checks
        // for an absent output folder need.
        fs::copy(fs::path(TABLEGEN_FIXTURES) / "valid", _dir / "src", fs::copy_options::recursive);
    }
    // GoogleTest calls this after a failed ASSERT in the test body too, so an early exit from a
    // test leaves no folder behind.
    void TearDown() override { fs::remove_all(_dir); }

    fs::path Source() const { return _dir / "src"; }
    fs::path Out() const { return _dir / "out"; }

    // The command line, with what it printed.
    int RunMain(std::vector<std::string> args, std::string& out, std::string& err) {
        // The pointers borrow from the strings in args, so args must stay unchanged until Main
        // returns. The first entry stands for the program name: two arguments give an argc of 3.
        std::vector<const char*> argv{"tablegen"};
        for (const auto& a : args) argv.push_back(a.c_str());
        std::ostringstream o, e;
        int code = Main(static_cast<int>(argv.size()), argv.data(), o, e);
        out = o.str();
        err = e.str();
        return code;
    }

    // Replaces the one occurrence of `from` in a source file.
    void Edit(const std::string& file, const std::string& from, const std::string& to) {
        fs::path path = Source() / file;
        std::string text = ReadFile(path);
        std::size_t at = text.find(from);
        // A failed ASSERT leaves only Edit, not the test that called it. That test runs on with
        // the sheet unchanged, but it is already marked as failed.
        ASSERT_NE(at, std::string::npos) << from << " not in " << file;
        // Searching on from the next byte makes a second occurrence an error, so an edit can never
        // land on a different row than the one whose number the test expects.
        ASSERT_EQ(text.find(from, at + 1), std::string::npos) << from << " is not unique in " << file;
        text.replace(at, from.size(), to);
        WriteFile(path, text);
    }

    // Everything a test writes must lie below this folder, because TearDown removes just this one
    // tree.
    fs::path _dir;
};

TEST_F(TablegenTest, ValidSourcesBecomeAssetsThatDecodeToTheRows) {
    Result first = Tablegen::Run(Source(), Out());
    std::ostringstream findings;
    first.Findings.Print(findings);
    ASSERT_TRUE(first.Ok()) << findings.str();
    EXPECT_EQ(first.Findings.Items().size(), 0u) << findings.str();
    EXPECT_EQ(first.AssetsWritten, 45); // 39 tables and six languages

    auto weapons = DbMeta<DbWeapon>::Decode(ReadFile(Out() / "Weapon"), "Weapon").Meta;
    ASSERT_EQ(weapons.size(), 35u);
    EXPECT_EQ(weapons[34].Id, 35);
    EXPECT_EQ(weapons[34].FullGrade, FullGradeType::Mythic5);
    EXPECT_EQ(weapons[34].Resource, "Weapon35");

    auto skills = DbMeta<DbSkill>::Decode(ReadFile(Out() / "Skill"), "Skill").Meta;
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[0].Sound, EffectSound::Skill1);
    EXPECT_EQ(skills[0].DescriptionValue, (std::vector<int32_t>{150, 3}));
    EXPECT_EQ(skills[0].ToDo, (std::vector<std::string>{"Attack:1.5", "Stun:2"}));
    EXPECT_TRUE(skills[1].DescriptionValue.empty());
    EXPECT_EQ(skills[1].EffectTemplate, "");

    // Quoted text with a comma, doubled quotes and the \n escape.
    auto thai = DbMeta<DbLanguage>::Decode(ReadFile(Out() / "Thai"), "Thai").Meta;
    bool found = false;
    for (const DbLanguage& row : thai)
        if (row.Id == 31001) {
            found = true;
            EXPECT_EQ(row.Value, "Thai: {0}% damage, \"{1}\" hits\nline two");
        }
    EXPECT_TRUE(found);

    // Unchanged sources leave the assets untouched.
    Result second = Tablegen::Run(Source(), Out());
    EXPECT_TRUE(second.Ok());
    EXPECT_EQ(second.AssetsWritten, 0);
}

// One fault: replace From with To in File, then expect one finding at the given place. From has to
// occur exactly once in the sheet, which Edit asserts.
struct Rejection {
    const char* Name;
    const char* File;
    std::string_view From; // views, so a case can hold a NUL byte
    // An empty To deletes the matched text. When From ends with a newline, the whole row goes and
    // the rows below it move up by one.
    std::string_view To;
    // Expected finding: file (relative to the source folder), row, column, and a part of the message.
    const char* ReportedFile;
    // Counted from 1 with the header as row 1, so the first data row is row 2. The value 0 means
    // that the row is not fixed and only has to be positive.
    int Row;
    // Also counted from 1. It may be one past the header's last column, for a cell the header does
    // not have.
    int Column;
    const char* MessagePart;
    int Errors = 1; // findings the fault gives; most faults give exactly one
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it,
// failures would show the struct as raw bytes.
void PrintTo(const Rejection& r, std::ostream* os) { *os << r.Name; }

const Rejection Rejections[] = {
    {"duplicate key", "DbStages/Monster.csv", "2,1.5,1,2,2,1.5,Monster_Bat", "1,1.5,1,2,2,1.5,Monster_Bat",
     "DbStages/Monster.csv", 3, 1, "duplicate Id 1 (first at row 2)"},
    {"duplicate enumeration key", "DbStages/StageBase.csv", "Pass,-1,false", "Boss,-1,false", "DbStages/StageBase.csv",
     4, 1, "duplicate Id Boss"},
    {"unknown enumeration name", "DbEquipments/Weapon.csv", "1,10001,Normal,Normal1", "1,10001,Normale,Normal1",
     "DbEquipments/Weapon.csv", 2, 3, "\"Normale\" is not a member of GradeType"},
    {"enumeration names are case-sensitive", "DbRecords/Quest.csv", "Daily,601", "daily,601", "DbRecords/Quest.csv", 3,
     2, "\"daily\" is not a member of QuestCycleType"},
    {"dangling monster", "DbStages/StageLevel.csv", "10,100,1|2,", "10,100,1|7,", "DbStages/StageLevel.csv", 2, 10,
     "7 is not an Id of DbStages/Monster.csv"},
    {"dangling awakening row", "DbEquipments/Accessory.csv", "Accessory03,1,1", "Accessory03,4,1",
     "DbEquipments/Accessory.csv", 4, 12, "4 is not an Id of DbEquipments/AccessoryAwakening.csv"},
    {"dangling drop", "DbStages/StageReward.csv", "5,1|2,5,1,Dia", "5,1|36,5,1,Dia", "DbStages/StageReward.csv", 2, 7,
     "36 is not an Id of DbEquipments/Weapon.csv"},
    {"dangling shop bundle", "DbShops/InAppShop.csv", "Shop_AdSkip,1,", "Shop_AdSkip,9,", "DbShops/InAppShop.csv", 2, 4,
     "9 is not an Id of DbShops/ShopItem.csv"},
    {"dangling next skill", "DbEquipments/Skill.csv", "31001,150|3,-1,2,", "31001,150|3,-1,3,",
     "DbEquipments/Skill.csv", 2, 20, "3 is not an Id of DbEquipments/Skill.csv"},
    {"probability sum 9999", "DbSummons/SummonSkillProbability.csv", "Mythic,10", "Mythic,9",
     "DbSummons/SummonSkillProbability.csv", 8, 2, "add up to 9999, not 10000"},
    {"grade probability sum", "DbSummons/SummonGradeProbability.csv", "Normal1,5000", "Normal1,5001",
     "DbSummons/SummonGradeProbability.csv", 8, 2, "add up to 10001, not 10000"},
    {"missing language key of a row", "DbStrings/Thai.csv", "10005,Thai 10005\n", "", "DbEquipments/Weapon.csv", 6, 2,
     "text key 10005 is missing from DbStrings/Thai.csv"},
    {"missing screen text", "DbStrings/French.csv", "1601,French 1601\n", "", "DbStrings/French.csv", 0, 1,
     "text key 1601, which the screens show, is missing"},
    {"quest keys with a gap", "DbRecords/Quest.csv", "1,Daily,601", "2,Daily,601", "DbRecords/Quest.csv", 3, 1,
     "Id 2 follows a gap: Id 1 is missing"},
    // The key after the last possible Id must not overflow the check (UBSan build).
    {"highest possible key after a gap", "DbRecords/Quest.csv", "1,Daily,601", "2147483647,Daily,601",
     "DbRecords/Quest.csv", 3, 1, "Id 2147483647 follows a gap: Ids 1..2147483646 are missing"},
    {"stage keys with a gap", "DbStages/StageLevel.csv", "2,Boss,1,2", "3,Boss,1,2", "DbStages/StageLevel.csv", 3, 1,
     "Id 3 follows a gap: Id 2 is missing",
     3}, // and the stage rewards no longer match: stage 3 has none, reward 2 has no stage,
    {"stage reward without a stage", "DbStages/StageReward.csv", "2,20,20", "3,20,20", "DbStages/StageReward.csv", 3, 1,
     "stage 3 is not in DbStages/StageLevel.csv", 2}, // and stage 2 has no reward,
    // The check-in calendar: 28 days, each paying a positive amount of a currency with a balance.
    {"check-in day with a gap", "DbRecords/Attendance.csv", "5,Gold,500,false", "29,Gold,500,false",
     "DbRecords/Attendance.csv", 7, 1, "Id 6 follows a gap: Id 5 is missing"},
    {"check-in calendar a day short", "DbRecords/Attendance.csv", "28,Dia,1400,true\n", "", "DbRecords/Attendance.csv",
     0, 1, "there are 27 rows; the calendar has 28 days"},
    {"check-in reward of nothing", "DbRecords/Attendance.csv", "3,Gold,300,false", "3,Gold,0,false",
     "DbRecords/Attendance.csv", 4, 3, "the reward must be positive"},
    {"check-in reward without a balance", "DbRecords/Attendance.csv", "2,Gold,200,false", "2,AdSkip,200,false",
     "DbRecords/Attendance.csv", 3, 2, "AdSkip holds no balance", 2}, // and the fixture has no AdSkip currency
    {"shop keys shared by both shops", "DbShops/InAppShop.csv", "6,1102", "2,1102", "DbShops/InAppShop.csv", 2, 1,
     "also an Id of DbShops/InGameShop.csv"},
    {"repeated skill upgrade", "DbEquipments/SkillAwakening.csv", "SkillSpecific,AddTime,2", "SkillSpecific,Heal,2",
     "DbEquipments/SkillAwakening.csv", 2, 10, "upgrade Heal repeats Upgrade3"},
    {"two weapons of one full grade", "DbEquipments/Weapon.csv", "3,10003,Normal,Normal3", "3,10003,Normal,Normal2",
     "DbEquipments/Weapon.csv", 4, 4, "must be Normal3, not Normal2"},
    {"grade that does not match the full grade", "DbEquipments/Skill.csv", "30002,Magic,Magic2", "30002,Rare,Magic2",
     "DbEquipments/Skill.csv", 3, 3, "Grade Rare does not match FullGrade Magic2"},
    {"unreadable skill target", "DbEquipments/Skill.csv", "Range:True:3.5", "Range:Yes:3.5", "DbEquipments/Skill.csv",
     2, 23, "\"Yes\" is not True or False"},
    {"unreadable skill action", "DbEquipments/Skill.csv", "Stun:2", "Stun:two", "DbEquipments/Skill.csv", 2, 24,
     "element 2 of the list"},
    {"unknown reward currency", "DbShops/ShopItem.csv", "1,Dia:100", "1,Diamond:100", "DbShops/ShopItem.csv", 2, 2,
     "\"Diamond\" is not a member of CurrencyType"},
    {"integer that is not plain decimal", "DbCharacters/CharacterLevel.csv", "2,100,", "2,1e2,",
     "DbCharacters/CharacterLevel.csv", 3, 2, "\"1e2\" is not a 64-bit integer"},
    {"empty number", "DbDefinitions/Cost.csv", "LevelPointResetDia,500", "LevelPointResetDia,",
     "DbDefinitions/Cost.csv", 2, 2, "empty cell"},
    {"integer out of range", "DbDefinitions/Power.csv", "GoldAttack,1", "GoldAttack,2147483648",
     "DbDefinitions/Power.csv", 2, 2, "not a 32-bit integer"},
    {"float with a comma", "DbDefinitions/Play.csv", "TotalSkillCoolTime,0.5", "TotalSkillCoolTime,\"0,5\"",
     "DbDefinitions/Play.csv", 2, 2, "with a dot"},
    {"bool in capitals", "DbStages/StageBase.csv", "Boss,30,true", "Boss,30,TRUE", "DbStages/StageBase.csv", 3, 3,
     "not true or false"},
    {"wrong header", "DbStages/Monster.csv", "AttackRange", "Range", "DbStages/Monster.csv", 1, 6,
     "header is \"Range\", expected AttackRange"},
    {"row with a missing cell", "DbDefinitions/Grade.csv", "Rare,802", "Rare", "DbDefinitions/Grade.csv", 4, 2,
     "the row has 1 cells, the header 2"},
    {"empty monster list", "DbDungeons/AwakeningDungeonLevel.csv", "1000,1,900", "1000,,900",
     "DbDungeons/AwakeningDungeonLevel.csv", 2, 10, "the monster list is empty"},
    {"drop chance without items", "DbStages/StageReward.csv", "5,1|2,5,1,Dia", "5,,5,1,Dia", "DbStages/StageReward.csv",
     2, 7, "needs at least one weapon"},
    {"row with an extra cell", "DbDefinitions/Grade.csv", "Rare,802", "Rare,802,x", "DbDefinitions/Grade.csv", 4, 3,
     "the row has 3 cells, the header 2"},
    {"quote inside an unquoted cell", "DbStages/Monster.csv", "Monster_Bat", "Monster_\"Bat\"", "DbStages/Monster.csv",
     3, 7, "a double quote inside an unquoted cell"},
    {"text after a closing quote", "DbDefinitions/Grade.csv", "Rare,802", "Rare,\"802\"x", "DbDefinitions/Grade.csv", 4,
     2, "text after the closing quote"},
    {"quoted cell never closed", "DbDefinitions/Grade.csv", "Rare,802", "Rare,\"802", "DbDefinitions/Grade.csv", 4, 2,
     "a quoted cell is never closed"},
    {"empty header cell", "DbStages/Monster.csv", "AttackRange", "", "DbStages/Monster.csv", 1, 6,
     "the header cell is empty, expected AttackRange"},
    {"header with trailing empty cells", "DbEquipments/Skill.csv", "SkillTarget,ToDo\n", "SkillTarget,ToDo,,\n",
     "DbEquipments/Skill.csv", 1, 25, "an empty header cell after the last column ToDo"},
    {"text saved as Latin-1", "DbStrings/French.csv", "1601,French 1601",
     "1601,Fran\xE7"
     "ais 1601",
     "DbStrings/French.csv", 43, 2, "not UTF-8: byte 5 of the cell is 0xE7 (saved as Latin-1?)"},
    {"truncated UTF-8 sequence", "DbStrings/Japanese.csv", "14,Japanese 14", "14,Japanese \xE6\x97",
     "DbStrings/Japanese.csv", 3, 2, "not UTF-8: byte 10 of the cell is 0xE6"},
    {"NUL byte in a text", "DbStrings/Thai.csv", "1601,Thai 1601", std::string_view("1601,Thai\0 1601", 15),
     "DbStrings/Thai.csv", 43, 2, "a NUL byte at byte 5 of the cell"},
    {"NUL byte in a number", "DbDefinitions/Cost.csv", "LevelPointResetDia,500",
     std::string_view("LevelPointResetDia,50\0", 22), "DbDefinitions/Cost.csv", 2, 2, "a NUL byte at byte 3"},
    {"NUL byte in a header cell", "DbStages/Monster.csv", "AttackRange,Resource",
     std::string_view("AttackRange,Reso\0urce", 21), "DbStages/Monster.csv", 1, 7, "a NUL byte at byte 5"},
};

// Joins the fixture, with its private folder and helpers, to GoogleTest's parameter access, so
// each entry of the fault table runs on fresh sheets.
class TablegenRejectionTest : public TablegenTest, public ::testing::WithParamInterface<Rejection> {};

TEST_P(TablegenRejectionTest, NamesFileRowAndColumnAndWritesNothing) {
    const Rejection& c = GetParam();
    // Building the strings from views copies by length, so a NUL byte inside a replacement reaches
    // the sheet.
    Edit(c.File, std::string(c.From), std::string(c.To));
    Result result = Tablegen::Run(Source(), Out());
    std::ostringstream all;
    result.Findings.Print(all);
    EXPECT_FALSE(result.Ok());
    EXPECT_FALSE(fs::exists(Out())) << "assets were written despite errors";

    // Findings name files with forward slashes, hence the generic form for the comparison.
    std::string file = (Source() / c.ReportedFile).generic_string();
    // Looks for the expected finding by file and message part, not by position, because some
    // faults give up to three. If several match, the last is kept; the pointer refers into result,
    // which outlives its use.
    const Diagnostic* match = nullptr;
    for (const Diagnostic& d : result.Findings.Items())
        if (d.IsError && d.Where.File == file && d.Message.find(c.MessagePart) != std::string::npos) match = &d;
    // Fatal, because the checks below dereference the pointer. The message lists all findings, to
    // show what came instead.
    ASSERT_NE(match, nullptr) << "expected \"" << c.MessagePart << "\" in " << c.ReportedFile << "; got:\n"
                              << all.str();
    if (c.Row > 0)
        EXPECT_EQ(match->Where.Row, c.Row) << match->Text();
    else
        EXPECT_GT(match->Where.Row, 0) << match->Text();
    EXPECT_EQ(match->Where.Column, c.Column) << match->Text();
    // The printed line carries all three, and the column's header name where the header has that column.
    std::vector<std::string> header = FixtureHeader(c.ReportedFile);
    // The header comes from the untouched fixture, not the edited copy. In the "wrong header" case
    // the sheet says Range, yet the finding must carry the expected name AttackRange. A column
    // past the end has no name: column 3 of the two-column Grade.csv gives an empty string.
    std::string name = c.Column <= static_cast<int>(header.size()) ? header[c.Column - 1] : "";
    EXPECT_EQ(match->Where.ColumnName, name) << match->Text();
    std::string text = match->Text();
    // For the extra cell in Grade.csv this builds "…/Grade.csv: row 4, column 3: ". Where the
    // column has a name, it follows the number in parentheses.
    std::string where = file + ": row " + std::to_string(match->Where.Row) + ", column " + std::to_string(c.Column) +
                        (name.empty() ? ": " : " (" + name + "): ");
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(text.rfind(where, 0), 0u) << text;
    // A rejected row does not set off other checks.
    EXPECT_EQ(result.Findings.ErrorCount(), c.Errors) << all.str();
}

INSTANTIATE_TEST_SUITE_P(Sources, TablegenRejectionTest, ::testing::ValuesIn(Rejections),
                         [](const ::testing::TestParamInfo<Rejection>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // names must be unique. Two entries that differ only in spaces or
                             // punctuation would collide after the replacement.
                             std::string name = info.param.Name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST_F(TablegenTest, MissingSheetAndUnknownSheet) {
    fs::remove(Source() / "DbDefinitions/Cost.csv");
    // This stands for a misspelt file name. It needs no rows, because no table reads it.
    WriteFile(Source() / "DbDefinitions/Costs.csv", "Id,Cost\n");
    Result result = Tablegen::Run(Source(), Out());
    std::ostringstream all;
    result.Findings.Print(all);
    // Two findings are printed but only one counts: a missing sheet is an error, an unknown one
    // just a warning.
    EXPECT_EQ(result.Findings.ErrorCount(), 1) << all.str();
    EXPECT_NE(all.str().find("DbDefinitions/Cost.csv: error: missing: the game loads table DbCost"), std::string::npos)
        << all.str();
    EXPECT_NE(all.str().find("DbDefinitions/Costs.csv: warning: no table reads this sheet"), std::string::npos)
        << all.str();
}

TEST_F(TablegenTest, MissingLanguageIsAnError) {
    fs::remove(Source() / "DbStrings/Thai.csv");
    Result result = Tablegen::Run(Source(), Out());
    std::ostringstream all;
    result.Findings.Print(all);
    EXPECT_FALSE(result.Ok());
    // The rows whose texts would be looked up in the missing sheet add no errors of their own.
    EXPECT_EQ(result.Findings.ErrorCount(), 1) << all.str();
    EXPECT_NE(all.str().find("DbStrings/Thai.csv: error: missing: the game can be played in Thai"), std::string::npos)
        << all.str();
}

TEST_F(TablegenTest, CommandLine) {
    auto run = [this](std::vector<std::string> args, std::string& out, std::string& err) {
        return RunMain(std::move(args), out, err);
    };
    std::string out, err;
    EXPECT_EQ(run({"--source", Source().string(), "--out", Out().string()}, out, err), 0) << err;
    EXPECT_NE(out.find("45 table assets checked"), std::string::npos) << out;

    EXPECT_EQ(run({"--source", Source().string()}, out, err), 2);
    EXPECT_NE(err.find("usage: tablegen --source DIR --out DIR"), std::string::npos);
    EXPECT_EQ(run({"--sauce", "x", "--out", "y"}, out, err), 2);

    Edit("DbRecords/Quest.csv", "Daily,601", "Weekly,601,extra");
    EXPECT_EQ(run({"--source", Source().string(), "--out", Out().string()}, out, err), 1);
    EXPECT_NE(err.find("DbRecords/Quest.csv: row 3, column 8: error: the row has 8 cells, the header 7"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("1 error(s); no table asset was written"), std::string::npos) << err;
}

// A wrong --source must fail the build: passing with nothing generated would ship a game without tables.
TEST_F(TablegenTest, SourceFolderThatHoldsNoSourcesFails) {
    struct Case {
        const char* Name;
        // Receives a path that does not exist yet, though its parent does. The lambdas capture
        // nothing, which lets them convert to a plain function pointer.
        void (*Make)(const fs::path&);
        const char* Message;
    };
    const Case cases[] = {
        {"missing folder", [](const fs::path&) {}, "the source folder does not exist"},
        {"a file", [](const fs::path& p) { WriteFile(p, "Id,Value\n"); }, "the source is not a folder"},
        {"an empty folder", [](const fs::path& p) { fs::create_directories(p / "DbStages"); },
         "the source folder holds no table sources"},
        {"a folder without CSV files",
         [](const fs::path& p) {
             fs::create_directories(p / "DbStages");
             // A spreadsheet is not a source: a folder holding only this file must fail in the
             // same way as an empty one.
             WriteFile(p / "DbStages/Monster.xlsx", "");
         },
         "the source folder holds no table sources"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::path source = _dir / "cases" / c.Name;
        // Creates the parent only. Creating the source itself would spoil the missing-folder case
        // and keep the second case from putting a file there.
        fs::create_directories(source.parent_path());
        c.Make(source);
        std::string out, err;
        EXPECT_EQ(RunMain({"--source", source.string(), "--out", Out().string()}, out, err), 1);
        // A finding about the folder as a whole has no row or column, so "error:" follows the path
        // directly.
        EXPECT_NE(err.find(source.generic_string() + ": error: " + c.Message), std::string::npos) << err;
        EXPECT_NE(err.find("1 error(s); no table asset was written"), std::string::npos) << err;
        EXPECT_EQ(out, "");
        EXPECT_FALSE(fs::exists(Out()));
    }
}

// A sheet with a header and no rows used to pass and stop the game at start.
TEST_F(TablegenTest, EmptySheetOfATableTheGameReadsIsRejected) {
    const std::set<std::string> mayBeEmpty = {"DbShops/InGameShop.csv", "DbShops/InAppShop.csv",
                                              "DbShops/ShopItem.csv"};
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(Source())) {
        if (!entry.is_regular_file()) continue;
        std::string relative = fs::relative(entry.path(), Source()).generic_string();
        if (mayBeEmpty.count(relative)) continue;
        SCOPED_TRACE(relative);
        ++checked;
        std::string original = ReadFile(entry.path());
        WriteFile(entry.path(), FirstLine(entry.path()) + "\n\n");
        Result result = Tablegen::Run(Source(), Out());
        std::string all = Printed(result);
        // One finding, on the sheet itself; the tables that refer to it stay quiet.
        ASSERT_EQ(result.Findings.ErrorCount(), 1) << all;
        const Diagnostic& found = result.Findings.Items().front();
        EXPECT_EQ(found.Where.File, entry.path().generic_string()) << all;
        EXPECT_EQ(found.Text(), entry.path().generic_string() +
                                    ": row 3, column 1 (Id): error: the sheet has a header but no rows; the game "
                                    "needs this table's rows");
        EXPECT_FALSE(fs::exists(Out()));
        WriteFile(entry.path(), original);
    }
    EXPECT_EQ(checked, 42); // 36 tables and six languages
}

// No screen lists the shops yet and purchases look rows up by key, so a build may ship them without rows.
TEST_F(TablegenTest, ShopTablesMayBeEmpty) {
    for (const char* file : {"DbShops/InGameShop.csv", "DbShops/InAppShop.csv", "DbShops/ShopItem.csv"})
        WriteFile(Source() / file, FirstLine(Source() / file) + "\n");
    Result result = Tablegen::Run(Source(), Out());
    ASSERT_TRUE(result.Ok()) << Printed(result);
    EXPECT_EQ(result.AssetsWritten, 45);
    EXPECT_TRUE(DbMeta<DbInGameShop>::Decode(ReadFile(Out() / "InGameShop"), "InGameShop").Meta.empty());
}

// A file saved in a legacy encoding breaks nearly every text; the first cells are listed, the rest counted.
TEST_F(TablegenTest, SheetSavedAsLatin1ListsTheFirstCellsAndCountsTheRest) {
    std::string text = ReadFile(Source() / "DbStrings/French.csv");
    int replaced = 0;
    for (std::size_t at = text.find("French"); at != std::string::npos; at = text.find("French", at)) {
        text.replace(at, 6,
                     "Fran\xE7"
                     "ais");
        ++replaced;
    }
    WriteFile(Source() / "DbStrings/French.csv", text);
    Result result = Tablegen::Run(Source(), Out());
    std::string all = Printed(result);
    ASSERT_EQ(replaced, 135);
    EXPECT_EQ(result.Findings.ErrorCount(), 11) << all;
    std::string file = (Source() / "DbStrings/French.csv").generic_string();
    EXPECT_NE(all.find(file + ": row 2, column 2 (Value): error: not UTF-8: byte 5 of the cell is 0xE7"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find(file + ": error: 125 more cells are not UTF-8 text (not listed)"), std::string::npos) << all;
    EXPECT_FALSE(fs::exists(Out()));
}

TEST_F(TablegenTest, SheetSavedAsUtf16IsNamedAsSuch) {
    std::string utf8 = ReadFile(Source() / "DbStrings/Korean.csv");
    // The little-endian byte order mark, which has to come first.
    std::string utf16 = "\xFF\xFE";
    // Adding a zero byte after each byte gives correct UTF-16 only for ASCII text. The braces
    // build a string of exactly two characters, the second being the NUL.
    for (char c : utf8) utf16 += std::string{c, '\0'};
    WriteFile(Source() / "DbStrings/Korean.csv", utf16);
    Result result = Tablegen::Run(Source(), Out());
    std::string all = Printed(result);
    // One finding for the whole file. Reading it on as cells would otherwise report NUL bytes all
    // over the sheet.
    EXPECT_EQ(result.Findings.ErrorCount(), 1) << all;
    EXPECT_NE(all.find("DbStrings/Korean.csv: row 1: error: the file is UTF-16"), std::string::npos) << all;
}

// A sheet or a workbook folder that is there but cannot be read is not "missing" and not "without a header".
TEST_F(TablegenTest, UnreadableSheetOrFolderGivesTheSystemsReason) {
    struct Case {
        const char* Name;
        void (*Make)(const fs::path& source);
        // Includes the operating system's own wording, such as "Is a directory", so these texts
        // hold for Linux.
        const char* Printed; // after the source folder
    };
    // A vector rather than an array, because the last case is added only where the system offers
    // /proc.
    std::vector<Case> cases = {
        {"sheet that is a folder",
         [](const fs::path& s) {
             fs::remove(s / "DbStages/Monster.csv");
             fs::create_directories(s / "DbStages/Monster.csv");
         },
         "/DbStages/Monster.csv: error: cannot read the file: Is a directory"},
        {"workbook folder that is a file",
         [](const fs::path& s) {
             fs::remove_all(s / "DbStages");
             WriteFile(s / "DbStages", "");
         },
         "/DbStages: error: cannot read the folder: Not a directory"},
    };
    // A file that opens but fails to read: the process's own memory from address 0.
    if (fs::exists("/proc/self/mem"))
        cases.push_back({"sheet whose read fails",
                         [](const fs::path& s) {
                             // The sheet has to go first, since a symbolic link cannot be created
                             // over an existing name.
                             fs::remove(s / "DbStages/Monster.csv");
                             fs::create_symlink("/proc/self/mem", s / "DbStages/Monster.csv");
                         },
                         "/DbStages/Monster.csv: error: cannot read the file: Input/output error"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from whole sheets, because the previous one turned a file or folder
        // into something else. Removing the tree deletes a symbolic link itself, not its target.
        fs::remove_all(Source());
        fs::copy(fs::path(TABLEGEN_FIXTURES) / "valid", Source(), fs::copy_options::recursive);
        c.Make(Source());
        Result result = Tablegen::Run(Source(), Out());
        std::string all = Printed(result);
        // Just one error, even though other sheets refer to the monsters: rows that could not be
        // read do not make those references count as dangling.
        EXPECT_EQ(result.Findings.ErrorCount(), 1) << all;
        EXPECT_NE(all.find(Source().generic_string() + c.Printed), std::string::npos) << all;
        EXPECT_FALSE(fs::exists(Out()));
    }
}

TEST_F(TablegenTest, SheetOrFolderWithoutReadPermission) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads files whatever their permissions";
    fs::permissions(Source() / "DbStages/Monster.csv", fs::perms::none);
    fs::permissions(Source() / "DbRecords", fs::perms::none);
    Result result = Tablegen::Run(Source(), Out());
    std::string all = Printed(result);
    // Restored before the checks and before TearDown, which could not list and delete the contents
    // of a folder it may not read.
    fs::permissions(Source() / "DbStages/Monster.csv", fs::perms::owner_all);
    fs::permissions(Source() / "DbRecords", fs::perms::owner_all);
    // One error for the sheet and one for the folder; the sheets inside the unreadable folder are
    // not reported one by one.
    EXPECT_EQ(result.Findings.ErrorCount(), 2) << all;
    EXPECT_NE(all.find("/DbStages/Monster.csv: error: cannot read the file: Permission denied"), std::string::npos)
        << all;
    EXPECT_NE(all.find("/DbRecords: error: cannot read the folder: Permission denied"), std::string::npos) << all;
}

// Assets change together: a temporary that cannot be written leaves every asset as it was and no temporary behind.
TEST_F(TablegenTest, FailedWriteReplacesNoAssetAndLeavesNoTemporary) {
    // The first run provides the assets that the failing run must leave alone.
    ASSERT_TRUE(Tablegen::Run(Source(), Out()).Ok());
    std::string monsterBefore = ReadFile(Out() / "Monster");
    Edit("DbStages/Monster.csv", "Monster_Bat", "Monster_Owl"); // written before the weapons
    Edit("DbEquipments/Weapon.csv", "Weapon35", "Weapon35b");
    // A folder under the temporary's name makes opening that file for writing fail, while the
    // temporary for Monster can still be written.
    fs::create_directories(Out() / "Weapon.tmp");

    std::string out, err;
    EXPECT_EQ(RunMain({"--source", Source().string(), "--out", Out().string()}, out, err), 1);
    EXPECT_NE(err.find((Out() / "Weapon.tmp").generic_string() + ": error: cannot write the file: Is a directory"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("1 error(s); no table asset was written"), std::string::npos) << err;
    // Monster did change in the sources, so equal bytes show that no asset is replaced until all
    // temporaries have been written.
    EXPECT_EQ(ReadFile(Out() / "Monster"), monsterBefore);
    EXPECT_EQ(Temporaries(Out()), std::vector<std::string>{});
}

TEST_F(TablegenTest, FailedRenameLeavesNoTemporaryAndSaysWhatWasReplaced) {
    ASSERT_TRUE(Tablegen::Run(Source(), Out()).Ok());
    Edit("DbStages/Monster.csv", "Monster_Bat", "Monster_Owl");
    Edit("DbEquipments/Weapon.csv", "Weapon35", "Weapon35b");
    // The asset gives way to a folder of the same name. Weapon.tmp can then be written as usual,
    // and the failure comes only when it is to be renamed over the folder. The file inside keeps a
    // plain remove from clearing the folder away.
    fs::remove(Out() / "Weapon");
    fs::create_directories(Out() / "Weapon");
    WriteFile(Out() / "Weapon/keep", "");

    std::string out, err;
    EXPECT_EQ(RunMain({"--source", Source().string(), "--out", Out().string()}, out, err), 1);
    // Two assets changed, Monster and Weapon. Monster is replaced first, hence "1 of 2".
    EXPECT_NE(err.find((Out() / "Weapon").generic_string() +
                       ": error: cannot replace the asset with Weapon.tmp: Is a directory; 1 of 2 changed assets "
                       "were replaced before it"),
              std::string::npos)
        << err;
    // The summary must not claim that nothing was written here, unlike after a failed temporary,
    // because one asset is already new.
    EXPECT_NE(err.find("1 error(s); 1 table asset(s) were replaced before the failure"), std::string::npos) << err;
    EXPECT_EQ(Temporaries(Out()), std::vector<std::string>{});
    // Confirms the count in the message: the edited monster, second in the table and so at index
    // 1, is in the asset on disk.
    auto monsters = DbMeta<DbMonster>::Decode(ReadFile(Out() / "Monster"), "Monster").Meta;
    ASSERT_GE(monsters.size(), 2u);
    EXPECT_EQ(monsters[1].Resource, "Monster_Owl");
}

} // namespace
} // namespace Tablegen
