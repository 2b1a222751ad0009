#include <gtest/gtest.h>

#include "Csv.h"

namespace Tablegen {
namespace {

std::vector<CsvRecord> Parse(std::string_view text, Diagnostics& d) { return ParseCsv(text, "t.csv", d); }

TEST(CsvTest, QuotingLineBreaksAndRowNumbers) {
    Diagnostics d;
    auto records = Parse("\xEF\xBB\xBFId,Value\r\n"
                         "1,\"a, b\"\n"
                         "\n"
                         "2,\"say \"\"hi\"\"\nsecond line\"\n"
                         ",\n"
                         "3,\n"
                         "4,last",
                         d);
    EXPECT_EQ(d.ErrorCount(), 0);
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].Cells, (std::vector<std::string>{"Id", "Value"}));
    EXPECT_EQ(records[1].Cells, (std::vector<std::string>{"1", "a, b"}));
    EXPECT_EQ(records[1].Line, 2);
    // The empty line and the all-empty record are skipped but still counted as rows.
    EXPECT_EQ(records[2].Cells, (std::vector<std::string>{"2", "say \"hi\"\nsecond line"}));
    EXPECT_EQ(records[2].Line, 4);
    EXPECT_EQ(records[3].Cells, (std::vector<std::string>{"3", ""}));
    EXPECT_EQ(records[3].Line, 7);
    EXPECT_EQ(records[4].Cells, (std::vector<std::string>{"4", "last"}));
    EXPECT_EQ(records[4].Line, 8);
}

TEST(CsvTest, MalformedQuotingIsReportedWithRowAndColumn) {
    struct Case {
        const char* Text;
        int Row;
        int Column;
        const char* ColumnName; // the header cell above; none inside the header or past its end
        const char* MessagePart;
    };
    const Case cases[] = {
        {"Id,Value\n1,\"open\n2,x\n", 2, 2, "Value", "never closed"},
        {"Id,Value\n1,\"closed\"x\n", 2, 2, "Value", "after the closing quote"},
        {"Id,Value\n1,Value\n2,5\"\n", 3, 2, "Value", "double quote inside an unquoted cell"},
        {"Id,Value\n1,2,\"x\"y\n", 2, 3, "", "after the closing quote"},
        {"Id,\"Value\"s\n1,2\n", 1, 2, "", "after the closing quote"},
    };
    for (const Case& c : cases) {
        Diagnostics d;
        Parse(c.Text, d);
        ASSERT_EQ(d.ErrorCount(), 1) << c.Text;
        const Diagnostic& found = d.Items()[0];
        EXPECT_EQ(found.Where.Row, c.Row) << c.Text;
        EXPECT_EQ(found.Where.Column, c.Column) << c.Text;
        EXPECT_EQ(found.Where.ColumnName, c.ColumnName) << c.Text;
        EXPECT_NE(found.Message.find(c.MessagePart), std::string::npos) << found.Text();
    }
}

TEST(CsvTest, CellTextMustBeUtf8WithoutNul) {
    using namespace std::string_view_literals;
    struct Case {
        std::string_view Cell;
        const char* Problem; // a part of the finding; empty when the cell is fine
    };
    const Case cases[] = {
        {"plain", ""},
        {"", ""},
        {"Fran\xC3\xA7"
         "ais",
         ""},                                                     // two-byte sequence
        {"\xE0\xB8\xA0\xE0\xB8\xB2\xE0\xB8\xA9\xE0\xB8\xB2", ""}, // Thai, three-byte sequences
        {"\xF0\x9F\x98\x80", ""},                                 // four-byte sequence
        {"\xEF\xBF\xBF\xF4\x8F\xBF\xBF", ""},                     // the last code points of both planes
        {"Fran\xE7"
         "ais",
         "not UTF-8: byte 5 of the cell is 0xE7 (saved as Latin-1?); save the file as UTF-8"},
        {"caf\xE9", "byte 4 of the cell is 0xE9"},          // a lead byte at the very end
        {"a\x80", "byte 2 of the cell is 0x80"},            // a continuation byte alone
        {"\xC0\xAF", "byte 1 of the cell is 0xC0"},         // overlong two-byte form of '/'
        {"\xE0\x80\xAF", "byte 1 of the cell is 0xE0"},     // overlong three-byte form
        {"\xF0\x80\x80\xAF", "byte 1 of the cell is 0xF0"}, // overlong four-byte form
        {"x\xED\xA0\x80", "byte 2 of the cell is 0xED"},    // a UTF-16 surrogate
        {"\xF4\x90\x80\x80", "byte 1 of the cell is 0xF4"}, // above U+10FFFF
        {"\xF5\x80\x80\x80", "byte 1 of the cell is 0xF5"},
        {"ok\xE0\xB8", "byte 3 of the cell is 0xE0"}, // a sequence cut short
        {"\xE0\xB8"
         "A",
         "byte 1 of the cell is 0xE0"},
        {"a\0b"sv, "a NUL byte at byte 2 of the cell"},
        {"\0"sv, "a NUL byte at byte 1 of the cell"},
        {"\xE9\0"sv, "not UTF-8: byte 1"}, // whichever comes first
        {"\0\xE9"sv, "a NUL byte at byte 1"},
    };
    for (const Case& c : cases) {
        std::string problem = CellTextProblem(c.Cell);
        std::string shown;
        for (unsigned char ch : c.Cell) shown += std::to_string(ch) + " ";
        if (std::string_view(c.Problem).empty())
            EXPECT_EQ(problem, "") << shown;
        else
            EXPECT_NE(problem.find(c.Problem), std::string::npos) << shown << ": " << problem;
    }
}

} // namespace
} // namespace Tablegen
