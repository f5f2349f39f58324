// The pay-out of a fight: experience, level-ups, needs, the injury roll, the time it
// took, the counters, and every exit by mode with what it leaves for the caller.
#include "battle/battle_fixture.hpp"
#include "game/home_life.hpp"

namespace nubra::test::battle {
namespace {

using nubra::battle::Exit;

// Checks what end_battle writes back into the game state, without playing the fights out. A test
// sets the pair, finish() builds the battle, sets isWinner and Turns by hand and calls end_battle,
// and the test then reads the creature, the keeper, the records and the clock. The battle stays in
// last, because the expected experience is worked out from the EXP of its two sides. Draws left in
// the script are cleared after each finish(), so one ending cannot feed the next. Exits adds an
// outing with a leader and perhaps a partner, and follows where each mode leads.
class Results : public BattleTest {
protected:
    // The keeper and a party creature (slot 1, active) of one plain species; the foe's
    // worth is its EXP, shown after the build.
    void SetUp() override {
        Sp sp;
        sp.capacity = 2;
        world({sp});
        keeper(0, Value(10));
        creature(1, 0, Value(10));
        // Slot 1 is the active creature; needs and the injury roll after a fight depend on this.
        g().Nubra["Core"]["Active"] = 1;
    }
    // Builds the battle and ends it as won or lost after `turns` rounds.
    Exit finish(Mode mode, bool won, int turns = 3) {
        // isWinner and Turns are set after the build and before end_battle, which reads them in
        // place of a real fight.
        last = battle(mode);
        last->isWinner = won;
        last->Turns = turns;
        Exit e = last->end_battle();
        // An ending that rolls for no injury leaves its scripted value behind, and the next
        // finish() would draw it.
        draws.clear_script();
        return e;
    }
    // Walks the keys down from the game's own Records, so {"Wins", "Battles"} reads Records, Wins,
    // Battles.
    int64_t rec(std::initializer_list<Key> path) {
        Ref r = g().N()["Records"];
        for (const Key& k : path) r = r[k];
        return r.i();
    }
    // The same walk through the device's Records, which are kept apart from the game's.
    int64_t device(std::initializer_list<Key> path) {
        Ref r = g().T()["Records"];
        for (const Key& k : path) r = r[k];
        return r.i();
    }
    Value& pet() { return g().Nubra["Party"][1]; }
    // Kept after end_battle so that tests can read the EXP of both sides; the next finish()
    // replaces it.
    std::unique_ptr<QuickBattle> last;
};

// The own creature loses, so it earns a fifth of the foe's EXP, while the keeper as the winning
// foe earns the creature's EXP in full. Four rounds of two minutes give minute 8.
TEST_F(Results, ASparChangesNoCounter) {
    pair(kOwn, "Party", 0, 1);
    pair(kFoe, "Player", 0);
    const Value records = g().Nubra["Records"], device_records = g().Tavik["Records"],
                keeper_records = g().Nubra["Player"]["Records"], pet_records = pet()["Records"];
    script({50});  // the injury roll of the lost spar: none
    Exit e = finish(Mode::Train, false, 4);
    EXPECT_EQ(e.next, "scene_home");
    EXPECT_FALSE(e.screen);
    EXPECT_EQ(g().Nubra["Records"], records);
    EXPECT_EQ(g().Tavik["Records"], device_records);
    EXPECT_EQ(g().Nubra["Player"]["Records"], keeper_records);
    EXPECT_EQ(pet()["Records"], pet_records);
    // But experience, needs and the clock move.
    const int64_t e0 = (*last)[kFoe].EXP, e1 = (*last)[kOwn].EXP;
    EXPECT_EQ(pet()["Core"]["EXP"].i(), std::llround(0.2 * double(e0)));
    EXPECT_EQ(g().Nubra["Player"]["EXP"].i(), e1);
    EXPECT_DOUBLE_EQ(pet()["Decay"]["Hunger"].r(), 90);
    EXPECT_DOUBLE_EQ(pet()["Decay"]["Energy"].r(), 80);
    EXPECT_EQ(g().Nubra["Time"]["Minute"].i(), 8);
    EXPECT_FALSE(said("You lose!"));
}

// The sums spell out the personality's figures. The win gives Mood 110, Spirit 90, Stress 108 and
// Fun 112, so results above 100 are not cut here. The loss gives Mood 80, Spirit 97 and Fun 82,
// with the same Stress of 108.
TEST_F(Results, TheCreaturesNeedsByItsPersonality) {
    pair(kOwn, "Party", 0, 1);
    pair(kFoe, "Random", 0);
    // Personality 1: Aggression 2, Affliction 3, Alacrity 1, Activity 4.
    finish(Mode::Tourney, true);
    auto need = [&](const char* n) { return pet()["Decay"][n].r(); };
    EXPECT_DOUBLE_EQ(need("Mood"), 100 + 10 * (2 - 1));
    EXPECT_DOUBLE_EQ(need("Spirit"), 100 + 10 * (2 - 3));
    EXPECT_DOUBLE_EQ(need("Stress"), 100 + 3 * 3 - 1);
    EXPECT_DOUBLE_EQ(need("Fun"), 100 + 2 * 4 + 2 * 2);
    // The winner gets the foe's whole EXP.
    EXPECT_EQ(pet()["Core"]["EXP"].i(), (*last)[kFoe].EXP);
    // A tourney fight counts twice, once among all battles and once as a tourney.
    EXPECT_EQ(pet()["Records"]["Battles"].i(), 1);
    EXPECT_EQ(pet()["Records"]["Tourney"].i(), 1);
    EXPECT_EQ(pet()["Records"]["Wins"]["Battles"].i(), 1);
    EXPECT_EQ(pet()["Records"]["Wins"]["Tourney"].i(), 1);
    EXPECT_TRUE(said("You win!"));

    // A new creature brings needs and records back to their start, which is why Battles reads 1
    // again after the second fight.
    creature(1, 0, Value(10));
    script({50});
    finish(Mode::Melee, false);
    EXPECT_DOUBLE_EQ(need("Mood"), 100 - 10 * 2);
    EXPECT_DOUBLE_EQ(need("Spirit"), 100 - 3 * 1);
    EXPECT_DOUBLE_EQ(need("Stress"), 100 + 3 * 3 - 1);
    EXPECT_DOUBLE_EQ(need("Fun"), 100 - (3 * 4 + 3 * 2));
    EXPECT_DOUBLE_EQ(need("Hunger"), 90);
    EXPECT_DOUBLE_EQ(need("Energy"), 80);
    EXPECT_EQ(pet()["Records"]["Battles"].i(), 1);
    EXPECT_EQ(pet()["Records"]["Tourney"].i(), 0);
    EXPECT_EQ(pet()["Records"]["Wins"]["Battles"].i(), 0);
}

// A roll below 20 injures: 19 does and 20 does not. Conditions 0, 1 and 3 end as 3 with the
// counter at 4; the other conditions listed keep both their number and their counter, even on a
// roll of 0.
TEST_F(Results, TheInjuryRoll) {
    struct Row {
        int64_t status, roll;
        int64_t after;
    };
    const Row rows[] = {
        {0, 19, 3},
        {0, 20, 0},
        {0, 0, 3},
        {1, 0, 3},
        {3, 0, 3},
        // A worse condition is never turned into a plain injury.
        {2, 0, 2},
        {4, 0, 4},
        {8, 0, 8},
        {9, 0, 9},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.status) + " rolls " + std::to_string(r.roll));
        // Comes before the status is set, because it writes a Status of 0.
        creature(1, 0, Value(10));
        pet()["Core"]["Status"] = r.status;
        pet()["Core"]["StatusCounter"] = 0;
        pair(kOwn, "Party", 0, 1);
        pair(kFoe, "Random", 0);
        script({r.roll});
        finish(Mode::Train, false);
        EXPECT_EQ(pet()["Core"]["Status"].i(), r.after);
        EXPECT_EQ(pet()["Core"]["StatusCounter"].i(), r.after == 3 ? 2 + 2 : 0);
    }
}

