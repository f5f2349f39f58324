// The device settings: birthday, user name, sound switches, window size and the
// device information page.
#include "front/front_fixture.hpp"
#include "records/value_print.hpp"

namespace nubra::test {
namespace {

using engine::Action;

class SettingsTest : public FrontTest {
protected:
    void SetUp() override {
        make();
        global().launch_game();
    }
    std::string label(const std::string& name) {
        auto* l = dynamic_cast<engine::Label*>(game->engine.current()->root().find(name));
        return l ? l->text : "<none>";
    }
    // The texts the screen shows, in order.
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const auto& n : game->engine.current()->root().children())
            if (auto* l = dynamic_cast<engine::Label*>(n.get())) out.push_back(l->text);
        return out;
    }
    // Reads the device record back from its file, so a test can tell what was stored from what is
    // merely in memory. An unreadable file gives an empty Value.
    Value stored(const char* section, const char* key) {
        auto memory = global().read_record_file(user_dir() / "MEMENTO.NBR");
        return memory ? (*memory)[section][key] : Value();
    }
};

struct BdayCase {
    const char* what;
    int day, month;  // stored before
    std::vector<Action> presses;
    int shown_day, shown_month;  // after the presses
    Beeps last;                  // beeps of the last press
};
// GoogleTest finds this through the type's namespace; it makes a failing case print its name
// instead of its bytes.
void PrintTo(const BdayCase& c, std::ostream* os) { *os << c.what; }

// Up and Down move the day by one, while Left and Right jump between marks, such as 15 to 5, 5 to
// 1 and 25 to the last day. A changed month cuts the day to fit: 31 January goes to 28 February. A
// move past the end changes nothing and beeps cancel. Rows without presses show how stored values
// are brought into range on entry, so day 40 of month 13 becomes day 31 of month 12.
const BdayCase kBday[] = {
    {"31 January to February", 31, 1, {Action::Accept, Action::Up}, 28, 2, {"select"}},
    {"25 of a 31-day month, right", 25, 3, {Action::Right}, 31, 3, {"select"}},
    {"5, left", 5, 3, {Action::Left}, 1, 3, {"select"}},
    {"15, left", 15, 3, {Action::Left}, 5, 3, {"select"}},
    {"last day, up", 30, 4, {Action::Up}, 30, 4, {"cancel"}},
    {"last day, right", 28, 2, {Action::Right}, 28, 2, {"cancel"}},
    {"first day, down", 1, 6, {Action::Down}, 1, 6, {"cancel"}},
    {"first day, left", 1, 6, {Action::Left}, 1, 6, {"cancel"}},
    {"day up", 9, 6, {Action::Up}, 10, 6, {"select"}},
    {"month 12, up", 3, 12, {Action::Accept, Action::Up}, 3, 12, {"cancel"}},
    {"month 12, right", 3, 12, {Action::Accept, Action::Right}, 3, 12, {"cancel"}},
    {"month 1, down", 3, 1, {Action::Accept, Action::Down}, 3, 1, {"cancel"}},
    {"month down, left", 31, 3, {Action::Accept, Action::Left}, 28, 2, {"select"}},
    {"31 July to June", 31, 7, {Action::Accept, Action::Down}, 30, 6, {"select"}},
    {"31 July to August", 31, 7, {Action::Accept, Action::Up}, 31, 8, {"select"}},
    {"no birthday stored", 0, 0, {}, 1, 1, {"accept"}},
    {"day 0 of March", 0, 3, {}, 1, 3, {"accept"}},
    {"old file, day and month too big", 40, 13, {}, 31, 12, {"accept"}},
    {"old file, month below 1", 30, -2, {}, 30, 1, {"accept"}},
    {"old file, April 31", 31, 4, {}, 30, 4, {"accept"}},
};

class BdayTest : public SettingsTest, public ::testing::WithParamInterface<BdayCase> {};

TEST_P(BdayTest, DayAndMonthStayInTheCalendar) {
    const BdayCase& c = GetParam();
    global().Tavik["User"]["Birth"]["Day"] = c.day;
    global().Tavik["User"]["Birth"]["Month"] = c.month;
    enter("scene_bday", "user");
    for (Action a : c.presses) {
        // Marking before each press leaves the sounds of the last one. Without presses the loop
        // does not run, and beeps() holds the greeting of the screen.
        mark();
        press(a);
    }
    EXPECT_EQ(beeps(), c.last);
    std::vector<std::string> want{std::to_string(c.shown_day), std::to_string(c.shown_month)};
    EXPECT_EQ(texts(), want);
    // Stored only when the month is accepted.
    EXPECT_EQ(global().Tavik["User"]["Birth"]["Day"], Value(c.day));
    // Select 0 is the day field, where Accept moves on to the month. Rows that already pressed
    // Accept are on the month and need just the one press below.
    if (global().Select == 0) press(Action::Accept);
    mark();
    press(Action::Accept);
    EXPECT_EQ(stem(), "scene_user");
    EXPECT_EQ(beeps(), Beeps{"save"});
    // The corrected date is stored, not the one found: 31 April ends up as 30 April in memory and
    // in the file.
    EXPECT_EQ(global().Tavik["User"]["Birth"], Value(Dict{{"Month", c.shown_month}, {"Day", c.shown_day}}));
    EXPECT_EQ(stored("User", "Birth"), global().Tavik["User"]["Birth"]);
}

INSTANTIATE_TEST_SUITE_P(Edges, BdayTest, ::testing::ValuesIn(kBday));

