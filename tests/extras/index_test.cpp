// The creature index and the species profile: the index's moves and their ends,
// its marker and numbers, which entries open, the way back to whichever menu
// opened it; the profile's five pages, its sheets and its values.
#include <gtest/gtest.h>

#include "engine/png.hpp"
#include "extras/extras_fixture.hpp"
#include "scenes/extras/dex_profile.hpp"
#include "scenes/extras/omake_dex.hpp"

using namespace nubra;
using namespace nubra::test;
using engine::Action;

namespace {

TEST(DexRules, TheLastRowShowsTheSecretNumberAndEveryOtherItsOwn) {
    EXPECT_EQ(OmakeDex::number_text(24, 25, Value(219)), "219/???");
    EXPECT_EQ(OmakeDex::number_text(0, 25, Value(1)), "1/124");
    EXPECT_EQ(OmakeDex::number_text(23, 25, Value(24)), "24/124");
    // A table of one row: that row is the last one.
    EXPECT_EQ(OmakeDex::number_text(0, 1, Value(7)), "219/???");
}

// The third argument is the number of rows, so the highest reachable row is 24. Up adds ten and
// Down takes ten away, and a jump that would overshoot lands on the end instead of being dropped:
// 15 + 10 gives 24, 9 - 10 gives 0.
TEST(DexRules, MovesStepOneJumpTenAndStopAtTheEnds) {
    struct Case {
        Action a;
        int64_t from, to;
    };
    // The pairs sit on both sides of each limit: Up from 14 reaches 24 exactly while 15 is cut to
    // it, and Down from 10 reaches 0 exactly while 9 is cut to it. Accept is no move and returns
    // the row unchanged.
    const Case cases[] = {
        {Action::Left, 5, 4},  {Action::Left, 0, 0},    {Action::Right, 5, 6},  {Action::Right, 24, 24},
        {Action::Up, 1, 11},   {Action::Up, 15, 24},    {Action::Up, 24, 24},   {Action::Down, 21, 11},
        {Action::Down, 9, 0},  {Action::Down, 0, 0},    {Action::Accept, 5, 5}, {Action::Up, 14, 24},
        {Action::Down, 10, 0}, {Action::Right, 23, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::action_name(c.a)) + " from " + std::to_string(c.from));
        EXPECT_EQ(OmakeDex::moved(c.a, c.from, 25), c.to);
    }
    // An index of one row (or none) goes nowhere.
    for (Action a : {Action::Left, Action::Right, Action::Up, Action::Down}) {
        EXPECT_EQ(OmakeDex::moved(a, 0, 1), 0);
        // With no rows the position is -1, and a move must leave it there. Lifting it to 0 would
        // point at a row that does not exist.
        EXPECT_EQ(OmakeDex::moved(a, -1, 0), -1);
    }
}

// Four states are told apart by frame and animation together. Frame 0 serves twice: still, it
// means a single row with nowhere to go; animated, it means a middle row with both ways open.
// Frame 3 is the first row and frame 1 the last.
TEST(DexRules, TheMarkerShowsWhichWaysTheIndexGoesOn) {
    EXPECT_EQ(OmakeDex::marker(0, 1).frame, 0);
    EXPECT_FALSE(OmakeDex::marker(0, 1).animated);
    EXPECT_EQ(OmakeDex::marker(0, 25).frame, 3);
    EXPECT_FALSE(OmakeDex::marker(0, 25).animated);
    EXPECT_EQ(OmakeDex::marker(24, 25).frame, 1);
    EXPECT_FALSE(OmakeDex::marker(24, 25).animated);
    EXPECT_EQ(OmakeDex::marker(12, 25).frame, 0);
    EXPECT_TRUE(OmakeDex::marker(12, 25).animated);
}