// Slot 1 fights while slot 2 is the active one, so the fighter keeps Hunger and Energy at 100.
TEST_F(Results, ACreatureThatIsNotActiveNeitherTiresNorRollsForInjury) {
    g().Nubra["Core"]["Active"] = 2;
    pair(kOwn, "Party", 0, 1);
    pair(kFoe, "Random", 0);
    last = battle(Mode::Train);
    last->isWinner = false;
    // Counted after the build, so that draws made while building the battle do not matter; an
    // injury roll would raise the number.
    const auto before = draws.draws();
    last->end_battle();
    EXPECT_EQ(draws.draws(), before);
    EXPECT_DOUBLE_EQ(pet()["Decay"]["Hunger"].r(), 100);
    EXPECT_DOUBLE_EQ(pet()["Decay"]["Energy"].r(), 100);
}

// A level costs 16 times the current level. From level 10, 340 buys level 11 for 160 and level 12
// for 176, which leaves 4; 159 buys nothing. Level 99.5 costs 1592 and stops at 100 instead of
// 100.5, and a level below 0 buys nothing.
TEST_F(Results, TheKeeperLevelsUpAndKeepsWhatLevelHundredCannotSpend) {
    struct Row {
        Value level, exp;
        Value level_after, exp_after;
    };
    const Row rows[] = {
        {Value(10), Value(159), Value(10), Value(159)},
        {Value(10), Value(160), Value(11), Value(0)},
        {Value(10), Value(340), Value(12), Value(4)},
        // 1584 buys level 100; the 1716 left stays, level 100 buys nothing more.
        {Value(99), Value(3300), Value(100), Value(1716)},
        {Value(100), Value(5000), Value(100), Value(5000)},
        {Value(-3), Value(500), Value(-3), Value(500)},
        {Value(99.5), Value(1600), Value(100.0), Value(8)},
        // A real level stays real.
        {Value(10.5), Value(200), Value(11.5), Value(32)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.level.r());
        Value holder = Dict{{"Level", r.level}, {"EXP", r.exp}};
        // Calls the level step directly on a small record with Level and EXP, with no battle
        // around it.
        home::level_up(Ref(&holder, nullptr));
        EXPECT_EQ(holder["Level"], r.level_after);
        EXPECT_EQ(holder["EXP"], r.exp_after);
    }
}

