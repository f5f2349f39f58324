/*
 * Checks the content checker both in process, by loading tables and comparing the report's
 * problems, and from outside, by running the built program in a shell and reading its exit status
 * and output. Most tests start from a private copy of the shipped tables, break it in one place
 * through a small CSV reader and writer, then load it again and look at what is reported. Problems
 * are compared as text of the form table:row:column: message, with "-" where no row or column
 * applies. The copies keep the tests apart, but the unbroken tables must be free of problems, or
 * the exact expectations fail.
 */
#include "game/content_check.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "records/temp_dir.hpp"

namespace nubra {
namespace {

namespace fs = std::filesystem;
using ::testing::IsEmpty;

// The tables the game reads: the build's copy when there is one, else the source tree's.
fs::path data_dir() {
    // NUBRA_RES names the directory that holds res/data, not the data directory itself. If it is
    // set but has no such directory, the source tree's tables are used without a word.
    if (const char* res = std::getenv("NUBRA_RES")) {
        fs::path p = fs::path(res) / "res" / "data";
        if (fs::is_directory(p)) return p;
    }
    return fs::path(NUBRA_SOURCE_RES) / "data";
}

TEST(ContentCheck, ShippedTablesHaveNoProblems) {
    Tables tables(data_dir());
    ContentReport report = check_content(tables);
    // The summary is streamed so that a failure lists the problems themselves.
    EXPECT_THAT(report.problems, IsEmpty()) << summary(report);
    // These lower bounds stop the test from passing on nothing: a report that had read no tables
    // would have no problems either.
    EXPECT_GE(report.tables, 27u);
    EXPECT_GT(report.rows, 1000u);
    EXPECT_EQ(summary(report),
              std::to_string(report.tables) + " tables, " + std::to_string(report.rows) + " rows, no problems");
}

// The reports are built by hand in the order tables, rows, problems, so this needs no files. It
// pins the three endings: none, the singular for one, and the plural for two.
TEST(ContentCheck, SummaryListsEveryProblemThenCounts) {
    EXPECT_EQ(summary(ContentReport{3, 10, {}}), "3 tables, 10 rows, no problems");
    EXPECT_EQ(summary(ContentReport{3, 10, {"a:1:B: bad"}}), "a:1:B: bad\n3 tables, 10 rows, 1 problem");
    EXPECT_EQ(summary(ContentReport{3, 10, {"a:1:B: bad", "c:-:-: gone"}}),
              "a:1:B: bad\nc:-:-: gone\n3 tables, 10 rows, 2 problems");
}

// A copy of the shipped tables with a few cells changed, to show one check firing.
using Grid = std::vector<std::vector<std::string>>;

// Reads one character at a time, with quoted telling whether commas and newlines are data or
// separators. Rows may come out with different lengths, and nothing is reported: a quote left open
// simply takes in the rest of the text.
Grid read_grid(const std::string& text) {
    Grid g;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one, so "a""b" is read as a"b. The pair
            // must be tested before the closing quote, and the extra ++i skips its second half.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(cell);
            cell.clear();
        } else if (c == '\n') {
            row.push_back(cell);
            cell.clear();
            g.push_back(row);
            row.clear();
        } else {
            cell += c;
        }
    }
    // A last line without a newline is still a row. After a final newline both cell and row are
    // empty, so no blank row is added at the end.
    if (!cell.empty() || !row.empty()) {
        row.push_back(cell);
        g.push_back(row);
    }
    return g;
}

// The reverse of read_grid: the cells come back the same, though quotes that were not needed in
// the source text are dropped.
std::string write_grid(const Grid& g) {
    std::string out;
    for (const auto& row : g) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i) out += ',';
            const std::string& c = row[i];
            // Only a cell holding a comma, quote or newline needs quoting. The list "0,999" must
            // be written in quotes, or it would split into two cells and shift the rest of its
            // row.
            if (c.find_first_of(",\"\n") == std::string::npos) {
                out += c;
            } else {
                out += '"';
                for (char ch : c) out += ch == '"' ? std::string("\"\"") : std::string(1, ch);
                out += '"';
            }
        }
        out += '\n';
    }
    return out;
}

// One cell to overwrite. Rows count from 0 below the header, as in the reported problems, and an
// empty text blanks the cell.
struct Edit {
    std::string table;
    int row;  // -1: the header line (renames the column)
    std::string column;
    std::string text;
};

