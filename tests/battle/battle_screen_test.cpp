// The quick battle on the headless engine: the intro, the attacks with their
// beeps, poses and bars, the knock-out, the pay-out and the exit, decided by the
// same draws as the rules alone; buttons change nothing, and leaving stops it.
#include <gtest/gtest.h>

#include <map>

#include "battle/battle_fixture.hpp"
#include "engine/headless.hpp"
#include "game/game.hpp"
#include "game/screen.hpp"
#include "scenes/battle/battle_quick.hpp"
#include "support/device.hpp"

namespace nubra::test::battle {
namespace {

using engine::Action;
using Beeps = std::vector<std::string>;

class StandIn : public Screen {
public:
    using Screen::Screen;
};

class BattleScreen : public ::testing::Test, public TestWorld {
protected:
    BattleScreen() : TestWorld(fixture_world()) {
        Sp keeper, pet;
        keeper.hp = 12;
        keeper.ability1 = "34";  // prickly: the pet's short moves cost it
        pet.attacks[3] = 9;      // a long dart among its moves
        table("species", species_csv({keeper, pet}));
        table("attacks", kAttacks);
        table("forms", kForms);
        table("personalities", kPersonalities);
        table("tourneys", tourneys_csv());
        table("shell", "SheetID\n1\n");
        build();
        for (const char* stem : {"scene_home", "scene_stand_in"}) stand_in<StandIn>(stem);
        show("scene_stand_in");
        Global& g = game->global;
        g.Nubra["Tray"]["Adopt"]["Species"] = List{0, 0, 0, 0, 0};
        g.Nubra["Player"]["Species"] = 0;
        g.Nubra["Player"]["Level"] = 8;  // slower than the pet: the pet attacks first
        Value& c = g.Nubra["Party"][1];
        c = Global::blank_creature();
        c["Core"]["Species"] = 1;
        c["Core"]["Level"] = 10;
        c["Core"]["Status"] = 0;
        c["Core"]["Emotion"] = "Upbeat";
        c["Personality"][1] = 1;
        c["Personality"][2] = 1;
        for (const char* n : {"Hunger", "Energy", "Mood", "Stress", "Spirit", "Fun"}) c["Decay"][n] = 100.0;
        g.Nubra["Core"]["Active"] = 1;
        g.Nubra["Time"]["Minute"] = 0;
        // A spar: the keeper against the active creature.
        g.clear_battlers();
        g.BattlerData[0]["Type"] = "Player";
        g.BattlerData[0]["Species"] = 0;
        g.BattlerData[1]["Type"] = "Party";
        g.BattlerData[1]["Slot"] = 1;
        g.BattlerData[1]["Species"] = 1;
        g.BattlerData[1]["Gender"] = 1;
    }
    Global& g() { return game->global; }
    void start(const char* mode, uint64_t seed) {
        rng().seed(seed);
        backend.sounds.clear();
        console().clear();
        g().Screen = mode;
        game->engine.change_scene("scene_battle_quick");
    }
    // Runs the clock until the battle has left, in the small steps a display would.
    double run_out(double limit = 3600) {
        double t = 0;
        while (game->engine.current_stem() == "scene_battle_quick" && t < limit) {
            game->engine.advance(0.05);
            t += 0.05;
        }
        return t;
    }
    template <class T = engine::Node>
    T* node(const std::string& name) {
        return shown_node<T>(*game, name);
    }
    Beeps beeps() const { return beeper_files(backend); }

    // The game again with the battle and the home alone, the records kept: every
    // exit to another screen leads nowhere.
    void battle_alone() {
        const Value nubra = g().Nubra, pair = g().BattlerData, temp = g().TempData;
        make_game();
        stand_in<BattleQuick>("scene_battle_quick");
        for (const char* stem : {"scene_home", "scene_stand_in"}) stand_in<StandIn>(stem);
        show("scene_stand_in");
        g().Nubra = nubra;
        g().BattlerData = pair;
        g().TempData = temp;
    }