TEST_F(Results, TheKeepersExperienceWonAndLost) {
    // The next level costs 16 x 99 = 1584 here, so what is earned stays visible in EXP instead of
    // being spent on a level.
    keeper(0, Value(99));
    g().Nubra["Player"]["EXP"] = 0;
    pair(kOwn, "Player", 0);
    pair(kFoe, "Random", 0);
    finish(Mode::Tourney, true);
    const int64_t e0 = (*last)[kFoe].EXP;
    ASSERT_GT(e0, 0);
    EXPECT_EQ(g().Nubra["Player"]["EXP"].i(), e0);
    EXPECT_EQ(g().Nubra["Player"]["Records"]["Battles"].i(), 1);
    EXPECT_EQ(g().Nubra["Player"]["Records"]["Tourney"].i(), 1);
    EXPECT_EQ(g().Nubra["Player"]["Records"]["Wins"]["Battles"].i(), 1);
    EXPECT_EQ(g().Nubra["Player"]["Records"]["Wins"]["Tourney"].i(), 1);
    finish(Mode::Melee, false);
    // The loss adds a fifth to what the win gave, rounded to a whole number.
    EXPECT_EQ(g().Nubra["Player"]["EXP"].i(), e0 + std::llround(0.2 * double(e0)));
    EXPECT_EQ(g().Nubra["Player"]["Records"]["Battles"].i(), 2);
    EXPECT_EQ(g().Nubra["Player"]["Records"]["Wins"]["Battles"].i(), 1);
}