TEST_F(SettingsTest, BirthdayCancelStepsBackFieldByFieldAndStoresNothing) {
    global().Tavik["User"]["Birth"] = Dict{{"Month", 0}, {"Day", 0}};
    enter("scene_bday", "user");
    press(Action::Up);
    press(Action::Accept);
    EXPECT_EQ(global().Select, 1);
    mark();
    press(Action::Cancel);  // back to the day field, silently
    EXPECT_EQ(beeps(), Beeps{});
    EXPECT_EQ(global().Select, 0);
    EXPECT_EQ(stem(), "scene_bday");
    press(Action::Cancel);
    EXPECT_EQ(stem(), "scene_user");
    // Memory began with 0 and 0, the file has 1 and 1, and the screen had reached day 2 of month
    // 1. Three different dates show that neither place was written.
    EXPECT_EQ(global().Tavik["User"]["Birth"], Value(Dict{{"Month", 0}, {"Day", 0}}));
    EXPECT_EQ(stored("User", "Birth"), Value(Dict{{"Month", 1}, {"Day", 1}}));  // the file as the boot left it
}

TEST_F(SettingsTest, UserNameIsStoredAsTyped) {
    for (std::string name : {std::string("Io ../x"), std::string()}) {
        SCOPED_TRACE(name);
        enter("scene_username", "user");
        auto* field = game->engine.focused_text();
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text, "");
        // The current name is offered as a hint and not as text, so in the second round the field
        // is empty again and hints at the first name.
        EXPECT_EQ(field->hint, global().Tavik["User"]["Name"].s());
        type(name);
        mark();
        press(Action::KeyboardAccept);
        EXPECT_EQ(stem(), "scene_user");
        EXPECT_EQ(beeps(), Beeps{"save"});
        EXPECT_EQ(global().Tavik["User"]["Name"], Value(name));
        EXPECT_EQ(stored("User", "Name"), Value(name));
    }
}

TEST_F(SettingsTest, UserNameCancelKeepsTheName) {
    enter("scene_username", "user");
    EXPECT_EQ(game->engine.focused_text()->hint, "Sleepyhead");
    type("Zed");
    press(Action::KeyboardCancel);
    EXPECT_EQ(global().Tavik["User"]["Name"], Value("Sleepyhead"));
}

TEST_F(SettingsTest, SoundSwitchesStoreAndApplyAtOnce) {
    struct Case {
        const char* stem;
        const char* back;
        int choice;
        const char* field;
        bool value;
        engine::Player player;
        double db;
        Beeps greeting;  // the sound menu's greeting
    };
    // Choice 1 turns the sound off, which is -80 dB, and choice 0 turns it on at 0 dB. Each pair
    // goes off first, so the on row has a change to show. The rows share one device record, so
    // their order matters.
    const Case cases[] = {
        {"scene_bgm", "scene_sound", 1, "Music", false, engine::Player::MusicBox, -80, {"accept"}},
        {"scene_bgm", "scene_sound", 0, "Music", true, engine::Player::MusicBox, 0, {"accept"}},
        {"scene_sfx", "scene_sound", 1, "SFX", false, engine::Player::Beeper, -80, {"accept"}},
        {"scene_sfx", "scene_sound", 0, "SFX", true, engine::Player::Beeper, 0, {"accept"}},
        {"scene_setup_bgm", "scene_setup_sound", 1, "Music", false, engine::Player::MusicBox, -80, {"save"}},
        {"scene_setup_bgm", "scene_setup_sound", 0, "Music", true, engine::Player::MusicBox, 0, {"save"}},
        {"scene_setup_sfx", "scene_setup_sound", 1, "SFX", false, engine::Player::Beeper, -80, {"save"}},
        {"scene_setup_sfx", "scene_setup_sound", 0, "SFX", true, engine::Player::Beeper, 0, {"save"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stem) + " " + std::to_string(c.choice));
        enter(c.stem, "sound");
        if (c.choice) press(Action::Down);
        console().clear();
        mark();
        press(Action::Accept);
        EXPECT_EQ(stem(), c.back);
        EXPECT_EQ(beeps(), c.greeting);
        EXPECT_EQ(global().Tavik["Core"][c.field], Value(c.value));
        // The level is read at the backend, indexed by player, which shows that the switch took
        // effect and was not merely recorded.
        EXPECT_EQ(backend.volume_db[int(c.player)], c.db);
        // Stored every time, also when the value was already the stored one.
        EXPECT_TRUE(console().saw("Keeping memories..."));
        EXPECT_EQ(stored("Core", c.field), Value(c.value));
    }
}

TEST_F(SettingsTest, WindowSizeAppliesToTheRunningWindowOnly) {
    for (int n = 0; n < 4; ++n) {
        // The cursor position plus one is the scale: no Down gives 1, three give 4. Even rounds
        // enter with "setup" and odd rounds with "menu_setup", so both are covered.
        enter("scene_size", n % 2 ? "menu_setup" : "setup");
        for (int i = 0; i < n; ++i) press(Action::Down);
        press(Action::Accept);
        EXPECT_EQ(backend.scale, n + 1);
    }
    enter("scene_size", "setup");
    press(Action::Down);
    press(Action::Cancel);
    EXPECT_EQ(backend.scale, 4);  // cancel changes nothing
    EXPECT_FALSE(global().Tavik["Core"].has("Size"));
}

TEST_F(SettingsTest, DeviceInformationShowsTheDeviceRecord) {
    enter("scene_check", "setup");
    EXPECT_EQ(label("REGION"), "NTSC");
    EXPECT_EQ(label("REVISION"), "23.5");
    EXPECT_EQ(label("UPDATE"), "1.4b");
    EXPECT_EQ(label("TOKEN"), std::to_string(global().Tavik["User"]["Token"].i()));
    // The label equals the plain decimal number above, so the token itself has ten characters and
    // the screen adds no padding.
    EXPECT_EQ(label("TOKEN").size(), 10u);
}

}  // namespace
}  // namespace nubra::test
