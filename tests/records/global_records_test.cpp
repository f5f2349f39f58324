/*
 * Checks the game's records from their built-in defaults through the first start, later starts,
 * saves, loads and damaged files. The file tests share a fixture that gives each test its own
 * folder for saves and for tables, and they build one or more `Global` objects over those folders,
 * so a second `Global` stands for a later start of the game. Most of them prepare bytes or links
 * on disk, clear the console, make one call, then compare its result, the printed lines and what
 * is left on disk. The console and the random source are shared by the whole program, so both are
 * reset around each fixture test, and a scripted draw has to be pushed before the launch that uses
 * it.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <functional>

#include "core/console.hpp"
#include "core/random.hpp"
#include "core/serial.hpp"
#include "core/vault.hpp"
#include "game/creature_file.hpp"
#include "game/global.hpp"
#include "records/special_files.hpp"
#include "records/temp_dir.hpp"
#include "records/value_print.hpp"

namespace nubra {
namespace {

namespace fs = std::filesystem;

// Lists the keys in the order the dictionary gives them, so comparing two results checks order as
// well as content. Number keys get a "#" in front: key 1 becomes "#1" and the text key "1" stays
// "1", so a mix-up of the two kinds fails a test.
std::vector<std::string> keys_of(const Value& v) {
    std::vector<std::string> out;
    for (const auto& [k, item] : v.dict()) out.push_back(k.is_int() ? "#" + k.to_string() : k.as_text());
    return out;
}

using Keys = std::vector<std::string>;

// Both ends are included: numbered(1, 3) gives "#1", "#2", "#3". The "#" matches what keys_of
// writes for number keys.
Keys numbered(int first, int last) {
    Keys out;
    for (int k = first; k <= last; ++k) out.push_back("#" + std::to_string(k));
    return out;
}

// The key lists are compared as ordered vectors, so moving a section or a key in a default record
// fails here even when nothing is lost.
TEST(DefaultRecords, SectionsAndKeysInOrder) {
    Value n = Global::default_nubra();
    EXPECT_EQ(keys_of(n), (Keys{"Core", "Starting", "Time", "Player", "Party", "Renown", "Records", "Progress",
                                "Inventory", "Quests", "Tray", "Plant", "Carton", "Relations", "Pouch"}));
    EXPECT_EQ(keys_of(n["Core"]),
              (Keys{"Update", "Revision", "Version", "Mode", "Shell", "Home", "Rank", "RankEXP", "Favor",
                    "CurrentQuest", "CurrentLocation", "Active", "Cycles", "Currency", "Daily", "Counter"}));
    // Text and number keys stand in one dictionary here, which is why the "#" marks matter.
    EXPECT_EQ(keys_of(n["Time"]["Weather"]), (Keys{"isSet", "Counter", "#1", "#2"}));
    EXPECT_EQ(keys_of(n["Party"]), numbered(1, 20));
    EXPECT_EQ(keys_of(n["Inventory"]), numbered(1, 50));
    // Factions count from 0, while NPCs, party slots, stock slots and medals count from 1.
    EXPECT_EQ(keys_of(n["Renown"]["Faction"]), numbered(0, 19));
    EXPECT_EQ(keys_of(n["Renown"]["NPC"]), numbered(1, 11));
    EXPECT_EQ(keys_of(n["Relations"][20]), numbered(1, 20));
    EXPECT_EQ(n["Renown"]["Faction"][0], Value(100));
    EXPECT_EQ(n["Renown"]["Faction"][2], Value(25));
    EXPECT_EQ(n["Renown"]["Faction"][19], Value(75));
    EXPECT_EQ(n["Tray"]["Adopt"]["Species"], Value(List{62, 190, 191, 192, 193}));
    // Spelled out as a literal. The checks that compare with a helper would still pass if the
    // helper and the default changed together.
    EXPECT_EQ(n["Inventory"][50], Value(List{-1, 0, 0, 100, -1}));
    EXPECT_EQ(n["Pouch"][10], Global::empty_stack());
    EXPECT_EQ(n["Party"][20], Global::blank_creature());
    EXPECT_EQ(n["Tray"]["Quests"][10], Global::empty_quest());
    EXPECT_EQ(n["Core"]["Active"], Value(-1));

    Value c = Global::blank_creature();
    EXPECT_EQ(keys_of(c), (Keys{"Core", "Personality", "Room", "Flavor", "Decay", "Skills", "Records"}));
    EXPECT_EQ(keys_of(c["Personality"]), (Keys{"#1", "#2", "Selected", "isToggled"}));
    EXPECT_EQ(keys_of(c["Records"]["Medals"]), numbered(1, 20));
    EXPECT_EQ(c["Flavor"]["Food"]["Fuel"], Value(-2));
    EXPECT_EQ(keys_of(c["Skills"]).back(), "Charisma");

    Value t = Global::default_tavik();
    EXPECT_EQ(keys_of(t), (Keys{"Core", "User", "Records"}));
    EXPECT_EQ(keys_of(t["Core"]),
              (Keys{"Platform", "Update", "Revision", "Region", "Music", "SFX", "Discord", "LastPlayed"}));
    EXPECT_EQ(keys_of(t["User"]), (Keys{"Name", "Token", "Icon", "isLegacyPlayer", "Birth"}));

    Value b = Global::default_battlers();
    EXPECT_EQ(keys_of(b), (Keys{"Progress", "#0", "#1"}));
    Keys bonus{"Resolve",  "Ability1", "Ability2",     "HPBonus",  "ATKBonus",
               "DEFBonus", "SPDBonus", "ResolveBonus", "RageBonus"};
    // Both battlers hold the same keys, but "Slot" comes second in battler 0 and fifth in battler
    // 1, so the two lists are written apart and only the bonus keys behind them are shared.
    Keys b0{"Type", "Slot", "Species", "Gender", "Form"}, b1{"Type", "Species", "Gender", "Form", "Slot"};
    b0.insert(b0.end(), bonus.begin(), bonus.end());
    b1.insert(b1.end(), bonus.begin(), bonus.end());
    EXPECT_EQ(keys_of(b[0]), b0);
    EXPECT_EQ(keys_of(b[1]), b1);
    // The kind is checked apart from the number, because a real and an integer are different kinds
    // of value in a record.
    EXPECT_TRUE(b[1]["HPBonus"].is_real());
}

// Changes one default deep down, then looks at a sibling slot of the same value and at a newly
// made default. Shared storage in either place would show the change.
TEST(DefaultRecords, EveryCallIsAFreshValue) {
    Value a = Global::default_nubra();
    a["Party"][1]["Core"]["Species"] = 5;
    // An in-place change of a nested list is the case most likely to leak: slot 2 starts with an
    // equal list, and would read 9 as well if both slots held the same one.
    a["Party"][1]["Core"]["HeldItem"].list_mut()[0] = 9;
    EXPECT_EQ(a["Party"][2]["Core"]["HeldItem"], Global::empty_stack());
    EXPECT_EQ(Global::default_nubra()["Party"][1], Global::blank_creature());
}

// Saves and memories go to `user`, tables are read from `data`. Games built from config() within
// one test share both folders, so what one game wrote is there for the next.
class Records : public ::testing::Test {
protected:
    void SetUp() override {
        console().set_echo(false);
        console().clear();
        // A draw that an earlier test pushed and never used would otherwise become this test's
        // token.
        rng().clear_script();
        // The kinds of the cells matter: "OG" is read as text and 1.5 as a real, and the later
        // start test replaces them with whole numbers. The row of empty cells must not displace
        // the first one.
        data.write("data.csv", "Update,Revision,ClockRate\nOG,1.5,1\n,,\n");
        // Two shells, 0 and 1. CheckedValuesFromFiles relies on this: shell 1 is accepted there
        // and shell 2 falls back to 0.
        data.write("shell.csv", "SheetID\n0\n1\n");
    }
    // Echo is switched back on for the tests that run afterwards in the same program.
    void TearDown() override {
        console().set_echo(true);
        rng().clear_script();
    }
    GlobalConfig config() const {
        GlobalConfig c;
        c.user_dir = user.path();
        c.data_dir = data.path();
        c.platform = "Linux";
        return c;
    }
    std::vector<std::string> out() const { return console().out_lines(); }
    std::vector<std::string> err() const { return console().err_lines(); }
    // A search by rfind from position 0 can only match at the start of the line, so this is a
    // plain "starts with". It serves lines whose ending gives a varying reason. One matching line
    // is enough and further lines go unnoticed, so tests that care about extra lines also check
    // the count.
    static bool has_prefix(const std::vector<std::string>& lines, std::string_view prefix) {
        for (const auto& l : lines)
            if (l.rfind(prefix, 0) == 0) return true;
        return false;
    }
    // Reads a record line without opening a vault, which is how the debug copies are stored. A
    // file that cannot be read and a line that cannot be decoded both give nullopt.
    std::optional<Value> read_plain(const fs::path& p) const {
        auto text = read_file(p);
        return text ? decode_record_line(*text) : std::nullopt;
    }
    test::TempDir user, data;
    // The pass phrase of a default config. config() leaves it as it is, so bytes sealed with it
    // here can be opened by the games under test.
    const std::string pass = GlobalConfig{}.passphrase;
};

TEST_F(Records, TransientMembersAtStart) {
    Global g(config());
    EXPECT_EQ(g.Screen, "launch");
    EXPECT_EQ(g.Select, 0);
    EXPECT_EQ(keys_of(g.Selected), numbered(0, 19));
    // The values must be integer zeros under number keys 0 to 19, not just missing keys that read
    // as zero.
    for (const auto& [k, v] : g.Selected.dict()) EXPECT_EQ(v, Value(0));
    EXPECT_TRUE(g.TempData.is_dict());
    EXPECT_EQ(g.TempData.size(), 0u);
    EXPECT_FALSE(g.isActionable);
    EXPECT_FALSE(g.isDebug);
    EXPECT_EQ(g.BattlerData, Global::default_battlers());
    // The records are complete before any launch or load, so a game without files can already be
    // read and saved.
    EXPECT_EQ(g.Nubra, Global::default_nubra());
    EXPECT_EQ(g.Tavik, Global::default_tavik());
    EXPECT_EQ(g.MemoryPath, user / "MEMENTO.NBR");
    EXPECT_EQ(g.DebugMemoryPath, user / "MEMENTO.DBG");
    EXPECT_EQ(g.SavePath, user / "SAVE1.NBR");
    EXPECT_EQ(g.DebugSavePath, user / "SAVE.DBG");
}

// Every game starts from one default record built once: a game that changes its
// own record, deep down, changes neither the next game's start nor what a read
// through the default finds.
TEST_F(Records, AGamesChangesNeverReachTheSharedDefault) {
    // Taken before any change. The last check compares a newly made default with this copy, so
    // damage to the shared default cannot hide by changing both sides alike.
    const Value fresh = Global::default_nubra();
    {
        Global g(config());
        g.Nubra["Party"][1]["Core"]["HeldItem"].list_mut()[0] = 9;
        g.Nubra["Core"]["Currency"]["Money"] = 1;
        g.Nubra["Relations"][3].dict_mut().erase(Key(4));
        g.N()["Time"]["Weather"][1].set(Value(7));
        g.Tavik["User"]["Name"] = "Changed";
        g.Nubra = Value();  // a record that lost everything reads the defaults
        // The game wrote 1 into its own record above. Reading 5000 once that record is gone shows
        // that the write never reached the default behind it.
        EXPECT_EQ(g.N()["Core"]["Currency"]["Money"].i(), 5000);
        EXPECT_EQ(g.N()["Party"][1]["Core"]["HeldItem"].get(), Global::empty_stack());
    }
    Global next(config());
    EXPECT_EQ(next.Nubra, fresh);
    EXPECT_EQ(next.Tavik, Global::default_tavik());
    EXPECT_EQ(Global::default_nubra(), fresh);
}

TEST_F(Records, FirstStartThenLaterStart) {
    {
        Global g(config());
        // The token is the draw plus 1,000,000,000: 4294967295 + 1000000000 = 5294967295, the
        // number printed first below.
        rng().push(4294967295);  // the largest draw
        g.launch_game();
        EXPECT_EQ(out(), (std::vector<std::string>{"5294967295", "Keeping memories..."}));
        EXPECT_TRUE(err().empty());
        EXPECT_EQ(g.Tavik["User"]["Token"], Value(int64_t{5294967295}));
        EXPECT_EQ(g.Tavik["Core"]["Platform"], Value("Linux"));
        EXPECT_EQ(g.Tavik["Core"]["Update"], Value("OG"));
        EXPECT_EQ(g.Tavik["Core"]["Revision"], Value(1.5));
        EXPECT_TRUE(fs::exists(g.MemoryPath));
        EXPECT_FALSE(fs::exists(g.DebugMemoryPath));
        // Changed after the launch has already written the memory, so only the save_core() below
        // can carry these two values to the second start.
        g.Tavik["User"]["Name"] = "Ada";
        g.Tavik["Core"]["Region"] = "PAL";
        EXPECT_TRUE(g.save_core());
    }
    // On a later start the update, the revision and the platform follow the present tables and
    // config, while token, name and region come from the memory. The new release and the other
    // platform below tell the two groups apart.
    data.write("data.csv", "Update,Revision\n7,2\n");  // a newer data release
    console().clear();
    GlobalConfig cfg = config();
    cfg.platform = "OSX";
    Global g(cfg);
    g.launch_game();
    // No token line this time: a memory that can be read keeps its token and no new one is drawn.
    EXPECT_EQ(out(), (std::vector<std::string>{"Remembering memories..."}));
    EXPECT_TRUE(err().empty());
    EXPECT_EQ(g.Tavik["User"]["Token"], Value(int64_t{5294967295}));
    EXPECT_EQ(g.Tavik["User"]["Name"], Value("Ada"));
    EXPECT_EQ(g.region(), "PAL");
    EXPECT_EQ(g.Tavik["Core"]["Platform"], Value("OSX"));
    EXPECT_EQ(g.Tavik["Core"]["Update"], Value(7));
    EXPECT_EQ(g.Tavik["Core"]["Revision"], Value(2));
}

// Both ends of the draw: the top one fails a token worked out in 32 bits.
TEST_F(Records, TokenIsTenDigits) {
    // Draw 0 gives 1000000000 and the largest draw gives 5294967295, both ten digits. In 32 bits
    // the second sum would wrap to 999999999, which has only nine.
    for (auto [draw, token] :
         {std::pair<int64_t, int64_t>{0, 1'000'000'000}, std::pair<int64_t, int64_t>{UINT32_MAX, 5'294'967'295}}) {
        SCOPED_TRACE(draw);
        // Without this the second pass would find the first pass's memory and keep its token,
        // leaving the pushed draw unused. On the first pass there is nothing to remove, which is
        // no error.
        fs::remove(user / "MEMENTO.NBR");
        Global g(config());
        rng().push(draw);
        g.launch_game();
        EXPECT_EQ(g.Tavik["User"]["Token"], Value(token));
        EXPECT_EQ(std::to_string(g.Tavik["User"]["Token"].i()).size(), 10u);
    }
}

// Each case damages the memory at another layer. The first four never open as a sealed file; the
// last three open, then fail as a JSON string, as record text and as a dictionary.
TEST_F(Records, UnreadableMemoryIsSetAsideNotDestroyed) {
    struct Case {
        const char* what;
        std::function<std::string(const std::string& good)> bytes;
    } cases[] = {
        {"other pass phrase",
         [](const std::string&) { return vault_seal(encode_record_line(Global::default_tavik()), "Other"); }},
        {"tampered",
         [](const std::string& good) {
             // One flipped bit in the middle of the file, with the length unchanged, so only a
             // check of the content can notice it.
             std::string b = good;
             b[b.size() / 2] ^= 0x40;
             return b;
         }},
        {"truncated", [](const std::string& good) { return good.substr(0, 30); }},
        {"plain text", [](const std::string&) { return std::string("hello"); }},
        {"not a JSON string", [&](const std::string&) { return vault_seal("{\"a\": 1}\n", pass); }},
        {"bad record text", [&](const std::string&) { return vault_seal("\"{1: }\"\n", pass); }},
        {"not a dictionary", [&](const std::string&) { return vault_seal(encode_record_line(Value(List{1})), pass); }},
    };
    const std::string good = vault_seal(encode_record_line(Global::default_tavik()), pass);
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = c.bytes(good);
        user.write("MEMENTO.NBR", bytes);
        console().clear();
        Global g(config());
        rng().push(42);
        g.launch_game();
        ++n;
        // The folder is kept from case to case, so the copies pile up and each takes the next free
        // number: bad-1 for the first case up to bad-7 for the last.
        fs::path kept = user / ("MEMENTO.NBR.bad-" + std::to_string(n));
        // The copy must hold the same bytes as before, so that it could still be opened later, for
        // example with the right pass phrase.
        EXPECT_EQ(user.read(kept.filename().string()), bytes);
        EXPECT_EQ(out(), (std::vector<std::string>{"1000000042", "Keeping memories..."}));
        EXPECT_TRUE(has_prefix(err(), "Record file " + g.MemoryPath.string() + ": "));
        EXPECT_TRUE(has_prefix(err(), "Device memory kept as " + kept.string()));
        // Read by another game from disk, which shows that the new memory was really written and
        // opens, not just that the token is set in the first game. The token is 1000000000 + 42.
        auto fresh = Global(config()).read_record_file(g.MemoryPath);
        ASSERT_TRUE(fresh);
        EXPECT_EQ((*fresh)["User"]["Token"], Value(1000000042));
    }
}

// When the unreadable memory cannot be set aside (every copy name taken, or the
// rename fails), the device refuses to start rather than overwrite it.
TEST_F(Records, AnUnreadableMemoryThatCannotBeSetAsideIsNeverOverwritten) {
    // A whole memory under another pass phrase: unreadable here, yet not worthless, which is why
    // overwriting it would be a loss.
    const std::string foreign = vault_seal(encode_record_line(Global::default_tavik()), "Other");
    struct Case {
        const char* what;
        std::function<fs::path(Global&)> prepare;  // gives the memory file
    } cases[] = {
        {"999 copies already",
         [&](Global& g) {
             // Takes every name from bad-1 to bad-999, so no number is left for another copy.
             for (int n = 1; n < 1000; ++n) user.write("MEMENTO.NBR.bad-" + std::to_string(n), "old copy");
             return g.MemoryPath;
         }},
        {"the rename fails",
         [&](Global& g) {
             // A name with no room left for the copy's ending.
             g.MemoryPath = user / std::string(250, 'M');
             return g.MemoryPath;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Global g(config());
        // Has to come before the write, since the second case moves MemoryPath and the bytes must
        // land at the path the game will read.
        const fs::path memory = c.prepare(g);
        user.write(memory.filename().string(), foreign);
        console().clear();
        EXPECT_FALSE(g.launch_game());
        EXPECT_TRUE(has_prefix(err(), "Device memory " + memory.string() + " cannot be read and cannot be set aside"));
        EXPECT_TRUE(out().empty());
        EXPECT_EQ(g.Tavik, Global::default_tavik()) << "no new device record";
        // The refusal outlasts the launch: a later save would otherwise replace the very file that
        // the launch refused to touch.
        EXPECT_FALSE(g.save_core());
        EXPECT_EQ(user.read(memory.filename().string()), foreign);
    }
}

// A pipe, a folder, a device or a socket in place of a record file never stalls the
// game: it is refused at once with a line, an unreadable memory is set aside and a
// new one begun, and a slot or a creature file reads as unreadable.
TEST_F(Records, ARecordFileThatIsNoRegularFileIsRefusedAtOnce) {
    // Pairs a file name with the call that reads it, so that each way into a record file is tried
    // with each kind of special file.
    struct Road {
        const char* file;
        std::function<void(Global&)> read;
    } roads[] = {
        {"MEMENTO.NBR", [](Global& g) { g.launch_game(); }},
        {"SAVE1.NBR", [](Global& g) { g.load_team(); }},
        {"Mo.CHR", [](Global& g) { (void)read_creature_file(g, "Mo"); }},
    };
    for (const Road& road : roads) {
        for (const test::SpecialKind& s : test::kSpecials) {
            SCOPED_TRACE(std::string(road.file) + " is " + s.name);
            // Empties the folder and plants the special file again. A run can rename what it
            // finds, as with the memory, so each run needs its own planting.
            auto fresh = [&] {
                fs::remove_all(user.path());
                fs::create_directory(user.path());
                ASSERT_TRUE(test::make_special(user / road.file, s.kind));
            };
            fresh();
            // The first run only has to end within the time limit, since opening a pipe that
            // nobody writes to can wait forever. The run after it repeats the call on a new
            // planting to check the printed lines.
            EXPECT_TRUE(test::finishes_in_time([&] {
                Global g(config());
                road.read(g);
            }));
            fresh();
            console().clear();
            Global g(config());
            road.read(g);
            const std::string file = (user / road.file).string();
            const bool creature = road.file == std::string("Mo.CHR");
            // The expected line depends on the kind: a folder is named as such, and every other
            // kind but the device link is "not a regular file". The device link is refused as a
            // link, in other words for a creature file than for a slot or the memory.
            const std::string line = s.kind == test::Special::Folder
                                         ? "Record file " + file + ": cannot be read: is a folder"
                                     : s.kind != test::Special::DeviceLink
                                         ? "Record file " + file + ": cannot be read: is not a regular file"
                                     : creature ? "Creature file " + file + " is a link; it is not used"
                                                : "Record file " + file + ": cannot be read: is a link; it is not used";
            EXPECT_TRUE(has_prefix(err(), line)) << testing::PrintToString(err());
            if (road.file == std::string("MEMENTO.NBR")) {
                EXPECT_TRUE(has_prefix(err(), "Device memory kept as " + (user / "MEMENTO.NBR.bad-1").string()));
                // symlink_status looks at the entry itself. A plain exists() would follow a link
                // and answer for its target.
                EXPECT_TRUE(fs::exists(fs::symlink_status(user / "MEMENTO.NBR.bad-1")));
                EXPECT_TRUE(Global(config()).read_record_file(g.MemoryPath)) << "a new memory is kept";
            }
        }
    }
}

// No save writes through a link: one planted at a temporary name is removed and
// the file is written as itself, the link's target untouched; a link at the record
// file's own name is never followed, as with creature files.
TEST_F(Records, NoSaveWritesThroughALink) {
    const std::vector<std::string> temporaries = {"SAVE1.NBR.tmp", "MEMENTO.NBR.tmp", "SAVE.DBG.tmp", "MEMENTO.DBG.tmp",
                                                  "Mo.CHR.tmp"};
    user.write("victim", "keep me");
    Global g(config());
    // With debug on, each save also writes its debug copy, so the two saves and the creature file
    // below go through all five temporary names.
    g.isDebug = true;
    g.launch_game();
    // Planted after the launch, because a launch clears away leftover temporary files and would
    // remove the links before any save met them.
    for (const auto& name : temporaries) fs::create_symlink(user / "victim", user / name);
    console().clear();
    Value creature = Global::blank_creature();
    creature["Core"]["Nickname"] = "Mo";
    EXPECT_TRUE(g.save_team());
    EXPECT_TRUE(g.save_core());
    EXPECT_TRUE(g.write_record_file(user / "Mo.CHR", creature));
    EXPECT_TRUE(err().empty()) << testing::PrintToString(err());
    EXPECT_EQ(user.read("victim"), "keep me");
    // Asked of the entry itself: a link left behind would be found even if its target were gone.
    for (const auto& name : temporaries) EXPECT_FALSE(fs::exists(fs::symlink_status(user / name))) << name;
    for (const char* name : {"SAVE1.NBR", "MEMENTO.NBR", "SAVE.DBG", "MEMENTO.DBG", "Mo.CHR"})
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(user / name))) << name;
    EXPECT_EQ(Global(config()).read_record_file(user / "Mo.CHR"), creature);

    // A link at the slot's own name: neither loaded nor saved through.
    fs::remove(g.SavePath);
    // The final name is treated otherwise than a temporary one: the link here is not removed and
    // replaced, so both the load and the save fail and the link stays for the player to deal with.
    fs::create_symlink(user / "victim", g.SavePath);
    console().clear();
    EXPECT_FALSE(g.load_team());
    EXPECT_FALSE(g.save_team());
    EXPECT_TRUE(
        has_prefix(err(), "Record file " + g.SavePath.string() + ": cannot be read: is a link; it is not used"));
    EXPECT_TRUE(has_prefix(err(), "Saving dreams failed: " + g.SavePath.string() + " is a link; it is not used"));
    EXPECT_EQ(user.read("victim"), "keep me");

    // A link in the memory's place, even to a good memory, is set aside like an
    // unreadable one and a new memory begun; what it led to stays as it was.
    const std::string memory = user.read("MEMENTO.NBR");
    // The link leads to a memory that would open without trouble, so the refusal can only come
    // from its being a link.
    fs::rename(g.MemoryPath, user / "elsewhere");
    fs::create_symlink(user / "elsewhere", g.MemoryPath);
    console().clear();
    Global h(config());
    EXPECT_TRUE(h.launch_game());
    EXPECT_TRUE(has_prefix(err(), "Device memory kept as " + (user / "MEMENTO.NBR.bad-1").string()));
    // The link itself was renamed, not the file it leads to, which still holds the old bytes under
    // its own name.
    EXPECT_TRUE(fs::is_symlink(user / "MEMENTO.NBR.bad-1"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(h.MemoryPath)));
    EXPECT_EQ(user.read("elsewhere"), memory);
}

TEST_F(Records, TheStartRemovesTemporaryFilesLeftByWritesCutShort) {
    // Both slots, the memory, the two debug copies and any creature file count as the game's own.
    const std::vector<std::string> ours = {"SAVE1.NBR.tmp",   "SAVE2.NBR.tmp", "MEMENTO.NBR.tmp",
                                           "MEMENTO.DBG.tmp", "SAVE.DBG.tmp",  "Mo.CHR.tmp"};
    for (const auto& name : ours) user.write(name, "half a save");
    // Near misses that must survive: a foreign name, a slot number the game does not use, a
    // finished creature file, and a name that only contains ".tmp" in the middle.
    const std::vector<std::string> others = {"notes.tmp", "SAVE3.NBR.tmp", "Mo.CHR", "SAVE1.NBR.tmp.keep"};
    for (const auto& name : others) user.write(name, "not ours");
    fs::create_directory(user / "Zed.CHR.tmp");  // a folder is never ours to remove
    Global g(config());
    g.launch_game();
    for (const auto& name : ours) EXPECT_FALSE(fs::exists(user / name)) << name;
    for (const auto& name : others) EXPECT_EQ(user.read(name), "not ours") << name;
    EXPECT_TRUE(fs::is_directory(user / "Zed.CHR.tmp"));
    EXPECT_TRUE(has_prefix(err(), "Removed " + (user / "SAVE1.NBR.tmp").string()));
    EXPECT_TRUE(fs::exists(g.MemoryPath)) << "the start goes on as usual";
}

TEST_F(Records, SlotRoundTripKeepsNumberedKeys) {
    Global g(config());
    g.Nubra["Party"][1]["Core"]["Species"] = 12;
    g.Nubra["Party"][1]["Core"]["Age"] = 40.25;
    // A whole number held as a real. It must come back as a real and not as the integer 1, which
    // is checked at the end.
    g.Nubra["Core"]["Revision"] = 1.0;
    g.Nubra["Core"]["Daily"]["Areas"] = List{"4"};
    EXPECT_TRUE(g.save_team());
    EXPECT_EQ(out(), (std::vector<std::string>{"Saving dreams..."}));
    EXPECT_FALSE(fs::exists(g.DebugSavePath));

    console().clear();
    Global h(config());
    EXPECT_TRUE(h.load_team());
    EXPECT_EQ(out(), (std::vector<std::string>{"Recalling dreams..."}));
    EXPECT_TRUE(err().empty());
    EXPECT_EQ(h.Nubra, g.Nubra);
    // Plain JSON objects have only text keys, so a careless round trip would turn slot 1 into "1".
    // Both lookups are needed: the number key is there and the text key is not.
    EXPECT_NE(h.Nubra["Party"].find(Key(1)), nullptr);
    EXPECT_EQ(h.Nubra["Party"].find(Key("1")), nullptr);
    EXPECT_TRUE(h.Nubra["Core"]["Revision"].is_real());
}

TEST_F(Records, OtherRecordFilesUseTheSameContainer) {
    Global g(config());
    Value creature = Global::blank_creature();
    creature["Core"]["Nickname"] = "Mo";
    ASSERT_TRUE(g.write_record_file(user / "Mo.CHR", creature));
    EXPECT_EQ(g.read_record_file(user / "Mo.CHR"), creature);
    EXPECT_TRUE(console().lines().empty());

    // The flag silences only the report of a missing file. The result is empty either way, and
    // without the flag the same read prints one line.
    EXPECT_FALSE(g.read_record_file(user / "Nobody.CHR", /*quiet_missing=*/true));
    EXPECT_TRUE(console().lines().empty());
    EXPECT_FALSE(g.read_record_file(user / "Nobody.CHR"));
    EXPECT_EQ(err().size(), 1u);

    // A folder at the target name makes the final step of the write fail, whoever runs the test.
    fs::create_directory(user / "Taken.CHR");
    console().clear();
    EXPECT_FALSE(g.write_record_file(user / "Taken.CHR", creature));
    EXPECT_TRUE(has_prefix(err(), "Record file " + (user / "Taken.CHR").string() + ": not written: "));
}

