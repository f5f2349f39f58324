// The four home menus: entry beeps, the cursor over the picture, the entries and
// their refusals, and the way back home.
#include <gtest/gtest.h>

#include "home/home_fixture.hpp"

namespace nubra {
namespace {

using engine::Action;
using test::HomeGame;
using Beeps = std::vector<std::string>;

// Arriving from a screen in accept_from sounds accept.wav, and from one in cancel_from cancel.wav.
// entries is also the number of frames in the menu's picture, one for each cursor position.
struct Menu {
    const char* stem;
    const char* name;
    int entries;
    std::vector<const char*> accept_from, cancel_from;
};

const Menu kMenus[] = {
    {"scene_info", "info", 4, {"home", "player"}, {"info_party", "info_player", "info_record"}},
    {"scene_gear", "gear", 3, {"home"}, {"gear_care", "gear_carton", "gear_item"}},
    {"scene_play", "play", 4, {"home"}, {"play_game", "play_quest", "play_battle", "play_travel"}},
    {"scene_gamemenu", "menu_menu", 4, {"home", "player"}, {"data", "menu_setup", "omake_dex", "quit"}},
};

TEST(HomeMenus, EntryBeepNameAndCursor) {
    for (const Menu& m : kMenus) {
        SCOPED_TRACE(m.stem);
        auto check = [&](const char* from, Beeps want) {
            HomeGame h;
            h.put_creature();
            // Starts away from 0 so that the reset on entry shows.
            h.global().Select = 3;
            h.enter(m.stem, from);
            EXPECT_EQ(h.beeps(), want) << "from " << from;
            EXPECT_EQ(h.global().Screen, m.name);
            EXPECT_EQ(h.global().Select, 0);
            EXPECT_EQ(h.node<engine::Sprite>("")->frame, 0);
        };
        for (const char* from : m.accept_from) check(from, {"accept.wav"});
        for (const char* from : m.cancel_from) check(from, {"cancel.wav"});
        for (const char* from : {"load", "save", "menu"}) check(from, {});
    }
    // The info and game menus greet an arrival from the player screen with a beep; gear and play
    // stay silent.
    HomeGame h;
    h.enter("scene_gear", "player");
    EXPECT_EQ(h.beeps(), Beeps{});
    h.enter("scene_play", "player");
    EXPECT_EQ(h.beeps(), Beeps{});
}

TEST(HomeMenus, CursorMovesOverThePictureAndStopsAtTheEnds) {
    for (const Menu& m : kMenus) {
        SCOPED_TRACE(m.stem);
        HomeGame h;
        h.enter(m.stem, "home");
        // The picture has to stay the first child of the root, as the test finds it by position.
        // The cast gives null for any other node type, and the ASSERT then stops the test before
        // sprite is used.
        auto* picture = h.game->engine.current()->root().children().front().get();
        auto* sprite = dynamic_cast<engine::Sprite*>(picture);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->hframes, m.entries);
        h.backend.sounds.clear();
        // The cursor does not wrap: at 0, Up only gives the refusal beep.
        h.press(Action::Up);
        EXPECT_EQ(h.beeps(), Beeps{"cancel.wav"});
        for (int i = 1; i < m.entries; ++i) {
            // Down and Right are the same step forward, so odd steps use one and even steps the
            // other.
            h.press(i % 2 ? Action::Down : Action::Right);
            EXPECT_EQ(sprite->frame, i);
            EXPECT_EQ(h.global().Select, i);
        }
        h.backend.sounds.clear();
        h.press(Action::Down);
        h.press(Action::Right);
        EXPECT_EQ(h.beeps(), (Beeps{"cancel.wav", "cancel.wav"}));
        EXPECT_EQ(sprite->frame, m.entries - 1);
        h.press(Action::Left);
        EXPECT_EQ(sprite->frame, m.entries - 2);
        h.press(Action::Up);
        EXPECT_EQ(h.global().Select, m.entries - 3);
    }
}

TEST(HomeMenus, CancelGoesHomeWithTheMenusNameLeft) {
    for (const Menu& m : kMenus) {
        HomeGame h;
        h.put_creature();
        // Queued before any screen opens, so draws on the way home meet 0 first and then 8.
        rng().push(0);
        rng().push(8);
        h.enter(m.stem, "home");
        h.press(Action::Cancel);
        EXPECT_EQ(h.stem(), "scene_home");
        // Sounds are not cleared after entry, so the list holds the entry beep first and then the
        // one for leaving.
        EXPECT_EQ(h.beeps(), (Beeps{"accept.wav", "cancel.wav"})) << m.stem;
    }
}

struct Entry {
    const char* stem;
    int cursor;
    const char* target;  // nullptr: refused
};

// Opens a menu from home, steps down to the entry and accepts it. Sounds are cleared just before
// Accept, so beeps() then covers that press alone: empty when the entry opens, cancel.wav when it
// is refused.
void pick(HomeGame& h, const char* stem, int cursor) {
    h.enter(stem, "home");
    for (int i = 0; i < cursor; ++i) h.press(Action::Down);
    h.backend.sounds.clear();
    h.press(Action::Accept);
}

TEST(HomeMenus, EntriesWithAnActiveCreature) {
    const Entry entries[] = {
        {"scene_info", 0, "scene_info_profile"},   {"scene_info", 1, "scene_info_player"},
        {"scene_info", 2, "scene_info_record"},    {"scene_info", 3, "scene_party_select"},
        {"scene_gear", 0, "scene_gear_care"},      {"scene_gear", 1, nullptr},
        {"scene_gear", 2, "scene_gear_item"},      {"scene_play", 0, "scene_game_train"},
        {"scene_play", 1, "scene_play_quest"},     {"scene_play", 2, "scene_play_battle"},
        {"scene_play", 3, "scene_play_travel"},    {"scene_gamemenu", 0, "scene_menu_data"},
        {"scene_gamemenu", 1, "scene_menu_setup"}, {"scene_gamemenu", 2, "scene_omake_dex"},
        {"scene_gamemenu", 3, "scene_menu_quit"},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(std::string(e.stem) + " " + std::to_string(e.cursor));
        HomeGame h;
        h.put_creature(5);
        // A second creature, with a gap between the slots: the party choice receives the occupied
        // slots as a list, 5 and 9, while the profile receives the active slot 5 alone.
        h.creature(9).set(h.creature(5).get());
        pick(h, e.stem, e.cursor);
        EXPECT_EQ(h.stem(), e.target ? e.target : e.stem);
        EXPECT_EQ(h.beeps(), e.target ? Beeps{} : Beeps{"cancel.wav"});
        const std::string target = e.target ? e.target : "";
        if (target == "scene_info_profile") {
            EXPECT_EQ(h.global().Selected[0], Value(int64_t(5)));
        } else if (target == "scene_party_select") {
            EXPECT_EQ(h.global().Selected[0], Value(List{5, 9}));
        } else if (target == "scene_omake_dex") {
            EXPECT_EQ(h.global().Screen, "menu_menu");
        }
    }
}

TEST(HomeMenus, KeepersHomeRefusesProfileCareAndTraining) {
    for (auto [stem, cursor] : {std::pair{"scene_info", 0}, {"scene_gear", 0}, {"scene_play", 0}}) {
        SCOPED_TRACE(stem);
        // No creature is put in, so these three entries have nobody active to work on.
        HomeGame h;
        pick(h, stem, cursor);
        EXPECT_EQ(h.stem(), stem);
        EXPECT_EQ(h.beeps(), Beeps{"cancel.wav"});
        // stem + 6 skips "scene_", so "scene_gear" reads as "gear".
        EXPECT_EQ(h.global().Screen, std::string(stem) == "scene_info" ? "info" : stem + 6);
    }
    // The other entries serve the keeper's home as well.
    HomeGame h;
    pick(h, "scene_info", 1);
    EXPECT_EQ(h.stem(), "scene_info_player");
}

TEST(HomeMenus, TrainingRefusesACreatureThatCannotAct) {
    HomeGame h;
    // Overwrites the true that put_creature stores, leaving an active creature that is otherwise
    // well.
    h.put_creature()["Core"]["isActionable"].set(Value(false));
    pick(h, "scene_play", 0);
    EXPECT_EQ(h.stem(), "scene_play");
    EXPECT_EQ(h.beeps(), Beeps{"cancel.wav"});
}

TEST(HomeMenus, EggCartonOpensForAnyEgg) {
    HomeGame h;
    // Slot 10 rather than the first, so an egg further along must count too. With no ID set, the
    // entry is refused.
    h.global().N()["Carton"][10]["ID"].set(Value(44));
    pick(h, "scene_gear", 1);
    EXPECT_EQ(h.stem(), "scene_gear_carton");

    HomeGame empty;
    pick(empty, "scene_gear", 1);
    EXPECT_EQ(empty.stem(), "scene_gear");
    EXPECT_EQ(empty.beeps(), Beeps{"cancel.wav"});
}

}  // namespace
}  // namespace nubra
