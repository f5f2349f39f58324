// The melee: raids refused when they cannot be fought, a raid taken into the
// record, the foes drawn, the fight counter that brings the boss and the win, the
// drop's odds by rank and where it goes in the pouch; and the raid choice, the
// encounter's four roads in and its hand-over, and the melee menu on the screen.
#include "game/melee.hpp"
#include "battle/melee_fixture.hpp"
#include "game/global_ops.hpp"

namespace nubra::test::melee {
namespace {

namespace rules = nubra::melee;

// ---------------------------------------------------------------- rules

TEST(RaidRules, ARaidWithNothingToDrawIsRefused) {
    MeleeWorld w;
    Global& g = w.global();
    EXPECT_EQ(rules::refusal(g, 0), "");  // one wave: no boss needed
    EXPECT_EQ(rules::refusal(g, 1), "");
    // An empty string means the raid can be fought; any other text names what is lacking, and the
    // raid choice logs that same text after "The raid cannot start: ".
    EXPECT_EQ(rules::refusal(g, 2), "raid 2 has no foe in its Pool");
    EXPECT_EQ(rules::refusal(g, 3), "raid 3 has no boss in its Bosses");
    // Raid ids start at 0 and the raid choice shows twelve of them, so 11 is the last valid id and
    // 12 is already one past the end.
    EXPECT_EQ(rules::refusal(g, 12), "there is no raid 12");
    EXPECT_EQ(rules::refusal(g, -1), "there is no raid -1");
    // A cell of one number is a list of that id; ids that name no species drop out.
    EXPECT_EQ(rules::species_list(g, Value(3)), (std::vector<int64_t>{3}));
    // The order of the cell is kept and blanks around a number are tolerated: "4, 999,3" gives 4
    // and 3, with 999 dropped because no species has that id.
    EXPECT_EQ(rules::species_list(g, Value("4, 999,3")), (std::vector<int64_t>{4, 3}));
    EXPECT_EQ(rules::species_list(g, Value("-")), (std::vector<int64_t>{}));

    g.temp_melee();
    // The stray 7 shows that a refusal leaves the fight counter alone; a check made after the
    // first write would already have reset it.
    g.BattlerData["Progress"] = 7;
    EXPECT_FALSE(rules::accept_raid(g, 3));
    EXPECT_EQ(g.BattlerData["Progress"].i(), 7);
    EXPECT_TRUE(rules::accept_raid(g, 1));
    // The counter holds the number of the fight that is due, not of the fights done, so a newly
    // accepted raid stands at 1.
    EXPECT_EQ(g.BattlerData["Progress"].i(), 1);
    EXPECT_EQ(g.TempData["ID"].i(), 1);
    // The cells are parsed once, here, and stored as lists in the record. The later draws read
    // these lists, so a change to them changes what can be drawn.
    EXPECT_EQ(g.TempData["Enemies"], Value(List{3, 4}));
    EXPECT_EQ(g.TempData["Bosses"], Value(List{5}));
    EXPECT_EQ(g.TempData["Waves"].i(), 3);
}

// Drawing takes the species index first and the gender second, so the scripted numbers must be
// pushed in that order. With the pool {3, 4}, index 1 picks species 4. The level is not scripted,
// which is why just its type and its range of 10 to 20 are checked.
TEST(RaidRules, FoesAreDrawnFromTheirListWithARealLevelInTheRange) {
    MeleeWorld w;
    Global& g = w.global();
    g.temp_melee();
    ASSERT_TRUE(rules::accept_raid(g, 1));
    Random r(3);
    r.push(1);  // the second of the pool
    r.push(1);  // gender 1
    ASSERT_TRUE(rules::draw_foe(g, r, false));
    const Value& enc = g.TempData["Encounter"];
    EXPECT_EQ(enc["Species"].i(), kBrute);
    EXPECT_EQ(enc["Gender"].i(), 1);
    EXPECT_EQ(enc["Form"].i(), 1);
    EXPECT_TRUE(enc["Level"].is_real());
    EXPECT_GE(enc["Level"].r(), 10);
    EXPECT_LE(enc["Level"].r(), 20);
    // A worn-down value is planted so that the next draw has to put the energy back to 100;
    // without it a draw that forgot the energy would pass unnoticed.
    g.TempData["Encounter"]["Energy"] = 40.5;
    ASSERT_TRUE(rules::draw_foe(g, r, true));
    // Raid 1 has a single boss, species 5, so this draw has one possible result and needs no
    // scripted index.
    EXPECT_EQ(g.TempData["Encounter"]["Species"].i(), kTitan);
    EXPECT_EQ(g.TempData["Encounter"]["Energy"].i(), 100);
    // A record with nothing to draw from draws nothing.
    g.TempData["Bosses"] = List{};
    // The false return is what callers must test: the encounter ends the melee at home when there
    // is nothing to draw.
    EXPECT_FALSE(rules::draw_foe(g, r, true));
}

// The boss is due when the counter equals the number of waves, and the raid is won when the
// counter has passed it. With three waves, 3 brings the boss and 4 is the win, so the two answers
// are never both true in these cases.
TEST(RaidRules, TheFightCounterBringsTheBossAndTheWin) {
    MeleeWorld w;
    Global& g = w.global();
    struct Case {
        int64_t waves, fights;
        bool boss, won;
    } cases[] = {
        // One wave: one foe, never a boss; won after one fight.
        {1, 1, true, false},
        {1, 2, false, true},
        // Three waves: two foes, the boss, then won.
        {3, 1, false, false},
        {3, 2, false, false},
        {3, 3, true, false},
        {3, 4, false, true},
    };
    g.temp_melee();
    for (const Case& c : cases) {
        // The two values are written straight into the record, so the rules are tested on the
        // stored wave count and counter without a raid behind them.
        g.TempData["Waves"] = c.waves;
        g.BattlerData["Progress"] = c.fights;
        EXPECT_EQ(rules::boss_due(g), c.boss) << c.waves << " " << c.fights;
        EXPECT_EQ(rules::won(g), c.won) << c.waves << " " << c.fights;
    }
}

// The chance in percent follows 42 - 2 * rank and stops at 0: rank 1 gives 40, rank 10 gives 22,
// rank 20 gives 2, rank 21 gives 0, and rank 30 stays at 0 instead of going to -18. A draw wins
// when it is below the chance, so at rank 1 the draw 39 wins and 40 loses.
TEST(DropRules, TheChanceFallsWithRankAndEndsAt21) {
    struct Case {
        // The last winning draw is one less than the chance; -1 stands for a rank at which no draw
        // wins.
        int64_t rank, chance, last_winning_draw;
    } cases[] = {{1, 40, 39}, {10, 22, 21}, {20, 2, 1}, {21, 0, -1}, {30, 0, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(rules::drop_chance(c.rank), c.chance) << c.rank;
        // A new generator for each case keeps an unused scripted number of one rank from being
        // read by the next.
        Random r;
        if (c.last_winning_draw >= 0) {
            r.push(c.last_winning_draw);
            EXPECT_TRUE(rules::drop_won(r, c.rank)) << c.rank;
        }
        // For the ranks without a chance this pushes -1 + 1 = 0, the lowest draw, and even that
        // must lose.
        r.push(c.last_winning_draw + 1);
        EXPECT_FALSE(rules::drop_won(r, c.rank)) << c.rank;
        r.push(0);
        EXPECT_EQ(rules::drop_won(r, c.rank), c.chance > 0) << c.rank;
    }
}

TEST(DropRules, TheDropIsTheFoesCoreWhenThatIsAnItem) {
    MeleeWorld w;
    Global& g = w.global();
    EXPECT_EQ(rules::drop_item(g, kBrute), std::optional<int64_t>(kBruteCore));
    // The wisp's core points to item 999, which does not exist. The result is empty and a line is
    // logged, whereas a species id that does not exist, such as 77 below, also gives an empty
    // result.
    EXPECT_EQ(rules::drop_item(g, kWisp), std::nullopt);
    EXPECT_TRUE(console().saw("Species 6 drops 999, which is no item; no drop"));
    EXPECT_EQ(rules::drop_item(g, 77), std::nullopt);
}

TEST(DropRules, GiveItemStacksFillsAnEmptySlotOrIsLost) {
    MeleeWorld w;
    Global& g = w.global();
    // The same item in the last filled slot, after a gap: it stacks there.
    w.N()["Pouch"][2].set(MeleeWorld::stack(kBerry, 1, 1));
    w.N()["Pouch"][5].set(MeleeWorld::stack(kGrubCore, 2, 1));
    // Joining a stack adds one unit and leaves the uses as they are: 2 units become 3. The search
    // has to look past the empty slots 1, 3 and 4 before it may settle for a new slot, or the same
    // item would end up in two places.
    EXPECT_EQ(rules::give_item(g, kGrubCore), rules::Given::Stacked);
    EXPECT_EQ(w.pouch(5), MeleeWorld::stack(kGrubCore, 3, 1));
    // Another item: the first empty slot.
    EXPECT_EQ(rules::give_item(g, kBruteCore), rules::Given::NewSlot);
    EXPECT_EQ(w.pouch(1), MeleeWorld::stack(kBruteCore, 1, 1));
    // Ten slots of other items: lost, nothing changes.
    for (int64_t s = 1; s <= 10; ++s) w.N()["Pouch"][Key(s)].set(MeleeWorld::stack(kPebble, 1, 1));
    // The whole pouch is compared afterwards, so a change in any of its slots would show, not just
    // one in the first.
    const Value pouch = w.N()["Pouch"].get();
    EXPECT_EQ(rules::give_item(g, kTitanCore), rules::Given::Lost);
    EXPECT_EQ(w.N()["Pouch"].get(), pouch);
}

// ---------------------------------------------------------------- raid choice

TEST(RaidChoice, GreetsBrowsesAndShowsTheRaid) {
    MeleeWorld w;
    w.team(false);
    // The second argument is the screen name the scene finds on entering, which tells it where the
    // player came from. Coming from "battle_melee" is greeted with accept, coming back from
    // "melee_ready" with cancel.
    w.enter("scene_battle_melee", "battle_melee");
    EXPECT_EQ(w.beeps(), Beeps{"accept.wav"});
    EXPECT_EQ(w.global().Screen, "battle_melee");
    EXPECT_EQ(w.label("Title"), "Pit Fight");
    EXPECT_EQ(w.label("Rank"), "1");
    EXPECT_EQ(w.label("Level"), "5");
    // The position is shown counting from 1, while the raid under the cursor here has id 0.
    EXPECT_EQ(w.label("Position"), "1/12");
    w.enter("scene_battle_melee", "melee_ready");
    EXPECT_EQ(w.beeps(), Beeps{"cancel.wav"});
    // Each row gives the key, the raid before, the raid after and whether the cursor moved. Up
    // from 5 stops at 11 and Down from 7 at 0, so the long steps are cut off at the ends of the
    // list; no key wraps round. The last row leaves raid 5 on the screen for the labels below.
    expect_steps(w, {
                        {Action::Up, 5, 11, true},
                        {Action::Down, 7, 0, true},
                        {Action::Up, 11, 11, false},
                        {Action::Right, 11, 11, false},
                        {Action::Left, 0, 0, false},
                        {Action::Down, 0, 0, false},
                        {Action::Right, 4, 5, true},
                    });
    EXPECT_EQ(w.label("Title"), "Raid 5");
    EXPECT_EQ(w.label("Rank"), "5");
}

TEST(RaidChoice, AcceptTakesTheRaidToTheDepartureOrRefusesIt) {
    MeleeWorld w;
    w.team(false);
    w.enter("scene_battle_melee", "battle_melee");
    // Two steps to the right from raid 0 reach raid 2, the one whose Pool is empty.
    w.presses({Action::Right, Action::Right});  // no foes
    w.clear_beeps();
    w.press(Action::Accept);
    EXPECT_EQ(w.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(w.stem(), "scene_battle_melee");
    EXPECT_TRUE(console().saw("The raid cannot start: raid 2 has no foe in its Pool"));
    w.press(Action::Right);  // a boss that is no species
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_battle_melee");
    w.press(Action::Right);  // a single foe as a bare number
    // A counter left over from an earlier melee must not carry over; taking the raid sets it back
    // to 1.
    w.global().BattlerData["Progress"] = 5;
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_game_ready");
    EXPECT_EQ(w.global().Screen, "battle_melee");
    EXPECT_EQ(w.global().BattlerData["Progress"].i(), 1);
    EXPECT_EQ(w.temp()["ID"].i(), 4);
    // The bare number 3 in the cell has become a list of one, so the draw need not treat it
    // differently.
    EXPECT_EQ(w.temp()["Enemies"], Value(List{3}));
}

TEST(RaidChoice, CancelClearsTheCellsAndGoesBackToTheMenu) {
    MeleeWorld w;
    w.team(false);
    // A leftover cursor value is planted in a cell to show that cancel resets it to 0.
    w.global().Selected[3] = 9;
    w.enter("scene_battle_melee", "battle_melee");
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_play_battle");
    EXPECT_EQ(w.global().Selected[3].i(), 0);
    EXPECT_EQ(w.beeps().back(), "cancel.wav");  // the menu greets a melee given up
}

TEST(RaidChoice, AfterTheDeparturesCancelTheNextRaidSetsOutWithTheSameTeam) {
    MeleeWorld w;
    w.team(true);
    w.enter("scene_battle_melee", "battle_melee");
    w.press(Action::Accept);
    ASSERT_EQ(w.stem(), "scene_game_ready");
    w.press(Action::Cancel);
    ASSERT_EQ(w.stem(), "scene_battle_melee");
    // The departure's cancel keeps the record, so the partner chosen earlier is still there.
    EXPECT_EQ(w.temp()["Party"]["Partner"]["Slot"].i(), 1);
    w.press(Action::Right);
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_game_ready");
    // Taking another raid overwrites the raid's own fields, here the ID, and leaves the party in
    // the same record untouched.
    EXPECT_EQ(w.temp()["ID"].i(), 1);
    EXPECT_EQ(w.temp()["Party"]["Leader"]["Type"].s(), "Player");
    // An empty record (an outing given up elsewhere): the team is chosen again.
    w.global().clear_temp();
    w.enter("scene_battle_melee", "melee_ready");
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_soloduo");
    EXPECT_EQ(w.global().Screen, "battle_melee");
    // The raid is written into the record before the team is chosen, so the choice of the team has
    // to add to that record and not start a new one.
    EXPECT_TRUE(w.temp().has("Enemies"));
}

// ---------------------------------------------------------------- encounter

struct Encounter : ::testing::Test {
    MeleeWorld w;
    Global& g() { return w.global(); }
    // A melee of raid 1 accepted, its fight counter at `fights`.
    void raid(bool duo, int64_t fights = 1) {
        w.team(duo);
        ASSERT_TRUE(nubra::melee::accept_raid(g(), 1));
        // Accepting the raid sets the counter to 1, so the wanted value can only be written after
        // it.
        g().BattlerData["Progress"] = fights;
    }
    // Puts a foe into the record as if a fight had already taken place; the roads back from a win
    // or a loss go on with this foe.
    void foe(int64_t species, double energy = 100) {
        Value& e = w.temp()["Encounter"];
        e["Species"] = species;
        e["Gender"] = 0;
        e["Energy"] = energy;
    }
    // Runs the clock until the encounter has left, in small steps.
    double run_out(double limit = 60) {
        double t = 0;
        // The limit is in simulated seconds and keeps a scene that never leaves from hanging the
        // test. The time returned can be up to one step of .05 too long, which the tolerances of
        // 0.2 allow for.
        while (w.stem() == "scene_melee_encounter" && t < limit) {
            w.advance(.05);
            t += .05;
        }
        return t;
    }
};

TEST_F(Encounter, TheFirstWaveIsAWaveFoeHandedToTheBattle) {
    raid(false);
    // The draw is made while the scene is being entered, so the script has to be filled before
    // that.
    rng().push(0);  // the first of the pool
    w.enter("scene_melee_encounter", "battle_melee");
    EXPECT_EQ(w.beeps(), Beeps{"accept.wav"});
    EXPECT_EQ(w.temp()["Encounter"]["Species"].i(), kGrub);
    EXPECT_TRUE(w.visible("Leader"));
    EXPECT_FALSE(w.visible("Partner"));
    EXPECT_TRUE(w.visible("Foe"));
    const double took = run_out();
    EXPECT_NEAR(took, 13.8, 0.2);  // walk in, look about, the foe's approach, the face-off
    EXPECT_EQ(w.stem(), "scene_battle_quick");
    EXPECT_EQ(g().Screen, "battle_melee");
    // Slot 0 of the battle data is the foe and slot 1 the player's own fighter; the battle finds
    // both filled in when it starts.
    const Value& foe = g().BattlerData[0];
    EXPECT_EQ(foe["Type"].s(), "Melee");
    EXPECT_EQ(foe["Species"].i(), kGrub);
    const Value& own = g().BattlerData[1];
    EXPECT_EQ(own["Type"].s(), "Player");
    EXPECT_EQ(own["Species"].i(), kKeeper);
    EXPECT_EQ(own["Gender"].i(), 1);
}

TEST_F(Encounter, WithAPartnerThatCanFightTheChoiceOfFighterDecides) {
    raid(true);
    w.enter("scene_melee_encounter", "battle_melee");
    EXPECT_TRUE(w.visible("Partner"));
    run_out();
    EXPECT_EQ(w.stem(), "scene_melee_select");
    EXPECT_EQ(g().Screen, "battle_melee");
    // The foe is handed over before the fighter is chosen; the choice then has just the own side
    // to fill in.
    EXPECT_EQ(g().BattlerData[0]["Type"].s(), "Melee");
}

TEST_F(Encounter, TheBossComesWhenTheCounterStandsAtTheLastWave) {
    // Raid 1 has three waves, so counter 2 still draws from the pool and counter 3 brings the
    // boss.
    for (int64_t fights : {2, 3}) {
        raid(false, fights);
        w.enter("scene_melee_encounter", "melee_menu");
        EXPECT_EQ(w.temp()["Encounter"]["Species"].i() == kTitan, fights == 3) << fights;
        EXPECT_EQ(w.temp()["Encounter"]["Energy"].i(), 100);
        const double took = run_out();
        // The first entry takes about 13.8 seconds; coming from the menu it is about 5.3 seconds
        // shorter, as the walk in and the look about are left out.
        EXPECT_NEAR(took, 8.5, 0.2) << fights;  // the approach and the face-off
        EXPECT_EQ(w.stem(), "scene_battle_quick");
    }
}

TEST_F(Encounter, AfterALossThePartnerRefightsTheSameFoe) {
    raid(true, 2);
    // The quick battle has exchanged the two: the fallen keeper is the partner now.
    std::swap(w.temp()["Party"]["Leader"], w.temp()["Party"]["Partner"]);
    w.temp()["Party"]["Partner"]["Energy"] = 0;
    // The partner still counts as set, so it is its energy of 0 that keeps it off the screen and
    // out of the choice.
    w.temp()["Party"]["Partner"]["isSet"] = true;
    foe(kBrute, 37.5);
    w.enter("scene_melee_encounter", "melee_loser");
    EXPECT_TRUE(w.visible("Leader"));
    EXPECT_FALSE(w.visible("Partner"));
    run_out();
    EXPECT_EQ(w.stem(), "scene_battle_quick");  // no partner left to choose
    EXPECT_EQ(w.temp()["Encounter"]["Species"].i(), kBrute);
    // The energy of 37.5 shows that nothing was drawn anew, since a fresh draw would have set it
    // to 100.
    EXPECT_DOUBLE_EQ(w.temp()["Encounter"]["Energy"].r(), 37.5);
    EXPECT_EQ(g().BattlerData[1]["Type"].s(), "Party");
    EXPECT_EQ(g().BattlerData[1]["Slot"].i(), 1);
}

TEST_F(Encounter, AWinVanishesTheFoeDropsByTheRollAndGoesOn) {
    struct Case {
        const char* what;
        int64_t fights, species, draw;
        bool dropped;
        const char* next;
    } cases[] = {
        {"a rank 1 foe drops on 39", 2, kGrub, 39, true, "scene_melee_menu"},
        {"and keeps it on 40", 2, kGrub, 40, false, "scene_melee_menu"},
        {"a rank 21 boss never drops", 4, kTitan, 0, false, "scene_melee_finish"},
        {"a drop that is no item is skipped", 2, kWisp, 0, false, "scene_melee_menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case may leave its draw unused, as the wisp's does; clearing the script keeps such a
        // number out of the next case.
        rng().clear_script();
        raid(false, c.fights);
        foe(c.species);
        rng().push(c.draw);
        w.enter("scene_melee_encounter", "melee_winner");
        EXPECT_FALSE(w.visible("Partner"));
        // Half a second is enough for the foe to be gone, with the gleam following the greeting.
        w.advance(.55);
        EXPECT_FALSE(w.visible("Foe"));
        EXPECT_EQ(w.beeps(), (Beeps{"accept.wav", "gleam.wav"}));
        run_out();
        EXPECT_EQ(w.stem(), c.next);
        const Beeps b = w.beeps();
        EXPECT_EQ(std::count(b.begin(), b.end(), "find.wav"), c.dropped ? 1 : 0);
        // An empty slot reads as item -1, so one comparison covers both the dropped and the kept
        // core.
        EXPECT_EQ(ops::stack_item(w.pouch(1)), c.dropped ? int64_t(kGrubCore) : int64_t(-1));
        // The next case expects its drop in slot 1 again, so the slot must be emptied here.
        w.N()["Pouch"][1].set(Global::empty_stack());
    }
    // The wisp's drop was no item: no roll was made for it.
    EXPECT_EQ(rng().scripted_left(), 1u);
}

TEST_F(Encounter, ADropIntoAFullPouchIsLost) {
    raid(true, 2);
    foe(kGrub);
    for (int64_t s = 1; s <= 10; ++s) w.N()["Pouch"][Key(s)].set(MeleeWorld::stack(kPebble, 1, 1));
    // The draw 0 wins at rank 1, so the drop is won and it is the full pouch alone that loses it.
    rng().push(0);
    w.enter("scene_melee_encounter", "melee_winner");
    w.advance(2.6);
    EXPECT_TRUE(w.visible("Drop"));
    // The pictures of gender 1 lie 16 frames after those of gender 0, so both figures show the
    // same pose 7 here.
    EXPECT_EQ(w.frame("Leader"), 7 + 16);  // hangs its head (the keeper is gender 1)
    EXPECT_EQ(w.frame("Partner"), 7);
    run_out();
    EXPECT_EQ(w.stem(), "scene_melee_menu");
    EXPECT_EQ(ops::stack_item(w.pouch(1)), kPebble);
}

TEST_F(Encounter, ARecordWithNothingToDrawEndsTheMeleeAtHome) {
    w.team(false);
    // The player's own hand is emptied first, so the berry found there at the end can only have
    // come from the leader in the record. It has to be carried over before the record is cleared.
    w.N()["Player"]["HeldItem"].set(Global::empty_stack());
    w.temp()["Party"]["Leader"]["HeldItem"] = MeleeWorld::stack(kBerry, 1, 1);
    w.enter("scene_melee_encounter", "battle_melee");
    EXPECT_EQ(w.stem(), "scene_home");
    EXPECT_EQ(w.N()["Player"]["HeldItem"].get(), MeleeWorld::stack(kBerry, 1, 1));
    EXPECT_EQ(w.temp(), Value(Dict{}));
}

// ---------------------------------------------------------------- melee menu

TEST(MeleeMenu, LeadsOnAndCannotBeLeft) {
    MeleeWorld w;
    w.team(false);
    for (const char* caller : {"melee_winner", "melee_itemmenu", "melee_held"}) {
        w.enter("scene_melee_menu", caller);
        EXPECT_EQ(w.beeps(), Beeps{}) << caller;
        EXPECT_EQ(w.global().Screen, "melee_menu");
    }
    w.enter("scene_melee_menu", "melee_status");
    EXPECT_EQ(w.beeps(), Beeps{"cancel.wav"});
    w.clear_beeps();
    // Up at the top, Left and Right do nothing. Of the four Downs three move, from entry 0 to 3,
    // and the last is stopped at the end without a sound.
    w.presses({Action::Up, Action::Left, Action::Right, Action::Down, Action::Down, Action::Down, Action::Down});
    EXPECT_EQ(w.beeps(), (Beeps{"select.wav", "select.wav", "select.wav"}));
    EXPECT_EQ(w.global().Select, 3);
    w.clear_beeps();
    w.press(Action::Accept);  // the fourth entry offers nothing
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_melee_menu");
    EXPECT_EQ(w.beeps(), Beeps{"cancel.wav"});
    struct Pick {
        int entry;
        const char* stem;
    } picks[] = {{0, "scene_melee_encounter"}, {1, "scene_melee_status"}, {2, "scene_melee_itemmenu"}};
    for (const Pick& p : picks) {
        w.enter("scene_melee_menu", "melee_winner");
        // The encounter needs something to draw; with an empty list it would go straight home and
        // the first pick would fail.
        w.global().TempData["Enemies"] = List{3};
        // The steps are counted from the first entry, so entering the menu has to put the cursor
        // back there each time.
        for (int i = 0; i < p.entry; ++i) w.press(Action::Down);
        w.press(Action::Accept);
        EXPECT_EQ(w.stem(), p.stem);
    }
}

}  // namespace
}  // namespace nubra::test::melee