// The foe's side is paid too when it belongs to the household: the creature wins as the foe, gets
// the keeper's full EXP and tires like an own fighter.
TEST_F(Results, AFoeFromTheHouseholdEarnsInTraining) {
    // The keeper spars against the active creature and loses.
    pair(kOwn, "Player", 0);
    pair(kFoe, "Party", 0, 1);
    g().Nubra["Player"]["EXP"] = 0;
    finish(Mode::Train, false);
    const int64_t e1 = (*last)[kOwn].EXP;
    EXPECT_EQ(pet()["Core"]["EXP"].i(), e1);
    EXPECT_DOUBLE_EQ(pet()["Decay"]["Hunger"].r(), 90);
    EXPECT_DOUBLE_EQ(pet()["Decay"]["Energy"].r(), 80);
    // And the keeper against it as the foe wins: it gets a fifth.
    pair(kOwn, "Party", 0, 1);
    pair(kFoe, "Player", 0);
    // Clears the experience and tiredness from the first spar before the sides change places.
    creature(1, 0, Value(10));
    g().Nubra["Player"]["EXP"] = 0;
    finish(Mode::Train, true);
    EXPECT_EQ(g().Nubra["Player"]["EXP"].i(), std::llround(0.2 * double((*last)[kOwn].EXP)));
}

TEST_F(Results, TheClockMovesTwoMinutesARound) {
    pair(kOwn, "Player", 0);
    pair(kFoe, "Random", 0);
    g().Nubra["Time"]["Minute"] = 50;
    g().Nubra["Time"]["Hour"] = 6;
    // Seven rounds take 14 minutes, so 6:50 becomes 7:04 and the hour carries over.
    finish(Mode::Train, true, 7);
    EXPECT_EQ(g().Nubra["Time"]["Hour"].i(), 7);
    EXPECT_EQ(g().Nubra["Time"]["Minute"].i(), 4);
}

// A venture counts in the game's records and in the device's; a loss raises Battles and leaves
// Wins alone.
TEST_F(Results, CountersOutsideTraining) {
    pair(kOwn, "Player", 0);
    pair(kFoe, "Random", 0);
    finish(Mode::Venture, true);
    EXPECT_EQ(rec({"Battles"}), 1);
    EXPECT_EQ(rec({"Wins", "Battles"}), 1);
    EXPECT_EQ(device({"Battles"}), 1);
    EXPECT_EQ(device({"Wins", "Battles"}), 1);
    finish(Mode::Venture, false);
    EXPECT_EQ(rec({"Battles"}), 2);
    EXPECT_EQ(rec({"Wins", "Battles"}), 1);
    EXPECT_EQ(device({"Battles"}), 2);
}

// ---------------------------------------------------------------- exits