TEST(DexRules, RemarksBreakBetweenWords) {
    // "Grows fast when fed" is exactly 19 characters, so a line may fill the width completely
    // before it breaks.
    EXPECT_EQ(OmakeDex::word_wrap("Grows fast when fed well", 19), "Grows fast when fed\nwell");
    EXPECT_EQ(OmakeDex::word_wrap("Short", 19), "Short");
    EXPECT_EQ(OmakeDex::word_wrap("", 19), "");
    // A word longer than the width is cut into full pieces, here 4 + 4 + 2 letters. The next word
    // would make "ij klm", six characters, so it starts a line of its own.
    EXPECT_EQ(OmakeDex::word_wrap("Abcdefghij klm", 4), "Abcd\nefgh\nij\nklm");
}

class IndexTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so each one starts from a fresh game
    // with the default 25-row table, and no selection or beep count leaks from one test to the
    // next.
    ExtrasGame w;
};

TEST_F(IndexTest, OpensOnTheSecondRowWithTheAcceptBeepAndKeepsTheCallerName) {
    for (const char* from : {"omake", "menu_menu"}) {
        SCOPED_TRACE(from);
        w.enter("scene_omake_dex", from);
        EXPECT_EQ(w.beeps(), Beeps{"accept.wav"});
        EXPECT_EQ(w.global().Select, 1);
        EXPECT_EQ(w.global().Screen, from);
        // Rows count from 0 and the table's numbers from 1, so row 1 shows number 2 and Breed1.
        EXPECT_EQ(w.text("Number"), "2/124");
        EXPECT_EQ(w.text("Breed"), "Breed1");
        EXPECT_EQ(w.text("Update"), "OG");
        EXPECT_EQ(w.text("Bias"), "Likes row 1");
        EXPECT_EQ(w.node<engine::Sprite>("Creature")->texture, "res/species/1_1.png");
        EXPECT_EQ(w.node<engine::Sprite>("Marker")->frame, 0);
        EXPECT_TRUE(w.node<engine::Sprite>("MarkerAnim")->visible);
    }
}

TEST_F(IndexTest, JumpsStopAtTheEndsAndTheLastRowShowsTheSecretNumber) {
    w.enter("scene_omake_dex", "omake");
    // Reading the beeps also resets the count, so this discards the opening accept beep and the
    // next check sees only the moves.
    w.beeps();
    w.press(Action::Up);
    EXPECT_EQ(w.global().Select, 11);
    w.press(Action::Up);
    EXPECT_EQ(w.global().Select, 21);
    w.press(Action::Up);
    EXPECT_EQ(w.global().Select, 24);
    // The extra parentheses are needed: without them the preprocessor would split the braced list
    // at its commas into separate macro arguments.
    EXPECT_EQ(w.beeps(), (Beeps{"select.wav", "select.wav", "select.wav"}));
    EXPECT_EQ(w.text("Number"), "219/???");
    EXPECT_EQ(w.node<engine::Sprite>("Marker")->frame, 1);
    EXPECT_FALSE(w.node<engine::Sprite>("MarkerAnim")->visible);
    // At the end: up and right are refused, nothing changes.
    w.press(Action::Up);
    w.press(Action::Right);
    EXPECT_EQ(w.beeps(), (Beeps{"cancel.wav", "cancel.wav"}));
    EXPECT_EQ(w.global().Select, 24);
    EXPECT_EQ(w.text("Number"), "219/???");

    w.press(Action::Down);
    EXPECT_EQ(w.global().Select, 14);
    EXPECT_EQ(w.text("Number"), "15/124");
    // Two presses from row 14 go to 4 and then to 0, the second one being cut short at the first
    // row.
    w.press(Action::Down, 2);
    EXPECT_EQ(w.global().Select, 0);
    EXPECT_EQ(w.text("Number"), "1/124");
    EXPECT_EQ(w.node<engine::Sprite>("Marker")->frame, 3);
    w.beeps();
    w.press(Action::Down);
    w.press(Action::Left);
    EXPECT_EQ(w.beeps(), (Beeps{"cancel.wav", "cancel.wav"}));
    EXPECT_EQ(w.global().Select, 0);
}