// Owns a temporary copy of the tables, so a test can damage them without touching the shipped
// files. Changes add up on the same copy; a test that wants a clean start makes a new Fixture.
class Fixture {
public:
    Fixture() {
        for (const auto& e : fs::directory_iterator(data_dir()))
            if (e.path().extension() == ".csv") fs::copy_file(e.path(), dir_ / e.path().filename().string());
    }
    // Rewrites the whole table with one cell changed. The assertions catch a mistyped table,
    // column or row, but a fatal one leaves only this function: the table stays as it was and the
    // calling test runs on, already marked as failed.
    void apply(const Edit& e) {
        std::string file = e.table + ".csv";
        Grid g = read_grid(dir_.read(file));
        ASSERT_FALSE(g.empty());
        auto& head = g[0];
        auto col = std::find(head.begin(), head.end(), e.column);
        ASSERT_NE(col, head.end()) << e.table << " has no column " << e.column;
        size_t c = size_t(col - head.begin());
        // The header is grid row 0, so data row 5 is grid row 6, and -1 reaches the header itself.
        size_t r = size_t(e.row + 1);
        ASSERT_LT(r, g.size()) << e.table << " has no row " << e.row;
        g[r][c] = e.text;
        dir_.write(file, write_grid(g));
    }
    void keep_rows(const std::string& table, size_t n) {
        Grid g = read_grid(dir_.read(table + ".csv"));
        // One more than n because the header is kept too. The min matters when the table is
        // already shorter: resize would otherwise add empty rows.
        g.resize(std::min(g.size(), n + 1));
        dir_.write(table + ".csv", write_grid(g));
    }
    // fs::remove only returns false when the file does not exist, so a mistyped name does not fail
    // here.
    void remove(const std::string& table) { fs::remove(dir_ / (table + ".csv")); }
    void write(const std::string& table, const std::string& text) { dir_.write(table + ".csv", text); }
    // Loads the tables afresh on every call, so it sees all changes made so far.
    std::vector<std::string> problems() const {
        Tables tables(dir_.path());
        return check_content(tables).problems;
    }

private:
    test::TempDir dir_;
};

