// The species choosers: the keeper's (25 rows of `players`), the starter's and the
// replacement's (3 rows of `starters`: species 2, 3 and 10).
#include "newgame/world.hpp"
#include "scenes/new/species_chooser.hpp"

namespace nubra {
namespace {

using engine::Action;
using test::newgame::World;

int64_t cell(World& w, int c) { return w.global().Selected[c].i(); }

std::string species_picture(int64_t id) { return "res/species/" + std::to_string(id) + "_1.png"; }

TEST(SpeciesChooser, SpeciesStageStepsByOneAndByTen) {
    World w;
    w.open("scene_player", "version");
    EXPECT_EQ(w.beep(), "accept.wav");
    EXPECT_EQ(w.global().Screen, "player");
    ASSERT_NE(w.sprite(species_picture(1)), nullptr);
    EXPECT_TRUE(w.label_shown("Sp1"));

    struct Step {
        Action button;
        int64_t row;
        const char* beep;
    } steps[] = {
        {Action::Down, 0, ""},
        {Action::Left, 0, ""},
        {Action::Up, 10, "select.wav"},
        {Action::Up, 20, "select.wav"},
        {Action::Up, 24, "select.wav"},
        {Action::Up, 24, ""},
        {Action::Right, 24, ""},
        {Action::Down, 14, "select.wav"},
        {Action::Down, 4, "select.wav"},
        {Action::Down, 0, "select.wav"},
        {Action::Right, 1, "select.wav"},
        {Action::Left, 0, "select.wav"},
    };
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE("step " + std::to_string(n++));
        w.press(s.button);
        EXPECT_EQ(w.global().Select, s.row);
        EXPECT_EQ(w.beep(), s.beep);
        EXPECT_NE(w.sprite(species_picture(s.row + 1)), nullptr);
        EXPECT_TRUE(w.label_shown("Sp" + std::to_string(s.row + 1)));
        EXPECT_EQ(cell(w, SpeciesChooser::kStageCell), 0);
    }
}

TEST(SpeciesChooser, ShortListsClampAndAListOfOneDoesNotMove) {
    World w;
    w.open("scene_starter_select_free", "starter");
    w.press(Action::Up);
    EXPECT_EQ(w.global().Select, 2);  // clamped to the last row
    w.press(Action::Down);
    EXPECT_EQ(w.global().Select, 0);

    World one;
    one.res.write("res/data/starters.csv", "ID,Species,Type 1,Type 2\n3,Sp3,Fire,-\n");
    one.open("scene_starter_select_free", "starter");
    one.beeps();
    for (Action a : {Action::Left, Action::Right, Action::Up, Action::Down}) one.press(a);
    EXPECT_EQ(one.global().Select, 0);
    EXPECT_TRUE(one.beeps().empty());
}

TEST(SpeciesChooser, GenderAndColourStages) {
    World w;
    w.open("scene_player", "version");
    w.press(Action::Right);
    w.press(Action::Right);  // row 2: species 3
    w.beeps();

    w.press(Action::Accept);
    EXPECT_EQ(w.beep(), "accept.wav");
    EXPECT_EQ(cell(w, SpeciesChooser::kStageCell), 1);
    EXPECT_EQ(cell(w, SpeciesChooser::kGenderCell), -1);
    EXPECT_TRUE(w.label_shown("Female"));
    // In the gender stage up and down do nothing and the cursor stays.
    w.press(Action::Up);
    EXPECT_EQ(w.global().Select, 2);
    EXPECT_EQ(w.beep(), "");

    // Presses give genders 1, 0, 1; the picture follows in that gender's row.
    for (int64_t want : {1, 0, 1}) {
        w.press(want == 1 ? Action::Left : Action::Right);
        EXPECT_EQ(cell(w, SpeciesChooser::kGenderCell), want);
        EXPECT_EQ(w.beep(), "select.wav");
        ASSERT_NE(w.sprite(species_picture(3)), nullptr);
        EXPECT_EQ(w.sprite(species_picture(3))->frame, 16 * want);
        EXPECT_TRUE(w.label_shown(want ? "Male" : "Female"));
    }

    // Colour: a plain screen and the colour picture in frame colour + 2 x gender.
    const std::string colour = "res/species/colour/clr_1_3.png";
    w.press(Action::Accept);
    EXPECT_EQ(w.beep(), "accept.wav");
    EXPECT_EQ(cell(w, SpeciesChooser::kStageCell), 2);
    EXPECT_FALSE(w.game->shell.foreground_visible());
    EXPECT_EQ(w.game->shell.background_sheet(), "res/shell/screen_1_bg.png");
    ASSERT_NE(w.sprite(colour), nullptr);
    EXPECT_EQ(w.sprite(colour)->frame, 2);
    EXPECT_EQ(w.sprite(species_picture(3)), nullptr);
    w.press(Action::Right);
    EXPECT_EQ(w.beep(), "select.wav");
    EXPECT_EQ(cell(w, SpeciesChooser::kColourCell), 1);
    EXPECT_EQ(w.sprite(colour)->frame, 3);

    // Back to the gender stage: the skin's sheets and the species picture return.
    w.press(Action::Cancel);
    EXPECT_EQ(w.beep(), "cancel.wav");
    EXPECT_EQ(cell(w, SpeciesChooser::kStageCell), 1);
    EXPECT_TRUE(w.game->shell.foreground_visible());
    EXPECT_EQ(w.game->shell.background_sheet(), "res/shell/screen_4_bg.png");
    EXPECT_NE(w.sprite(species_picture(3)), nullptr);
    EXPECT_EQ(w.sprite(colour), nullptr);

    // Forward again: colour 0 again, and the next press shows colour 1.
    w.press(Action::Accept);
    EXPECT_EQ(w.sprite(colour)->frame, 2);
    w.press(Action::Left);
    EXPECT_EQ(w.sprite(colour)->frame, 3);

    w.press(Action::Accept);
    EXPECT_EQ(w.scene(), "scene_nickname");
    EXPECT_EQ(w.global().Screen, "player");
    EXPECT_EQ(w.N()["Player"]["Species"].i(), 3);
    EXPECT_EQ(w.N()["Player"]["Gender"].i(), 1);
    EXPECT_EQ(w.N()["Player"]["Alt"].i(), 1);
    EXPECT_EQ(w.global().Selected, Global::default_selected());
    EXPECT_EQ(w.game->shell.background_sheet(), "res/shell/screen_4_bg.png");
}

TEST(SpeciesChooser, ThreeAcceptsRecordTheGenderShownAndColourZero) {
    World w;
    w.N()["Party"][1]["Core"]["Form"].set(4);
    w.open("scene_starter_select_free", "starter");
    w.press(Action::Right);
    for (int i = 0; i < 3; ++i) w.press(Action::Accept);
    EXPECT_EQ(w.scene(), "scene_nickname");
    EXPECT_EQ(w.global().Screen, "starter_select");
    Ref core = w.N()["Party"][1]["Core"];
    EXPECT_EQ(core["Species"].i(), 3);
    EXPECT_EQ(core["Gender"].i(), 0);
    EXPECT_EQ(core["Alt"].i(), 0);
    EXPECT_EQ(core["Form"].i(), 1);
}

TEST(SpeciesChooser, CancelGoesOneStageBack) {
    World w;
    w.open("scene_player", "version");
    w.press(Action::Accept);
    w.press(Action::Accept);
    w.beeps();
    w.press(Action::Cancel);
    EXPECT_EQ(cell(w, SpeciesChooser::kStageCell), 1);
    w.press(Action::Cancel);
    EXPECT_EQ(cell(w, SpeciesChooser::kStageCell), 0);
    EXPECT_FALSE(w.label_shown("Female"));
    EXPECT_EQ(w.beeps(), (std::vector<std::string>{"cancel.wav", "cancel.wav"}));
    w.press(Action::Cancel);
    EXPECT_EQ(w.scene(), "scene_version");
    EXPECT_EQ(w.global().Screen, "version");
    EXPECT_EQ(w.beep(), "cancel.wav");  // the edition screen's, on entry

    w.open("scene_starter_select_free", "starter");
    w.press(Action::Cancel);
    EXPECT_EQ(w.scene(), "scene_starter");
}

TEST(SpeciesChooser, BackFromTheNameEntry) {
    World w;
    w.open("scene_player", "version");
    for (int i = 0; i < 12; ++i) w.press(Action::Right);
    w.press(Action::Accept);
    w.press(Action::Right);  // gender 1
    w.press(Action::Accept);
    w.press(Action::Accept);
    ASSERT_EQ(w.scene(), "scene_nickname");
    w.press(Action::Cancel);
    ASSERT_EQ(w.scene(), "scene_player");
    EXPECT_EQ(w.beeps().back(), "cancel.wav");
    EXPECT_EQ(w.global().Select, 12);
    EXPECT_EQ(cell(w, SpeciesChooser::kStageCell), 0);
    EXPECT_EQ(cell(w, SpeciesChooser::kGenderCell), -1);
    EXPECT_EQ(w.N()["Player"]["Species"].i(), 13);  // kept until the next last accept
    EXPECT_EQ(w.N()["Player"]["Gender"].i(), 1);

    w.open("scene_starter_select_free", "starter");
    w.press(Action::Right);
    for (int i = 0; i < 3; ++i) w.press(Action::Accept);
    w.beeps();
    w.press(Action::Cancel);
    ASSERT_EQ(w.scene(), "scene_starter_select_free");
    EXPECT_EQ(w.beep(), "cancel.wav");
    EXPECT_EQ(w.global().Select, 0);
}

TEST(SpeciesChooser, ReplacementMustChooseAndKeepsItsColour) {
    World w;
    const std::string bg = w.game->shell.background_sheet();
    w.open("scene_replace_starter", "death");
    EXPECT_EQ(w.beep(), "accept.wav");
    EXPECT_EQ(w.global().Screen, "replace_starter");
    for (Action a : {Action::Up, Action::Up}) w.press(a);
    EXPECT_EQ(w.global().Select, 0);  // no steps of ten here
    EXPECT_EQ(w.beep(), "");
    w.press(Action::Cancel);
    EXPECT_EQ(w.beep(), "cancel.wav");
    EXPECT_EQ(w.scene(), "scene_replace_starter");

    w.press(Action::Right);
    w.press(Action::Right);  // species 10
    w.press(Action::Accept);
    w.press(Action::Accept);  // colour stage; the colour shows 0 and is not reset
    EXPECT_TRUE(w.label_shown("Shade A"));
    w.press(Action::Right);
    EXPECT_EQ(cell(w, SpeciesChooser::kColourCell), 1);
    w.beeps();
    w.press(Action::Cancel);
    EXPECT_EQ(w.beep(), "cancel.wav");
    EXPECT_FALSE(w.label_shown("Shade B"));
    w.press(Action::Accept);
    EXPECT_TRUE(w.label_shown("Shade B"));
    EXPECT_EQ(w.game->shell.background_sheet(), bg);  // the sheets stay
    EXPECT_EQ(w.sprite("res/species/colour/clr_1_10.png"), nullptr);
    w.press(Action::Left);
    w.press(Action::Left);
    w.press(Action::Accept);
    EXPECT_EQ(w.scene(), "scene_nickname_game");
    EXPECT_EQ(w.global().Screen, "replace_starter");
    Value want(Dict{{"Species", 10}, {"Gender", 0}, {"Alt", 1}, {"Form", 1}, {"Nickname", "Anon"}});
    EXPECT_EQ(w.global().Selected[0], want);
    EXPECT_EQ(w.global().Selected[1], Value(0));
}

}  // namespace
}  // namespace nubra