TEST_F(IndexTest, AcceptOpensOnlyAViewableEntry) {
    w.enter("scene_omake_dex", "omake");
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_dex_profile");
    // What is handed to the profile is the species, the row's ID column. Row 1 holds 1 % 4 = 1.
    EXPECT_EQ(w.global().Selected[0].i(), 1);
    EXPECT_EQ(w.global().Screen, "omake") << "the profile keeps the caller's name too";

    // Row 4 and the secret last row are closed.
    for (int64_t row : {4, 24}) {
        w.enter("scene_omake_dex", "omake");
        w.global().Selected[0] = Value(0);
        // Each row is reached with only one of these two lines, since a count of 0 presses
        // nothing. Starting from row 1, three Ups go 11, 21, 24, and three Rights go 2, 3, 4.
        w.press(Action::Up, row == 24 ? 3 : 0);
        w.press(Action::Right, row == 4 ? 3 : 0);
        ASSERT_EQ(w.global().Select, row);
        w.beeps();
        w.press(Action::Accept);
        EXPECT_EQ(w.beeps(), Beeps{"cancel.wav"});
        EXPECT_EQ(w.stem(), "scene_omake_dex");
        EXPECT_EQ(w.global().Selected[0].i(), 0);
    }
}

// The profile is opened from the index, yet the name in Screen must stay that of the menu before
// it. If either scene replaced it with its own neighbour's name, the last cancel would no longer
// lead back to that menu.
TEST_F(IndexTest, CancelGoesBackToTheMenuThatOpenedItHoweverManyProfilesWereSeen) {
    w.enter("scene_omake_dex", "menu_menu");
    for (int i = 0; i < 2; ++i) {
        w.press(Action::Right);
        w.press(Action::Accept);
        ASSERT_EQ(w.stem(), "scene_dex_profile");
        // Leaves the portrait first, so this covers a cancel from page 1. The cancel from page 0
        // has its own test among the profile's.
        w.press(Action::Down);
        w.press(Action::Cancel);
        ASSERT_EQ(w.stem(), "scene_omake_dex");
        // Back from a profile: the accept beep, and row 1 again.
        EXPECT_EQ(w.beeps().back(), "accept.wav");
        EXPECT_EQ(w.global().Select, 1);
    }
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_gamemenu");
    EXPECT_EQ(w.beeps().back(), "cancel.wav") << "the game menu greets the index's name";
    EXPECT_EQ(w.global().Screen, "menu_menu");

    w.enter("scene_omake_dex", "omake");
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_omake");
    EXPECT_EQ(w.beeps().back(), "cancel.wav");
}

TEST(IndexEnds, AnIndexOfOneRowRefusesEveryMove) {
    ExtrasGame w(dex_table(1));
    w.enter("scene_omake_dex", "omake");
    // The index normally opens on row 1, which a table of one row lacks, so it falls back to row
    // 0.
    EXPECT_EQ(w.global().Select, 0);
    EXPECT_EQ(w.node<engine::Sprite>("Marker")->frame, 0);
    EXPECT_FALSE(w.node<engine::Sprite>("MarkerAnim")->visible);
    w.beeps();
    for (Action a : {Action::Left, Action::Right, Action::Up, Action::Down}) w.press(a);
    EXPECT_EQ(w.beeps(), (Beeps{"cancel.wav", "cancel.wav", "cancel.wav", "cancel.wav"}));
    EXPECT_EQ(w.global().Select, 0);
}

TEST(IndexEnds, AnEmptyIndexStandsOnNoRowAndRefusesAccept) {
    ExtrasGame w("ID,Dex,Breed,Bias,Update,isViewable\n");
    w.enter("scene_omake_dex", "omake");
    // A table with only its header has no valid row, so the selection is -1. Accept has to be
    // refused before a row is looked up, while cancel must still work or the player would be stuck
    // here.
    EXPECT_EQ(w.global().Select, -1);
    EXPECT_FALSE(w.node<engine::Sprite>("Creature")->visible);
    EXPECT_FALSE(w.node<engine::Sprite>("Marker")->visible);
    w.beeps();
    for (Action a : {Action::Accept, Action::Left, Action::Right, Action::Up, Action::Down}) w.press(a);
    // Round brackets make five copies of the name, one for each refused press. The braces used
    // elsewhere list the beeps one by one.
    EXPECT_EQ(w.beeps(), Beeps(5, "cancel.wav"));
    EXPECT_EQ(w.stem(), "scene_omake_dex");
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_omake");
}