    // The same fight decided by the rules alone from the same records and seed:
    // the beeps and lines the screen should give, and the records it should leave.
    struct Expected {
        Beeps beeps;
        std::vector<std::string> lines;
        Value nubra;
        int turns = 0;
        std::string next;
    };
    Expected decide(const char* mode, uint64_t seed) {
        Global& gl = g();
        const Value nubra = gl.Nubra, tavik = gl.Tavik, pair = gl.BattlerData, temp = gl.TempData;
        const std::string screen = gl.Screen;
        Expected x;
        rng().seed(seed);
        gl.Screen = mode;
        gl.init_battle_bonus();
        nubra::battle::QuickBattle b(gl, rng(), *nubra::battle::mode_of(mode),
                                     [&](const std::string& l) { x.lines.push_back(l); });
        EXPECT_TRUE(b.init_battlers());
        x.beeps.push_back("battle.wav");
        b.pick_attack();
        int side = b.first_attacker();
        while (true) {
            b.begin_attack(side);
            x.beeps.push_back("fire.wav");
            auto s = b.strike();
            if (s.outcome == nubra::battle::Outcome::Hit) {
                static const std::map<int, std::string> kBeep = {
                    {2, "hitstrong.wav"}, {1, "hit.wav"}, {0, "blast1.wav"}, {-1, "hitweak.wav"}, {-2, "hitless.wav"}};
                x.beeps.push_back(kBeep.at(s.effectiveness));
            }
            x.lines.push_back(b.line(s));
            b.close_attack();
            if (b.knocked_out()) break;
            side = 1 - side;
        }
        x.beeps.push_back(b.isWinner ? "win.wav" : "lose.wav");
        x.next = b.end_battle().next;
        x.turns = b.Turns;
        x.nubra = gl.Nubra;
        gl.Nubra = nubra;
        gl.Tavik = tavik;
        gl.BattlerData = pair;
        gl.TempData = temp;
        gl.Screen = screen;
        return x;
    }
};

TEST_F(BattleScreen, ASparPlaysAsTheRulesDecideIt) {
    for (uint64_t seed : {3u, 11u, 12345u}) {
        SCOPED_TRACE(seed);
        const Value before = g().Nubra;
        Expected x = decide("battle_train", seed);
        ASSERT_EQ(g().Nubra, before);
        start("battle_train", seed);
        run_out();
        EXPECT_EQ(game->engine.current_stem(), x.next);
        EXPECT_EQ(beeps(), x.beeps);
        EXPECT_EQ(console().out_lines(), x.lines);
        EXPECT_EQ(g().Nubra, x.nubra);
        EXPECT_EQ(g().Nubra["Time"]["Minute"].i() + 60 * (g().Nubra["Time"]["Hour"].i() - 6), 2 * x.turns);
        EXPECT_TRUE(console().err_lines().empty()) << console().err_lines().front();
        EXPECT_EQ(g().Screen, "battle_train");  // the battle never writes its own name
        g().Nubra = before;
    }
}

TEST_F(BattleScreen, TheIntroThenTheFirstAttack) {
    start("battle_train", 5);
    auto* splash = node<engine::Sprite>("Splash");
    auto* field = node<engine::Sprite>("Field");
    auto* ok = node<engine::Sprite>("Ok");
    auto* foe = node<engine::Sprite>("Foe");
    auto* own = node<engine::Sprite>("Own");
    auto* foe_bar = node<engine::Sprite>("FoeBar");
    ASSERT_TRUE(splash && field && ok && foe && own && foe_bar);
    EXPECT_EQ(beeps(), Beeps{"battle.wav"});
    EXPECT_TRUE(splash->visible);
    EXPECT_FALSE(field->visible || ok->visible || foe_bar->visible);
    EXPECT_EQ(own->texture, "res/species/1_1.png");
    EXPECT_TRUE(foe->flip_h);  // facing the own side
    EXPECT_FALSE(own->flip_h);
    game->engine.advance(2.0);
    EXPECT_FALSE(splash->visible);
    EXPECT_TRUE(field->visible);
    EXPECT_EQ(own->frame, 9 + 16);  // the own creature is of gender 1
    EXPECT_EQ(foe->frame, 9);
    game->engine.advance(0.5);
    EXPECT_EQ(own->frame, 10 + 16);
    game->engine.advance(0.5);
    EXPECT_EQ(own->frame, 9 + 16);
    game->engine.advance(1.0);
    EXPECT_TRUE(ok->visible);
    EXPECT_FALSE(field->visible);
    EXPECT_FALSE(foe_bar->visible);
    game->engine.advance(2.0);
    EXPECT_FALSE(ok->visible);
    EXPECT_TRUE(field->visible && foe_bar->visible);
    EXPECT_EQ(foe_bar->frame, 32);
    // The faster own side attacks first, its foe hidden, its animation playing.
    EXPECT_EQ(g().Screen, "battle_train");
    EXPECT_FALSE(foe->visible);
    EXPECT_TRUE(own->visible);
    EXPECT_EQ(own->playing().rfind("anim_species_", 0), 0u);
    EXPECT_EQ(own->playing().substr(own->playing().size() - 4), "_l_1");
    game->engine.advance(1.2);
    auto* shot = node<engine::Sprite>("Attack");
    EXPECT_TRUE(shot->visible);
    EXPECT_DOUBLE_EQ(shot->x, 90);
    EXPECT_FALSE(shot->flip_h);
    EXPECT_EQ(beeps().back(), "fire.wav");
    for (int i = 0; i < 18; ++i) game->engine.advance(0.05);
    EXPECT_NEAR(shot->x, 90 - 54, 1e-9);
    EXPECT_TRUE(own->visible);
    // The last step, then the cut to the foe with the shot coming in from the right.
    game->engine.advance(0.05);
    EXPECT_FALSE(own->visible);
    EXPECT_TRUE(foe->visible);
    EXPECT_DOUBLE_EQ(shot->x, 159);
}

TEST_F(BattleScreen, ButtonsChangeNothing) {
    Expected x = decide("battle_train", 8);
    start("battle_train", 8);
    for (int i = 0; i < 400 && game->engine.current_stem() == "scene_battle_quick"; ++i) {
        for (Action a : {Action::Accept, Action::Cancel, Action::Up, Action::Down, Action::Left, Action::Right})
            test::press(*game, a);
        game->engine.advance(0.25);
    }
    run_out();
    EXPECT_EQ(beeps(), x.beeps);
    EXPECT_EQ(g().Nubra, x.nubra);
}

TEST_F(BattleScreen, LeavingStopsEveryWait) {
    start("battle_train", 4);
    game->engine.advance(9);
    game->engine.change_scene("scene_stand_in");
    const size_t sounds = backend.sounds.size();
    const Value records = g().Nubra;
    game->engine.advance(600);
    EXPECT_EQ(backend.sounds.size(), sounds);
    EXPECT_EQ(g().Nubra, records);
    EXPECT_EQ(game->engine.current_stem(), "scene_stand_in");
}

TEST_F(BattleScreen, AnExitToAScreenNotYetThereIsReportedAndTheBattleStays) {
    g().temp_melee();
    g().TempData["Encounter"]["Species"] = 0;
    g().TempData["Encounter"]["Level"] = 1;  // an easy wave: the pet wins
    g().TempData["Party"]["Leader"]["Slot"] = 1;
    g().BattlerData[0]["Type"] = "Melee";
    battle_alone();
    Expected x = decide("battle_melee", 21);
    ASSERT_EQ(x.next, "scene_melee_encounter");
    start("battle_melee", 21);
    run_out(1200);
    EXPECT_EQ(game->engine.current_stem(), "scene_battle_quick");
    auto errs = console().err_lines();
    ASSERT_FALSE(errs.empty());
    EXPECT_EQ(errs.back(), "No such scene: " + x.next);
    EXPECT_EQ(g().Nubra, x.nubra);
    EXPECT_EQ(g().BattlerData["Progress"].i(), 2);
}

TEST_F(BattleScreen, ABattlerThatCannotFightSendsTheGameHome) {
    g().BattlerData[0]["Species"] = 42;
    start("battle_train", 1);
    EXPECT_EQ(game->engine.current_stem(), "scene_home");
    EXPECT_TRUE(beeps().empty());
    ASSERT_EQ(console().err_lines().size(), 1u);
    EXPECT_EQ(console().err_lines()[0], "The battle cannot start: the foe is species 42, which does not exist");

    console().clear();
    start("home", 1);  // no kind of battle
    EXPECT_EQ(game->engine.current_stem(), "scene_home");
    ASSERT_EQ(console().err_lines().size(), 1u);
}

TEST_F(BattleScreen, TheEmotionBonusIsTakenOnEntry) {
    // The pet is "Upbeat": ATK and SPD factors 1.2, whatever the pair held before.
    g().BattlerData[1]["ATKBonus"] = 3.0;
    start("battle_train", 2);
    EXPECT_DOUBLE_EQ(g().BattlerData[1]["ATKBonus"].r(), 1.2);
    EXPECT_DOUBLE_EQ(g().BattlerData[1]["SPDBonus"].r(), 1.2);
}

}  // namespace
}  // namespace nubra::test::battle
