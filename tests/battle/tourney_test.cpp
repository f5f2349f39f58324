// The battle menu, the tourney screen and the tourney won: the menu's roads and
// beeps, browsing twelve tourneys by one and by ten, a locked tourney refused, the
// round's labels, the opponent handed to the battle, the unlocking that stops at the
// table's end, and the winner's stand that puts the battler pair back.
#include "game/tourney.hpp"
#include "battle/melee_fixture.hpp"

namespace nubra::test::melee {
namespace {

// ---------------------------------------------------------------- battle menu

TEST(BattleMenu, GreetsByTheCallerAndLeadsToEachKindOfFight) {
    struct Greeting {
        const char* caller;
        Beeps beeps;
    };
    // The caller's name decides the greeting: coming from the play menu sounds accept, coming back
    // from any of the four fight roads sounds cancel, and home is silent.
    for (const Greeting& c : {Greeting{"play", {"accept.wav"}}, Greeting{"battle_train", {"cancel.wav"}},
                              Greeting{"battle_tourney", {"cancel.wav"}}, Greeting{"battle_melee", {"cancel.wav"}},
                              Greeting{"playparty", {"cancel.wav"}}, Greeting{"home", {}}}) {
        // A new world for each caller, so that the beeps compared are those of one entry and not a
        // running total.
        MeleeWorld w;
        w.enter("scene_play_battle", c.caller);
        EXPECT_EQ(w.beeps(), c.beeps) << c.caller;
        EXPECT_EQ(w.global().Screen, "play_battle") << c.caller;
    }
    MeleeWorld w;
    w.enter("scene_play_battle", "play");
    w.clear_beeps();
    // Up on row 0 is refused with cancel, Right goes 0 to 1, Down goes 1 to 2, and the second Down
    // is refused on the last row. Right therefore steps like Down, and the two moves leave the
    // picture on frame 2.
    w.presses({Action::Up, Action::Right, Action::Down, Action::Down});
    EXPECT_EQ(w.beeps(), (Beeps{"cancel.wav", "select.wav", "select.wav", "cancel.wav"}));
    EXPECT_EQ(w.picture()->frame, 2);

    // A spar: the party list of the creatures there are, named by the menu.
    w.enter("scene_play_battle", "play");
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_party_select");
    EXPECT_EQ(w.global().Screen, "play_battle");
    // The list screen finds its creatures in Selected[0], so the menu has to fill it before it
    // leads on.
    EXPECT_EQ(w.global().Selected[0], Value(List{1, 2}));
    // A tourney: the leader choice.
    w.enter("scene_play_battle", "play");
    w.presses({Action::Down, Action::Accept});
    EXPECT_EQ(w.stem(), "scene_playparty");
    EXPECT_EQ(w.global().Screen, "battle_tourney");
    // A melee: a fresh melee record, then solo or duo.
    w.global().TempData = Dict{{"Stale", 1}};
    w.enter("scene_play_battle", "play");
    w.presses({Action::Down, Action::Down, Action::Accept});
    EXPECT_EQ(w.stem(), "scene_soloduo");
    EXPECT_EQ(w.global().Screen, "battle_melee");
    // A record made by calling temp_melee() directly is the yardstick for the one found after the
    // menu's road is taken again.
    w.global().temp_melee();
    const Value fresh = w.temp();
    w.enter("scene_play_battle", "play");
    w.presses({Action::Down, Action::Down, Action::Accept});
    EXPECT_EQ(w.temp(), fresh);
    // Back to the play menu.
    w.enter("scene_play_battle", "play");
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_play");
    EXPECT_EQ(w.global().Screen, "play_battle");
}

TEST(Spar, TheTraineeFromThePartyListAgainstTheKeeperOrAnother) {
    MeleeWorld w;
    w.enter("scene_play_battle", "play");
    w.press(Action::Accept);  // the party list
    w.press(Action::Accept);  // creature 1 trains
    EXPECT_EQ(w.stem(), "scene_playparty");
    // The Screen name carries the stage: battle_train_ok while the opponent is still being chosen,
    // battle_train once the fight is handed over.
    EXPECT_EQ(w.global().Screen, "battle_train_ok");
    w.press(Action::Accept);  // against the keeper
    EXPECT_EQ(w.stem(), "scene_battle_quick");
    EXPECT_EQ(w.global().Screen, "battle_train");
    // Side 0 holds the opponent, here the keeper, and side 1 the trainee, known by its party slot.
    EXPECT_EQ(w.global().BattlerData[0]["Type"].s(), "Player");
    EXPECT_EQ(w.global().BattlerData[1]["Slot"].i(), 1);
}

// ---------------------------------------------------------------- tourney screen

struct TourneyScreen : ::testing::Test {
    MeleeWorld w;
    // The battlers are cleared before entry because BattlerData["Progress"] holds the round. One
    // left at 2 or 3 would open the screen in the middle of a tourney, where browsing is off.
    void open(int64_t unlocked = 0) {
        w.N()["Progress"]["Tourney"].set(Value(unlocked));
        w.global().clear_battlers();
        w.enter("scene_battle_tourney", "playparty");
    }
};

TEST_F(TourneyScreen, OpensOnTheHighestUnlockedAndBrowsesByOneAndByTen) {
    open(5);
    EXPECT_TRUE(console().saw("Tourney progress: 5"));
    EXPECT_EQ(w.beeps(), Beeps{"accept.wav"});
    EXPECT_EQ(w.global().Screen, "battle_tourney");
    EXPECT_EQ(w.global().Select, 5);
    // Rows count from zero and the label from one, so row 5 of twelve reads 6/12.
    EXPECT_EQ(w.label("Position"), "6/12");
    // Each step gives the button, the row it starts from, the row it ends on, and a flag that is
    // true just where the row changes. Up adds ten and Down takes ten away, both held inside 0 to
    // 11: 5 + 10 stops at 11, 5 - 10 stops at 0, and 1 + 10 lands on 11 exactly.
    expect_steps(w, {
                        {Action::Up, 5, 11, true},
                        {Action::Up, 11, 11, false},
                        {Action::Right, 11, 11, false},
                        {Action::Down, 5, 0, true},
                        {Action::Down, 0, 0, false},
                        {Action::Left, 0, 0, false},
                        {Action::Right, 0, 1, true},
                        {Action::Left, 7, 6, true},
                        {Action::Down, 10, 0, true},
                        {Action::Up, 1, 11, true},
                    });
}

TEST_F(TourneyScreen, ALockedTourneyIsRefusedAndTheOpenOneFought) {
    open(0);
    EXPECT_EQ(w.global().Select, 0);
    EXPECT_FALSE(w.visible("Lock"));
    // Browsing may go past the progress: with 0 unlocked, row 1 can still be looked at, and the
    // lock shows that Accept will be refused there.
    w.press(Action::Right);
    EXPECT_TRUE(w.visible("Lock"));
    w.clear_beeps();
    w.press(Action::Accept);
    EXPECT_EQ(w.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(w.stem(), "scene_battle_tourney");
    w.press(Action::Left);
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_battle_quick");
    EXPECT_EQ(w.global().Screen, "battle_tourney");
    // The opponent is put on side 0 before the battle scene opens.
    const Value& foe = w.global().BattlerData[0];
    EXPECT_EQ(foe["Type"].s(), "Tourney");
    EXPECT_EQ(foe["Species"].i(), kGrub);
    EXPECT_EQ(foe["Gender"].i(), 1);
    EXPECT_EQ(foe["Form"].i(), 1);
}

TEST_F(TourneyScreen, RoundsCountTheOpponentsLeftAndNameThem) {
    // Tourney 2 has three opponents.
    open(11);
    w.press(Action::Down);  // 11 -> 1
    w.press(Action::Right);
    ASSERT_EQ(w.global().Select, 2);
    EXPECT_EQ(w.label("Count"), "3");  // its number
    EXPECT_EQ(w.label("Target"), "Cup 2");
    EXPECT_EQ(w.label("Level"), "15");
    EXPECT_TRUE(w.visible("Position"));
    // The label counts this opponent too: 4 - 2 gives 2 in the second round and 4 - 3 gives 1 in
    // the last.
    for (int64_t round : {2, 3}) {
        w.global().BattlerData["Progress"] = round;
        // Entered from battle_tourney, as after a won round, the screen keeps Select instead of
        // jumping to the highest unlocked row.
        w.enter("scene_battle_tourney", "battle_tourney");
        EXPECT_EQ(w.global().Select, 2) << "the row stays through the rounds";
        EXPECT_EQ(w.label("Count"), std::to_string(4 - round)) << round;
        EXPECT_EQ(w.label("Target"), round == 2 ? "Brute" : "Titan");
        EXPECT_FALSE(w.visible("Position"));
        EXPECT_EQ(w.picture()->frame, 1);
        w.clear_beeps();
        // Between rounds the tourney is settled, so the four directions neither move the row nor
        // beep.
        w.presses({Action::Left, Action::Right, Action::Up, Action::Down});
        EXPECT_EQ(w.global().Select, 2);
        EXPECT_EQ(w.beeps(), Beeps{});
    }
    // The round is still 3 here, so the third opponent is the one handed over.
    w.press(Action::Accept);
    EXPECT_EQ(w.global().BattlerData[0]["Species"].i(), kTitan);
    // Giving up between rounds: back to the battle menu, which greets with cancel.
    w.enter("scene_battle_tourney", "battle_tourney");
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_play_battle");
    EXPECT_EQ(w.beeps().back(), "cancel.wav");
}

TEST(TourneyRules, UnlockingStopsAtRow21AndAtTheTablesEnd) {
    {
        MeleeWorld w(22);
        Global& g = w.global();
        // Only a win on the highest unlocked row opens the next one: 4 won at 4 gives 5, while 2
        // won at 4 changes nothing. Row 21 is the last that can be reached, so a win there stays
        // at 21.
        struct Case {
            int64_t unlocked, won, after;
        } cases[] = {{4, 4, 5}, {4, 2, 4}, {20, 20, 21}, {21, 21, 21}};
        for (const Case& c : cases) {
            g.N()["Progress"]["Tourney"].set(Value(c.unlocked));
            tourney::unlock_after(g, c.won);
            EXPECT_EQ(g.N()["Progress"]["Tourney"].i(), c.after) << c.unlocked << " " << c.won;
        }
    }
    // A table of twelve: the last row opens nothing, and a stored progress beyond
    // the table opens the list on its last row.
    MeleeWorld w;
    Global& g = w.global();
    g.N()["Progress"]["Tourney"].set(Value(11));
    tourney::unlock_after(g, 11);
    EXPECT_EQ(g.N()["Progress"]["Tourney"].i(), 11);
    // A progress of 40 is held to row 11, the last of twelve, and no error line may show that a
    // row beyond the table was read.
    g.N()["Progress"]["Tourney"].set(Value(40));
    g.clear_battlers();
    w.enter("scene_battle_tourney", "playparty");
    EXPECT_EQ(g.Select, 11);
    EXPECT_EQ(w.label("Target"), "Cup 11");
    EXPECT_TRUE(console().err_lines().empty());
}

TEST(CompWinner, TheFighterCheersThenThePairIsBackAndHome) {
    MeleeWorld w;
    Global& g = w.global();
    g.clear_battlers();
    g.BattlerData[1]["Type"] = "Party";
    g.BattlerData[1]["Species"] = int64_t(kPet);
    g.BattlerData[1]["Gender"] = 1;
    // The values set here and the round of 4 differ from a cleared pair, so the comparison at the
    // end notices any that stay behind.
    g.BattlerData[1]["HPBonus"] = 1.3;
    g.BattlerData["Progress"] = 4;
    w.enter("scene_comp_winner", "battle_tourney");
    EXPECT_EQ(w.frame("Winner"), 2 + 16);
    // Accept is pressed early to show that it neither beeps nor cuts the stand short.
    w.press(Action::Accept);
    // The first part of the frame goes 2, 0, 2 while the 16 stays: 0 at .6 seconds, 2 again at
    // 1.1, and by 2.1 the scene has gone home.
    w.advance(.6);
    EXPECT_EQ(w.frame("Winner"), 0 + 16);
    w.advance(.5);
    EXPECT_EQ(w.frame("Winner"), 2 + 16);
    EXPECT_EQ(w.stem(), "scene_comp_winner");
    w.advance(1);
    EXPECT_EQ(w.stem(), "scene_home");
    EXPECT_EQ(w.beeps(), Beeps{});
    EXPECT_EQ(g.BattlerData["Progress"].i(), 1);
    // A second state with freshly cleared battlers is the yardstick, so the whole record is
    // compared and not just the round.
    Global& other = w.state();
    other.clear_battlers();
    EXPECT_EQ(g.BattlerData, other.BattlerData);
}

}  // namespace
}  // namespace nubra::test::melee
