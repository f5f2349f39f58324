// The menu tables: every row a list screen of its own, and one row all a new list
// screen needs.
#include <gtest/gtest.h>

#include <set>

#include "scenes/menus.hpp"
#include "shell/device_fixture.hpp"

using namespace nubra;
using namespace nubra::test;
using engine::Action;

namespace {

// The tables are listed by hand, so a new table gets the checks of the first test below once its
// accessor is added here. The pointers point at the tables themselves and copy no rows.
std::vector<const MenuTable*> all_tables() {
    return {&battle_menus(), &boot_menus(), &care_menus(),      &extras_menus(), &front_menus(),  &home_menus(),
            &info_menus(),   &menu_menus(), &minigames_menus(), &new_menus(),    &outing_menus(), &reset_menus(),
            &store_menus(),  &town_menus(), &travel_menus(),    &venture_menus()};
}

// Every stem a row's presses switch to, with what the press was.
std::vector<std::pair<std::string, std::string_view>> destinations(const MenuRow& row) {
    // The labels are built here and owned by the result, while the stems stay views of the row's
    // text, so the row has to outlive the list. Empty stems are kept and left to the test to
    // judge. A row with four accepts and no callers, like scene_probe below, gives five pairs:
    // "accept on entry 0" to "accept on entry 3", then "cancel".
    std::vector<std::pair<std::string, std::string_view>> to;
    for (size_t i = 0; i < row.accept.size(); ++i)
        to.emplace_back("accept on entry " + std::to_string(i), row.accept[i].to);
    to.emplace_back("cancel", row.cancel.to);
    for (const MenuCaller& c : row.callers) {
        to.emplace_back("accept after " + std::string(c.caller), c.accept.to);
        to.emplace_back("cancel after " + std::string(c.caller), c.cancel.to);
    }
    return to;
}

class MenuTableTest : public DeviceTest {};

TEST_F(MenuTableTest, EveryRowIsWellFormedAndShownByTheListScreen) {
    build();
    start();
    std::set<std::string_view> stems;
    for (const MenuTable* table : all_tables()) {
        for (const MenuRow& row : *table) {
            SCOPED_TRACE(std::string(row.stem));
            // The set spans the tables, so a stem used in two different tables fails here just as
            // one used twice in the same table does.
            EXPECT_TRUE(stems.insert(row.stem).second) << "a stem has one row";
            // Searching backwards from position 0 can match at the start alone, which makes this a
            // test for the prefix. The picture's path is checked the same way.
            EXPECT_EQ(row.stem.rfind("scene_", 0), 0u);
            EXPECT_EQ(row.picture.rfind("res/screen/", 0), 0u);
            EXPECT_GT(row.entries, 0);
            EXPECT_EQ(row.accept.size(), size_t(row.entries)) << "one accept pick per entry";
            // A row with callers may give neither a target nor an action for its own cancel, as
            // each caller brings a cancel of its own.
            if (!row.callers.empty()) {
                EXPECT_TRUE(row.cancel.to.empty() && !row.cancel.act) << "the callers choose the cancel";
            }
            for (const auto& [press, to] : destinations(row)) {
                // An empty target is accepted: such a press switches to no screen. One that is
                // filled in must name a scene the engine knows, or the switch would fail only when
                // a player pressed the button.
                EXPECT_TRUE(to.empty() || game->engine.has_scene(std::string(to))) << press << " leads to " << to;
            }
            // No screen class registered under the same stem takes its place.
            game->global.Screen = "elsewhere";
            game->engine.change_scene(std::string(row.stem));
            EXPECT_NE(dynamic_cast<ListMenu*>(game->engine.current()), nullptr);
        }
    }
}

// Shared by the tests of this program, so OneRow sets it back to 0 before each of its tests.
int acted = 0;
// Used once as a guard and once as an action, to show that a false from either one stops the
// switch. It does not count its runs.
bool refuse(Game&) { return false; }
bool act(Game&) {
    ++acted;
    return true;
}

// A list screen added by one row and nothing else.
const MenuTable& probe_table() {
    // Static, so the reference handed out stays valid after the call. The four entries of the
    // first row cover the ways an accept can end: a plain switch, a guard that refuses, an action
    // followed by a name of its own, and an action that refuses.
    static const MenuTable table = {
        {
            .stem = "scene_probe",
            .name = "probe",
            .picture = "res/screen/probe.png",
            .entries = 4,
            .beeps = {.accept = {"menu"}, .cancel = {"child"}, .save = {"child_ok"}, .silent = {"quiet"}},
            .accept = {{.to = "scene_next"},
                       {.to = "scene_next", .guard = refuse, .act = act},
                       {.to = "scene_next", .name = "probe_ok", .act = act},
                       {.to = "scene_next", .act = refuse}},
            .cancel = {.to = "scene_back"},
        },
        // Greets only the callers it knows and serves two of them.
        {
            .stem = "scene_serving",
            .name = kKeepCaller,
            .reset_cursor = When::Known,
            .picture = "res/screen/serving.png",
            .entries = 2,
            .beeps = {.accept = {"a", "b"}},
            .accept = {{.act = act}, {.act = act}},
            .callers =
                {{.caller = "a", .accept = {.to = "scene_next", .name = "done_a"}, .cancel = {.to = "scene_back"}},
                 {.caller = "b", .accept = {.to = "scene_back"}, .cancel = {.to = "scene_next", .name = "b_back"}}},
        },
        {
            .stem = "scene_known",
            .name = "known",
            .write_name = When::Known,
            .reset_cursor = When::Known,
            .picture = "res/screen/known.png",
            .entries = 2,
            .beeps = {.cancel = {"child"}, .otherwise = Beep::Accept},
            .accept = {{}, {}},
        },
    };
    return table;
}

class OneRow : public DeviceTest {
protected:
    void SetUp() override {
        // The game has to be up before the rows are added to it. The two scenes named here are the
        // targets that the probe rows switch to.
        boot("Linux", {"scene_next", "scene_back"});
        add_menus(*game, probe_table());
        acted = 0;
    }
    // The name and the cursor must be in place before the switch, because entering the screen
    // reads the first and may reset the second. The cursor starts at 1 by default so that a reset
    // to 0 can be told from a cursor left alone.
    void enter_from(const std::string& stem, const std::string& previous, int64_t cursor = 1) {
        game->global.Screen = previous;
        game->global.Select = cursor;
        game->engine.change_scene(stem);
    }
    // Counts from wherever the cursor stands. After entering scene_probe that is 0, so down(2)
    // ends on entry 2.
    void down(int n) {
        for (int i = 0; i < n; ++i) press(Action::Down);
    }
};

TEST_F(OneRow, GreetsByTheCallersNameAndWritesItsOwn) {
    struct Case {
        const char* stem;
        const char* previous;
        const char* beep;  // "" none
        const char* name;  // left in global.Screen
        int64_t cursor;
    };
    // The last row shows that beep and name are decided apart. "stranger" is in no list of
    // scene_known, so `otherwise` gives accept.wav, yet When::Known holds back both the name and
    // the cursor reset, leaving "stranger" and 1.
    const Case cases[] = {
        {"scene_probe", "menu", "accept.wav", "probe", 0},
        {"scene_probe", "child", "cancel.wav", "probe", 0},
        {"scene_probe", "child_ok", "save.wav", "probe", 0},
        {"scene_probe", "quiet", "", "probe", 0},
        {"scene_probe", "stranger", "", "probe", 0},
        {"scene_serving", "a", "accept.wav", "a", 0},
        {"scene_serving", "stranger", "", "stranger", 1},
        {"scene_known", "child", "cancel.wav", "known", 0},
        {"scene_known", "stranger", "accept.wav", "stranger", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stem) + " after \"" + c.previous + "\"");
        // The count is compared as a difference, since the cases share one game and the sounds add
        // up. It is also what proves silence: the case after "quiet" expects no increase.
        const int before = beeps();
        enter_from(c.stem, c.previous);
        ASSERT_NE(dynamic_cast<ListMenu*>(game->engine.current()), nullptr);
        EXPECT_EQ(beeps(), before + (*c.beep ? 1 : 0));
        if (*c.beep) {
            EXPECT_EQ(beep(), c.beep);
        }
        EXPECT_EQ(game->global.Screen, c.name);
        EXPECT_EQ(game->global.Select, c.cursor);
    }
}

