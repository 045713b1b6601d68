/*
 * Pins down how tables of separated text are cut, converted, keyed and written back. The tests
 * read rows into Sample, whose defaults differ from zero and empty, so a cell that was never read
 * can be told from one that was read as nothing. Parse works on plain text with '*' between cells,
 * while Holding offers a text as the asset "T" to the readers, which add the table's name to a
 * failure.
 */
#include "data/Enums.h"
#include "data/reader/CsvHelper.h"
#include "data/reader/CsvWriter.h"
#include "data/reader/DataError.h"
#include "framework/Files.h"
#include "framework/TemporaryFolder.h"
#include "support/common/FailureOf.h"

namespace Quorin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// A row whose Init returns false is dropped, here one named "drop". Twice is computed, so a column
// of that name is refused.
struct Sample {
    std::string id;
    std::string name = "unnamed";
    int count = 7;
    float ratio = 1;
    bool flag = false;
    Difficulty level = Difficulty::Easy;
    std::vector<int> list{1, 2};
    QUORIN_FIELDS(id, name, count, ratio, flag, level, list)
    QUORIN_COMPUTED(Twice)

    bool Init() const { return name != "drop"; }
};

// value() throws where the text gives no table.
Table<Sample> Parse(std::string_view text) {
    return CsvHelper::Parse<Sample>(text, '*').value();
}

// No value makes "T" an absent file, which is not the same as an empty one.
AssetStore Holding(std::optional<std::string> text) {
    AssetStore assets;
    assets.Override("T", std::move(text));
    return assets;
}

TEST(Csv, CutsLinesAndCellsAsWritten) {
    // Lines starting with '#' and empty lines are skipped, and a lone \r ends a line too. Header
    // names are trimmed but keys are not, so " A" keeps its space and a line of two spaces is a
    // row. The backslash and n in Z's name become a line break.
    const auto table = Parse("# before\n id *name*other*\r\n\r\n#between\nZ*x\\ny*1\rB*\n A\n  \nD*drop");

    EXPECT_THAT(table.Keys(), ElementsAre("Z", "B", " A", "  "));
    EXPECT_EQ(table.At("Z").name, "x\ny");
    EXPECT_EQ(table.At("B").name, "");
    // The row ends before this cell, so the default stays; B has the cell, but empty, which
    // overwrites it.
    EXPECT_EQ(table.At(" A").name, "unnamed");
    EXPECT_EQ(table.At(" A").id, " A");
}

TEST(Csv, ANumberThatDoesNotConvertIsZero) {
    // Blanks around a number and one plus sign are accepted. 2147483648 is one above the largest
    // int and gives 0, as does any trailing letter. The default of 7 shows that 0 is really
    // written.
    const std::pair<std::string, int> integers[] = {
        {" +12 ", 12}, {"\t\v\f 7 \t", 7}, {"-2147483648", INT32_MIN}, {"2147483648", 0}, {"", 0}, {"12a", 0},
        {"1.5", 0},    {"+-1", 0}};
    for (const auto& [cell, value] : integers) EXPECT_EQ(Parse("id*count\nA*" + cell).At("A").count, value) << cell;

    EXPECT_EQ(Parse("id*ratio\nA*-1.5e2").At("A").ratio, -150);
    EXPECT_EQ(Parse("id*ratio\nA*half").At("A").ratio, 0);
}

TEST(Csv, AColumnNamedTwiceIsReadInTurn) {
    // For A the later cell wins, 2 over 1. B's row ends before the second count, so the first one,
    // 3, stays.
    const auto table = Parse("id*count*name*count\nA*1*a*2\nB*3*b");
    EXPECT_EQ(table.At("A").count, 2);
    EXPECT_EQ(table.At("B").count, 3);
    EXPECT_EQ(table.At("B").name, "b");
}

TEST(Csv, ConvertsBooleansAndEnumerationsAndLeavesListsAlone) {
    // Booleans ignore case and blanks; an enumeration is read by name or by number, 16 being
    // Suffering. The list keeps its default although A has a cell for it.
    const auto table = Parse("id*flag*level*list\nA* tRUE *Hard*9\nB*False*16");

    EXPECT_TRUE(table.At("A").flag);
    EXPECT_EQ(table.At("A").level, Difficulty::Hard);
    EXPECT_THAT(table.At("A").list, ElementsAre(1, 2));
    EXPECT_EQ(table.At("B").level, Difficulty::Suffering);
}

TEST(Csv, ABrokenRowFailsTheTableByName) {
    // In turn: a trailing comma that opens a third cell under two columns, a repeated key, an
    // empty boolean, an enumeration name in the wrong case and a computed column.
    for (const char* text : {"id,name\nA,b,", "id\nA\nA", "id,flag\nA,", "id,level\nA,hard", "id,Twice\nA,1"}) {
        EXPECT_THAT(FailureOf([&] { CsvHelper::ReadStringCsv<Sample>(Holding(text), "T"); }),
                    StartsWith("解析csv配置表T出错，解析csv文件出错: "))
            << text;
    }
    EXPECT_THAT(FailureOf([] { CsvHelper::ReadStringCsv<Sample>(Holding(std::nullopt), "T"); }),
                StartsWith("解析csv配置表T出错，"));

    // The log and the window of a failed start say it in English too.
    try {
        // Caught by hand, since the check needs the English member and not just the message.
        CsvHelper::ReadStringCsv<Sample>(Holding("id,name\nA,b,"), "T");
        ADD_FAILURE() << "a broken row was read";
    } catch (const DataError& error) {
        EXPECT_EQ(error.English, "cannot read the table T: row A has more cells than the header");
        EXPECT_EQ(DataError::Describe(error), fmt::format("{} ({})", error.what(), error.English));
    }
}

