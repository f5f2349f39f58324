// The information screens played with the buttons: the party member's menu, the
// creature's eight profile pages, the keeper's menu and profile, the records
// menu and pages, the creature menu, the held item and the release question,
// each left by the caller's name.
#include "info/info_fixture.hpp"

namespace nubra::test::info {
namespace {

// Where a press leads for a caller: the stem reached and the name handed over.
struct Road {
    // The name passed to enter as `from`. The roads below differ in it alone, so the same press
    // has to end at a different stem for a different caller.
    const char* caller;
    const char* stem;
    // What global().Screen holds after the press. The next screen reads it as its caller, so it
    // need not match the stem: a profile opened from "info" goes back to scene_info with
    // "info_party".
    const char* screen;
};

// The screens the information screens lead to, standing in.
const std::initializer_list<std::string_view> kOutside = {"scene_home", "scene_home_player", "scene_info",
                                                          "scene_nickname_game", "scene_party_select"};

// ---------------------------------------------------------------- party member menu

TEST(InfoMemberMenu, EntryBeepsByTheCallersName) {
    // "info" is a step inwards and gets the accept beep. "info_profile" and "info_dismiss" are
    // returns and get the cancel beep. "home" is a name the menu does not greet, so nothing
    // sounds.
    const struct {
        const char* caller;
        Beeps beeps;
    } cases[] = {
        {"info", {"accept.wav"}}, {"info_profile", {"cancel.wav"}}, {"info_dismiss", {"cancel.wav"}}, {"home", {}}};
    for (const auto& c : cases) {
        // A new game for each caller, so neither the beeps nor the cursor of one case reach the
        // next.
        InfoGame t(kOutside);
        t.put(2, kPebble, true);
        // A cursor left over from another menu. Entry has to put it back to 0, or the first accept
        // would land on the wrong entry.
        t.global().Select = 3;
        t.open("scene_info_party", c.caller, 2);
        EXPECT_EQ(t.beeps(), c.beeps) << c.caller;
        EXPECT_EQ(t.global().Screen, "info_party");
        EXPECT_EQ(t.global().Select, 0);
    }
}

// The entries in order are the profile, making the creature active, one with nothing behind it,
// and the release. Slot 1 is active and slot 4 is chosen, so a mix-up of the two would show in
// Active.
TEST(InfoMemberMenu, EntriesAndCancel) {
    InfoGame t(kOutside);
    t.party({1, 4}, 1);
    t.open("scene_info_party", "info", 4);
    t.press(Action::Accept);
    EXPECT_EQ(t.stem(), "scene_info_profile");
    // The profile leaves the caller's name standing, because its own cancel picks the way back
    // from it.
    EXPECT_EQ(t.global().Screen, "info_party");

    t.open("scene_info_party", "info", 4);
    // Right steps through the entries just as Down does: two presses go from entry 0 to entry 2.
    t.presses({Action::Right, Action::Right});
    t.clear_beeps();
    t.press(Action::Accept);  // the entry with nothing behind it
    EXPECT_EQ(t.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(t.stem(), "scene_info_party");
    // The refusal left the cursor on entry 2, so a single Down reaches the release at entry 3.
    t.presses({Action::Down, Action::Accept});
    EXPECT_EQ(t.stem(), "scene_info_dismiss");

    t.open("scene_info_party", "info", 4);
    t.press(Action::Cancel);
    EXPECT_EQ(t.stem(), "scene_info");
    EXPECT_EQ(t.global().Screen, "info_party");

    // Opened afresh to have the cursor at 0 again; one Down then stands on the entry that makes
    // the creature active.
    t.open("scene_info_party", "info", 4);
    t.presses({Action::Down, Action::Accept});
    EXPECT_EQ(t.stem(), "scene_home");
    EXPECT_EQ(t.global().Screen, "info");
    EXPECT_EQ(t.N()["Core"]["Active"].i(), 4);
}

// Slot 4 is active already. Choosing it again is no refusal: the road still ends at home and
// Active keeps its value.
TEST(InfoMemberMenu, MakingTheActiveCreatureActiveShowsItsHome) {
    InfoGame t(kOutside);
    t.party({1, 4}, 4);
    t.open("scene_info_party", "info", 4);
    t.presses({Action::Down, Action::Accept});
    EXPECT_EQ(t.stem(), "scene_home");
    EXPECT_EQ(t.N()["Core"]["Active"].get(), Value(4));
}

TEST(InfoMemberMenu, AHandOverThatNamesNoCreatureNeverBecomesActive) {
    // A list that contains a living slot, a slot with no creature, a number below the first slot,
    // and a text that reads like slot 4. None of them may be taken as a slot number.
    for (const Value& cell : {Value(List{1, 4}), Value(9), Value(0), Value("4")}) {
        InfoGame t(kOutside);
        t.party({1, 4}, 1);
        // Written straight into the cell, since open() takes an integer and could not hand over a
        // list or a text.
        t.global().Selected[0] = cell;
        t.enter("scene_info_party", "info");
        t.presses({Action::Down, Action::Accept});
        EXPECT_EQ(t.stem(), "scene_info_party");
        EXPECT_EQ(t.N()["Core"]["Active"].get(), Value(1));
        // Just the last beep is compared, because entering and moving down have sounded before the
        // refusal.
        EXPECT_EQ(t.beeps().back(), "cancel.wav");
    }
}

// ---------------------------------------------------------------- creature profile

TEST(InfoProfile, EightPagesWithTheirBeepsAndSheets) {
    InfoGame t(kOutside);
    t.put(2, kPebble, true);
    t.open("scene_info_profile", "info_party", 2);
    EXPECT_EQ(t.beeps(), Beeps{"accept.wav"});
    EXPECT_EQ(t.global().Screen, "info_party");  // left for cancel
    // Page 0 swaps the shell's background for the blank sheet, and the other pages put the usual
    // one back. The checks below follow that swap in both directions.
    EXPECT_TRUE(t.blank_sheet());
    // shown() also asks the nodes above, so a label on a page that is turned away counts as hidden
    // even if its own flag is set.
    EXPECT_TRUE(t.shown("Portrait"));
    EXPECT_FALSE(t.shown("Age"));
    t.clear_beeps();
    t.press(Action::Left);  // before the first page
    EXPECT_EQ(t.beeps(), Beeps{"cancel.wav"});
    t.press(Action::Right);
    EXPECT_FALSE(t.blank_sheet());
    EXPECT_TRUE(t.shown("Age"));
    EXPECT_FALSE(t.shown("Portrait"));
    EXPECT_EQ(t.picture_frame(), 1);
    // From page 1 six steps down reach page 7, the last of the eight. The picture's frame is the
    // page number here.
    for (int i = 0; i < 6; ++i) t.press(Action::Down);
    EXPECT_EQ(t.picture_frame(), 7);
    EXPECT_TRUE(t.shown("Personality"));
    t.clear_beeps();
    t.press(Action::Down);  // past the last page
    EXPECT_EQ(t.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(t.picture_frame(), 7);
    // Seven steps up from page 7 end on page 0 and bring the blank sheet back.
    for (int i = 0; i < 7; ++i) t.press(Action::Up);
    EXPECT_TRUE(t.blank_sheet());  // page 0 again
    // Accept on page 0 leads to the creature menu. The sheet has to be restored on this way out
    // too, not just on cancel, or the next screen would keep the blank one.
    t.press(Action::Accept);
    EXPECT_FALSE(t.blank_sheet());
    EXPECT_EQ(t.stem(), "scene_active_menu");
}

// A recruited invader's level is real: the level page writes it as the game
// writes numbers and counts what is still needed from it.
TEST(InfoProfile, ARealLevelIsShownAndCountedWhole) {
    InfoGame t(kOutside);
    Ref k = t.put(5, kPebble, true);
    k["Level"].set(Value(8.5));
    k["EXP"].set(Value(80));
    t.open("scene_info_profile", "info", 5);
    // The labels are read with page 0 still showing, so the level page has to be filled when the
    // screen is entered, not when it is turned to.
    EXPECT_EQ(t.label("Level"), "8.5");
    EXPECT_EQ(t.label("EXP"), "80");
    // 16 x 8.5 = 136, less the 80 gained, leaves 56. The result is a real number but is written
    // without ".0"; cutting the level to 8 first would give 48.
    EXPECT_EQ(t.label("ToGo"), "56");
}

// The values are picked so that a swapped field shows up as a wrong text. Gender and Alt are both
// 1, though, so these checks alone do not tell those two apart everywhere.
TEST(InfoProfile, WhatThePagesShow) {
    InfoGame t(kOutside);
    Ref k = t.put(5, kPebble, true);
    k["Nickname"].set(Value("Pip"));
    k["Gender"].set(Value(1));
    k["Alt"].set(Value(1));
    k["Age"].set(Value(511));
    k["Level"].set(Value(5));
    k["EXP"].set(Value(70));
    Ref f = t.creature(5)["Flavor"];
    f["MetDay"].set(Value(12));
    f["MetMonth"].set(Value(3));
    f["Birthday"].set(Value(30));
    f["Birthmonth"].set(Value(8));
    f["Days"].set(Value(44));
    t.creature(5)["Decay"]["Bond"].set(Value(150.75));
    t.creature(5)["Records"]["Battles"].set(Value(9));
    t.creature(5)["Records"]["Wins"]["Battles"].set(Value(4));
    // Key 1 holds row 0 (Plain) and key 2 holds row 1 (Sunny). "Selected" names the key, not the
    // row, so 2 has to end at Sunny; reading key 1 would show Plain.
    t.creature(5)["Personality"][1].set(Value(0));
    t.creature(5)["Personality"][2].set(Value(1));
    t.creature(5)["Personality"]["Selected"].set(Value(2));
    t.open("scene_info_profile", "info", 5);

    EXPECT_EQ(t.label("Nickname"), "Pip");
    auto* portrait = t.node<engine::Sprite>("Portrait");
    EXPECT_EQ(portrait->texture, "res/species/colour/clr_1_0.png");
    EXPECT_EQ(portrait->frame, 3);  // colour 1 + 2 x gender 1
    EXPECT_EQ(t.node<engine::Sprite>("Gender")->frame, 1);
    // The frame is the number under the type's name in the types table, not the column's position:
    // Earth is the third column but has frame 3, and Flora, the fourth, has frame 7.
    EXPECT_EQ(t.node<engine::Sprite>("Type1")->frame, 3);  // Earth
    EXPECT_EQ(t.node<engine::Sprite>("Type2")->frame, 7);  // Flora
    // A year is 256 units of age, so 511 is one year with 255 left over, and the remainder is
    // dropped.
    EXPECT_EQ(t.label("Age"), "1 yr");
    EXPECT_EQ(t.label("Alt"), "Shade B");
    EXPECT_EQ(t.label("Met"), "12/3");
    EXPECT_EQ(t.label("Days"), "44");
    EXPECT_EQ(t.label("Birthday"), "30/8");
    // The bar takes the exact value while the text beside it drops the fraction, 150.75 to 150.
    EXPECT_DOUBLE_EQ(t.node<engine::Bar>("Bond")->value, 150.75);
    EXPECT_EQ(t.label("BondValue"), "150");
    EXPECT_EQ(t.label("Level"), "5");
    EXPECT_EQ(t.label("EXP"), "70");
    // 16 x 5 = 80 for the level, less the 70 gained.
    EXPECT_EQ(t.label("ToGo"), "10");
    EXPECT_EQ(t.label("Battles"), "9");
    EXPECT_EQ(t.label("Wins"), "4");
    EXPECT_EQ(t.label("Species"), "Pebble");
    EXPECT_EQ(t.label("Personality"), "Sunny");  // the one under 2
    auto* sprite = t.node<engine::Sprite>("Creature");
    EXPECT_EQ(sprite->texture, "res/species/0_1.png");
    EXPECT_EQ(sprite->frame, 3 + 16);  // Sunny's ready frame, gender row 1

    // The first age of the second year, 2 x 256, which also changes the word to its plural. The
    // screen is opened again because the profile was already filled with the old age.
    k["Age"].set(Value(512));
    t.open("scene_info_profile", "info", 5);
    EXPECT_EQ(t.label("Age"), "2 yrs");
}

TEST(InfoProfile, ACreatureOfOneTypeShowsOneBadge) {
    InfoGame t(kOutside);
    // The Wisp's second type is "None", which has a frame of its own (10) in the types table. The
    // badge has to be hidden all the same; its node still exists.
    t.put(1, kWisp, true);
    t.open("scene_info_profile", "home", 1);
    EXPECT_TRUE(t.node("Type1")->visible);
    EXPECT_EQ(t.node<engine::Sprite>("Type1")->frame, 8);
    EXPECT_FALSE(t.node("Type2")->visible);
}

TEST(InfoProfile, CancelByTheCallersName) {
    // Going back to the member menu hands over "info_profile", the name that menu greets with the
    // cancel beep. "active_menu" and "info_dismiss" are in the table because the profile is also
    // reached on the way back from those screens.
    const Road roads[] = {
        {"info", "scene_info", "info_party"},
        {"info_party", "scene_info_party", "info_profile"},
        {"active_menu", "scene_info_party", "info_profile"},
        {"home", "scene_home", "info"},
        {"info_dismiss", "scene_info_party", "info_profile"},  // after "no" to the release
    };
    for (const Road& r : roads) {
        InfoGame t(kOutside);
        // The real member menu writes its own name into Screen on entry and would cover the one
        // handed over, so an empty screen takes its place.
        t.game->add<StandIn>("scene_info_party");  // to see the name it is handed
        t.put(2, kPebble, true);
        t.open("scene_info_profile", r.caller, 2);
        // Leaves from page 1, which shows that cancel works away from the first page as well.
        t.press(Action::Right);
        t.press(Action::Cancel);
        EXPECT_EQ(t.stem(), r.stem) << r.caller;
        EXPECT_EQ(t.global().Screen, r.screen) << r.caller;
        EXPECT_FALSE(t.blank_sheet());
    }
    InfoGame t(kOutside);
    t.put(2, kPebble, true);
    // "gear" is a caller without a road of its own, so cancel leaves the screen where it is.
    t.open("scene_info_profile", "gear", 2);
    t.press(Action::Cancel);  // no way back: only the sheet comes back
    EXPECT_EQ(t.stem(), "scene_info_profile");
    EXPECT_FALSE(t.blank_sheet());
}

TEST(InfoProfile, ASelectionThatNamesNoCreatureShowsEmptyPages) {
    InfoGame t(kOutside);
    t.put(2, kPebble, true);
    // The list holds a living slot, yet it is not unwrapped: the selection has to be a plain slot
    // number.
    t.global().Selected[0] = Value(List{2});
    t.enter("scene_info_profile", "info");
    EXPECT_TRUE(InfoGame::err_has("names no party creature"));
    // The page contents are not built at all, rather than built and hidden. Turning pages and
    // cancelling below must therefore cope without them, or the player would be stuck here.
    EXPECT_EQ(t.node("Portrait"), nullptr);
    t.presses({Action::Right, Action::Right});
    t.press(Action::Cancel);
    EXPECT_EQ(t.stem(), "scene_info");
}

// ---------------------------------------------------------------- keeper

TEST(InfoKeeperMenu, EntriesBeepsAndCancel) {
    InfoGame t(kOutside);
    t.put(2, kPebble, true);
    t.enter("scene_info_player", "info");
    EXPECT_EQ(t.beeps(), Beeps{"accept.wav"});
    EXPECT_EQ(t.global().Screen, "info_player");
    t.press(Action::Accept);
    EXPECT_EQ(t.stem(), "scene_info_profile_player");
    // This is the name the keeper's profile hands over on cancel, so the menu greets it as a
    // return.
    t.enter("scene_info_player", "info_player_profile");
    // The first entry's accept.wav is not expected here, so the check relies on enter() starting
    // with an empty list of beeps.
    EXPECT_EQ(t.beeps(), Beeps{"cancel.wav"});
    t.presses({Action::Down, Action::Accept});
    EXPECT_EQ(t.stem(), "scene_home_player");
    EXPECT_EQ(t.global().Screen, "info");
    // With the keeper at home no party slot is active, which is written as -1.
    EXPECT_EQ(t.N()["Core"]["Active"].i(), -1);
    t.enter("scene_info_player", "info");
    t.press(Action::Cancel);
    EXPECT_EQ(t.stem(), "scene_info");
}

// Unlike the creature's profile, running against either end of the pages makes no sound here.
TEST(InfoKeeperProfile, PagesMoveSilentlyAndShowTheStanding) {
    InfoGame t(kOutside);
    Ref k = t.N()["Player"];
    k["Level"].set(Value(20));
    k["EXP"].set(Value(300));
    k["Gender"].set(Value(1));
    // Home is a row of the colonies table, counted from 0: row 1 is Lanternhollow.
    t.N()["Core"]["Home"].set(Value(1));
    t.N()["Core"]["Rank"].set(Value(3));
    t.N()["Core"]["RankEXP"].set(Value(40));
    t.N()["Core"]["Currency"]["Money"].set(Value(1234.5));
    t.enter("scene_info_profile_player", "info_player");
    EXPECT_EQ(t.beeps(), Beeps{"accept.wav"});
    EXPECT_TRUE(t.blank_sheet());
    EXPECT_EQ(t.label("Nickname"), "Kay");
    // The last number of the file name is the species, 2 for the keeper; the Pebble of the
    // creature test has 0 there.
    EXPECT_EQ(t.node<engine::Sprite>("Portrait")->texture, "res/species/colour/clr_1_2.png");
    EXPECT_EQ(t.node<engine::Sprite>("Type1")->frame, 0);  // Fire
    EXPECT_EQ(t.node<engine::Sprite>("Type2")->frame, 1);  // Water
    t.clear_beeps();
    t.presses({Action::Up, Action::Left});  // before the first page: nothing
    EXPECT_TRUE(t.beeps().empty());
    t.press(Action::Down);
    EXPECT_FALSE(t.blank_sheet());
    // 16 x 20 = 320, less the 300 gained.
    EXPECT_EQ(t.label("ToGo"), "20");
    t.press(Action::Right);
    t.clear_beeps();
    t.press(Action::Down);  // past the last page: nothing
    EXPECT_TRUE(t.beeps().empty());
    EXPECT_EQ(t.picture_frame(), 2);
    EXPECT_EQ(t.label("Village"), "Lanternhollow");
    EXPECT_EQ(t.label("Rank"), "3");
    EXPECT_EQ(t.label("RankEXP"), "40/500");  // the threshold of row 4, which the rank-up tests
    EXPECT_EQ(t.label("Money"), "1234.5");
    // The favour row depends on the mode, and its absence goes together with picture frame 2 on
    // this page.
    EXPECT_FALSE(t.shown("Favor"));  // free play
    t.press(Action::Accept);         // only the first page renames
    EXPECT_EQ(t.stem(), "scene_info_profile_player");
}

TEST(InfoKeeperProfile, CompleteRankAndTheFavourInCommandMode) {
    InfoGame t(kOutside);
    // At rank 10 the next row, 11, does exist in the fixture's table with a threshold of 1200.
    // "Complete" thus comes from the rank itself and not from a failed lookup.
    t.N()["Core"]["Rank"].set(Value(10));
    t.N()["Core"]["Mode"].set(Value("Command"));
    t.N()["Core"]["Favor"].set(Value(62));
    t.enter("scene_info_profile_player", "info_player");
    t.presses({Action::Down, Action::Down});
    EXPECT_EQ(t.label("Rank"), "S");
    EXPECT_EQ(t.label("RankEXP"), "Complete");
    EXPECT_TRUE(t.shown("Favor"));
    EXPECT_EQ(t.label("Favor"), "62");
    // Still the third page, number 2: here the frame is not simply the page number, since the
    // favour row needs another picture.
    EXPECT_EQ(t.picture_frame(), 3);  // the page with the favour row
}

TEST(InfoKeeperProfile, CancelByTheCallersName) {
    const Road roads[] = {
        {"info_player", "scene_info_player", "info_player_profile"},
        {"player", "scene_home_player", "info"},
        {"player_menu", "scene_info_player", "info_player_profile"},  // back from a rename
    };
    for (const Road& r : roads) {
        InfoGame t(kOutside);
        // The real keeper menu would replace the handed-over name with "info_player", so it is
        // stood in for.
        t.game->add<StandIn>("scene_info_player");
        t.enter("scene_info_profile_player", r.caller);
        t.press(Action::Cancel);
        EXPECT_EQ(t.stem(), r.stem) << r.caller;
        EXPECT_EQ(t.global().Screen, r.screen) << r.caller;
        EXPECT_FALSE(t.blank_sheet());
    }
    InfoGame t(kOutside);
    // As on the creature's profile, a caller without a road keeps the screen open.
    t.enter("scene_info_profile_player", "gear");
    t.press(Action::Cancel);
    EXPECT_EQ(t.stem(), "scene_info_profile_player");
}

// Renaming on the naming screen brings the profile back, and it can be left.
TEST(InfoKeeperProfile, CanBeLeftAfterARename) {
    for (const char* opener : {"info_player", "player"}) {
        // kOutside is not used here because it would replace the naming screen, which has to take
        // the typed name and come back for real.
        InfoGame t({"scene_home", "scene_home_player", "scene_info"});
        t.enter("scene_info_profile_player", opener);
        t.press(Action::Accept);
        EXPECT_EQ(t.stem(), "scene_nickname_game");
        // The profile writes its own name before leaving, and this is what the naming screen
        // returns to. The original opener is lost at this point.
        EXPECT_EQ(t.global().Screen, "player_menu");
        test::type(*t.game, "Rue");
        t.press(Action::KeyboardAccept);
        EXPECT_EQ(t.stem(), "scene_info_profile_player");
        EXPECT_EQ(t.label("Nickname"), "Rue");
        t.press(Action::Cancel);
        // Both openers end in the keeper's menu, even "player", whose direct cancel leads to
        // scene_home_player: after the rename the caller is "player_menu".
        EXPECT_EQ(t.stem(), "scene_info_player") << opener;
    }
}

// ---------------------------------------------------------------- records

TEST(InfoRecordsMenu, EntriesBeepsAndCancel) {
    const struct {
        const char* caller;
        Beeps beeps;
    } greets[] = {{"info", {"accept.wav"}}, {"record_playparty", {"cancel.wav"}}, {"home", {}}};
    for (const auto& g : greets) {
        InfoGame t(kOutside);
        t.enter("scene_info_record", g.caller);
        EXPECT_EQ(t.beeps(), g.beeps) << g.caller;
        EXPECT_EQ(t.global().Screen, "info_record");
    }
    InfoGame t(kOutside);
    // An empty records page keeps Screen and the selection cell as the menu handed them over.
    t.game->add<StandIn>("scene_record_profile");
    t.enter("scene_info_record", "info");
    t.clear_beeps();
    t.press(Action::Accept);  // no creature is active
    EXPECT_EQ(t.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(t.stem(), "scene_info_record");
    // The menu is still open from before. The same entry now works, so the active creature is
    // looked up at the press and not at entry.
    t.put(6, kPebble, true);
    t.press(Action::Accept);
    EXPECT_EQ(t.stem(), "scene_record_profile");
    EXPECT_EQ(t.global().Screen, "record_party");
    // The menu itself puts the active slot into the selection cell; the records page finds its
    // creature there.
    EXPECT_EQ(t.global().Selected[0].i(), 6);

    t.enter("scene_info_record", "info");
    t.presses({Action::Down, Action::Accept});
    EXPECT_EQ(t.global().Screen, "record_player");
    EXPECT_EQ(t.stem(), "scene_record_profile");

    t.enter("scene_info_record", "info");
    t.presses({Action::Down, Action::Down, Action::Accept});
    EXPECT_EQ(t.stem(), "scene_party_select");
    // The menu's own name stays, which tells the party list on whose behalf the creature is
    // chosen.
    EXPECT_EQ(t.global().Screen, "info_record");

    t.enter("scene_info_record", "info");
    // Three steps down stand on the fourth entry, which has nothing behind it. The cancel that
    // follows still reaches scene_info, so the refusal leaves the menu usable.
    t.presses({Action::Down, Action::Down, Action::Down});
    t.clear_beeps();
    t.press(Action::Accept);
    EXPECT_EQ(t.beeps(), Beeps{"cancel.wav"});
    t.press(Action::Cancel);
    EXPECT_EQ(t.stem(), "scene_info");
}

TEST(InfoRecordPages, ACreaturesTwoPages) {
    InfoGame t(kOutside);
    // Not made active, so the page has to take the creature from the selection cell and not from
    // Active.
    t.put(3);
    Ref r = t.creature(3)["Records"];
    const struct {
        const char* key;
        int64_t v;
    } set[] = {{"Battles", 11}, {"Tourney", 2}, {"Arena", 3}, {"Tower", 4},   {"Quests", 5},
               {"Missions", 6}, {"Tours", 7},   {"Games", 8}, {"Trained", 9}, {"Event", 10}};
    for (const auto& s : set) r[s.key].set(Value(s.v));
    r["Wins"]["Battles"].set(Value(7));
    t.global().Selected[0] = Value(3);
    t.enter("scene_record_profile", "record_party");
    EXPECT_EQ(t.beeps(), Beeps{"accept.wav"});
    EXPECT_EQ(t.label("Who"), "C3");
    EXPECT_EQ(t.label("Battles"), "11");
    EXPECT_EQ(t.label("Wins"), "7");
    EXPECT_EQ(t.label("Tourney"), "2");
    EXPECT_EQ(t.label("Arena"), "3");
    EXPECT_EQ(t.label("Tower"), "4");
    EXPECT_FALSE(t.shown("Tasks"));
    t.clear_beeps();
    // Up runs against the first page, Right turns to the second, and the next Right runs against
    // the end, hence the order of the three beeps.
    t.presses({Action::Up, Action::Right, Action::Right});
    EXPECT_EQ(t.beeps(), (Beeps{"cancel.wav", "select.wav", "cancel.wav"}));
    EXPECT_EQ(t.picture_frame(), 1);
    // Quests 5 + Missions 6.
    EXPECT_EQ(t.label("Tasks"), "11");
    EXPECT_EQ(t.label("Tours"), "7");
    // Games 8 + Trained 9; the page shows the sum in one row.
    EXPECT_EQ(t.label("Games"), "17");
    EXPECT_EQ(t.label("Event"), "10");
    t.press(Action::Accept);  // nothing
    EXPECT_EQ(t.stem(), "scene_record_profile");
    t.press(Action::Cancel);
    EXPECT_EQ(t.stem(), "scene_info_record");
    // Cleared on the way out, so the slot looked at does not linger as a selection for the next
    // screen.
    EXPECT_EQ(t.global().Selected[0].i(), 0);   // the cells are cleared
    EXPECT_EQ(t.beeps().back(), "cancel.wav");  // greeted as a return
}

TEST(InfoRecordPages, TheKeepersHideTheGames) {
    InfoGame t(kOutside);
    t.N()["Player"]["Records"]["Event"].set(Value(5));
    t.enter("scene_record_profile", "record_player");
    EXPECT_EQ(t.label("Who"), "Kay");
    t.press(Action::Down);
    EXPECT_EQ(t.picture_frame(), 2);  // the page without the games row
    // The row is not built for the keeper, whose records have no games to read, instead of being
    // hidden or shown as zero.
    EXPECT_EQ(t.node("Games"), nullptr);
    EXPECT_EQ(t.label("Event"), "5");
    // Event moves up to directly below Tours, so the missing games row leaves no gap.
    EXPECT_EQ(t.node<engine::Label>("Event")->y, t.node<engine::Label>("Tours")->y + 14);
}

// ---------------------------------------------------------------- creature menu and held item

TEST(InfoCreatureMenu, EntryBeepsAndEntries) {
    // The held-item screen hands over one of two names: "active_item" when nothing was taken,
    // "active_taken" when the item went back into the pouch. The beep is how the player hears the
    // difference.
    const struct {
        const char* caller;
        const char* beep;
    } greets[] = {{"active_item", "cancel.wav"}, {"active_taken", "find.wav"}, {"info_party", "accept.wav"}};
    for (const auto& g : greets) {
        InfoGame t(kOutside);
        t.enter("scene_active_menu", g.caller);
        EXPECT_EQ(t.beeps(), Beeps{g.beep}) << g.caller;
        EXPECT_EQ(t.global().Screen, "active_menu");
    }
    InfoGame t(kOutside);
    t.put(2, kPebble, true);
    t.open("scene_active_menu", "info_profile", 2);
    t.clear_beeps();
    t.press(Action::Right);  // only up and down move
    EXPECT_TRUE(t.beeps().empty());
    t.press(Action::Down);
    // The second entry needs something in the hand; here it refuses and the menu stays.
    t.press(Action::Accept);  // an empty hand
    EXPECT_EQ(t.beeps(), (Beeps{"select.wav", "cancel.wav"}));
    EXPECT_EQ(t.stem(), "scene_active_menu");
    t.press(Action::Up);
    t.press(Action::Accept);
    EXPECT_EQ(t.stem(), "scene_nickname_game");
    EXPECT_EQ(t.global().Screen, "active_menu");
    // The naming screen has to know whom to rename, so the cell still names slot 2.
    EXPECT_EQ(t.global().Selected[0].i(), 2);
    t.open("scene_active_menu", "info_profile", 2);
    t.press(Action::Cancel);
    EXPECT_EQ(t.stem(), "scene_info_profile");
    // The profile accepts "active_menu" as a caller and leads on to the member menu, so this
    // return can itself be left.
    EXPECT_EQ(t.global().Screen, "active_menu");
}

// The held-item entry concerns the active creature, whatever profile led here.
TEST(InfoCreatureMenu, TheHeldItemIsTheActiveCreatures) {
    InfoGame t(kOutside);
    t.party({1, 5}, 1);
    t.core(1)["HeldItem"].set(Value(List{12, 1, 1, 100, -1}));
    // Opened for slot 5 while slot 1 is active and holds the item; the second entry has to look at
    // slot 1's hand.
    t.open("scene_active_menu", "info_profile", 5);
    t.presses({Action::Down, Action::Accept});
    EXPECT_EQ(t.stem(), "scene_active_item");
    EXPECT_EQ(t.node<engine::Sprite>("Item")->texture, "res/object/item/item_12.png");
    // Past the splash, which ends somewhere between 1.9 and 2.1 seconds.
    t.advance(2.1);
    t.press(Action::Accept);
    EXPECT_EQ(t.stem(), "scene_active_menu");
    EXPECT_EQ(t.core(1)["HeldItem"].get(), Global::empty_stack());
    // Taking the active creature's item must not change whose profile the player goes back to.
    EXPECT_EQ(t.global().Selected[0].i(), 5);

    t.N()["Core"]["Active"].set(Value(-1));  // no creature active: refused
    // Slot 5 now holds an item itself, but without an active creature the menu does not fall back
    // to the chosen one.
    t.core(5)["HeldItem"].set(Value(List{12, 1, 1, 100, -1}));
    t.open("scene_active_menu", "info_profile", 5);
    t.presses({Action::Down, Action::Accept});
    EXPECT_EQ(t.stem(), "scene_active_menu");
}

// A held-item screen opened for slot 5 while slot 1 is active. The pouch has a partly used stack
// of the same item in its last slot, so the tests can tell joining a stack from taking an empty
// slot.
class InfoHeldItem : public ::testing::Test {
protected:
    void SetUp() override {
        t.party({1, 5}, 1);
        t.core(1)["HeldItem"].set(Value(List{12, 1, 1, 100, -1}));
        t.core(1)["Gender"].set(Value(1));
        // Two units of item 12: one whole with its three uses and one with two left.
        t.N()["Pouch"][10].set(Value(List{12, 2, 2, 60, -1}));
        t.open("scene_active_item", "active_menu", 5);
    }
    InfoGame t{kOutside};
};

TEST_F(InfoHeldItem, TheSplashGivesWayToTheMenu) {
    EXPECT_EQ(t.beeps(), Beeps{"find.wav"});
    EXPECT_EQ(t.global().Screen, "active_item");
    EXPECT_TRUE(t.shown("Splash"));
    // The 16 is the row for gender 1, set above on the active creature; slot 5 was given no
    // gender.
    EXPECT_EQ(t.node<engine::Sprite>("Creature")->frame, 5 + 16);
    t.clear_beeps();
    t.presses({Action::Up, Action::Down});
    EXPECT_EQ(t.beeps(), (Beeps{"cancel.wav", "cancel.wav"}));
    // 1.9 seconds still show the splash and 0.2 more do not, which places its end without
    // depending on the exact frame.
    t.advance(1.9);
    EXPECT_TRUE(t.shown("Splash"));
    t.advance(0.2);
    EXPECT_FALSE(t.shown("Splash"));
    EXPECT_TRUE(t.shown("Menu"));
    EXPECT_EQ(t.label("ItemName"), "Thing12");
    t.clear_beeps();
    // The menu has two entries: the first Down moves to the second, the next one is refused.
    t.presses({Action::Down, Action::Down});
    EXPECT_EQ(t.beeps(), (Beeps{"select.wav", "cancel.wav"}));
    EXPECT_EQ(t.node<engine::Sprite>("MenuPicture")->frame, 1);
    t.press(Action::Accept);  // leave it
    EXPECT_EQ(t.stem(), "scene_active_menu");
    EXPECT_EQ(t.beeps().back(), "cancel.wav");
    EXPECT_EQ(t.core(1)["HeldItem"].get().at(0).i(), 12);
    EXPECT_EQ(t.global().Selected[0].i(), 5);
}

// The splash need not be waited out: accept acts as the menu's first entry would.
TEST_F(InfoHeldItem, AcceptDuringTheSplashPutsItBackAtOnce) {
    t.press(Action::Accept);
    EXPECT_EQ(t.stem(), "scene_active_menu");
    EXPECT_EQ(t.beeps().back(), "find.wav");  // the creature menu greets the item put back
    // 2 + 1 uses in hand make one whole unit.
    EXPECT_EQ(t.N()["Pouch"][10].get(), Value(List{12, 2, 3, 60, -1}));
    EXPECT_EQ(t.core(1)["HeldItem"].get(), Global::empty_stack());
    EXPECT_EQ(t.global().Selected[0].i(), 5);
}

TEST_F(InfoHeldItem, AFullPouchRefusesAndCancelLeaves) {
    // Slot 10 is overwritten as well, so item 12 has neither an empty slot nor a stack to join.
    // The other items are 21 to 30.
    for (int64_t s = 1; s <= 10; ++s) t.N()["Pouch"][Key(s)].set(Value(List{20 + s, 1, 3, 80, -1}));
    t.advance(2.1);
    t.clear_beeps();
    t.press(Action::Accept);
    EXPECT_EQ(t.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(t.stem(), "scene_active_item");
    // After a refusal the item has to remain in the hand; emptying it before the pouch has taken
    // the item would lose it.
    EXPECT_EQ(t.core(1)["HeldItem"].get().at(0).i(), 12);
    t.press(Action::Cancel);
    EXPECT_EQ(t.stem(), "scene_active_menu");
    EXPECT_EQ(t.global().Selected[0].i(), 5);
}

// ---------------------------------------------------------------- release

TEST(InfoReleaseQuestion, BeepsNoAndCancel) {
    InfoGame t(kOutside);
    t.party({1, 3}, 1);
    t.open("scene_info_dismiss", "info_party", 3);
    EXPECT_EQ(t.beeps(), Beeps{"accept.wav"});
    EXPECT_EQ(t.global().Screen, "info_dismiss");
    t.open("scene_info_dismiss", "info_profile", 3);
    EXPECT_EQ(t.beeps(), Beeps{"cancel.wav"});
    t.clear_beeps();
    // The cursor starts on "no", the left end, so an accept without any move releases nothing. The
    // four presses run against the left end, move to "yes", run against the right end and move
    // back.
    t.presses({Action::Left, Action::Right, Action::Right, Action::Left});
    EXPECT_EQ(t.beeps(), (Beeps{"cancel.wav", "select.wav", "cancel.wav", "select.wav"}));
    t.press(Action::Accept);  // no
    EXPECT_EQ(t.stem(), "scene_info_profile");
    // "info_dismiss" is among the callers the profile can go back from; without that road the
    // player could not cancel out of it.
    EXPECT_EQ(t.global().Screen, "info_dismiss");
    t.press(Action::Cancel);  // and the profile can be left
    EXPECT_EQ(t.stem(), "scene_info_party");
    t.open("scene_info_dismiss", "info_party", 3);
    t.press(Action::Cancel);
    EXPECT_EQ(t.stem(), "scene_info_party");
    EXPECT_EQ(t.core(3)["Species"].i(), kPebble);
}

TEST(InfoReleaseQuestion, TheActiveCreatureGivesWayAtHome) {
    InfoGame t(kOutside);
    t.party({1, 3, 7}, 7);
    t.open("scene_info_dismiss", "info_party", 7);
    // Down moves to "yes" just as Right does.
    t.presses({Action::Down, Action::Accept});
    EXPECT_EQ(t.stem(), "scene_home");
    EXPECT_EQ(t.global().Screen, "play");
    // Of the creatures left in slots 1 and 3, the one in the highest slot takes over.
    EXPECT_EQ(t.N()["Core"]["Active"].get(), Value(3));
    EXPECT_EQ(t.core(7)["Species"].i(), -1);
}

TEST(InfoReleaseQuestion, TheLastCreatureStays) {
    InfoGame t(kOutside);
    t.party({4}, 4);
    const Value before = t.N()["Party"].get();
    t.open("scene_info_dismiss", "info_party", 4);
    t.presses({Action::Down});
    // Drops the beep of the move, so the list holds the refusal alone.
    t.clear_beeps();
    t.press(Action::Accept);
    EXPECT_EQ(t.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(t.stem(), "scene_info_dismiss");
    EXPECT_EQ(t.N()["Party"].get(), before);
    // The question stays open for the same creature, so the selection must survive the refusal.
    EXPECT_EQ(t.global().Selected[0], Value(4));
}

// After releasing a creature that is not active, the information menu follows and
// whatever the player chooses there, Active stays a slot number, never a list.
TEST(InfoReleaseQuestion, ANonActiveReleaseThenEveryMenuEntryKeepsActiveASlot) {
    for (int entry = 0; entry < 4; ++entry) {
        // The information menu and the party list are real here, since the fault looked for would
        // lie in what the release leaves in the selection for them to read.
        InfoGame t({"scene_home", "scene_home_player", "scene_nickname_game"});
        t.party({1, 3, 7}, 1);
        t.open("scene_info_dismiss", "info_party", 3);
        t.presses({Action::Down, Action::Accept});
        // Stops the test at once, as the presses below would mean something else on another
        // screen.
        ASSERT_EQ(t.stem(), "scene_info") << entry;
        EXPECT_EQ(t.beeps().back(), "cancel.wav");
        EXPECT_EQ(t.core(3)["Species"].i(), -1);
        EXPECT_EQ(t.N()["Core"]["Active"].get(), Value(1));
        for (int i = 0; i < entry; ++i) t.press(Action::Down);
        // The entry, then on whatever follows: accept, then the second entry.
        t.presses({Action::Accept, Action::Accept, Action::Down, Action::Accept});
        const Value& active = t.N()["Core"]["Active"].get();
        EXPECT_TRUE(active.is_int()) << entry;
        // Either -1, when the road ends with the keeper at home, or a party slot from 1 to 20.
        EXPECT_TRUE(active.i() == -1 || (active.i() >= 1 && active.i() <= 20)) << entry;
    }
}

}  // namespace
}  // namespace nubra::test::info
