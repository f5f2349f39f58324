/*
 * Checks how CSV text becomes a table and how cells are read back from it. The first tests go from
 * the typing of one cell through the strict parse, lookup by column and id lists; the next two pin
 * the exact fault texts of the strict parse and of the one that skips broken rows. A fixture then
 * puts real files in a scratch folder and loads them by name through Tables. Lookups that miss
 * give nil or an empty row and leave a line on the shared console, so tests that check those lines
 * turn its echo off and clear it first, and turn the echo on again afterwards.
 */
#include "core/tables.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/console.hpp"
#include "records/temp_dir.hpp"
#include "records/value_print.hpp"

namespace nubra {
namespace {

// A cell becomes a number only when its whole text is one: a sign, leading zeros and a point at
// either end are fine, while a space, a second point or an unfinished exponent leaves it text.
// Whole numbers too large for int64_t become doubles, so 99999999999999999999 reads as 1e20.
// "inf", "nan" and "0x10", which strtod would take, stay text, and so do TRUE and FALSE.
TEST(Tables, CellTyping) {
    struct Case {
        const char* cell;
        Value expect;
    } cases[] = {
        {"12", Value(12)},
        {"-3", Value(-3)},
        {"+4", Value(4)},
        {"0", Value(0)},
        {"007", Value(7)},
        {"1.5", Value(1.5)},
        {"2.0", Value(2.0)},
        {"-.5", Value(-0.5)},
        {"3.", Value(3.0)},
        {"1e3", Value(1000.0)},
        {"5294967295", Value(int64_t{5294967295})},
        {"99999999999999999999", Value(1e20)},
        {"TRUE", Value("TRUE")},
        {"FALSE", Value("FALSE")},
        {"-", Value("-")},
        {"", Value("")},
        {"1,2", Value("1,2")},
        {"1, 2, 3", Value("1, 2, 3")},
        {" 12", Value(" 12")},
        {"12 ", Value("12 ")},
        {"inf", Value("inf")},
        {"nan", Value("nan")},
        {"0x10", Value("0x10")},
        {"1.5.2", Value("1.5.2")},
        {"e5", Value("e5")},
        {"1e", Value("1e")},
        {".", Value(".")},
        {"Type 1", Value("Type 1")},
    };
    for (const auto& c : cases) EXPECT_EQ(type_cell(c.cell), c.expect) << c.cell;
}

TEST(Tables, ParsesQuotedCellsLineEndsAndShortRows) {
    // The byte order mark in front must not become part of the name "ID". Line ends are mixed on
    // purpose, and the empty lines at the end must add no rows.
    const std::string csv =
        "\xEF\xBB\xBFID,Name,List,Flag\r\n"
        "0,\"Mo, the \"\"Big\"\"\",\"1,2,3\",TRUE\r\n"
        "1,\"two\nlines\",4\n"
        "2\n"
        "3,,\"\",\"5\"\n"
        "\n\r\n\n";
    std::string error;
    auto t = parse_table("species", csv, &error);
    ASSERT_TRUE(t) << error;
    EXPECT_EQ(t->columns(), (std::vector<std::string>{"ID", "Name", "List", "Flag"}));
    ASSERT_EQ(t->size(), 4u);
    EXPECT_EQ(t->rows()[0], Value(Dict{{"ID", 0}, {"Name", "Mo, the \"Big\""}, {"List", "1,2,3"}, {"Flag", "TRUE"}}));
    // The quoted line end stays in the cell, and the row has only three cells, so Flag is filled
    // with an empty text, not nil.
    EXPECT_EQ(t->rows()[1], Value(Dict{{"ID", 1}, {"Name", "two\nlines"}, {"List", 4}, {"Flag", ""}}));
    EXPECT_EQ(t->rows()[2], Value(Dict{{"ID", 2}, {"Name", ""}, {"List", ""}, {"Flag", ""}}));
    // Quotes do not make a cell text: "5" in quotes is still the number 5.
    EXPECT_EQ(t->rows()[3], Value(Dict{{"ID", 3}, {"Name", ""}, {"List", ""}, {"Flag", 5}}));
    EXPECT_EQ(id_list(t->cell(0, "List")), (std::vector<int64_t>{1, 2, 3}));
    // A list of a single id was typed as the number 4, so id_list has to take a number as well as
    // a text.
    EXPECT_EQ(id_list(t->cell(1, "List")), (std::vector<int64_t>{4}));
}

// Cells are found by their column's place; a table made by hand, with rows in
// another order, reads as it always did.
TEST(Tables, CellsByColumnWhateverTheRowsOrder) {
    auto t = parse_table("t", "A,B,C\n1,2,3\n4\n");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->cell(0, "A"), Value(1));
    EXPECT_EQ(t->cell(0, "C"), Value(3));
    EXPECT_EQ(t->cell(1, "C"), Value(""));
    EXPECT_TRUE(t->has_column("B"));
    EXPECT_FALSE(t->has_column("D"));
    // Row 0 holds Y before X, so a lookup that trusted the column's place alone would give 2 for
    // X. Row 1 has no Y at all.
    Table hand("h", {"X", "Y"}, {Value(Dict{{"Y", 2}, {"X", 1}}), Value(Dict{{"X", 5}})});
    EXPECT_EQ(hand.cell(0, "X"), Value(1));
    EXPECT_EQ(hand.cell(0, "Y"), Value(2));
    EXPECT_EQ(hand.cell(1, "X"), Value(5));
    console().set_echo(false);
    console().clear();
    EXPECT_TRUE(hand.cell(1, "Y").is_nil());
    EXPECT_TRUE(hand.cell(0, "Z").is_nil());
    // One line for each miss: Y is a column of the table that row 1 lacks, Z is no column at all.
    EXPECT_EQ(console().err_lines().size(), 2u);
    console().set_echo(true);
}

// Id lists read each part as strtoll does, as they always have.
TEST(Tables, IdListsReadEachPartAsAWholeNumber) {
    // The rule spelled out for comparison: split at commas, trim spaces and tabs, and keep a part
    // only if strtoll used all of it. "8x,9" gives just 9, and "1,,2" gives 1 and 2.
    auto reference = [](const std::string& s) {
        std::vector<int64_t> out;
        size_t pos = 0;
        // With <= an empty text or one ending in a comma still gets a pass for its last, empty
        // part; pos then moves past the size and the loop ends.
        while (pos <= s.size()) {
            size_t comma = s.find(',', pos);
            if (comma == std::string::npos) comma = s.size();
            std::string part = s.substr(pos, comma - pos);
            size_t a = part.find_first_not_of(" \t"), b = part.find_last_not_of(" \t");
            // A part of blanks only has no first character, and substr from npos would throw.
            if (a != std::string::npos) {
                part = part.substr(a, b - a + 1);
                char* end = nullptr;
                // strtoll clamps a number out of range and errno is not looked at, so
                // 9223372036854775808 is kept as 9223372036854775807.
                long long n = std::strtoll(part.c_str(), &end, 10);
                if (end && *end == '\0' && end != part.c_str()) out.push_back(n);
            }
            pos = comma + 1;
        }
        return out;
    };
    // The line ends show a difference between front and back: strtoll skips leading white space,
    // so "\n10" gives 10, but "11\n" leaves a character unread and is dropped.
    const std::string cells[] = {"1,2,3",
                                 " 4 ,\t5\t",
                                 "+6,-7",
                                 "8x,9",
                                 "",
                                 ",",
                                 "-",
                                 "+",
                                 "- 1",
                                 "\n10",
                                 "11\n",
                                 "99999999999999999999",
                                 "-99999999999999999999",
                                 "9223372036854775807",
                                 "-9223372036854775808",
                                 "9223372036854775808",
                                 "1,,2",
                                 " , 3",
                                 "0x10",
                                 "1e3",
                                 "1.5"};
    for (const auto& c : cells) EXPECT_EQ(id_list(Value(c)), reference(c)) << c;
    EXPECT_EQ(id_list(Value(7)), (std::vector<int64_t>{7}));
    // In a list, an entry that is no number is left out and a fraction is cut off: 2.5 gives 2.
    EXPECT_EQ(id_list(Value(List{1, "x", 2.5})), (std::vector<int64_t>{1, 2}));
}

TEST(Tables, BrokenTablesNameTableAndLine) {
    struct Case {
        const char* csv;
        const char* error;
    } cases[] = {
        {"A,B\n1,2\n1,2,3\n", "table t, line 3: 3 cells, the header has 2"},
        {"A,B\n1,2\n\"open,2\n3,4\n", "table t, line 3: quote not closed"},
        {"A,A\n1,2\n", "table t, line 1: column A twice"},
        {"", "table t, line 1: no header line"},
        {"A\n\"x\ny\",1\n", "table t, line 2: 2 cells, the header has 1"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parse_table("t", c.csv, &error)) << c.csv;
        EXPECT_EQ(error, c.error);
    }
    // A broken quote ends the table's line count in the right place across quoted line ends.
    std::string error;
    EXPECT_FALSE(parse_table("t", "A,B\n\"a\nb\",2\n1,2,3\n", &error));
    EXPECT_EQ(error, "table t, line 4: 3 cells, the header has 2");
}

// Read as the game reads its files: a broken row is reported and skipped, keeping
// its place, and every other row loads; an unclosed quote ends its row at the end of
// the quote's line.
TEST(Tables, ABrokenRowIsSkippedAndTheRestLoads) {
    struct Case {
        const char* what;
        const char* csv;
        std::vector<int64_t> rows;  // the ids read, by row; -1 for a skipped row
        std::vector<std::string> faults;
    } cases[] = {
        {"two extra cells", "ID,Name\n0,a\n1,b,x,y\n2,c\n", {0, -1, 2}, {"line 3: 4 cells, the header has 2"}},
        {"an unclosed quote", "ID,Name\n0,a\n1,\"b\n2,c\n3,d\n", {0, -1, 2, 3}, {"line 3: quote not closed"}},
        {"an unclosed quote in the last row", "ID,Name\n0,a\n1,\"b", {0, -1}, {"line 3: quote not closed"}},
        {"after a quoted line end", "ID,Name\n0,\"a\nb\"\n1,\"c\n2,d\n", {0, -1, 2}, {"line 4: quote not closed"}},
        {"two broken rows",
         "ID,Name\n0,a,b\n1,\"b\n2,c\r\n",
         {-1, -1, 2},
         {"line 2: 3 cells, the header has 2", "line 3: quote not closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(parse_table("t", c.csv, &error)) << "the strict reading refuses it";
        auto t = parse_table_skipping("t", c.csv, &error);
        ASSERT_TRUE(t) << error;
        ASSERT_EQ(t->size(), c.rows.size());
        for (size_t r = 0; r < c.rows.size(); ++r) {
            // A skipped row still counts in size() and keeps its number, so later ids stay lined
            // up with their rows; has_row tells it from a row that was read.
            EXPECT_EQ(t->has_row(int64_t(r)), c.rows[r] >= 0) << r;
            if (c.rows[r] >= 0) {
                EXPECT_EQ(t->cell(int64_t(r), "ID"), Value(c.rows[r])) << r;
            }
        }
        std::vector<std::string> faults;
        for (const TableFault& f : t->faults()) faults.push_back("line " + std::to_string(f.line) + ": " + f.what);
        EXPECT_EQ(faults, c.faults);
    }
    std::string error;
    // Rows are measured against the header, so without one even the skipping parse returns nothing
    // and fills `error`.
    EXPECT_FALSE(parse_table_skipping("t", "\"ID,Name\n0,a\n", &error)) << "a broken header is no table";
    EXPECT_EQ(error, "table t, line 1: quote not closed");
}

// Each test gets a fresh folder with a good table, a table whose only row is too long, and a text
// file that must not count as a table. GoogleTest runs TearDown even after a failed ASSERT, so the
// echo comes back on for later tests.
class TablesFolder : public ::testing::Test {
protected:
    void SetUp() override {
        console().set_echo(false);
        console().clear();
        dir.write("items.csv", "Label,Uses\nBerry,1\nStone,3\n");
        dir.write("broken.csv", "A,B\n1,2,3\n");
        dir.write("notes.txt", "not a table");
    }
    void TearDown() override { console().set_echo(true); }
    test::TempDir dir;
};

TEST_F(TablesFolder, LoadsOnceAndReportsWhatIsMissing) {
    Tables tables(dir.path());
    const Table& items = tables.get("items");
    // Addresses are compared: the second get must hand back the same object, not an equal one read
    // anew.
    EXPECT_EQ(&items, &tables.get("items"));
    EXPECT_EQ(items.size(), 2u);
    EXPECT_EQ(items.cell(1, "Uses"), Value(3));
    EXPECT_TRUE(console().lines().empty());

    EXPECT_TRUE(items.cell(2, "Uses").is_nil());
    EXPECT_TRUE(items.cell(0, "Colour").is_nil());
    // A negative row is out of range like any other; it does not count from the end.
    EXPECT_TRUE(items.cell(-1, "Uses").is_nil());
    EXPECT_TRUE(items.row(5).dict().empty());
    EXPECT_TRUE(items.cell(0, "Colour").is_nil());  // the same fault is reported once
    // Five misses, four lines: the second look for Colour in row 0 adds none.
    EXPECT_EQ(console().err_lines(), (std::vector<std::string>{
                                         "table items: no row 2 (it has 2), column Uses",
                                         "table items, row 0: no column Colour",
                                         "table items: no row -1 (it has 2), column Uses",
                                         "table items: no row 5 (it has 2)",
                                     }));

    console().clear();
    // get returns a reference, so a missing table comes back as one with no rows.
    EXPECT_EQ(tables.get("species").size(), 0u);
    EXPECT_FALSE(tables.get("broken").has_row(0));
    EXPECT_EQ(tables.get("../items").size(), 0u);  // never outside the data folder
    auto errs = console().err_lines();
    ASSERT_EQ(errs.size(), 3u);
    EXPECT_NE(errs[0].find("table species: cannot read"), std::string::npos) << errs[0];
    EXPECT_EQ(errs[1], "table broken, line 2: 3 cells, the header has 2; row 0 skipped, the rest is read");
    EXPECT_EQ(errs[2], "table \"../items\": not a table name");
    EXPECT_TRUE(tables.get("species").cell(0, "Species").is_nil());

    EXPECT_TRUE(tables.exists("items"));
    EXPECT_FALSE(tables.exists("species"));
    // Names come in order and without their ending. A table that loaded with a skipped row is
    // listed; "species", asked for in vain, is not.
    EXPECT_EQ(tables.names(), (std::vector<std::string>{"broken", "items"}));
}

}  // namespace
}  // namespace nubra