// Rows 1 and 2 hold "true" and "1", and both are refused: the comparison is with "TRUE", case
// included. The fourth row keeps the two tested rows away from the end of the table.
TEST(IndexEnds, OnlyTheExactWordOpensAnEntry) {
    ExtrasGame w(
        "ID,Dex,Breed,Bias,Update,isViewable\n0,1,A,-,OG,TRUE\n1,2,B,-,OG,true\n2,3,C,-,OG,1\n3,4,D,-,OG,TRUE\n");
    for (int64_t row : {1, 2}) {
        w.enter("scene_omake_dex", "omake");
        w.press(Action::Right, int(row) - 1);
        w.beeps();
        w.press(Action::Accept);
        EXPECT_EQ(w.beeps(), Beeps{"cancel.wav"}) << "row " << row;
    }
}

TEST(IndexEnds, TheIndexShowsEveryRowWhateverTheSaveHolds) {
    ExtrasGame w;
    w.put_creature(1);
    w.global().N()["Party"][1]["Core"]["Species"].set(Value(2));
    w.enter("scene_omake_dex", "omake");
    w.press(Action::Right);
    // The picture follows the row's ID and the text its Breed, so row 2 gives species 2 and
    // Breed2.
    EXPECT_EQ(w.node<engine::Sprite>("Creature")->texture, "res/species/2_1.png");
    EXPECT_EQ(w.text("Breed"), "Breed2");
}

class ProfileTest : public ::testing::Test {
protected:
    void open(int64_t species) {
        // The species has to be in Selected before the scene is entered, as the index leaves it
        // there on accept. Entering also restarts the beep count, so the opening beep is the first
        // one a test reads.
        w.global().Selected[0] = Value(species);
        w.enter("scene_dex_profile", "omake");
    }
    // True only when the given page is visible and all others are hidden, so two pages left
    // showing at once also fail. Each page node must exist, since it is used without a null check.
    bool only_page(int page) {
        for (int p = 0; p < DexProfile::kPages; ++p)
            if (w.node("Page" + std::to_string(p))->visible != (p == page)) return false;
        return true;
    }
    ExtrasGame w;
};

TEST_F(ProfileTest, FivePagesThePortraitOnThePlainSheetsTheRestOnTheSkins) {
    open(1);
    EXPECT_EQ(w.beeps(), Beeps{"accept.wav"});
    EXPECT_EQ(w.global().Select, 0);
    EXPECT_EQ(w.global().Screen, "omake");
    EXPECT_TRUE(only_page(0));
    // The portrait uses the plain pair 1 with the foreground hidden. The fixture gives its skin
    // pair 2, so a missed switch in either direction shows up in the file name.
    EXPECT_EQ(w.game->shell.background_sheet(), "res/shell/screen_1_bg.png");
    EXPECT_FALSE(w.game->shell.foreground_visible());
    EXPECT_EQ(w.text("Species"), "Reedling");
    auto* left = w.node<engine::Sprite>("PortraitLeft");
    auto* right = w.node<engine::Sprite>("PortraitRight");
    EXPECT_EQ(left->texture, "res/species/colour/clr_1_1.png");
    EXPECT_EQ(left->frame, 0);
    EXPECT_EQ(right->frame, 3);

    w.press(Action::Right);
    EXPECT_TRUE(only_page(1));
    EXPECT_EQ(w.game->shell.background_sheet(), "res/shell/screen_2_bg.png");
    EXPECT_TRUE(w.game->shell.foreground_visible());
    EXPECT_EQ(w.text("WeakA"), "Spark");
    EXPECT_EQ(w.text("WeakB"), "Flora");
    // Down goes forward like Right, and Up goes back like Left: the pages form a single line from
    // 0 to 4.
    w.press(Action::Down);
    EXPECT_TRUE(only_page(2));
    EXPECT_EQ(w.text("ResistA"), "Water");
    EXPECT_EQ(w.text("ResistB"), "Fire");
    w.press(Action::Right);
    EXPECT_EQ(w.text("HP"), "41");
    EXPECT_EQ(w.text("ATK"), "22");
    EXPECT_EQ(w.text("DEF"), "38");
    EXPECT_EQ(w.text("SPD"), "17");
    w.press(Action::Right);
    EXPECT_TRUE(only_page(4));
    EXPECT_EQ(w.text("Biome1"), "Marsh");
    EXPECT_EQ(w.text("Biome2"), "Woodland");
    EXPECT_EQ(w.beeps(), Beeps(4, "select.wav"));
    EXPECT_EQ(w.node<engine::Sprite>("Pages")->frame, 4);

    // Past the last page, and accept: nothing but the refusal.
    w.press(Action::Right);
    w.press(Action::Down);
    w.press(Action::Accept);
    // Three presses but two beeps: accept does nothing on a profile and makes no sound.
    EXPECT_EQ(w.beeps(), (Beeps{"cancel.wav", "cancel.wav"}));
    EXPECT_TRUE(only_page(4));
    EXPECT_EQ(w.stem(), "scene_dex_profile");

    w.press(Action::Up, 4);
    EXPECT_TRUE(only_page(0));
    EXPECT_EQ(w.game->shell.background_sheet(), "res/shell/screen_1_bg.png");
    w.beeps();
    w.press(Action::Left);
    EXPECT_EQ(w.beeps(), Beeps{"cancel.wav"});
}