TEST_F(Records, MissingOrDamagedSlotKeepsTheGameInMemory) {
    Global g(config());
    // Differs from the default, so a failed load that reset the record would be noticed.
    g.Nubra["Core"]["Rank"] = 4;
    const Value before = g.Nubra;
    EXPECT_FALSE(g.load_team());
    EXPECT_EQ(console().lines().size(), 1u);
    EXPECT_EQ(err(), (std::vector<std::string>{"No saved data!"}));
    EXPECT_TRUE(out().empty()) << "a failed load is never greeted as read";
    EXPECT_EQ(g.Nubra, before);

    // Three stages of failure: bytes that are no sealed file, a sealed list where a dictionary is
    // needed, and a good record under another pass phrase. Unlike the memory, a slot is not
    // renamed when it cannot be read.
    for (const std::string& bytes :
         {std::string("garbage"), vault_seal("\"[1, 2]\"\n", pass), vault_seal(encode_record_line(before), "Other")}) {
        user.write("SAVE1.NBR", bytes);
        console().clear();
        EXPECT_FALSE(g.load_team());
        EXPECT_EQ(err().size(), 1u);
        EXPECT_TRUE(has_prefix(err(), "Record file " + g.SavePath.string() + ": "));
        EXPECT_TRUE(out().empty());
        EXPECT_EQ(g.Nubra, before);
        EXPECT_EQ(user.read("SAVE1.NBR"), bytes);  // left for the player to recover
    }
}