TEST(ContentCheck, EachKindOfFaultIsReportedWhereItIs) {
    struct Case {
        const char* what;
        // Usually a single cell; the boss area needs two, since both its day and night bosses must
        // go before the area has none. For example {"species", 5, "DietID", "999"} must give a
        // problem that starts with species:5:DietID.
        std::vector<Edit> edits;
        const char* problem;  // the one problem expected, in full or as its beginning
    } cases[] = {
        // dangling ids
        {"id naming no row", {{"species", 5, "DietID", "999"}}, "species:5:DietID: no row 999 in diets"},
        {"list naming no row",
         {{"areas", 12, "SpeciesNight", "0,999"}},
         "areas:12:SpeciesNight: no row 999 in species"},
        {"text where an id belongs", {{"colonies", 3, "Faction", "Guild"}}, "colonies:3:Faction: not an id: \"Guild\""},
        {"list with a word in it", {{"raids", 1, "Bosses", "171,boss"}}, "raids:1:Bosses: not a list of ids"},
        {"fixed opponent out of the table", {{"tourneys", 3, "2", "5000"}}, "tourneys:3:2: no row 5000 in species"},
        // vocabularies
        {"unknown race", {{"species", 3, "Race", "Goblins"}}, "species:3:Race: \"Goblins\" is not a race ("},
        {"flag that is no flag", {{"areas", 20, "hasRecruits", "Yes"}}, "areas:20:hasRecruits: \"Yes\" is not a flag"},
        {"unknown range", {{"attacks", 4, "Range", "Middle"}}, "attacks:4:Range: \"Middle\" is not a range"},
        // what every battler needs
        {"move naming no attack", {{"species", 8, "Attack3ID", "999"}}, "species:8:Attack3ID: no row 999 in attacks"},
        {"species with a move missing", {{"species", 8, "Attack4ID", "-"}}, "species:8:Attack4ID: not an id: \"-\""},
        {"battler without defence", {{"species", 8, "DEF", "0"}}, "species:8:DEF: 0 is outside 1 and up"},
        {"attack with no picture", {{"attacks", 2, "Sprite", "-1"}}, "attacks:2:Sprite: -1 is outside 0 and up"},
        {"misspelt item flag", {{"items", 0, "Flag", "Birthdy"}}, "items:0:Flag: \"Birthdy\" is not an item flag"},
        {"food group no diet knows",
         {{"items", 2, "Modifier2", "Spicy"}},
         "items:2:Modifier2: \"Spicy\" is not a food group"},
        {"drink that fills the belly", {{"items", 1, "Category", "Drink"}}, "items:1:Category: a drink needs both"},
        {"type with no icon", {{"species", 9, "Type 2", "Wind"}}, "species:9:Type 2: \"Wind\" is not a type"},
        {"unknown entry ability",
         {{"areas", 30, "EntryAbility", "Hop"}},
         "areas:30:EntryAbility: \"Hop\" is not an entry ability"},
        // lists the game picks from
        {"raid without foes", {{"raids", 0, "Pool", ""}}, "raids:0:Pool: empty list: the game picks from it"},
        {"raid of foes that are no species", {{"raids", 0, "Pool", "999"}}, "raids:0:Pool: no row 999 in species"},
        {"raid of waves without a boss", {{"raids", 3, "Bosses", "-"}}, "raids:3:Bosses: empty list"},
        {"nothing to adopt", {{"data", 0, "Adoptables", "-"}}, "data:0:Adoptables: empty list"},
        {"no night species", {{"areas", 14, "SpeciesNight", ""}}, "areas:14:SpeciesNight: empty list"},
        {"nothing to find on a venture", {{"areas", 16, "Items", ""}}, "areas:16:Items: empty list"},
        {"no rare finds", {{"areas", 17, "RareItems", "-"}}, "areas:17:RareItems: empty list"},
        {"no invaders in a region", {{"data", 1, "RegionalInvaders", ""}}, "data:1:RegionalInvaders: empty list"},
        {"no encounters at night", {{"areas", 18, "MaxNight", "0"}}, "areas:18:MaxNight: 0 is outside 1 and up"},
        {"village rank without quests", {{"colonies", 1, "1", "0"}}, "colonies:1:1: no area of this rank takes quests"},
        {"boss area without a boss",
         {{"areas", 12, "BossDay", "-"}, {"areas", 12, "BossNight", "-"}},
         "areas:12:isBoss: a boss area with no boss"},
        // ranges
        {"item used up before use", {{"items", 10, "Uses", "0"}}, "items:10:Uses: 0 is outside 1 and up"},
        {"offer that never lasts", {{"ranks", 4, "MaxLapse", "0"}}, "ranks:4:MaxLapse: 0 is outside 1 and up"},
        {"raid levels upside down", {{"raids", 2, "MinLevel", "50"}}, "raids:2:MinLevel: 50 is above MaxLevel"},
        {"dimorphism too strong", {{"species", 7, "Dimorphism", "3"}}, "species:7:Dimorphism: 3 is outside -2..2"},
        {"old revision", {{"data", 0, "Revision", "22.9"}}, "data:0:Revision: 22.9 must be above 22.9"},
        {"half an encounter zone", {{"areas", 15, "MaxDay", "2.5"}}, "areas:15:MaxDay: not a whole number: 2.5"},
        {"item sold above its price",
         {{"items", 3, "Cost", "9999"}},
         "items:3:Cost: sells for 9999, more than its price"},
        // consistency
        {"renamed column", {{"species", -1, "Feed", "Feeding"}}, "species:-:Feed: column missing"},
        {"evolving line with no next line",
         {{"alts", 0, "Evo1ID", "-"}},
         "species:0:SpeciesID: may evolve at the special place, but line 0 has no Evo1ID"},
        {"opponent shown under another name",
         {{"tourneys", 0, "Species1", "Nobody"}},
         "tourneys:0:Species1: \"Nobody\" is not the name of species"},
        {"two species of one name",
         {{"species", 6, "Species", "Nubbin"}},
         "species:6:Species: \"Nubbin\" is also species 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new copy for each case, so that no edit carries over into the next.
        Fixture f;
        for (const auto& e : c.edits) f.apply(e);
        auto problems = f.problems();
        // Exactly one problem shows that the fault is found and also that it sets off no other
        // check. Being fatal, it also guards problems[0] below, and ends the test at the first
        // case that fails it.
        ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
        EXPECT_THAT(problems[0], ::testing::StartsWith(c.problem));
    }
}

// The counterpart of the case where a raid of waves has an empty Bosses list: with Waves at 1 the
// same empty list is accepted.
TEST(ContentCheck, ARaidOfOneWaveMeetsNoBoss) {
    Fixture f;
    f.apply({"raids", 0, "Waves", "1"});
    f.apply({"raids", 0, "Bosses", "-"});
    EXPECT_THAT(f.problems(), ::testing::IsEmpty());
}

TEST(ContentCheck, MissingShortAndBrokenTablesAreNamed) {
    {
        Fixture f;
        f.remove("quests");
        EXPECT_THAT(f.problems(), ::testing::ElementsAre("quests:-:-: table missing"));
    }
    {
        Fixture f;
        // The game would skip the row and play on; the checker names it.
        f.write("forms", "Decay,Power\n1,1\n1,1,1\n");
        EXPECT_THAT(f.problems(), ::testing::Contains("forms:1:-: line 3: 3 cells, the header has 2"));
    }
    {
        Fixture f;
        f.write("forms", "\"Decay,Power\n1,1\n");  // only a broken header costs the table
        EXPECT_THAT(f.problems(), ::testing::ElementsAre("forms:-:-: table forms, line 1: quote not closed"));
    }
    {
        Fixture f;
        // Leaves rows 0 to 11, while progress 0 to 21 needs 22.
        f.keep_rows("tourneys_patch", 12);
        EXPECT_THAT(f.problems(), ::testing::ElementsAre("tourneys_patch:-:-: has 12 rows, needs at least 22 "
                                                         "(every tourney progress 0 to 21)"));
    }
    {
        Fixture f;
        // Leaves ids 0 to 299. The highest id needed is 357, which takes 358 rows, and cells in
        // other tables that point past 299 are reported as well, hence Contains instead of an
        // exact list.
        f.keep_rows("items", 300);  // also leaves cores and the evolution stones dangling
        auto problems = f.problems();
        EXPECT_THAT(problems, ::testing::Contains("items:-:-: has 300 rows, needs at least 358 (item ids up to 357)"));
        EXPECT_THAT(problems, ::testing::Contains("items:357:-: the game names this item, it is missing"));
        EXPECT_THAT(problems, ::testing::Contains(::testing::StartsWith("data:0:DepotItems: no row 357 in items")));
    }
}

TEST(ContentCheck, TheCommandPrintsEveryProblemOnceThenTheCount) {
    test::TempDir res;
    res.write("res/data/data.csv", "Update,Revision\n12,3\n");  // every other table missing
    // The paths are in single quotes so that the shell takes spaces in them literally. Both output
    // streams go to one file, which lies outside res/data and so is not among the tables.
    std::string cmd = "NUBRA_RES='" + res.path().string() + "' '" NUBRA_EXE "' --check-data > '" +
                      (res / "out.txt").string() + "' 2>&1";
    int status = std::system(cmd.c_str());
    // std::system gives a wait status, not an exit code; WEXITSTATUS has a meaning only once
    // WIFEXITED holds.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::vector<std::string> lines;
    std::istringstream in(res.read("out.txt"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Must come before lines.end() - 1 and lines.back(), which are not valid on an empty list.
    ASSERT_GE(lines.size(), 2u);
    // Every line but the last is a problem. A set drops repeats, so its size matches the number of
    // lines only if none was printed twice.
    std::set<std::string> problems(lines.begin(), lines.end() - 1);
    EXPECT_EQ(problems.size(), lines.size() - 1) << "a problem printed twice";
    EXPECT_TRUE(problems.count("quests:-:-: table missing"));
    EXPECT_THAT(lines.back(), ::testing::EndsWith(" rows, " + std::to_string(lines.size() - 1) + " problems"));
}

// The game checks its tables as it starts: tables with problems cost one line
// that says how many and where to look, and the game plays on.
TEST(ContentCheck, TheGameSaysAtItsStartThatItsTablesHaveProblems) {
    // The empty string stands for the run with all tables in place, the other names the table to
    // take away.
    for (const char* lacking : {"", "quests"}) {
        SCOPED_TRACE(*lacking ? lacking : "the shipped tables");
        test::TempDir res;
        fs::create_directories(res / "res" / "data");
        for (const auto& e : fs::directory_iterator(data_dir()))
            if (e.path().extension() == ".csv") fs::copy_file(e.path(), res / "res" / "data" / e.path().filename());
        if (*lacking) fs::remove(res / "res" / "data" / (std::string(lacking) + ".csv"));
        // Only the error stream is kept, since that is where the line about problems is expected.
        std::string cmd = "NUBRA_RES='" + res.path().string() + "' '" NUBRA_EXE "' --headless --seed 1 2> '" +
                          (res / "err.txt").string() + "' > /dev/null";
        int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the game plays on";
        const std::string err = res.read("err.txt");
        // The count is 1 because a missing quests table gives a single problem, as the test of
        // missing tables shows.
        const std::string line = "the data tables have 1 problem; run nubra --check-data\n";
        // The intact run is searched for the shorter beginning of the line, so a report with any
        // count would fail it.
        if (*lacking)
            EXPECT_NE(err.find(line), std::string::npos) << err;
        else
            EXPECT_EQ(err.find("the data tables have"), std::string::npos) << err;
    }
}

}  // namespace
}  // namespace nubra