TEST(Csv, IntegerKeysAreStricterThanTextKeys) {
    EXPECT_THAT(CsvHelper::ReadIntCsv<Sample>(Holding("id\n 3\n-1"), "T").Keys(), ElementsAre(3, -1));
    // As texts "1" and "01" are two keys; as integers both are 1, which the strict reader refuses
    // as a repeat. An empty file gives no table here but a failure there.
    EXPECT_EQ(CsvHelper::ReadStringCsv<Sample>(Holding("id\n1\n01"), "T")->Count(), 2);
    EXPECT_FALSE(CsvHelper::ReadStringCsv<Sample>(Holding(""), "T"));

    for (const char* text : {"id\n1\n01", "id\nA", ""}) {
        EXPECT_THAT(FailureOf([&] { CsvHelper::ReadIntCsv<Sample>(Holding(text), "T"); }),
                    StartsWith("解析csv配置表T出错，"))
            << text;
    }
    EXPECT_THAT(FailureOf([] { CsvHelper::ReadIntCsv<Sample>(Holding(std::nullopt), "T"); }),
                StartsWith("解析csv配置表T出错，"));
}

TEST(Csv, AKeyFunctionReplacesTheFirstCell) {
    // By its first cell the second row would repeat the key A.
    const auto table = CsvHelper::Parse<Sample>("id,name\nA,x\nA,y", ',', [](const Sample& row) { return row.name; });
    EXPECT_THAT(table->Keys(), ElementsAre("x", "y"));
}

TEST(Csv, RemarksOnUnknownColumnsAndBadNumbers) {
    std::vector<std::string> remarks;
    CsvHelper::Parse<Sample>(
        "id,Count,count,\nA,1,x\nB,1,", ',', {},
        [&](const std::string& row, const std::string& text) { remarks.push_back(row + "|" + text); });
    // Names are matched by case, so "Count" is unknown; a remark on the header has an empty row.
    // B's empty count and the unnamed last column draw no remark.
    EXPECT_THAT(remarks, ElementsAre("|unknown column Count", "A|count is no number: \"x\""));
}

TEST(CsvWriter, StartsAFileWithAHeaderAndAppendsToIt) {
    const TemporaryFolder folder;
    const std::vector<std::string> keys{"id", "list", "flag", "level"};
    // Replaced by the next call, which overwrites by default; the last call passes false and adds
    // its row without a second header. `keys` chooses the columns and their order.
    CsvWriter::WriteCSV(folder / "t.csv", keys, std::vector<Sample>{{.id = "old"}});
    CsvWriter::WriteCSV(folder / "t.csv", keys, std::vector<Sample>{{.id = "A"}});
    CsvWriter::WriteCSV(folder / "t.csv", keys, std::vector<Sample>{{.id = "B", .flag = true}}, false);

    EXPECT_EQ(Files::ReadText(folder / "t.csv"), "id*list*flag*level*\nA*1&2*False*Easy\nB*1&2*True*Easy\n");
}

TEST(CsvWriter, RewritesAFileUnderItsOwnHeader) {
    const TemporaryFolder folder;
    const CsvWriter writer(folder.Path);
    // The row's own id is empty, so the 5 written under "ID" comes from the table's key.
    const IntTable<Sample> rows{{5, {.name = "x"}}};
    const auto writeOver = [&](std::string_view text, bool overwrite = true) {
        Files::Replace(folder / "t.csv", text, Files::Durability::Cached);
        writer.WriteCSVToExistFile("t", rows, ',', "&", overwrite);
        return *Files::ReadText(folder / "t.csv");
    };

    // Has to run first, while the folder holds no file t.csv.
    EXPECT_THAT(FailureOf([&] { writer.WriteCSVToExistFile("t", rows); }), StartsWith("can not find file "));
    // Overwriting keeps the header and drops the note and the old row. Appending keeps the old row
    // and supplies the line break it lacked.
    EXPECT_EQ(writeOver("#note\nID,name\n1,old"), "ID,name\n5,x\n");
    EXPECT_EQ(writeOver("ID,name\n1,old", false), "ID,name\n1,old\n5,x\n");
    EXPECT_EQ(FailureOf([&] { writeOver("#note"); }), "no table header in file");
    EXPECT_EQ(FailureOf([&] { writeOver("id,age"); }), "can not find value key age of data 5");
    // The refused write has left the file's header in place.
    EXPECT_THAT(*Files::ReadText(folder / "t.csv"), HasSubstr("id,age"));
}

} // namespace
} // namespace Quorin