// A forged slot: numbers that are no numbers in a creature's needs go back to
// their defaults, and party slots past the party's twenty are left out, each said.
TEST_F(Records, ALoadedSlotHasItsForgedPartyMended) {
    Global g(config());
    // A reference into the record, so the changes below are what save_team() writes.
    Value& party = g.Nubra["Party"];
    party[1]["Decay"]["Hunger"] = std::nan("");
    party[1]["Decay"]["Mood"] = -HUGE_VAL;
    party[1]["Decay"]["Energy"] = 12.5;  // a real need that is a number stays
    party[20]["Decay"]["Fun"] = HUGE_VAL;
    party[21] = Global::blank_creature();
    party[0] = Global::blank_creature();
    party["Extra"] = 1;
    // The save succeeds with the forged values in it; the mending belongs to the load.
    ASSERT_TRUE(g.save_team());
    console().clear();
    Global h(config());
    ASSERT_TRUE(h.load_team());
    const Value& loaded = h.Nubra["Party"];
    // Slot 0 and "Extra" must go as well as slot 21, so the exact key list is compared.
    EXPECT_EQ(keys_of(loaded), numbered(1, 20));
    EXPECT_EQ(loaded[1]["Decay"]["Hunger"], Value(200));
    EXPECT_EQ(loaded[1]["Decay"]["Mood"], Value(0));
    EXPECT_EQ(loaded[1]["Decay"]["Energy"], Value(12.5));
    EXPECT_EQ(loaded[20]["Decay"]["Fun"], Value(0));
    const std::vector<std::string> lines = err();
    // Six repairs, six lines: the slots 0, 21 and "Extra" left out, and the needs Hunger, Mood and
    // Fun set back. Energy at 12.5 adds none.
    EXPECT_EQ(lines.size(), 6u) << testing::PrintToString(lines);
    EXPECT_TRUE(has_prefix(lines, "Save record: party slot 21 is outside the party's slots 1 to 20; left out"));
    EXPECT_TRUE(has_prefix(lines, "Save record: party slot Extra is outside"));
    EXPECT_TRUE(has_prefix(lines, "Save record: party slot 1 has need Hunger of "));
    EXPECT_TRUE(has_prefix(lines, "Save record: party slot 20 has need Fun of "));
}