class Exits : public Results {
protected:
    // The base SetUp must run first, since it makes the state that the second creature and the
    // pairs are written into.
    void SetUp() override {
        Results::SetUp();
        creature(2, 0, Value(10));
        pair(kOwn, "Party", 0, 1);
        pair(kFoe, "Random", 0);
    }
    // An outing of the leader in slot 1 (with its held item) and, when `partner`, a
    // partner in slot 2 with `partner_energy`.
    void outing(Mode mode, bool partner, double partner_energy = 100) {
        if (mode == Mode::Melee)
            g().temp_melee();
        else
            g().temp_venture();
        Value& party = g().TempData["Party"];
        party["Leader"]["Slot"] = 1;
        party["Leader"]["HeldItem"] = List{7, 1, 1, 100, -1};
        party["Partner"]["isSet"] = partner;
        party["Partner"]["Slot"] = 2;
        party["Partner"]["Energy"] = partner_energy;
        party["Partner"]["HeldItem"] = List{8, 1, 1, 100, -1};
        g().TempData["Encounter"]["Species"] = 0;
        g().TempData["Encounter"]["Level"] = 10;
    }
    Value& temp() { return g().TempData; }
    // Without a third argument it demands that no screen is named, and not merely that the screen
    // goes unchecked.
    void expect_exit(const Exit& e, const char* next, std::optional<std::string> screen = std::nullopt) {
        EXPECT_EQ(e.next, next);
        EXPECT_EQ(e.screen, screen);
    }
    // HP per cent the battle leaves: set before the results.
    Exit finish_at(Mode mode, bool won, double own_pct, double foe_pct) {
        last = battle(mode);
        (*last)[kOwn].CurrentHP = (*last)[kOwn].HP * own_pct / 100;
        (*last)[kFoe].CurrentHP = (*last)[kFoe].HP * foe_pct / 100;
        last->isWinner = won;
        script({99});  // no injury
        Exit e = last->end_battle();
        draws.clear_script();
        return e;
    }
};

