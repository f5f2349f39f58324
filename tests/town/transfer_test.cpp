// The transfer counter: its menu, the seal's question and its refusals, the
// seven seconds of the seal and the one step at their end, calling a creature
// back and its arrival, and the journal that finishes or undoes a seal cut short.
#include <filesystem>
#include <fstream>

#include "core/console.hpp"
#include "game/creature_file.hpp"
#include "game/transfer.hpp"
#include "town/store_fixture.hpp"

namespace nubra {
namespace {

namespace fs = std::filesystem;
using namespace test::counters;

// The slot on disk, as a load would find it.
Value saved_slot(StoreGame& g) {
    // An unreadable slot yields a default Value, so a caller's comparison has something to fail
    // on, where dereferencing the empty result would be undefined.
    auto v = g.global().read_record_file(g.global().SavePath);
    return v ? *v : Value();
}

// The stream is a temporary that closes at the end of the statement, so the text is fully on disk
// before the next line looks for it. Binary mode keeps the bytes as given.
void write_raw(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Through the counter and the question into the seal.
void seal(StoreGame& g) {
    // Entering under the name tc_nickname skips the two-second cutaway that travel_special brings,
    // so the first accept already counts. The ASSERT lines here return only from this helper:
    // after a failure the calling test still runs on, and its own checks then fail too.
    g.enter("scene_special_tc", "tc_nickname");
    g.press(Action::Accept);
    ASSERT_EQ(g.stem(), "scene_tc_yn");
    g.press(Action::Accept);
    ASSERT_EQ(g.stem(), "scene_active_seal");
    // The hundredth over seven seconds carries the clock past the final step, so the caller sees
    // the finished or the refused seal.
    g.advance(7.01);
}

TEST(TransferCounter, ArrivesWithTheCutawayAndLeadsToItsThreeChoices) {
    StoreGame g;
    g.put(1);
    g.enter("scene_special_tc", "travel_special");
    EXPECT_EQ(g.beeps(), Beeps{"find.wav"});
    // An accept during the cutaway is swallowed: the scene stays, and the same button opens the
    // question only after the two seconds are over.
    g.press(Action::Accept);
    EXPECT_EQ(g.stem(), "scene_special_tc");
    g.advance(2.01);
    EXPECT_EQ(g.global().Screen, "special_tc");
    g.press(Action::Accept);
    EXPECT_EQ(g.stem(), "scene_tc_yn");
    EXPECT_EQ(g.global().Screen, "tc_yn");
    // Cancelling the question returns to the counter with its menu ready at once, with no second
    // cutaway to wait out.
    g.press(Action::Cancel);
    EXPECT_EQ(g.stem(), "scene_special_tc");
    EXPECT_EQ(g.global().Screen, "special_tc");
    // Copying is not a thing the counter does.
    g.presses({Action::Down, Action::Down});
    // The two moves down may beep too, so the list is emptied before the press whose single sound
    // is checked.
    g.clear_beeps();
    g.press(Action::Accept);
    EXPECT_EQ(g.stem(), "scene_special_tc");
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
    // Calling back is typed on the naming screen, whose cancel comes back here.
    g.press(Action::Up);
    // The cursor stood on the third choice, so one step up is the second, calling back. Screen
    // keeps special_tc on the naming screen, which is the caller's name that its cancel goes by.
    g.press(Action::Accept);
    ASSERT_EQ(g.stem(), "scene_nickname_game");
    EXPECT_EQ(g.global().Screen, "special_tc");
    g.clear_beeps();
    g.press(Action::Cancel);
    EXPECT_EQ(g.stem(), "scene_special_tc");
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
    g.press(Action::Cancel);
    EXPECT_EQ(g.stem(), "scene_travel_special_Free");
}

TEST(SealQuestion, RefusesWhatCannotBeSealed) {
    struct Case {
        const char* what;
        // The lambdas capture nothing, so a plain function pointer holds them; each one prepares
        // the fresh game made for its case.
        void (*set)(StoreGame&);
    };
    const Case cases[] = {
        {"the last creature", [](StoreGame& g) { g.put(1); }},
        {"no creature active",
         [](StoreGame& g) {
             g.put(1);
             g.put(2, kPup, false);
             // Two creatures are in the party, so the refusal can't come from the rule about the
             // last one; only the missing active creature is left as a reason. The two cases below
             // keep a second creature for the same purpose.
             g.N()["Core"]["Active"].set(Value(-1));
         }},
        {"a name that is no file name",
         [](StoreGame& g) {
             g.put(1, kPup, false);
             g.put(2)["Core"]["Nickname"].set(Value("../Rex"));
         }},
        {"a name whose file holds a creature sealed earlier",
         [](StoreGame& g) {
             g.put(1, kPup, false);
             g.put(2)["Core"]["Nickname"].set(Value("Rex"));
             // The content is no valid creature file. That the name is taken is enough to refuse,
             // whatever the file holds.
             write_raw(g.file("Rex"), "an older seal");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreGame g;
        c.set(g);
        // The whole record is compared afterwards, so a refusal that touched even one field, such
        // as the clock or the active slot, would show.
        const Value before = g.global().Nubra;
        g.enter("scene_tc_yn", "special_tc");
        g.clear_beeps();
        g.press(Action::Accept);
        EXPECT_EQ(g.stem(), "scene_tc_yn");
        EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
        EXPECT_EQ(g.global().Nubra, before);
    }
}

// The seal is stepped through at 0.5, 3.5, 5.0, 6.9 and 7.1 seconds. The first stops check the
// pictures and sounds, the fourth that the record is still untouched, and the last the single step
// that changes everything.
TEST(Seal, SevenSecondsThenTheSlotIsBlankTheHighestIsActiveAndTheSlotIsSaved) {
    StoreGame g;
    g.put(3)["Core"]["HeldItem"].set(Value(List{kCharm, 1, 1, 100, -1}));
    g.put(20, kKit, false);
    // Taken after the held item is set and before the seal, so the file can later be compared with
    // the complete entry.
    const Value sealed = g.creature(3).get();
    g.enter("scene_special_tc", "tc_nickname");
    g.presses({Action::Accept, Action::Accept});
    ASSERT_EQ(g.stem(), "scene_active_seal");
    EXPECT_EQ(g.node<engine::Sprite>("Creature")->frame, 9);
    EXPECT_EQ(g.node<engine::Sprite>("Hands")->frame, 10);
    const int64_t before = g.minutes();
    g.clear_beeps();
    g.advance(0.5);
    EXPECT_EQ(g.node<engine::Sprite>("Creature")->frame, 15);
    g.advance(3);
    EXPECT_FALSE(g.node("Creature")->visible);
    EXPECT_TRUE(g.node("FX")->visible);
    EXPECT_EQ(g.node<engine::Sprite>("FX")->texture, "res/object/effect/Smoke.png");
    EXPECT_EQ(g.node<engine::Sprite>("Hands")->frame, 3);
    g.advance(1.5);
    EXPECT_EQ(g.node<engine::Sprite>("Hands")->frame, 5);
    EXPECT_TRUE(g.node("Core")->visible);
    EXPECT_EQ(g.beeps(), (Beeps{"devolve.wav", "gleam.wav", "find.wav"}));
    g.advance(1.9);
    // Nothing has changed until the very end.
    EXPECT_EQ(g.stem(), "scene_active_seal");
    EXPECT_EQ(g.core(3)["Species"].i(), kPup);
    EXPECT_FALSE(fs::exists(g.file("C3")));
    // The list of lines may be empty, and back() on an empty list is undefined, so emptiness is
    // tested first.
    EXPECT_TRUE(console().out_lines().empty() || console().out_lines().back() != "Saving a dream...");
    // This goes from 6.9 to 7.1 seconds. Within it the creature's file is written, slot 3 goes
    // blank, slot 20 becomes active, the clock moves on 120 minutes and the slot is saved.
    g.advance(0.2);
    EXPECT_EQ(g.stem(), "scene_home");
    EXPECT_EQ(g.global().Screen, "save");
    EXPECT_EQ(g.core(3)["Species"].i(), -1);
    EXPECT_EQ(g.active(), 20);
    EXPECT_EQ(g.minutes(), before + 120);
    EXPECT_EQ(console().out_lines().back(), "Saving a dream...");
    // The file holds the whole entry, held item and all; the slot on disk lacks it.
    auto file = read_creature_file(g.global(), "C3");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->record, sealed);
    // Read back from disk and not from memory: a save made before the slot was blanked would leave
    // the creature both in its file and in the party.
    EXPECT_EQ(saved_slot(g)["Party"][3]["Core"]["Species"], Value(-1));
    EXPECT_EQ(saved_slot(g)["Core"]["Active"], Value(20));
    EXPECT_FALSE(fs::exists(transfer::journal_path(g.global())));
}

TEST(Seal, TheRelationsTowardTheSealedSlotGoBlankAndTheHighestSlotTakesOver) {
    StoreGame g;
    g.put(1, kPup, false);
    g.put(4);
    g.put(9, kKit, false);
    // Fills all nine pairs, each slot's bond with itself included, so that any entry cleared by
    // mistake differs from 50.
    for (int64_t a : {1, 4, 9})
        for (int64_t b : {1, 4, 9}) g.N()["Relations"][Key(a)][Key(b)]["Bond"].set(Value(50));
    seal(g);
    EXPECT_EQ(g.active(), 9);
    EXPECT_EQ(g.core(4)["Species"].i(), -1);
    for (int64_t other : {1, 9}) {
        // The sealed slot's column goes blank in every remaining row, while the bond between 1 and
        // 9 keeps its 50. A creature put into slot 4 later thus inherits nobody's feelings.
        EXPECT_EQ(g.N()["Relations"][Key(other)][4].get(), Global::blank_relation());
        EXPECT_EQ(g.N()["Relations"][Key(other)][Key(other == 1 ? 9 : 1)]["Bond"].i(), 50);
    }
    EXPECT_EQ(g.N()["Relations"][4].get(), Global::blank_relation_row());
}

// The seal costs 120 minutes: 23:30 on day 5 plus two hours is 25:30, which must carry over to
// 1:30 on day 6.
TEST(Seal, HalfAnHourBeforeMidnightTheSealEndsOnTheNextDay) {
    StoreGame g;
    g.put(1, kPup, false);
    g.put(2);
    g.N()["Time"]["Hour"].set(Value(23));
    g.N()["Time"]["Minute"].set(Value(30));
    g.N()["Time"]["Day"].set(Value(5));
    seal(g);
    EXPECT_EQ(g.N()["Time"]["Day"].i(), 6);
    EXPECT_EQ(g.N()["Time"]["Hour"].i(), 1);
    EXPECT_EQ(g.N()["Time"]["Minute"].i(), 30);
}

TEST(Seal, ASealThatCannotBeWrittenChangesNothing) {
    StoreGame g;
    g.put(1, kPup, false);
    g.put(2);
    // The slot's folder is gone: the slot cannot be saved.
    g.global().SavePath = g.user_dir() / "gone" / "SAVE1.NBR";
    // The comparison covers the party, the active slot and the clock together: a failed seal must
    // take back whatever it had changed in memory before the save failed.
    const Value before = g.global().Nubra;
    console().clear();
    seal(g);
    EXPECT_EQ(g.stem(), "scene_special_tc");
    EXPECT_EQ(g.global().Screen, "special_tc");
    EXPECT_EQ(g.global().Nubra, before);
    // Neither the creature's file nor the journal may stay behind. The creature is still in the
    // party, so a file left here could bring in a second one.
    EXPECT_FALSE(fs::exists(g.file("C2")));
    EXPECT_FALSE(fs::exists(transfer::journal_path(g.global())));
    for (const std::string& line : console().out_lines()) EXPECT_NE(line, "Saving a dream...");
}

TEST(CallBack, TheSealedCreatureComesBackWithItsItemAndArrivesInFiveSeconds) {
    StoreGame g;
    g.put(1, kKit, false);
    g.put(2)["Core"]["HeldItem"].set(Value(List{kCharm, 1, 1, 100, -1}));
    g.core(2)["Nickname"].set(Value("Rex"));
    // Met under the data update the game names, as every creature it makes is.
    g.creature(2)["Flavor"]["Update"].set(Value("Rift"));
    // Taken after the item, the nickname and the update name are set, since the creature that
    // returns must equal this entry in every field.
    const Value sealed = g.creature(2).get();
    seal(g);
    ASSERT_TRUE(fs::exists(g.file("Rex")));
    EXPECT_EQ(g.active(), 1);

    g.enter("scene_special_tc", "tc_nickname");
    g.press(Action::Down);
    g.press(Action::Accept);
    g.type("Rex");
    g.press(Action::KeyboardAccept);
    ASSERT_EQ(g.stem(), "scene_active_call");
    EXPECT_FALSE(fs::exists(g.file("Rex")));  // the very file read, deleted
    // The party is changed and the file deleted as soon as the name is accepted, before the
    // arrival plays. The creature is back in slot 2 and active, though slot 1 had taken over
    // during the seal.
    EXPECT_EQ(g.active(), 2);
    EXPECT_EQ(g.creature(2).get(), sealed);
    EXPECT_EQ(g.node<engine::Sprite>("Hands")->frame, 11);
    EXPECT_FALSE(g.node("Creature")->visible);
    const int64_t before = g.minutes();
    g.clear_beeps();
    // At 4.9 seconds the creature is shown but the clock has not moved; the 0.2 that follow cross
    // the five-second mark, and only then are the 120 minutes added.
    g.advance(4.9);
    ASSERT_EQ(g.stem(), "scene_active_call");
    EXPECT_TRUE(g.node("Creature")->visible);
    EXPECT_EQ(g.node<engine::Sprite>("Creature")->frame, 2);
    EXPECT_EQ(g.beeps(), (Beeps{"find.wav", "gleam.wav", "win.wav"}));
    EXPECT_EQ(g.minutes(), before);
    g.advance(0.2);
    EXPECT_EQ(g.stem(), "scene_home");
    EXPECT_EQ(g.global().Screen, "special_tc");
    EXPECT_EQ(g.minutes(), before + 120);
}

// Through the counter to the naming screen, and the name typed.
void call_back(StoreGame& g, const std::string& name) {
    // Starts on the naming screen under the name the counter leaves in Screen. The beeps are
    // cleared after the typing, so a test hears only what the confirming press causes.
    g.enter("scene_nickname_game", "special_tc");
    g.type(name);
    g.clear_beeps();
    g.press(Action::KeyboardAccept);
}

// Quitting to the title without saving and loading again reads the slot on disk.
TEST(CallBack, TheSlotIsSavedBeforeTheFileGoesSoAReloadWithoutSavingKeepsTheCreature) {
    StoreGame g;
    g.put(1, kKit, false);
    g.put(2)["Core"]["Nickname"].set(Value("Rex"));
    const Value rex = g.creature(2).get();
    seal(g);
    call_back(g, "Rex");
    ASSERT_EQ(g.stem(), "scene_active_call");
    EXPECT_FALSE(fs::exists(g.file("Rex")));
    // With the record in memory thrown away, the creature can only come back from the slot on
    // disk. Its file is already gone, so an unsaved call back would have lost it here.
    g.global().Nubra = Global::default_nubra();  // the title's fresh record
    ASSERT_TRUE(g.global().load_team());
    EXPECT_EQ(g.creature(2).get(), rex);
    EXPECT_EQ(g.active(), 2);
}

TEST(CallBack, ACallBackThatCannotBeSavedLeavesTheFileAndThePartyAsTheyWere) {
    StoreGame g;
    g.put(1, kKit, false);
    g.put(2)["Core"]["Nickname"].set(Value("Rex"));
    seal(g);
    // The path is spoiled only after the seal has succeeded, so the call back alone meets the
    // failing save. It must then keep the file, which is the only place the creature still exists.
    g.global().SavePath = g.user_dir() / "gone" / "SAVE1.NBR";
    const Value before = g.global().Nubra;
    call_back(g, "Rex");
    EXPECT_EQ(g.stem(), "scene_nickname_game");
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(g.global().Nubra, before);
    EXPECT_TRUE(fs::exists(g.file("Rex")));
}

TEST(CallBack, ANameWithNoFileOrATwinStillInThePartyCostsWhatItShould) {
    StoreGame g;
    g.put(1, kKit, false);
    g.put(2)["Core"]["Nickname"].set(Value("Rex"));
    g.core(2)["Level"].set(Value(7));
    const Value rex = g.creature(2).get();
    // No file yet: "No saved data!" and nothing else.
    call_back(g, "Rex");
    EXPECT_EQ(g.stem(), "scene_nickname_game");
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(console().err_lines().back(), "No saved data!");
    // Sealed, then an older slot loaded again: the one from the file, the newer,
    // takes its twin's slot; the creature is neither lost nor doubled.
    seal(g);
    Value older = rex;
    older["Core"]["Level"] = 3;
    // The twin goes back into slot 2 at level 3, while the file holds level 7. Comparing with rex
    // afterwards tells which of the two won.
    g.creature(2).set(older);
    g.N()["Core"]["Active"].set(Value(1));
    console().clear();
    call_back(g, "Rex");
    EXPECT_EQ(g.stem(), "scene_active_call");
    EXPECT_EQ(g.active(), 2);
    EXPECT_EQ(g.creature(2).get(), rex);
    // Slot 3 is the next free one, where an ordinary arrival would have put a second Rex.
    EXPECT_EQ(g.core(3)["Species"].i(), -1) << "no second copy";
    EXPECT_FALSE(fs::exists(g.file("Rex")));
    EXPECT_TRUE(console().saw("Rex was still in party slot 2: the one from its file takes its place"));
    EXPECT_EQ(saved_slot(g)["Party"][2], rex);
}

TEST(SealJournal, AStartFinishesASealTheSlotHadTakenAndForgetsOneItHadNot) {
    for (bool slot_saved : {true, false}) {
        SCOPED_TRACE(slot_saved ? "the slot was saved without it" : "the slot still holds it");
        StoreGame g;
        g.put(1, kKit, false);
        g.put(2)["Core"]["Nickname"].set(Value("Rex"));
        const Value rex = g.creature(2).get();
        // Both rounds begin with a slot on disk that holds the creature; only the round with
        // slot_saved overwrites it below with one that lacks it.
        ASSERT_TRUE(g.global().save_team());
        // The journal written and, maybe, the slot: then the game was killed.
        ASSERT_TRUE(g.global().write_record_file(transfer::journal_path(g.global()),
                                                 Value(Dict{{"Slot", "SAVE1.NBR"}, {"Creature", rex}})));
        if (slot_saved) {
            g.creature(2).set(Global::blank_creature());
            ASSERT_TRUE(g.global().save_team());
        }
        // A second Global with the same config starts the game anew, so it has only the files to
        // go by, as after a real restart.
        Global(g.config()).launch_game();
        EXPECT_FALSE(fs::exists(transfer::journal_path(g.global())));
        // The slot on disk decides. If it lacks the creature, the journal holds the only copy and
        // the file must be written; if it still has the creature, writing the file would double
        // it.
        EXPECT_EQ(fs::exists(g.file("Rex")), slot_saved);
        if (slot_saved) {
            auto file = read_creature_file(g.global(), "Rex");
            ASSERT_TRUE(file);
            EXPECT_EQ(file->record, rex);
        }
    }
}

TEST(SealJournal, AJournalThatCannotBeTrustedIsLeftAndStopsTheNextSeal) {
    StoreGame g;
    write_raw(transfer::journal_path(g.global()), "not a sealed file");
    Global(g.config()).launch_game();
    EXPECT_TRUE(fs::exists(transfer::journal_path(g.global())));
    g.put(1, kKit, false);
    g.put(2);
    // Two creatures with one of them active would otherwise be enough for a seal. The journal left
    // on disk is what forbids it, since a new seal would need that place and could destroy what it
    // holds.
    EXPECT_FALSE(transfer::can_seal(g.global()));
}

}  // namespace
}  // namespace nubra