TEST_F(OneRow, AcceptRunsTheEntrysPickAndCancelGoesBack) {
    struct Case {
        int entry;
        const char* shown;  // the screen after accept
        const char* beep;   // "" none
        int acted;
        const char* seen;  // what the next screen found in global.Screen ("" not reached)
    };
    const Case cases[] = {
        {0, "scene_next", "", 0, "probe"},
        {1, "scene_probe", "cancel.wav", 0, ""},  // the guard refuses before the action
        {2, "scene_next", "", 1, "probe_ok"},
        {3, "scene_probe", "cancel.wav", 0, ""},  // the action refuses
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        acted = 0;
        log.clear();
        enter_from("scene_probe", "menu");
        down(c.entry);
        // Taken after the entry and the moves down, so that their beeps are not counted as the
        // answer to the accept.
        const int before = beeps();
        press(Action::Accept);
        EXPECT_EQ(game->engine.current_stem(), c.shown);
        EXPECT_EQ(beeps(), before + (*c.beep ? 1 : 0));
        if (*c.beep) {
            EXPECT_EQ(beep(), c.beep);
        }
        // Entries 1 and 3 both expect 0 for different reasons: on entry 1 the guard keeps `act`
        // from running, on entry 3 the action is `refuse`, which counts nothing.
        EXPECT_EQ(acted, c.acted);
        // The name is read from the target's log line, which holds what the target found on
        // entering. For entry 2 that is "scene_next after probe_ok". After a refusal there is no
        // such line, and the row's own name must still stand.
        if (*c.seen) {
            ASSERT_FALSE(log.empty());
            EXPECT_EQ(log.back(), std::string(c.shown) + " after " + c.seen);
        } else {
            EXPECT_EQ(game->global.Screen, "probe");
        }
    }
    enter_from("scene_probe", "menu");
    press(Action::Cancel);
    EXPECT_EQ(log.back(), "scene_back after probe");
}

TEST_F(OneRow, TheCallerChoosesWherePressesGo) {
    enter_from("scene_serving", "a");
    press(Action::Accept);
    // The two parts of the pick come from different places: entry 0 supplies the action, and
    // caller "a" supplies the target and the name "done_a".
    EXPECT_EQ(acted, 1);
    EXPECT_EQ(log.back(), "scene_next after done_a");
    enter_from("scene_serving", "b");
    press(Action::Cancel);
    EXPECT_EQ(acted, 1) << "cancel runs no entry's action";
    EXPECT_EQ(log.back(), "scene_next after b_back");
    // A caller it does not serve: accept acts and stays, cancel does nothing.
    enter_from("scene_serving", "stranger", 0);
    // The cursor was passed as 0 because this row resets it for known callers alone. The accept
    // still runs the entry's action, taking the count from 1 to 2, but without a caller's pick
    // there is no target to go to.
    press(Action::Accept);
    press(Action::Cancel);
    EXPECT_EQ(acted, 2);
    EXPECT_EQ(game->engine.current_stem(), "scene_serving");
    EXPECT_EQ(game->global.Screen, "stranger");
}

}  // namespace
