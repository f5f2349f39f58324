/*
 * Feeds memory file texts to read_memory and checks that it either gives two creatures or refuses
 * with problems that name the cause. The fixture writes small tables into a directory of its own
 * and hands three of them to the reader with each text. Most cases change one line of a good file,
 * so the refusal can be traced to that line. The last test leaves the small tables aside and runs
 * the fuzzer's seed files against the game's own.
 */
#include "game/memory_import.hpp"

#include <fstream>
#include <iterator>
#include <regex>

#include "newgame/world.hpp"

namespace nubra {
namespace {

class MemoryFile : public ::testing::Test {
protected:
    // The comma makes the order: the tables are written to the directory first, and only then does
    // Tables get the path. This also needs dir to be declared before tables, since members are
    // built in the order of their declaration.
    MemoryFile() : tables((test::newgame::write_tables(dir), dir.path() / "res" / "data")) {}

    MemoryReading read(const std::string& text) {
        return read_memory(text, {tables.get("transfer"), tables.get("species"), tables.get("personalities")});
    }

    test::TempDir dir;
    Tables tables;
};

// The good file with one key's line replaced (or removed when value is null).
std::string with(const std::string& key, const char* value) {
    // The group keeps the line break before the key, which the replacement puts back as $1.
    // Without it the key would be joined to the line above. A key that is not in the file changes
    // nothing, and the good text comes back.
    std::regex line("(^|\n)" + key + " = [^\n]*\n");
    // with("Lv2", "101") turns "Lv2 = 7" into "Lv2 = 101"; a null value takes the whole line out.
    // Keys must begin with a letter, because a digit straight after $1 would be read as part of
    // the group number.
    return std::regex_replace(test::newgame::good_memory(), line, value ? "$1" + key + " = " + value + "\n" : "$1");
}

bool mentions(const MemoryReading& r, const std::string& what) {
    // A match anywhere in any problem is enough, so a file may have further problems beside the
    // one asked for.
    for (const auto& p : r.problems)
        if (p.find(what) != std::string::npos) return true;
    return false;
}

TEST_F(MemoryFile, GoodFileGivesBothCreatures) {
    MemoryReading r = read(test::newgame::good_memory());
    ASSERT_TRUE(r.passed()) << r.problems.front();
    const RememberedCreature& a = r.creatures[0];
    EXPECT_EQ(a.species, 2);
    EXPECT_EQ(a.gender, 1);
    EXPECT_EQ(a.level, 100);
    EXPECT_EQ(a.exp, 55);
    EXPECT_EQ(a.personality, 26);  // the earlier device's 3
    EXPECT_EQ(a.birthday, 32);
    EXPECT_EQ(a.birthmonth, 8);
    EXPECT_EQ(a.mood, 200);
    EXPECT_EQ(a.bond, 200);
    EXPECT_TRUE(a.readable);
    const RememberedCreature& b = r.creatures[1];
    EXPECT_EQ(b.species, 9);
    EXPECT_EQ(b.personality, 29);  // the earlier device's 0
    EXPECT_EQ(b.mood, 40);
    EXPECT_EQ(b.bond, 60);
}

TEST_F(MemoryFile, FileFormsThatStillPass) {
    std::string crlf = std::regex_replace(test::newgame::good_memory(), std::regex("\n"), "\r\n");
    // Line ends may be CRLF, comments are skipped, and a number may carry a sign. A key counts
    // only inside [Data]: species 999 is in no table, so the file would be refused if the later
    // section were heard. Experience and mood may be below zero.
    const std::string cases[] = {
        crlf,
        "; kept by an old device\n" + test::newgame::good_memory() + "[Other]\nSp1 = 999\n",
        with("Lv2", "+7"),
        with("Xp1", "-3"),
        with("Mood1", "-4"),
    };
    for (const std::string& text : cases) {
        MemoryReading r = read(text);
        EXPECT_TRUE(r.passed()) << text << (r.problems.empty() ? "" : r.problems.front());
    }
}

// The good file already holds the highest values that pass, level 100, mood and bond 200, day 32
// and month 8, so several rows go just one step beyond. Personality fails in three ways: 32 has no
// row, row 30 maps to nothing, and row 31 maps to a personality that does not exist. An empty
// value is a bad number, not a missing key. Messages count the creatures from 1, the array from 0.
TEST_F(MemoryFile, EachFailedCheckRefusesTheWholeImport) {
    struct Case {
        const char* key;
        const char* value;  // nullptr: the line is missing
        const char* problem;
    } cases[] = {
        {"Lv2", "101", "creature 2: level 101"},
        {"Lv1", "0", "creature 1: level 0"},
        {"Mood2", "201", "creature 2: mood 201"},
        {"Bond2", "201", "creature 2: bond 201"},
        {"Sp2", "5", "creature 2: species 5 cannot be brought over"},
        {"Sp2", "30", "creature 2: species 30 is not in the species table"},
        {"Sp1", "-1", "creature 1: species -1 is not"},
        {"Gen1", "2", "creature 1: gender 2"},
        {"Gen2", "-1", "creature 2: gender -1"},
        {"Per1", "32", "personality 32 is not in the personalities table"},
        {"Per1", "30", "personality 30 has no counterpart"},
        {"Per2", "31", "personality 31 has no counterpart"},
        {"Day1", "0", "day of birth 0"},
        {"Day2", "33", "day of birth 33"},
        {"Mon1", "9", "month of birth 9"},
        {"Mon2", "0", "month of birth 0"},
        {"Xp1", "lots", "\"Xp1\" is not a whole number: \"lots\""},
        {"Lv1", "5.0", "\"Lv1\" is not a whole number"},
        {"Lv1", "", "\"Lv1\" is not a whole number"},
        {"Lv1", "5 levels", "\"Lv1\" is not a whole number"},
        {"Sp2", "99999999999999999999999", "\"Sp2\" is not a whole number"},
        {"Bond1", "0x10", "\"Bond1\" is not a whole number"},
        {"Bond2", nullptr, "creature 2: no key \"Bond2\""},
        {"Sp1", nullptr, "creature 1: no key \"Sp1\""},
    };
    for (const Case& c : cases) {
        std::string text = with(c.key, c.value);
        MemoryReading r = read(text);
        EXPECT_FALSE(r.passed()) << c.key << " = " << (c.value ? c.value : "(missing)");
        EXPECT_TRUE(mentions(r, c.problem))
            << c.problem << "\nproblems: " << (r.problems.empty() ? "none" : r.problems.front());
    }
}

TEST_F(MemoryFile, SpeciesTenComesOverAsGenderZero) {
    // Both creatures now have gender 1 in the file, so the 0 below comes from the rule for species
    // 10 and not from the file.
    MemoryReading r = read(std::regex_replace(with("Sp2", "10"), std::regex("Gen2 = 0"), "Gen2 = 1"));
    ASSERT_TRUE(r.passed());
    EXPECT_EQ(r.creatures[1].species, 10);
    EXPECT_EQ(r.creatures[1].gender, 0);
    EXPECT_EQ(r.creatures[0].gender, 1);  // other species keep theirs
}

TEST_F(MemoryFile, HostileFilesAreRefusedCalmly) {
    std::string huge_line = "[Data]\nSp1 = " + std::string(100000, '9') + "\n";
    std::string nul = test::newgame::good_memory();
    // The length is given because a plain "\0" would make an empty string. The rest of the file is
    // good, so this one byte is the reason for the refusal.
    nul.insert(nul.find("Sp2"), std::string("\0", 1));
    const std::string cases[] = {
        "",
        "\x89PNG\r\n\x1a\n\0\0\0\rIHDR",
        "[Data\nSp1 = 2\n",
        "Sp1 = 2\nGen1 = 1\n",  // no section at all
        std::regex_replace(test::newgame::good_memory(), std::regex("\\[Data\\]"), "[data]"),
        huge_line,
        std::string(5000, '['),
        nul,
        "[Data]\n" + std::string(300, 'k') + " = 1\n",
    };
    for (const std::string& text : cases) {
        MemoryReading r = read(text);
        EXPECT_FALSE(r.passed());
        // A message may quote a value from the file, and one of these values has 100,000 digits;
        // the quote must be cut.
        for (const auto& p : r.problems) EXPECT_LT(p.size(), 200u) << "messages stay short";
    }
    // Nothing unusable is offered to be shown.
    MemoryReading r = read(with("Sp1", "abc"));
    // readable is kept for each creature by itself, so one bad value does not hide the other
    // creature.
    EXPECT_FALSE(r.creatures[0].readable);
    EXPECT_TRUE(r.creatures[1].readable);
}

TEST_F(MemoryFile, BrokenTransferTableRefuses) {
    test::TempDir other;
    test::newgame::write_tables(other);
    // Replaces the table just written, before Tables is given the path. Only the first field is
    // left; fields count from 0, so the first one missing is field 1.
    other.write("res/data/transfer.csv", "1,2\nSp1,Sp2\n");
    Tables t(other.path() / "res" / "data");
    MemoryReading r =
        read_memory(test::newgame::good_memory(), {t.get("transfer"), t.get("species"), t.get("personalities")});
    EXPECT_FALSE(r.passed());
    EXPECT_TRUE(mentions(r, "no key for field 1"));
}

}  // namespace
}  // namespace nubra