// Tourneys have three opponents, so progress 3 is the last fight. Winning it pays, and tourney 1
// turns 5000 into 5500. The next tourney opens only when the newest one was won and it is not
// number 21. A loss still moves the progress on, but pays nothing and leads home.
TEST_F(Exits, Tourney) {
    pair(kFoe, "Tourney", 0);
    struct Row {
        const char* what;
        int64_t select, progress, unlocked;
        bool won;
        const char* next;
        int64_t progress_after, unlocked_after;
        double money_after;
        int64_t wins_after;
    };
    // Tourney k pays 300 + 200 k.
    const Row rows[] = {
        {"opponents left", 1, 1, 1, true, "scene_battle_tourney", 2, 1, 5000, 1},
        {"the last opponent", 1, 3, 1, true, "scene_comp_winner", 4, 2, 5500, 1},
        {"an older tourney", 1, 3, 5, true, "scene_comp_winner", 4, 5, 5500, 1},
        {"the last tourney", 21, 3, 21, true, "scene_comp_winner", 4, 21, 9500, 1},
        {"lost", 1, 2, 1, false, "scene_home", 3, 1, 5000, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Fresh records for each row let the counters be checked as plain ones and zeros.
        g().Nubra["Records"] = Global::default_nubra()["Records"];
        g().Tavik["Records"] = Global::default_tavik()["Records"];
        g().Nubra["Core"]["Currency"]["Money"] = 5000;
        g().Nubra["Progress"]["Tourney"] = r.unlocked;
        g().BattlerData["Progress"] = r.progress;
        g().Select = r.select;
        if (!r.won) script({99});
        expect_exit(finish(Mode::Tourney, r.won), r.next);
        EXPECT_EQ(g().BattlerData["Progress"].i(), r.progress_after);
        EXPECT_EQ(g().Nubra["Progress"]["Tourney"].i(), r.unlocked_after);
        EXPECT_DOUBLE_EQ(g().Nubra["Core"]["Currency"]["Money"].r(), r.money_after);
        EXPECT_EQ(rec({"Tourney"}), 1);
        EXPECT_EQ(device({"Tourney"}), 1);
        EXPECT_EQ(rec({"Wins", "Tourney"}), r.wins_after);
        EXPECT_EQ(device({"Wins", "Tourney"}), r.wins_after);
    }
}

TEST_F(Exits, MeleeWon) {
    outing(Mode::Melee, true);
    g().BattlerData["Progress"] = 2;
    expect_exit(finish_at(Mode::Melee, true, 40, 0), "scene_melee_encounter", "melee_winner");
    EXPECT_EQ(g().BattlerData["Progress"].i(), 3);
    // The 40 per cent of HP left becomes the leader's Energy.
    EXPECT_DOUBLE_EQ(temp()["Party"]["Leader"]["Energy"].r(), 40);
}

// Leader and partner change places: slot 2 leads with its 60, and slot 1 follows with 0. The foe
// keeps the 25 per cent it had left, so the damage done to it is not lost.
TEST_F(Exits, MeleeLostWithAPartnerThatCanFight) {
    outing(Mode::Melee, true, 60);
    expect_exit(finish_at(Mode::Melee, false, 0, 25), "scene_melee_encounter", "melee_loser");
    EXPECT_EQ(g().BattlerData["Progress"].i(), 2);
    // The partner leads now; the old leader, down to nothing, is the partner.
    EXPECT_EQ(temp()["Party"]["Leader"]["Slot"].i(), 2);
    EXPECT_DOUBLE_EQ(temp()["Party"]["Leader"]["Energy"].r(), 60);
    EXPECT_EQ(temp()["Party"]["Partner"]["Slot"].i(), 1);
    EXPECT_EQ(temp()["Party"]["Partner"]["Energy"].i(), 0);
    EXPECT_TRUE(temp()["Party"]["Partner"]["isSet"].b());
    EXPECT_DOUBLE_EQ(temp()["Encounter"]["Energy"].r(), 25);
}

// A partner with Energy 0 cannot take over, so both cases end at home. Status 4 is given although
// the roll of 99 injures nobody, and slot 2 gets it only if it took part.
TEST_F(Exits, MeleeLostWithTheLastFighterMarksEveryoneOut) {
    for (bool partner : {true, false}) {
        SCOPED_TRACE(partner);
        // The creatures are made again because the first pass leaves them marked out and holding
        // items.
        creature(1, 0);
        creature(2, 0);
        // With a partner: it had already fallen and the old leader fought on.
        outing(Mode::Melee, partner, 0);
        expect_exit(finish_at(Mode::Melee, false, 0, 50), "scene_home");
        EXPECT_EQ(pet()["Core"]["Status"].i(), 4);
        EXPECT_FALSE(pet()["Core"]["isActionable"].b());
        EXPECT_EQ(g().Nubra["Party"][2]["Core"]["Status"].i(), partner ? 4 : 0);
        // The held items are back and the outing is over.
        EXPECT_EQ(pet()["Core"]["HeldItem"].at(0).i(), 7);
        EXPECT_EQ(g().Nubra["Party"][2]["Core"]["HeldItem"].at(0).i(), partner ? 8 : -1);
        EXPECT_TRUE(temp().dict().empty());
    }
}

// A keeper who leads is marked through isAvailable, where a creature gets a Status.
TEST_F(Exits, MeleeLostByTheKeeperMakesItUnavailable) {
    outing(Mode::Melee, false);
    temp()["Party"]["Leader"]["Type"] = "Player";
    pair(kOwn, "Player", 0);
    expect_exit(finish_at(Mode::Melee, false, 0, 50), "scene_home");
    EXPECT_FALSE(g().Nubra["Player"]["isAvailable"].b());
}

// The quest is done when it is active, its kind is 1 or 2 and its target is the beaten species,
// here 0. Kind 2 ends the venture; kind 1 sets the status and goes on. Recruiting comes up with no
// active quest or with one of kind 5; the others pass over a recruitable foe.
TEST_F(Exits, VentureWon) {
    struct Row {
        const char* what;
        bool quest;
        int64_t id;
        int64_t target;
        bool recruitable;
        const char* next;
        std::optional<std::string> screen;
        int64_t status;
    };
    const Row rows[] = {
        {"a hunt done", true, 2, 0, true, "scene_venture_finish", "venture_quest_ok", 1},
        {"a search done", true, 1, 0, true, "scene_venture", std::nullopt, 1},
        {"a quest for another species", true, 2, 5, true, "scene_venture", std::nullopt, 0},
        {"another kind of quest", true, 3, 0, true, "scene_venture", std::nullopt, 0},
        {"an egg quest, a recruit", true, 5, 9, true, "scene_venture_recruit", std::nullopt, 0},
        {"an egg quest, no recruit", true, 5, 9, false, "scene_venture", std::nullopt, 0},
        {"no quest, a recruit", false, 2, 0, true, "scene_venture_recruit", std::nullopt, 0},
        {"no quest", false, 2, 0, false, "scene_venture", std::nullopt, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        outing(Mode::Venture, false);
        temp()["Quest"]["isActive"] = r.quest;
        // The outing stores only the slot of the quest; its kind and target are read from the list
        // of quests.
        temp()["Quest"]["Slot"] = 3;
        temp()["Encounter"]["isRecruitable"] = r.recruitable;
        g().Nubra["Quests"][3]["ID"] = r.id;
        g().Nubra["Quests"][3]["Target"] = r.target;
        expect_exit(finish_at(Mode::Venture, true, 45, 0), r.next, r.screen);
        EXPECT_DOUBLE_EQ(temp()["Party"]["Leader"]["Energy"].r(), 45);
        EXPECT_EQ(temp()["Quest"]["Status"].i(), r.status);
    }
}

TEST_F(Exits, VentureLost) {
    outing(Mode::Venture, true, 30);
    // Set to true first, so that the false after the loss shows it was reset when the partner took
    // over.
    temp()["isSet"] = true;
    expect_exit(finish_at(Mode::Venture, false, 0, 50), "scene_venture");
    EXPECT_EQ(temp()["Party"]["Leader"]["Slot"].i(), 2);
    EXPECT_FALSE(temp()["isSet"].b());
    EXPECT_DOUBLE_EQ(temp()["Encounter"]["Energy"].r(), 100);  // a plain encounter keeps its energy

    // A partner at 0 cannot fight: the venture ends at home.
    outing(Mode::Venture, true, 0);
    expect_exit(finish_at(Mode::Venture, false, 0, 50), "scene_home");
    EXPECT_TRUE(temp().dict().empty());
    EXPECT_EQ(pet()["Core"]["HeldItem"].at(0).i(), 7);
    EXPECT_EQ(pet()["Core"]["Status"].i(), 0);  // a venture marks nobody out

    outing(Mode::Venture, false);
    expect_exit(finish_at(Mode::Venture, false, 0, 50), "scene_home");
}

// A won boss fight leaves the leader's Energy at 80 though the battle ended at 50 per cent, and
// leaves Screen alone. A loss with an able partner leads back to the boss, which keeps its 35 per
// cent, unlike the foe of a plain venture. Without a partner the outing ends at home.
TEST_F(Exits, Boss) {
    outing(Mode::Boss, true);
    temp()["Party"]["Leader"]["Energy"] = 80;
    g().Screen = "venture_boss";
    expect_exit(finish_at(Mode::Boss, true, 50, 0), "scene_venture_finish");
    EXPECT_DOUBLE_EQ(temp()["Party"]["Leader"]["Energy"].r(), 80);
    EXPECT_EQ(g().Screen, "venture_boss");

    outing(Mode::Boss, true, 70);
    temp()["isSet"] = true;
    expect_exit(finish_at(Mode::Boss, false, 0, 35), "scene_venture_boss", "boss_loser");
    EXPECT_EQ(temp()["Party"]["Leader"]["Slot"].i(), 2);
    EXPECT_FALSE(temp()["isSet"].b());
    EXPECT_DOUBLE_EQ(temp()["Encounter"]["Energy"].r(), 35);

    outing(Mode::Boss, false);
    expect_exit(finish_at(Mode::Boss, false, 0, 35), "scene_home");
    EXPECT_TRUE(temp().dict().empty());
}

}  // namespace
}  // namespace nubra::test::battle
