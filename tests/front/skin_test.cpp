// The skin chooser: live preview, ten-row jumps, accept and cancel.
#include "front/front_fixture.hpp"
#include "records/value_print.hpp"

namespace nubra::test {
namespace {

using engine::Action;

// Every test begins with a built game wearing skin 9. The chooser starts at cursor 0, so the old
// skin and the newly shown one never share a number at entry.
class SkinTest : public FrontTest {
protected:
    void SetUp() override {
        make();
        global().Nubra["Core"]["Shell"] = 9;  // the skin worn before
        // Called after the record is written, so the device itself wears skin 9 before a test
        // begins.
        game->shell.change_shell();
    }
    std::string frame() const { return game->shell.frame_picture(); }
    std::string name_shown() {
        for (const auto& n : game->engine.current()->root().children())
            if (auto* l = dynamic_cast<engine::Label*>(n.get())) return l->text;
        return "<none>";
    }
};

TEST_F(SkinTest, EntryKeepsTheOldSkinAndPutsTheFirstOn) {
    // A leftover choice, there to show that entry puts Selected back to its defaults.
    global().Selected[3] = 5;
    console().clear();
    enter("scene_setup_shell", "menu_setup", 4);
    // The old number waits in TempData while the record already says 0; cancelling has to restore
    // 9 from somewhere other than the record.
    EXPECT_EQ(global().TempData, Value(9));
    EXPECT_TRUE(console().saw("9"));
    EXPECT_EQ(global().Nubra["Core"]["Shell"], Value(0));
    EXPECT_EQ(frame(), "res/shell/shell_0.png");
    EXPECT_EQ(game->shell.background_sheet(), "res/shell/screen_1_bg.png");
    EXPECT_EQ(name_shown(), "Skin0");
    EXPECT_EQ(global().Selected, Global::default_selected());
    EXPECT_EQ(global().Select, 0);
}

TEST_F(SkinTest, MovesOverTwentyFiveSkins) {
    struct Step {
        Action button;
        int cursor;
        const char* beep;
    };
    // One continuous walk, each row starting where the last ended. Up and Down jump ten and stop
    // at the ends: 20 goes to 24, not 30, and 4 goes to 0, not -6. A press that cannot move the
    // cursor beeps "cancel".
    const Step steps[] = {
        {Action::Down, 0, "cancel"},   {Action::Left, 0, "cancel"},  {Action::Up, 10, "select"},
        {Action::Up, 20, "select"},    {Action::Up, 24, "select"},   {Action::Up, 24, "cancel"},
        {Action::Right, 24, "cancel"}, {Action::Down, 14, "select"}, {Action::Down, 4, "select"},
        {Action::Down, 0, "select"},   {Action::Right, 1, "select"}, {Action::Left, 0, "select"},
    };
    enter("scene_setup_shell", "menu_setup");
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(engine::action_name(s.button)) + " to " + std::to_string(s.cursor));
        mark();
        press(s.button);
        EXPECT_EQ(global().Select, s.cursor);
        EXPECT_EQ(beeps(), Beeps{s.beep});
        // The device wears the skin under the cursor at once.
        EXPECT_EQ(global().Nubra["Core"]["Shell"], Value(s.cursor));
        EXPECT_EQ(frame(), "res/shell/shell_" + std::to_string(s.cursor) + ".png");
        EXPECT_EQ(name_shown(), "Skin" + std::to_string(s.cursor));
    }
}

TEST_F(SkinTest, AcceptKeepsTheSkinShown) {
    enter("scene_setup_shell", "menu_setup");
    press(Action::Up);
    press(Action::Right);
    press(Action::Accept);
    EXPECT_EQ(stem(), "scene_menu_setup");
    // Up then Right from 0 gives 10 + 1 = 11.
    EXPECT_EQ(global().Nubra["Core"]["Shell"], Value(11));
    EXPECT_EQ(frame(), "res/shell/shell_11.png");
    EXPECT_EQ(global().TempData, Value(9));                           // until an activity replaces it
    EXPECT_FALSE(std::filesystem::exists(user_dir() / "SAVE1.NBR"));  // reaches the slot only by a save
}

TEST_F(SkinTest, CancelPutsTheOldSkinBack) {
    // Zero moves matters too, since entry alone has already replaced skin 9 with skin 0.
    for (int moves : {0, 3}) {
        SCOPED_TRACE(moves);
        global().Nubra["Core"]["Shell"] = 9;
        enter("scene_setup_shell", "menu_setup");
        for (int i = 0; i < moves; ++i) press(Action::Right);
        press(Action::Cancel);
        EXPECT_EQ(stem(), "scene_menu_setup");
        EXPECT_EQ(global().Nubra["Core"]["Shell"], Value(9));
        EXPECT_EQ(frame(), "res/shell/shell_9.png");
        EXPECT_EQ(game->shell.background_sheet(), "res/shell/screen_2_bg.png");
        // Cancel leaves an empty dictionary here, whereas accept leaves the 9.
        EXPECT_EQ(global().TempData, Value(Dict{}));
    }
}

TEST_F(SkinTest, EachEditionOffersItsOwnSkins) {
    global().Nubra["Core"]["Version"] = "Blue";
    enter("scene_setup_shell", "menu_setup");
    // Cursor 0 stands for skin 7 in this edition, so the cursor is not always the skin's number.
    EXPECT_EQ(global().Nubra["Core"]["Shell"], Value(7));
    EXPECT_EQ(name_shown(), "Cobalt");
    for (Action a : {Action::Up, Action::Down, Action::Left, Action::Right}) {
        mark();
        press(a);
        EXPECT_EQ(beeps(), Beeps{"cancel"});
        EXPECT_EQ(global().Select, 0);
    }
}

}  // namespace
}  // namespace nubra::test