namespace nubra {
namespace {

// The import fuzzer's seeds are memory files in the game's own keys: on the game's
// tables the good ones pass and each of the others fails its one check, so the
// fuzzer starts from the real import's checks rather than from missing keys.
TEST(MemoryFileSeeds, SpeakTheKeysOfTheGamesTransferTable) {
    const std::filesystem::path seeds =
        std::filesystem::path(NUBRA_SOURCE_RES).parent_path() / "tests/fuzz/corpus/import";
    // The game's own tables, not the small ones above: the keys and the species and personality
    // numbers in the expected problems are theirs.
    Tables tables(std::filesystem::path(NUBRA_SOURCE_RES) / "data");
    struct Seed {
        const char* file;
        const char* refused_for;  // nullptr: passes
    };
    const Seed cases[] = {
        {"good.tvk", nullptr},
        {"crlf_comments.tvk", nullptr},
        {"species10.tvk", nullptr},
        {"empty.tvk", "no key \"Pet1Kind\""},
        {"missing_key.tvk", "no key \"Pet2Bond\""},
        {"huge.tvk", "\"Pet1Kind\" is not a whole number"},
        {"text_value.tvk", "\"Pet1Exp\" is not a whole number"},
        {"level101.tvk", "level 101"},
        {"not_og.tvk", "species 17 cannot be brought over"},
        {"personality_outside.tvk", "personality 30 is not in the personalities table"},
    };
    for (const Seed& s : cases) {
        SCOPED_TRACE(s.file);
        // Binary, so that the CRLF seed and any odd bytes arrive unchanged on every platform.
        std::ifstream in(seeds / s.file, std::ios::binary);
        ASSERT_TRUE(in);
        // The extra parentheses around the first iterator keep the line from being read as the
        // declaration of a function.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        MemoryReading r =
            read_memory(text, {tables.get("transfer"), tables.get("species"), tables.get("personalities")});
        if (!s.refused_for) {
            EXPECT_TRUE(r.passed()) << r.problems.front();
        } else {
            // A seed that wrongly passes stops here, before the next line asks for the first of
            // its problems.
            ASSERT_FALSE(r.passed());
            EXPECT_TRUE(mentions(r, s.refused_for)) << r.problems.front();
        }
    }
}

}  // namespace
}  // namespace nubra
