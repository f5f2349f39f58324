// The extras menu and the minigame practice chooser, as their menu rows play them.
#include <gtest/gtest.h>

#include "extras/extras_fixture.hpp"

using namespace nubra;
using namespace nubra::test;
using engine::Action;

namespace {

// Enters the extras menu and the practice chooser under a chosen previous name, presses buttons,
// then checks the scene, the beeps, the name in Screen and the cursor in Select. The previous name
// decides the entry beep, so entering the chooser under its own name, preview_game, stands for
// coming back from a game. Beeps gather until they are read, so a read also clears the way for the
// next check.
TEST(ExtrasMenu, GreetsTheTitleAndTheWayBackAndLeadsToItsTwoScreens) {
    ExtrasGame w;
    struct Case {
        const char* from;
        Beeps beep;
    };
    for (const Case& c : {Case{"menu", {"accept.wav"}}, Case{"omake_dex", {"cancel.wav"}},
                          Case{"preview_game", {"cancel.wav"}}, Case{"elsewhere", {}}}) {
        SCOPED_TRACE(c.from);
        w.enter("scene_omake", c.from);
        EXPECT_EQ(w.beeps(), c.beep);
        EXPECT_EQ(w.global().Screen, "omake");
        EXPECT_EQ(w.global().Select, 0);
    }
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_omake_dex");
    // The accept above switched scenes, so the menu has to be entered anew, which also puts the
    // cursor back on 0.
    w.enter("scene_omake", "menu");
    w.press(Action::Right);
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_omake_play");
    w.enter("scene_omake", "menu");
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_menu");
}

TEST(PracticeChooser, NamesItselfForTheGamesAndComesBackFromThemSilently) {
    ExtrasGame w;
    w.enter("scene_omake_play", "omake");
    EXPECT_EQ(w.beeps(), Beeps{"accept.wav"});
    EXPECT_EQ(w.global().Screen, "preview_game");
    w.enter("scene_omake_play", "preview_game");
    EXPECT_TRUE(w.beeps().empty());
    EXPECT_EQ(w.global().Select, 0);
}

TEST(PracticeChooser, EndsAreSilentAndLeftAndRightDoNothing) {
    ExtrasGame w;
    w.enter("scene_omake_play", "omake");
    // Drops the entry beep, which would otherwise fail the empty check after the presses.
    w.beeps();
    w.press(Action::Up);
    w.press(Action::Left);
    w.press(Action::Right);
    EXPECT_TRUE(w.beeps().empty());
    EXPECT_EQ(w.global().Select, 0);
    w.press(Action::Down, 2);
    EXPECT_EQ(w.beeps(), Beeps(2, "select.wav"));
    // The cursor is already on 2, the last of the three choices, so this down neither moves nor
    // beeps.
    w.press(Action::Down);
    EXPECT_TRUE(w.beeps().empty());
    EXPECT_EQ(w.global().Select, 2);
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_omake");
}

TEST(PracticeChooser, EachChoiceStartsItsGameAsPractice) {
    const char* games[] = {"scene_brick", "scene_punch", "scene_block"};
    for (int choice = 0; choice < 3; ++choice) {
        SCOPED_TRACE(games[choice]);
        ExtrasGame w;
        w.enter("scene_omake_play", "omake");
        w.press(Action::Down, choice);
        w.press(Action::Accept);
        EXPECT_EQ(w.stem(), games[choice]);
        // The chooser's name has to outlast the switch, since it is what makes the later return
        // silent.
        EXPECT_EQ(w.global().Screen, "preview_game");
    }
}

}  // namespace