TEST_F(Records, SlotLackingAKeyReadsTheDefault) {
    Global g(config());
    g.Nubra["Core"].dict_mut().erase("Favor");
    g.Nubra["Records"].dict_mut().erase("Tours");
    ASSERT_TRUE(g.save_team());
    Global h(config());
    ASSERT_TRUE(h.load_team());
    // Loading does not fill in defaults. The key stays absent from the record, exists() says so,
    // and only a read through N() falls back to the default, here 50.
    EXPECT_FALSE(h.Nubra["Core"].has("Favor"));
    EXPECT_FALSE(h.N()["Core"]["Favor"].exists());
    EXPECT_EQ(h.N()["Core"]["Favor"].i(), 50);
    EXPECT_EQ(h.N()["Records"]["Tours"].i(), 0);
    // Asked after the read above: reading a default must not write it into the record.
    EXPECT_FALSE(h.Nubra["Records"].has("Tours"));
}

// A key that neither the record nor its default holds is named wrongly: the read
// gives nothing and says so, one line per path, whatever the reporter in force.
TEST_F(Records, KeyInNeitherRecordNorDefaultIsReported) {
    std::vector<std::string> said;
    // The reporter holds a reference to `said`, so the earlier one has to be put back before this
    // test ends, or a later report would write to a vector that is gone.
    MissingKeyReporter before = set_missing_key_reporter([&](const std::string& where) { said.push_back(where); });
    Global g(config());
    g.Nubra["Core"]["Own"] = 7;  // a key only the record has is no typo
    EXPECT_EQ(g.N()["Core"]["Own"].i(), 7);
    EXPECT_EQ(g.N()["Core"]["Favor"].i(), 50);
    g.Nubra["Core"].dict_mut().erase("Favor");
    EXPECT_EQ(g.N()["Core"]["Favor"].i(), 50);
    // exists() and find() are questions, so a key unknown to both records is no fault here. Only a
    // read of its value is reported.
    EXPECT_FALSE(g.N()["Core"]["Favr"].exists());
    EXPECT_EQ(g.N()["Core"]["Favr"].find(), nullptr);
    EXPECT_TRUE(said.empty()) << "checks and quiet finds say nothing";

    EXPECT_EQ(g.N()["Core"]["Favr"].i(), 0);
    EXPECT_TRUE(g.T()["Usr"]["Name"].s().empty());
    // add() reads the old value first. Slot 21 is in neither record, so the read is reported and
    // counts as 0, and 0 + 1 = 1 is then written.
    g.N()["Party"][21]["Core"]["Level"].add(1);  // a read before the write
    EXPECT_EQ(said, (std::vector<std::string>{"Nubra.Core.Favr", "Tavik.Usr.Name", "Nubra.Party.21.Core.Level"}));
    EXPECT_EQ(g.Nubra["Party"][21]["Core"]["Level"].i(), 1) << "the write still goes to the record";
    set_missing_key_reporter(before);

    // The standard reporter: an error line naming the path, once per path.
    MissingKeyReporter test_one = set_missing_key_reporter(nullptr);
    console().clear();
    for (int n = 0; n < 3; ++n) g.N()["Time"]["Hourr"].i();
    g.T()["Core"]["Musik"].b();
    set_missing_key_reporter(test_one);
    auto lines = err();
    // Four reads but two paths: the three reads of Hourr share one line and Musik has the other.
    ASSERT_EQ(lines.size(), 2u) << testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("Nubra.Time.Hourr"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("Tavik.Core.Musik"), std::string::npos) << lines[1];
}