TEST_F(ProfileTest, ThePortraitShowsEachTypesBadgeAndNoneForNoSecondType) {
    // One sheet of three 36 x 12 badges side by side, in the order of the types table: Fire 0,
    // Water 1, None 2. A badge's frame is therefore its type's number, so Reedling, Water and
    // Fire, shows frames 1 and 0.
    const auto png = engine::png_encode(engine::Image(3 * 36, 12, engine::kWhite));
    w.res.write("res/screen/types.png", std::string(png.begin(), png.end()));
    open(1);
    ASSERT_NE(w.node<engine::Sprite>("Type1"), nullptr);
    EXPECT_EQ(w.node<engine::Sprite>("Type1")->frame, 1);
    EXPECT_EQ(w.node<engine::Sprite>("Type2")->frame, 0);
    open(0);
    EXPECT_EQ(w.node<engine::Sprite>("Type1")->frame, 0);
    // Emberpup's second type is None. The node must be absent altogether, not merely show the
    // third badge.
    EXPECT_EQ(w.node<engine::Sprite>("Type2"), nullptr) << "a creature of one type";
    EXPECT_EQ(w.node<engine::Sprite>("Type1")->x, 72) << "its one badge is centred";
}

TEST_F(ProfileTest, ASecondHabitatLikeTheFirstShowsADash) {
    open(0);
    EXPECT_EQ(w.text("Biome1"), "Meadow");
    // Emberpup lists Meadow twice, and the repeat is replaced by a dash when shown.
    EXPECT_EQ(w.text("Biome2"), "-");
    EXPECT_EQ(DexProfile::second_habitat(Value("Rift"), Value("Rift")), "-");
    EXPECT_EQ(DexProfile::second_habitat(Value("Rift"), Value("Dunes")), "Dunes");
}

TEST_F(ProfileTest, CancelFromThePortraitPutsTheSkinsSheetsBack) {
    open(2);
    ASSERT_EQ(w.game->shell.background_sheet(), "res/shell/screen_1_bg.png");
    // Page 0 is the one page where the skin's sheets are not in place, so leaving from here must
    // restore both the background and the foreground. Otherwise the index would appear on the
    // plain pair.
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_omake_dex");
    EXPECT_EQ(w.game->shell.background_sheet(), "res/shell/screen_2_bg.png");
    EXPECT_TRUE(w.game->shell.foreground_visible());
    EXPECT_EQ(w.global().Screen, "omake");
}

}  // namespace
