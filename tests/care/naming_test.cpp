// The naming screen for each of its callers, and the creature files it calls
// sealed creatures back from: hostile names, links, damaged and hostile records.
#include <gtest/gtest.h>

#include <filesystem>

#include "care/care_fixture.hpp"
#include "core/serial.hpp"
#include "core/vault.hpp"
#include "game/creature_file.hpp"
#include "game/creature_gen.hpp"

namespace nubra {
namespace {

namespace fs = std::filesystem;
using engine::Action;
using test::care::Beeps;
using test::care::CareGame;
using namespace test::care;

// Sounds made by entering the screen or by typing are cleared just before the press, so a later
// g.beeps() holds what the press alone caused. Anything a test wants to know about the entry sound
// must be read before this call.
void name_it(CareGame& g, const std::string& name, Action a = Action::KeyboardAccept) {
    g.type(name);
    g.clear_beeps();
    g.press(a);
}

// ---- Callers ----

struct Caller {
    // Passed to enter() as the caller. It is also what Screen holds while the naming screen waits,
    // and after a refused accept.
    const char* screen;
    // Sets up what the caller hands over.
    void (*prepare)(CareGame&);
    const char* stem;        // where accept leads
    const char* screen_set;  // the name left in Screen
    // When false, the creature that was active before stays active.
    bool becomes_active;
    int64_t species;  // of the newcomer
    int64_t met;      // its MetMethod
};

// The egg lies in carton slot 4 and Selected[0] carries that slot number. Accepting has to empty
// this same slot, which the tests read back as ID -1 and EggType 0.
void prepare_egg(CareGame& g) {
    g.N()["Carton"][4]["ID"].set(Value(kHerbi));
    g.N()["Carton"][4]["EggType"].set(Value(2));
    g.global().Selected[0] = Value(4);
}
// temp_venture() has to come first, since the encounter and location are written into the TempData
// it sets up. Form 2 differs on purpose from the Form 1 expected of the recruit: the encounter's
// form is not carried over, while its gender, colour and level are.
void prepare_recruit(CareGame& g) {
    g.global().temp_venture();
    Value& enc = g.global().TempData["Encounter"];
    enc["Species"] = Value(kCarni);
    enc["Gender"] = Value(1);
    enc["Alt"] = Value(1);
    enc["Form"] = Value(2);
    enc["Level"] = Value(7.5);
    g.global().TempData["Location"] = Value(33);
}
// Here Selected[0] holds the creature's record itself, where the egg and the adoption put a
// number.
void prepare_starter(CareGame& g) {
    g.global().Selected[0] =
        Value(Dict{{"Species", kGeo}, {"Gender", 1}, {"Alt", 0}, {"Form", 1}, {"Nickname", "Anon"}});
}
// The tray is a set of parallel lists and Selected[0] is a zero-based index into them: 2 picks the
// third entry, kLox with gender 1 and form 1. Selected[1] is the price, so a purse of 5000 ends at
// 4700.
void prepare_adoption(CareGame& g) {
    Ref tray = g.N()["Tray"]["Adopt"];
    tray["Species"].set(List{kOmni, kCarni, kLox, kHerbi, kGeo});
    tray["Gender"].set(List{0, 0, 1, 0, 0});
    tray["Form"].set(List{1, 1, 1, 1, 1});
    g.global().Selected[0] = Value(2);
    g.global().Selected[1] = Value(300);
}

// The recruit is the one row that goes on to a venture scene and leaves the active creature alone;
// the other three lead home and take over as the active one.
const Caller kCreators[] = {
    {"carton_menu", prepare_egg, "scene_home", "gear", true, kHerbi, 1},
    {"recruit_invader", prepare_recruit, "scene_venture", "venture_encounter", false, kCarni, 9},
    {"replace_starter", prepare_starter, "scene_home", "info", true, kGeo, 0},
    {"adopt_menu", prepare_adoption, "scene_home", "info", true, kLox, 7},
};

// Runs the same party through all four rows, so a difference in the outcome can come only from the
// caller and what it prepared.
TEST(NamingScreen, EachCreatingCallerFillsTheLowestFreeSlot) {
    for (const Caller& c : kCreators) {
        SCOPED_TRACE(c.screen);
        CareGame g;
        // Slot 4 is filled so that taking the lowest free slot (3) and appending after the last
        // creature (5) give different results. Slot 2 is made active so that a newcomer taking
        // over shows as 3 and one that does not as 2.
        for (int64_t s : {1, 2, 4}) g.put_creature(s, kOmni, 1, s == 2);  // gap at 3
        c.prepare(g);
        // A value other than the default cursor position would be lost if entering the screen
        // reset it.
        g.global().Select = 5;
        g.enter("scene_nickname_game", c.screen);
        // This is the entry's own sound, so it is checked before name_it clears the list.
        EXPECT_EQ(g.beeps(), Beeps{"accept.wav"});
        EXPECT_EQ(g.global().Screen, c.screen);
        EXPECT_EQ(g.global().Select, 5);
        name_it(g, "Pip");
        EXPECT_EQ(g.stem(), c.stem);
        EXPECT_EQ(g.global().Screen, c.screen_set);
        Ref core = g.core(3);
        EXPECT_EQ(core["Species"].i(), c.species);
        EXPECT_EQ(core["Nickname"].s(), "Pip");
        EXPECT_EQ(core["Form"].i(), 1);
        EXPECT_GE(core["Token"].i(), 1'000'000'000);
        EXPECT_EQ(core["Owner"].i(), 1234567890);
        EXPECT_EQ(g.creature(3)["Flavor"]["MetMethod"].i(), c.met);
        EXPECT_EQ(g.N()["Core"]["Active"].i(), c.becomes_active ? 3 : 2);
    }
}

// One block per caller, each with a fresh game whose party is empty, so the newcomer lands in slot
// 1.
TEST(NamingScreen, WhatEachCreatingCallerHandsOn) {
    {
        CareGame g;
        prepare_egg(g);
        // Scripted draws are used up in order, gender before colour, and they must be queued
        // before enter(): the sprites already show both values when the screen opens, before a
        // name is given.
        rng().push(1);  // gender
        rng().push(0);  // colour
        g.enter("scene_nickname_game", "carton_menu");
        EXPECT_EQ(g.node<engine::Sprite>("Gender")->frame, 1);
        // The frame combines both draws. Gender 1 with colour 0 shows frame 2 here, and gender 1
        // with colour 1 shows frame 3 for the adoption below, which fits 2 * gender + colour.
        EXPECT_EQ(g.node<engine::Sprite>("Alt")->frame, 2);
        name_it(g, "Egg");
        EXPECT_EQ(g.core(1)["Gender"].i(), 1);
        EXPECT_EQ(g.core(1)["Alt"].i(), 0);
        EXPECT_EQ(g.N()["Carton"][4]["ID"].i(), -1);
        EXPECT_EQ(g.N()["Carton"][4]["EggType"].i(), 0);
    }
    {
        CareGame g;
        prepare_recruit(g);
        g.enter("scene_nickname_game", "recruit_invader");
        // A recruit's gender and colour are settled by the encounter, and the screen has no
        // sprites for them.
        EXPECT_EQ(g.node("Gender"), nullptr);
        EXPECT_EQ(g.node("Alt"), nullptr);
        name_it(g, "Rex");
        EXPECT_EQ(g.core(1)["Gender"].i(), 1);
        EXPECT_EQ(g.core(1)["Alt"].i(), 1);
        EXPECT_EQ(g.core(1)["Form"].i(), 1);
        EXPECT_DOUBLE_EQ(g.core(1)["Level"].r(), 7.5);
        // Even in an empty party the recruit is not made active, so the record keeps saying that
        // nobody is.
        EXPECT_EQ(g.N()["Core"]["Active"].i(), -1);
    }
    {
        CareGame g;
        prepare_adoption(g);
        // A copy taken before the screen opens, to show that adopting leaves the tray's lists as
        // they were.
        const Value tray_before = g.N()["Tray"]["Adopt"].get();
        // One draw is enough: the gender comes from the tray, so the first queued value goes to
        // the colour.
        rng().push(1);  // colour
        g.enter("scene_nickname_game", "adopt_menu");
        EXPECT_EQ(g.node<engine::Sprite>("Gender")->frame, 1);
        EXPECT_EQ(g.node<engine::Sprite>("Alt")->frame, 3);
        name_it(g, "");
        EXPECT_EQ(g.core(1)["Nickname"].s(), "");  // an empty field names it with an empty text
        EXPECT_EQ(g.core(1)["Gender"].i(), 1);
        EXPECT_EQ(g.core(1)["Alt"].i(), 1);
        EXPECT_EQ(g.N()["Core"]["Currency"]["Money"].i(), 4700);
        // The purchase's index and price are wiped on accept, so they cannot be mistaken for a
        // later screen's selection.
        EXPECT_EQ(g.global().Selected, Global::default_selected());
        EXPECT_EQ(g.N()["Tray"]["Adopt"].get(), tray_before);
    }
    {
        CareGame g;
        prepare_starter(g);
        g.enter("scene_nickname_game", "replace_starter");
        name_it(g, "Nova");
        EXPECT_EQ(g.core(1)["Gender"].i(), 1);
        EXPECT_DOUBLE_EQ(g.core(1)["Age"].r(), 0);
        EXPECT_EQ(g.creature(1)["Flavor"]["Food"]["Fuel"].i(), 2);  // a puppet is mechanical here
    }
}

// A refusal must cost nothing: the egg stays in the carton, the money stays in the purse, and the
// screen stays open with the name still in its field.
TEST(NamingScreen, AFullPartyRefusesEveryCreatingCaller) {
    for (const Caller& c : kCreators) {
        SCOPED_TRACE(c.screen);
        CareGame g;
        g.fill_party();
        c.prepare(g);
        // Snapshots follow prepare(), because preparing the egg writes to the carton itself.
        const Value party = g.N()["Party"].get();
        const Value carton = g.N()["Carton"].get();
        g.enter("scene_nickname_game", c.screen);
        // Uses the plain accept where the other tests use the keyboard's, so both ways of
        // confirming are covered.
        name_it(g, "Pip", Action::Accept);
        EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
        EXPECT_EQ(g.stem(), "scene_nickname_game");
        EXPECT_EQ(g.node<engine::TextField>("Nickname")->text, "Pip");
        EXPECT_EQ(g.N()["Party"].get(), party);
        EXPECT_EQ(g.N()["Carton"].get(), carton);
        EXPECT_EQ(g.N()["Core"]["Currency"]["Money"].i(), 5000);
        EXPECT_EQ(g.global().Screen, c.screen);
        // A slot freed while the screen waits is found by the next accept.
        g.creature(20).set(Global::blank_creature());
        // Nothing is typed again: the field still holds the name and the caller's selection is
        // still in place. The freed slot 20 is the one gap in the party, so the newcomer must land
        // there.
        g.press(Action::Accept);
        EXPECT_EQ(g.stem(), c.stem);
        EXPECT_EQ(g.core(20)["Nickname"].s(), "Pip");
    }
}

// Slot 1 is active while slot 6 is selected, which tells a rename of the selection from a rename
// of the active creature.
TEST(NamingScreen, Renaming) {
    CareGame g;
    g.put_creature(1);
    g.put_creature(6, kOmni, 1, false);
    g.global().Selected[0] = Value(6);
    g.enter("scene_nickname_game", "active_menu");
    // Spaces and the slash are kept exactly as typed. A nickname may therefore be one that
    // plain_file_name refuses, and that check belongs to the creature files, not to this screen.
    name_it(g, " Dot / dot ");
    EXPECT_EQ(g.stem(), "scene_info_profile");
    EXPECT_EQ(g.global().Screen, "active_menu");  // the profile's cancel uses it
    EXPECT_EQ(g.core(6)["Nickname"].s(), " Dot / dot ");
    EXPECT_EQ(g.core(1)["Nickname"].s(), "C1");

    // The keeper comes back to a profile whose cancel leads to the keeper's menu.
    g.enter("scene_nickname_game", "player_menu");
    name_it(g, "Keeper");
    EXPECT_EQ(g.stem(), "scene_info_profile_player");
    EXPECT_EQ(g.global().Screen, "info_player");
    EXPECT_EQ(g.N()["Player"]["Nickname"].s(), "Keeper");

    // A slot that holds no creature is not renamed.
    g.global().Selected[0] = Value(9);
    g.enter("scene_nickname_game", "active_menu");
    name_it(g, "Ghost");
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(g.core(9)["Species"].i(), -1);
    // A blank slot already carries this nickname, so finding it shows that the typed one was not
    // written.
    EXPECT_EQ(g.core(9)["Nickname"].s(), "Anon");
}

// Every caller's prompt stands under the entry box (14 to 165 of the picture),
// starting where the typed name starts.
TEST(NamingScreen, ThePromptLinesUpWithTheEntryBox) {
    for (const char* caller : {"active_menu", "player_menu", "carton_menu", "recruit_invader", "replace_starter",
                               "adopt_menu", "special_tc"}) {
        SCOPED_TRACE(caller);
        CareGame g;
        // The egg is set up for all seven callers. It matters to the carton caller and is harmless
        // to the others.
        prepare_egg(g);
        g.enter("scene_nickname_game", caller);
        const auto* prompt = g.node<engine::Label>("Prompt");
        const auto* field = g.node<engine::TextField>("Nickname");
        // Asserted, because both pointers are dereferenced right below.
        ASSERT_TRUE(prompt && field);
        EXPECT_FALSE(prompt->text.empty());
        EXPECT_EQ(prompt->x, field->x);
        EXPECT_GT(prompt->x, 14);
        // The text is reckoned at 8 units a character. A prompt of 15 characters takes 120, so it
        // would have to start left of 45 to end inside the box.
        EXPECT_LT(prompt->x + 8 * double(prompt->text.size()), 165);
    }
}

// Cancelling creates nothing and makes no sound of its own. Two callers also have Screen
// rewritten, player_menu to info_player and special_tc to tc_nickname, since the scene they return
// to goes by that value.
TEST(NamingScreen, CancelByCaller) {
    struct Case {
        const char* caller;
        const char* stem;  // nullptr: the screen stays
        const char* screen;
    };
    const Case cases[] = {
        {"active_menu", "scene_info_profile", "active_menu"},
        {"player_menu", "scene_info_profile_player", "info_player"},
        {"carton_menu", "scene_gear_carton", "carton_menu"},
        {"recruit_invader", "scene_venture_recruit", "recruit_invader"},
        {"adopt_menu", "scene_store_adopt", "adopt_menu"},
        {"special_tc", "scene_special_tc", "tc_nickname"},
        {"replace_starter", nullptr, "replace_starter"},
        {"somewhere", nullptr, "somewhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caller);
        CareGame g;
        prepare_egg(g);
        g.enter("scene_nickname_game", c.caller);
        name_it(g, "x", Action::Cancel);
        EXPECT_EQ(g.stem(), c.stem ? c.stem : "scene_nickname_game");
        EXPECT_EQ(g.global().Screen, c.screen);
        // name_it has dropped the entry sound, so an empty list means the cancel itself was
        // silent.
        EXPECT_EQ(g.beeps(), Beeps{});
        EXPECT_EQ(g.core(1)["Species"].i(), -1);
    }
    // An unknown caller's accept does nothing either.
    CareGame g;
    g.enter("scene_nickname_game", "somewhere");
    name_it(g, "x");
    EXPECT_EQ(g.stem(), "scene_nickname_game");
    EXPECT_EQ(g.core(1)["Species"].i(), -1);
}

// ---- Calling a sealed creature back ----

// A generated creature in `slot`, as sealing would find it.
Ref grown(CareGame& g, int64_t slot, const std::string& nickname) {
    Ref c = g.put_creature(slot, kLox, 1, false);
    generate_adopt(g.global(), slot);
    c["Core"]["Nickname"].set(Value(nickname));
    c["Core"]["HeldItem"].set(List{12, 2, 1, 100, -1});
    return c;
}

TEST(CallBack, TheCreatureComesBackWholeAndItsFileGoes) {
    CareGame g;
    g.put_creature(1);
    // Held as a value of its own, since the slot is blanked below and the result is compared with
    // this.
    const Value sealed = grown(g, 5, "Rex").get();
    ASSERT_TRUE(write_creature_file(g.global(), sealed));
    EXPECT_TRUE(console().saw("Saving a dream..."));
    // Without this the creature would still be in the party, and the call back would go to slot 5
    // as a twin instead of to the lowest free slot, 2.
    g.creature(5).set(Global::blank_creature());
    // Established first, or the check that the file is gone at the end would prove nothing.
    ASSERT_TRUE(fs::exists(g.user / "Rex.CHR"));

    g.enter("scene_nickname_game", "special_tc");
    name_it(g, "Rex");
    EXPECT_EQ(g.stem(), "scene_active_call");
    EXPECT_EQ(g.global().Screen, "special_tc");
    EXPECT_EQ(g.creature(2).get(), sealed);  // no generation: every value as sealed
    EXPECT_EQ(g.N()["Core"]["Active"].i(), 2);
    EXPECT_FALSE(fs::exists(g.user / "Rex.CHR"));
}

TEST(CallBack, ATwinInThePartyGivesWayToTheOneFromTheFileAndTheFileGoes) {
    CareGame g;
    g.put_creature(1);
    const Value sealed = grown(g, 7, "Twin").get();
    ASSERT_TRUE(write_creature_file(g.global(), sealed));
    // Changed after the file was written, so the two copies differ and the comparison below can
    // tell which one won.
    g.core(7)["HeldItem"].set(Global::empty_stack());  // the party's copy, from before the seal
    g.enter("scene_nickname_game", "special_tc");
    name_it(g, "Twin");
    EXPECT_EQ(g.stem(), "scene_active_call");
    EXPECT_EQ(g.global().Screen, "special_tc");
    EXPECT_EQ(g.N()["Core"]["Active"].i(), 7);
    EXPECT_EQ(g.creature(7).get(), sealed);
    EXPECT_FALSE(fs::exists(g.user / "Twin.CHR"));
    // Slot 2 was free, yet the creature went back over its twin in slot 7: the party never holds
    // it twice.
    EXPECT_EQ(g.core(2)["Species"].i(), -1);
}

// With no slot and no twin to replace, the file is the only copy of the creature, so a refusal
// must leave it on disk.
TEST(CallBack, AFullPartyKeepsTheFile) {
    CareGame g;
    g.fill_party();
    Value sealed = g.creature(20).get();
    // A token of its own makes this a different creature from the one in slot 20, which would
    // otherwise count as its twin and be replaced. The value does not fit in 32 bits, so it also
    // goes through the file as a 64-bit number.
    sealed["Core"]["Token"] = Value(int64_t(3'000'000'000));
    sealed["Core"]["Nickname"] = Value("Rex");
    ASSERT_TRUE(write_creature_file(g.global(), sealed));
    const Value party = g.N()["Party"].get();
    g.enter("scene_nickname_game", "special_tc");
    name_it(g, "Rex");
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(g.stem(), "scene_nickname_game");
    EXPECT_EQ(g.N()["Party"].get(), party);
    EXPECT_TRUE(fs::exists(g.user / "Rex.CHR"));
}

TEST(CallBack, TheFileReadIsTheFileDeleted) {
    // A file renamed by hand: the creature inside is still called Rex, and another
    // creature's Rex.CHR must survive its arrival.
    CareGame g;
    g.put_creature(1);
    Value rex = grown(g, 5, "Rex").get();
    Value other = grown(g, 6, "Rex").get();
    g.creature(5).set(Global::blank_creature());
    g.creature(6).set(Global::blank_creature());
    ASSERT_TRUE(write_creature_file(g.global(), rex));
    // Both creatures would be written to Rex.CHR, so the first file has to be moved away before
    // the second is written.
    fs::rename(g.user / "Rex.CHR", g.user / "Max.CHR");
    ASSERT_TRUE(write_creature_file(g.global(), other));
    g.enter("scene_nickname_game", "special_tc");
    name_it(g, "Max");
    EXPECT_EQ(g.stem(), "scene_active_call");
    // The creature keeps the nickname Rex from its record; the typed "Max" served only to find the
    // file.
    EXPECT_EQ(g.creature(2).get(), rex);
    EXPECT_FALSE(fs::exists(g.user / "Max.CHR"));
    EXPECT_TRUE(fs::exists(g.user / "Rex.CHR"));
}

// Each bad record is a copy of one good creature with a single thing changed, so its refusal rests
// on that change alone. All of them end in the same message and leave the party, the active slot
// and the file untouched.
TEST(CallBack, NoFileOrABadOneIsNoSavedData) {
    CareGame g;
    g.put_creature(1);
    Value good = grown(g, 5, "Good").get();
    g.creature(5).set(Global::blank_creature());

    // The assertion returns from the lambda, not from the test, but the failure is still recorded.
    auto write_raw = [&](const std::string& name, const std::string& content) {
        ASSERT_TRUE(vault_write(g.user / name, content, "Kestu"));
    };
    Value wrong_kind = good;
    wrong_kind["Decay"]["Mood"] = Value("happy");
    Value no_species = good;
    no_species["Core"]["Species"] = Value(999);
    Value blank = Global::blank_creature();
    Value zero_token = good;
    zero_token["Core"]["Token"] = Value(0);
    Value bad_stack = good;
    // A stack has five fields, as in grown(); this one has two.
    bad_stack["Core"]["HeldItem"] = List{12, 1};
    Value bad_item = good;
    bad_item["Room"]["Item"] = List{5000, 1, 1, 100, -1};
    Value bad_form = good;
    bad_form["Core"]["Form"] = Value(9);
    Value not_finite = good;
    not_finite["Decay"]["Bond"] = Value(std::nan(""));
    Value bad_personality = good;
    bad_personality["Personality"][1] = Value(-4);
    Value core_text = good;
    // The whole section is a text instead of a dictionary, so a reader must check its kind before
    // looking up any field in it.
    core_text["Core"] = Value("Core");
    write_raw("Garbage.CHR", "not a record\n");
    // Well formed as a record line, but its top level is a list and not a creature's dictionary.
    write_raw("List.CHR", encode_record_line(List{1, 2}));
    for (auto& [name, record] :
         std::initializer_list<std::pair<const char*, const Value*>>{{"WrongKind", &wrong_kind},
                                                                     {"NoSpecies", &no_species},
                                                                     {"Blank", &blank},
                                                                     {"ZeroToken", &zero_token},
                                                                     {"BadStack", &bad_stack},
                                                                     {"BadItem", &bad_item},
                                                                     {"BadForm", &bad_form},
                                                                     {"NotFinite", &not_finite},
                                                                     {"BadPersonality", &bad_personality},
                                                                     {"CoreText", &core_text}})
        write_raw(std::string(name) + ".CHR", encode_record_line(*record));
    // The record inside is the good one, so the pass text alone makes this file unreadable.
    ASSERT_TRUE(vault_write(g.user / "OtherPass.CHR", encode_record_line(good), "Another"));

    for (const char* typed : {"Nobody", "Garbage", "List", "WrongKind", "NoSpecies", "Blank", "ZeroToken", "BadStack",
                              "BadItem", "BadForm", "NotFinite", "BadPersonality", "CoreText", "OtherPass"}) {
        SCOPED_TRACE(typed);
        const Value party = g.N()["Party"].get();
        g.enter("scene_nickname_game", "special_tc");
        // Cleared after entering, so the error lines counted below come from the accept.
        console().clear();
        name_it(g, typed);
        EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
        EXPECT_EQ(g.stem(), "scene_nickname_game");
        // The general message comes last. Where a file exists, a line with the cause stands before
        // it, hence the two or more lines asked for below; "Nobody" has no file and needs no
        // cause.
        EXPECT_EQ(console().err_lines().back(), "No saved data!");
        EXPECT_EQ(g.N()["Party"].get(), party);
        EXPECT_EQ(g.N()["Core"]["Active"].i(), 1);
        if (std::string(typed) != "Nobody") {
            EXPECT_TRUE(fs::exists(g.user / (std::string(typed) + ".CHR")));  // nothing deleted
            EXPECT_GE(console().err_lines().size(), 2u);                      // and the cause told
        }
    }
}

// Covers a missing section, a missing single field and an unknown extra one. The first two are
// filled from the blank creature's defaults and the third is left out of the party.
TEST(CallBack, AnOlderFileIsCompletedAndStrangeFieldsDropped) {
    CareGame g;
    g.put_creature(1);
    Value sealed = grown(g, 5, "Old").get();
    g.creature(5).set(Global::blank_creature());
    sealed.dict_mut().erase("Skills");
    sealed["Core"].dict_mut().erase("Emotion");
    sealed["Core"]["Path"] = Value("../../SAVE1.NBR");
    // Written straight to the vault, so the altered record reaches the file exactly as built here.
    ASSERT_TRUE(vault_write(g.user / "Old.CHR", encode_record_line(sealed), "Kestu"));
    g.enter("scene_nickname_game", "special_tc");
    name_it(g, "Old");
    ASSERT_EQ(g.stem(), "scene_active_call");
    EXPECT_EQ(g.creature(2)["Skills"].get(), Global::blank_creature()["Skills"]);
    EXPECT_EQ(g.core(2)["Emotion"].s(), "Ok");
    EXPECT_FALSE(g.core(2)["Path"].exists());
    // Completing the record keeps the values it did have, so it is still the same creature.
    EXPECT_EQ(g.core(2)["Token"].get(), sealed["Core"]["Token"]);
}

// ---- Creature file names ----

TEST(CreatureFileName, HostileNamesAreNotPlainFileNames) {
    // The list covers empty and dot names, both kinds of slash, colons, control characters (also
    // U+0085, written as two UTF-8 bytes) and the Windows device names. Those are matched in any
    // case, with a superscript digit, and on the part before the first dot with trailing spaces
    // ignored: "NUL .x" counts as NUL.
    for (const char* bad : {"",     ".",    "..",          "a/b",         "/etc/passwd", "..\\SAVE1",  "a\\b",
                            "C:x",  "C:",   "tab\there",   "line\nbreak", "nul\x7f",     "bell\x07",   "c1\xC2\x85x",
                            "CON",  "con",  "Nul.txt",     "PRN",         "aux",         "COM1",       "com9",
                            "LPT1", "lpt0", "COM\xC2\xB9", "LPT\xC2\xB3", "AUX ",        "CON.tar.gz", "NUL .x"})
        EXPECT_FALSE(plain_file_name(bad)) << testing::PrintToString(std::string(bad));
    // Near misses that must pass: COM10 has one digit too many and COM none. The second byte of
    // "\xC3\x9C" lies in the range of the control codes U+0080 to U+009F, but the character is a
    // letter, so a check byte by byte would wrongly refuse it.
    for (const char* good : {"Rex", "CONSOLE", "COM10", "COM", "LPTX", "..Rex", "Rex.", " Rex", "R e x", "\xC3\x9Cl",
                             "Dot.dot", "NULL", "xCON"})
        EXPECT_TRUE(plain_file_name(good)) << good;
}

TEST(CreatureFileName, ThePathStaysInTheUserDirectory) {
    CareGame g;
    auto p = creature_file_path(g.global(), "Rex");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->filename(), "Rex.CHR");
    // Both sides are resolved, as the temporary directory may itself be reached through a link.
    EXPECT_EQ(fs::weakly_canonical(p->parent_path()), fs::weakly_canonical(g.user.path()));
    EXPECT_FALSE(creature_file_path(g.global(), "../Rex"));
    EXPECT_FALSE(creature_file_path(g.global(), "CON"));
    // A link named like a creature file that leads elsewhere is not followed.
    test::TempDir outside;
    outside.write("Loot.CHR", "x");
    fs::create_symlink(outside / "Loot.CHR", g.user / "Loot.CHR");
    EXPECT_FALSE(creature_file_path(g.global(), "Loot"));
    g.user.write("SAVE1.NBR", "x");
    // The target lies inside the user directory, so looking at where the link leads is not enough:
    // being a link is what rules it out.
    fs::create_symlink(g.user / "SAVE1.NBR", g.user / "Save.CHR");
    EXPECT_FALSE(creature_file_path(g.global(), "Save"));
    // fs::exists follows links and reports false for this one, so a check built on it would take
    // the name for a free one. The link itself has to be looked at.
    fs::create_symlink(g.user / "Nowhere", g.user / "Dangling.CHR");
    EXPECT_FALSE(creature_file_path(g.global(), "Dangling"));
}

TEST(CreatureFileName, HostileNamesReachNoFile) {
    CareGame g;
    g.put_creature(1);
    // A file a hostile name would reach if it were used as typed.
    const std::string escape = g.user.path().filename().string() + "-escape";
    const fs::path outside = g.user.path().parent_path() / (escape + ".CHR");
    Value rec = grown(g, 5, "x").get();
    g.creature(5).set(Global::blank_creature());
    // The file holds a valid creature, so a name that got through would fill slot 2. The refusal
    // therefore comes from the name and not from the content.
    ASSERT_TRUE(vault_write(outside, encode_record_line(rec), "Kestu"));
    for (const std::string& typed : {"../" + escape, "..\\" + escape, std::string(), std::string("CON")}) {
        SCOPED_TRACE(typed);
        g.enter("scene_nickname_game", "special_tc");
        console().clear();
        name_it(g, typed);
        EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
        EXPECT_EQ(console().err_lines().back(), "No saved data!");
        EXPECT_EQ(g.core(2)["Species"].i(), -1);
    }
    EXPECT_TRUE(fs::exists(outside));
    // It lies outside the user directory and is removed by hand. The check after the writes also
    // needs it gone, to show that none of them created it anew.
    fs::remove(outside);

    // Nor is a creature with such a nickname ever written.
    for (const std::string& nick : {"../" + escape, std::string("a/b"), std::string("NUL"), std::string(".")}) {
        rec["Core"]["Nickname"] = Value(nick);
        EXPECT_FALSE(write_creature_file(g.global(), rec)) << nick;
    }
    EXPECT_FALSE(fs::exists(outside));
    // The message belongs to a write that goes ahead, so its absence shows the nickname was
    // refused beforehand.
    EXPECT_FALSE(console().saw("Saving a dream..."));
}

}  // namespace
}  // namespace nubra