TEST_F(Records, DebugCopies) {
    Global g(config());
    // Set before the launch, since the debug copy of the memory is written when the launch saves
    // it.
    g.isDebug = true;
    g.launch_game();
    auto memo = read_plain(g.DebugMemoryPath);
    ASSERT_TRUE(memo);
    EXPECT_EQ(*memo, g.Tavik);

    g.Nubra["Player"]["Nickname"] = "One";
    ASSERT_TRUE(g.save_team());
    g.SavePath = user / "SAVE2.NBR";
    g.Nubra["Player"]["Nickname"] = "Two";
    ASSERT_TRUE(g.save_team());
    // There is one debug copy for all slots, so it holds the latest save, "Two", although slot 1
    // still holds "One".
    auto copy = read_plain(g.DebugSavePath);
    ASSERT_TRUE(copy);
    EXPECT_EQ(*copy, g.Nubra);
    EXPECT_EQ((*copy)["Player"]["Nickname"], Value("Two"));

    g.SavePath = user / "SAVE1.NBR";
    // The debug copy says "Two" at this point, so reading "One" shows that a load takes the sealed
    // slot and not the copy, even with debug on.
    ASSERT_TRUE(g.load_team());
    EXPECT_EQ(g.Nubra["Player"]["Nickname"], Value("One"));
}

