#include <gtest/gtest.h>

#include "Csv.h"

namespace Tablegen {
namespace {

std::vector<CsvRecord> Parse(std::string_view text, Diagnostics& d) {
    return ParseCsv(text, "t.csv", d);
}

TEST(CsvTest, QuotingLineBreaksAndRowNumbers) {
    Diagnostics d;
    auto records = Parse(
        "\xEF\xBB\xBFId,Value\r\n"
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
        const char* MessagePart;
    };
    const Case cases[] = {
        {"Id,Value\n1,\"open\n2,x\n", 2, 2, "never closed"},
        {"Id,Value\n1,\"closed\"x\n", 2, 2, "after the closing quote"},
        {"Id,Value\n1,Value\n2,5\"\n", 3, 2, "double quote inside an unquoted cell"},
    };
    for (const Case& c : cases) {
        Diagnostics d;
        Parse(c.Text, d);
        ASSERT_EQ(d.ErrorCount(), 1) << c.Text;
        const Diagnostic& found = d.Items()[0];
        EXPECT_EQ(found.Where.Row, c.Row) << c.Text;
        EXPECT_EQ(found.Where.Column, c.Column) << c.Text;
        EXPECT_NE(found.Message.find(c.MessagePart), std::string::npos) << found.Text();
    }
}

}  // namespace
}  // namespace Tablegen