TEST_F(Records, FailedWritesSayNothingOfSuccessAndKeepTheOldFile) {
    Global g(config());
    g.Nubra["Player"]["Nickname"] = "Old";
    ASSERT_TRUE(g.save_team());
    g.launch_game();
    const std::string old_slot = user.read("SAVE1.NBR");
    const std::string old_memory = user.read("MEMENTO.NBR");

    // Folders at the temporary names make the writes fail before the real files are touched.
    fs::create_directory(user / "SAVE1.NBR.tmp");
    fs::create_directory(user / "MEMENTO.NBR.tmp");
    g.Nubra["Player"]["Nickname"] = "New";
    console().clear();
    EXPECT_FALSE(g.save_team());
    EXPECT_FALSE(g.save_core());
    EXPECT_TRUE(out().empty());
    ASSERT_EQ(err().size(), 2u);
    EXPECT_TRUE(has_prefix(err(), "Saving dreams failed: "));
    EXPECT_TRUE(has_prefix(err(), "Keeping memories failed: "));
    EXPECT_EQ(user.read("SAVE1.NBR"), old_slot);
    EXPECT_EQ(user.read("MEMENTO.NBR"), old_memory);

    // A slot name taken by a folder.
    g.SavePath = user / "SAVE2.NBR";
    // Now the temporary file can be written but cannot take the slot's name. It has to be cleaned
    // up after the failure, which the last check of this block looks for.
    fs::create_directory(g.SavePath);
    EXPECT_FALSE(g.save_team());
    EXPECT_TRUE(fs::is_directory(g.SavePath));
    EXPECT_FALSE(fs::exists(user / "SAVE2.NBR.tmp"));

    // A new game uses SAVE1.NBR again and finds the last good save, not the "New" that was never
    // written.
    Global h(config());
    ASSERT_TRUE(h.load_team());
    EXPECT_EQ(h.Nubra["Player"]["Nickname"], Value("Old"));
}

TEST_F(Records, CheckedValuesFromFiles) {
    Global g(config());
    EXPECT_EQ(g.version(), "Red");
    EXPECT_EQ(g.mode(), "Free");
    EXPECT_EQ(g.skin(), 0);
    EXPECT_EQ(g.region(), "NTSC");
    EXPECT_TRUE(err().empty());

    g.Nubra["Core"]["Version"] = "Blue";
    g.Nubra["Core"]["Mode"] = "Command";
    g.Nubra["Core"]["Shell"] = 1;
    EXPECT_EQ(g.version(), "Blue");
    EXPECT_EQ(g.mode(), "Command");
    EXPECT_EQ(g.skin(), 1);
    EXPECT_TRUE(err().empty());

    // Each row sets four wrong values: texts and numbers outside the known ones, then wrong kinds,
    // then near misses such as "red" in lower case and 1.0, a real where the integer 1 would be
    // accepted.
    struct Case {
        Value version, mode, shell, region;
    } cases[] = {
        {Value("../../etc"), Value("Free/../x"), Value(2), Value("EU")},
        {Value(5), Value(List{}), Value(-1), Value(true)},
        {Value("red"), Value(""), Value(1.0), Value(nullptr)},
    };
    for (const auto& c : cases) {
        console().clear();
        g.Nubra["Core"]["Version"] = c.version;
        g.Nubra["Core"]["Mode"] = c.mode;
        g.Nubra["Core"]["Shell"] = c.shell;
        g.Tavik["Core"]["Region"] = c.region;
        EXPECT_EQ(g.version(), "Red");
        EXPECT_EQ(g.mode(), "Free");
        EXPECT_EQ(g.skin(), 0);
        EXPECT_EQ(g.region(), "NTSC");
        // One line per wrong value, even though each getter still returns a usable default.
        EXPECT_EQ(err().size(), 4u);
        EXPECT_TRUE(has_prefix(err(), "Save record: unknown edition " + serialize(c.version)));
        // Asking again for the same wrong value adds no line, while the next row's new values are
        // reported afresh.
        g.version();  // reported once
        EXPECT_EQ(err().size(), 4u);
    }

    // A record that lacks the keys reads the defaults without complaint.
    console().clear();
    // An absent key is not a wrong value: the defaults are read as for any older record, with
    // nothing printed.
    g.Nubra = Value(Dict{});
    EXPECT_EQ(g.version(), "Red");
    EXPECT_EQ(g.skin(), 0);
    EXPECT_TRUE(err().empty());
}

}  // namespace
}  // namespace nubra
