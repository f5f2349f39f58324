// Building the two battlers: levels, hit points, experience worth, savagery,
// dimorphism, dumbness, abilities with their neutraliser and violator, evasion,
// starting hit points by mode, and the battlers that cannot fight.
#include "battle/battle_fixture.hpp"

namespace nubra::test::battle {
namespace {

using BattlerSetup = BattleTest;

// Covers where the maximum comes from, that a training battler starts at it, and that the health
// bar then stands at 32, its full frame.
TEST_F(BattlerSetup, HitPointsFollowLevelAndSpeciesAndTheBarStartsFull) {
    Sp sp;
    sp.hp = 10;
    world({sp, sp});
    // The level is stored in party slot 1 and reaches the battle through the "Party" battler with
    // that slot. The "Random" foe has no stored level and gets its own fixed one.
    creature(1, 0, Value(12));
    pair(kOwn, "Party", 0, 1);
    pair(kFoe, "Random", 1);
    auto b = battle(Mode::Train);
    // 40 + 2 x 12 + 5 x 10; the foe, of type "Random", fights at level 50.
    EXPECT_DOUBLE_EQ((*b)[kOwn].HP, 114);
    EXPECT_DOUBLE_EQ((*b)[kOwn].CurrentHP, 114);
    EXPECT_DOUBLE_EQ((*b)[kFoe].HP, 40 + 100 + 50);
    EXPECT_EQ(b->bar(kOwn), 32);
    EXPECT_TRUE(said("Enemy level 50"));
    EXPECT_TRUE(said("Player level 12"));

    // HPBonus scales the part that comes from level and species, 2 x 12 + 5 x 10 = 74, and leaves
    // the flat 40 alone: 40 + 88.8 = 128.8. The current hit points follow the new maximum, so the
    // bar stays full.
    g().BattlerData[kOwn]["HPBonus"] = 1.2;
    b = battle(Mode::Train);
    EXPECT_DOUBLE_EQ((*b)[kOwn].HP, 40 + 1.2 * 74);
    EXPECT_DOUBLE_EQ((*b)[kOwn].CurrentHP, (*b)[kOwn].HP);
    EXPECT_EQ(b->bar(kOwn), 32);
}

TEST_F(BattlerSetup, AttackDefenceAndSpeedCarryFormGenderAndBonus) {
    Sp sp;
    sp.atk = 40;
    sp.def = 20;
    sp.spd = 60;
    sp.dimorphism = 2;
    world({sp});
    creature(1, 0, Value(20));
    pair(kOwn, "Party", 0, 1, /*gender*/ 0, /*form*/ 2);
    pair(kFoe, "Random", 0);
    // ATKBonus is set for attack alone, so DEF and SPD below must come out without the 1.2.
    g().BattlerData[kOwn]["ATKBonus"] = 1.2;
    auto b = battle(Mode::Train);
    const auto& own = (*b)[kOwn];
    // Elder form 1.1, dimorphism 2 of gender 0: 0.7.
    EXPECT_DOUBLE_EQ(own.DimorphicBonus, 0.7);
    EXPECT_DOUBLE_EQ(own.ATK, 20 + (40 * 20 / 20.0 + 20) * 1.1 * 0.7 * 1.2);
    EXPECT_DOUBLE_EQ(own.DEF, 20 + (20 * 20 / 20.0 + 20) * 1.1 * 0.7);
    EXPECT_DOUBLE_EQ(own.SPD, 20 + (60 * 20 / 20.0 + 20) * 1.1 * 0.7);
    // Size does not grow with the level: twice the species size of 5 is scaled by form and gender,
    // giving 20 + 7.7 = 27.7.
    EXPECT_DOUBLE_EQ(own.Size, 20 + 10 * 1.1 * 0.7);
}

// The sign says which gender is favoured, negative for 0 and positive for 1. The favoured one gets
// 1.1 at either strength, while the other drops to 0.9 or 0.7. Both battlers are of one species
// but of different gender, so one battle checks both columns.
TEST_F(BattlerSetup, DimorphismByGender) {
    struct Row {
        int dimorphism;
        double g0, g1;
    };
    for (Row r : {Row{-2, 1.1, 0.7}, Row{-1, 1.1, 0.9}, Row{0, 1, 1}, Row{1, 0.9, 1.1}, Row{2, 0.7, 1.1}}) {
        SCOPED_TRACE(r.dimorphism);
        Sp sp;
        sp.dimorphism = r.dimorphism;
        world({sp});
        pair(kOwn, "Random", 0, 0, 0);
        pair(kFoe, "Random", 0, 0, 1);
        auto b = battle(Mode::Train);
        EXPECT_DOUBLE_EQ((*b)[kOwn].DimorphicBonus, r.g0);
        EXPECT_DOUBLE_EQ((*b)[kFoe].DimorphicBonus, r.g1);
    }
}

TEST_F(BattlerSetup, ExperienceWorthRoundsHalfAwayAndDoublesForABoss) {
    Sp plain;
    plain.power = 5;
    plain.rank = 2;
    Sp boss = plain;
    boss.boss = true;
    world({plain, boss});
    // Starts from an empty dict so that the loop can write Encounter.Level, the level a "Melee"
    // foe fights at.
    g().TempData = Value(Dict{});
    struct Row {
        int64_t species, form;
        // A Value rather than a double, because a level may be stored whole or real and both kinds
        // appear in the rows.
        Value level;
        int64_t exp;
    };
    const Row rows[] = {
        // round(5 x 10 x 0.8 / 6 = 6.67) = 7, + 4 x 2 x 0.9 = 14.2: 14.
        {0, 4, Value(10), 14},
        {1, 4, Value(10), 28},
        // 5 x 18.75 x 0.8 / 6 = 12.5 rounds to 13, + 4 x 2 x 1 = 21.
        {0, 1, Value(18.75), 21},
        // 5 x 18.74 x 0.8 / 6 = 12.49 rounds to 12, + 8 x 1.25 = 22.
        {0, 3, Value(18.74), 22},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.level.r());
        g().TempData["Encounter"]["Level"] = r.level;
        pair(kFoe, "Melee", r.species, 0, 0, r.form);
        pair(kOwn, "Random", 0);
        auto b = battle(Mode::Melee);
        EXPECT_EQ((*b)[kFoe].EXP, r.exp);
    }
}

// The stored type of the level decides the division. The party's whole 25 loses its fraction,
// giving 10 x 2 = 20, while the encounter's real 25.7 keeps it, giving 10 x 2.57 = 25.7. Turning a
// level from whole to real therefore changes the result.
TEST_F(BattlerSetup, SavageryScalesWithAWholeOrARealLevel) {
    Sp sp;
    sp.savagery = 10;
    world({sp});
    creature(1, 0, Value(25));
    g().TempData["Encounter"]["Level"] = 25.7;
    pair(kOwn, "Party", 0, 1);
    pair(kFoe, "Melee", 0);
    auto b = battle(Mode::Melee);
    EXPECT_DOUBLE_EQ((*b)[kOwn].Savagery, 20);  // 25 / 10 cut to 2
    EXPECT_DOUBLE_EQ((*b)[kFoe].Savagery, 25.7);
    EXPECT_TRUE(said("Enemy level 25.7"));
    EXPECT_TRUE(said("Player level 25"));
}

TEST_F(BattlerSetup, LevelsByType) {
    world({Sp{}});
    keeper(0, Value(33));
    creature(4, 0, Value(7));
    // Select picks the tourney and Progress the opponent in it, counted from 1. The species given
    // to pair() has no part in the level.
    g().Select = 1;
    g().BattlerData["Progress"] = 3;
    pair(kFoe, "Tourney", 0);
    pair(kOwn, "Player", 0);
    auto b = battle(Mode::Tourney);
    EXPECT_DOUBLE_EQ((*b)[kFoe].Level, 22);  // tourney 1: 20 + its third opponent's 2
    EXPECT_DOUBLE_EQ((*b)[kOwn].Level, 33);
    // A "Party" battler reads the level of its slot on the foe's side as well, here slot 4.
    pair(kFoe, "Party", 0, 4);
    b = battle(Mode::Train);
    EXPECT_DOUBLE_EQ((*b)[kFoe].Level, 7);
}

// The first row is the one foe that is not dumb: sapient, form 1, an "Invader", on a venture. Each
// later row changes one of these conditions, and that alone must be enough to make it dumb.
TEST_F(BattlerSetup, DumbnessBySapienceTypeFormAndWildness) {
    Sp wise, wild;
    wild.sapient = false;
    world({wise, wild});
    g().temp_venture();
    struct Row {
        const char* type;
        int64_t species, form;
        const char* encounter;
        bool dumb;
    };
    const Row rows[] = {
        {"Venture", 0, 1, "Invader", false}, {"Venture", 0, 1, "Wild", true},  {"Venture", 1, 1, "Invader", true},
        {"Venture", 0, 3, "Invader", true},  {"Melee", 0, 1, "Invader", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.type) + " " + r.encounter);
        g().TempData["Encounter"]["Type"] = r.encounter;
        pair(kFoe, r.type, r.species, 0, 0, r.form);
        // The own side takes the row's form but keeps the sapient species 0 and the type "Random",
        // so form 3 is the one thing here that can make it dumb.
        pair(kOwn, "Random", 0, 0, 0, r.form);
        auto b = battle(r.type[0] == 'M' ? Mode::Melee : Mode::Venture);
        EXPECT_EQ((*b)[kFoe].isDumb, r.dumb);
        // A feral creature on the own side picks at random too.
        EXPECT_EQ((*b)[kOwn].isDumb, r.form == 3);
    }
}

// None has to be -1 and not 0, since 0 is a real ability, the violator.
TEST_F(BattlerSetup, AbilityCellsThatAreNoNumberMeanNone) {
    Sp sp;
    sp.ability1 = "24";
    sp.ability2 = "-";
    world({sp});
    pair(kOwn, "Random", 0);
    pair(kFoe, "Random", 0);
    auto b = battle(Mode::Train);
    EXPECT_EQ((*b)[kOwn].Ability[0], 24);
    EXPECT_EQ((*b)[kOwn].Ability[1], -1);
}

// Species 0 is a plain creature; species 1 holds `ability`, species 2 holds it and
// 13 (a neutraliser), species 3 a plain violator (0).
struct AbilityWorld : BattleTest {
    void make(const std::string& ability) {
        Sp plain, holder, neutraliser, violator;
        holder.ability1 = ability;
        neutraliser.ability1 = "13";
        violator.ability1 = "0";
        world({plain, holder, neutraliser, violator});
        // Every make() ends with venture data in TempData, so a test that needs melee data must
        // set it up after this call.
        g().temp_venture();
    }
};

using Abilities = AbilityWorld;

// The holder's own factor rises, and the console line depends on the side that holds the ability.
// The last battle keeps the holder and changes the foe alone, so the return to 1.0 is the
// neutraliser's work.
TEST_F(Abilities, FactorsActForTheirHolderUnlessCancelled) {
    make("24");
    pair(kFoe, "Random", 1);
    pair(kOwn, "Random", 0);
    auto b = battle(Mode::Train);
    EXPECT_DOUBLE_EQ((*b)[kFoe].BlastBonus, 1.1);
    EXPECT_TRUE(said("It's gonna blow!"));
    pair(kFoe, "Random", 0);
    pair(kOwn, "Random", 1);
    b = battle(Mode::Train);
    EXPECT_DOUBLE_EQ((*b)[kOwn].BlastBonus, 1.1);
    EXPECT_TRUE(said("Fire in the hole!"));
    pair(kFoe, "Random", 2);  // the neutraliser
    b = battle(Mode::Train);
    EXPECT_DOUBLE_EQ((*b)[kOwn].BlastBonus, 1.0);
    // The battle before this one did print the line, so the check holds only if said() looks at
    // the latest battle's output.
    EXPECT_FALSE(said("Fire in the hole!"));
}

// These abilities change the factors of the opponent, not of the holder. Ability 28 is not
// symmetric: held by the foe it takes the own side's StabBonus to 0.5, held by the own side it
// takes the foe's to 0.6. The other two give the same numbers both ways.
TEST_F(Abilities, FactorsOnTheOther) {
    struct Row {
        const char* ability;
        bool foe_holds;
        double blunt, stab, edge, blast;
        const char* line;
    };
    const Row rows[] = {
        {"28", true, 1, 0.5, 1, 1, "I'm bulletproof!"},        {"28", false, 1, 0.6, 1, 1, "They're bulletproof!"},
        {"54", true, 0.6, 1.2, 1.2, 1.2, "I'm a big softie!"}, {"54", false, 0.6, 1.2, 1.2, 1.2, "So soft!"},
        {"31", true, 0.8, 0.8, 0.8, 1, "I'm ironclad!"},       {"31", false, 0.8, 0.8, 0.8, 1, "They're ironclad"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.ability) + (r.foe_holds ? " foe" : " own"));
        make(r.ability);
        // The other is a neutraliser: these abilities act all the same.
        pair(kFoe, "Random", r.foe_holds ? 1 : 2);
        pair(kOwn, "Random", r.foe_holds ? 2 : 1);
        auto b = battle(Mode::Train);
        // Reads the side without the ability, as that is where the effect lands.
        const auto& other = (*b)[r.foe_holds ? kOwn : kFoe];
        EXPECT_DOUBLE_EQ(other.BluntBonus, r.blunt);
        EXPECT_DOUBLE_EQ(other.StabBonus, r.stab);
        EXPECT_DOUBLE_EQ(other.EdgeBonus, r.edge);
        EXPECT_DOUBLE_EQ(other.BlastBonus, r.blast);
        EXPECT_TRUE(said(r.line));
    }
}

// The reductions are summed, not multiplied: 1 - 0.5 - 0.2 = 0.3, where a product would give 0.5 x
// 0.8 = 0.4.
TEST_F(Abilities, EffectsOnTheSameFactorAddUp) {
    Sp both;
    both.ability1 = "28";
    both.ability2 = "31";
    world({Sp{}, both});
    pair(kFoe, "Random", 1);
    pair(kOwn, "Random", 0);
    auto b = battle(Mode::Train);
    EXPECT_DOUBLE_EQ((*b)[kOwn].StabBonus, 1 - 0.5 - 0.2);
}

// Ability 78 raises FormBonus to 1.2 under a condition that depends on the mode: in a melee the
// last wave, on a venture a partner that is set and has no energy left.
TEST_F(Abilities, LastStandOnlyInTheBossWaveOrWithTheDownedPartner) {
    make("78");
    g().temp_melee();
    g().TempData["Waves"] = 5;
    pair(kFoe, "Melee", 1);
    pair(kOwn, "Random", 0);
    // One wave short of the five, to show that the bonus does not come early.
    g().BattlerData["Progress"] = 4;
    auto b = battle(Mode::Melee);
    EXPECT_DOUBLE_EQ((*b)[kFoe].FormBonus, 1);
    g().BattlerData["Progress"] = 5;
    b = battle(Mode::Melee);
    EXPECT_DOUBLE_EQ((*b)[kFoe].FormBonus, 1.2);
    EXPECT_TRUE(said("This is their last stand!"));
    pair(kOwn, "Random", 3);  // a violator stops it
    b = battle(Mode::Melee);
    EXPECT_DOUBLE_EQ((*b)[kFoe].FormBonus, 1);

    g().temp_venture();
    pair(kFoe, "Venture", 0);
    pair(kOwn, "Random", 1);
    // A reference into TempData, so the change of Energy further down is what the next battle
    // reads. Replacing TempData in between would leave it pointing at old data.
    Value& partner = g().TempData["Party"]["Partner"];
    partner["isSet"] = true;
    partner["Energy"] = 10;
    b = battle(Mode::Venture);
    EXPECT_DOUBLE_EQ((*b)[kOwn].FormBonus, 1);
    partner["Energy"] = 0;
    b = battle(Mode::Venture);
    EXPECT_DOUBLE_EQ((*b)[kOwn].FormBonus, 1.2);
    EXPECT_TRUE(said("This is my last stand!"));
    // The partner is still set and still at 0 energy, so the mode alone takes the bonus away.
    b = battle(Mode::Train);  // not on a training spar
    EXPECT_DOUBLE_EQ((*b)[kOwn].FormBonus, 1);
}

// Checks how abilities rewrite a battler's moves while it is built: 47 strengthens the holder's
// own Metal move, 39 weakens moves of the other side, and 72 and 73 act on accuracy by the move's
// range.
TEST_F(Abilities, MovesChangedByTheHolderOrTheOther) {
    Sp metal, damper, near, far;
    metal.ability1 = "47";
    metal.attacks[0] = 4;  // Bash, Metal
    damper.ability1 = "39";
    near.ability1 = "72";
    far.ability1 = "73";
    Sp victim;
    victim.attacks[0] = 5;  // Clod, Earth, Long
    victim.attacks[1] = 6;  // Frost Bite, Ice, Short
    victim.attacks[2] = 2;  // Flare, Fire, Long
    victim.attacks[3] = 0;  // Tackle, Short
    Sp violator = victim;
    violator.ability1 = "0";
    world({metal, damper, near, far, victim, violator});
    pair(kFoe, "Random", 0);
    pair(kOwn, "Random", 4);
    auto b = battle(Mode::Train);
    EXPECT_DOUBLE_EQ((*b)[kFoe].Moves[0].Effect, 60);  // 50 x 1.2

    pair(kFoe, "Random", 1);
    b = battle(Mode::Train);
    // Refers into the battle that b holds now, so it must not be used once b is assigned again
    // below.
    const auto& m = (*b)[kOwn].Moves;
    // Clod drops from 50 to 40, a factor of 0.8. The violator further down carries the same moves
    // and shows the undampened 50.
    EXPECT_DOUBLE_EQ(m[0].Effect, 40);
    EXPECT_DOUBLE_EQ(m[1].Effect, 40);
    EXPECT_DOUBLE_EQ(m[2].Effect, 32);
    EXPECT_DOUBLE_EQ(m[3].Effect, 60);
    pair(kOwn, "Random", 5);  // a violator is not dampened
    b = battle(Mode::Train);
    EXPECT_DOUBLE_EQ((*b)[kOwn].Moves[0].Effect, 50);

    pair(kOwn, "Random", 4);
    pair(kFoe, "Random", 2);
    b = battle(Mode::Train);
    EXPECT_DOUBLE_EQ((*b)[kOwn].Moves[0].Accuracy, 90);  // long
    EXPECT_DOUBLE_EQ((*b)[kOwn].Moves[1].Accuracy, 75);  // short
    pair(kFoe, "Random", 3);
    b = battle(Mode::Train);
    // Compared with ability 72 the pattern is reversed: the long Clod goes from 90 to 70 and the
    // short Frost Bite from 75 to 90.
    EXPECT_DOUBLE_EQ((*b)[kOwn].Moves[0].Accuracy, 70);
    EXPECT_DOUBLE_EQ((*b)[kOwn].Moves[1].Accuracy, 90);
}

TEST_F(Abilities, ANeutraliserCancelsAimAndShadowsButNotAHunch) {
    // 13 stops 19 and 75 (and 24, above) but not 18.
    Sp aim, hunch, shadow;
    aim.ability1 = "19";
    hunch.ability1 = "18";
    shadow.ability1 = "75";
    Sp neutraliser;
    neutraliser.ability1 = "13";
    world({Sp{}, aim, hunch, shadow, neutraliser});
    // On a training spar the shadows ability needs the night. By day its row would show no bonus
    // even without a neutraliser.
    g().Nubra["Time"]["isNight"] = true;
    pair(kFoe, "Random", 0);
    // The 7 is 12 less the species size of 5. Speed and size are equal on both sides, so their
    // ratio is 1 and drops out, leaving 10.15.
    const double base = 145 * 7 / 100.0;  // both plain at level 50: SPD 145, Size 30, species Size 5
    struct Row {
        int64_t species;
        const char* line;
    };
    for (Row r : {Row{1, "I've got you in my sights..."}, Row{2, "I've got a hunch..."},
                  Row{3, "I'm blending in the shadows..."}}) {
        SCOPED_TRACE(r.line);
        pair(kOwn, "Random", r.species);
        // Puts the plain foe back, since the pass before left the neutraliser on that side.
        pair(kFoe, "Random", 0);
        auto b = battle(Mode::Train);
        EXPECT_DOUBLE_EQ((*b)[kOwn].EvadeChance, base + 10);
        EXPECT_TRUE(said(r.line));
        pair(kFoe, "Random", 4);
        b = battle(Mode::Train);
        // Species 2 holds the hunch and keeps its 10 points, 20.15 in all, while the other two
        // fall back to 10.15.
        EXPECT_DOUBLE_EQ((*b)[kOwn].EvadeChance, base + (r.species == 2 ? 10 : 0));
    }
}

// What counts as dark depends on the mode: a venture goes by the area and ignores the night, a
// melee goes by the night. In training a dark area does nothing, and neither does it in the boss
// battle.
TEST_F(Abilities, ShadowsActInTheDark) {
    Sp shadow;
    shadow.ability1 = "75";
    world({Sp{}, shadow});
    g().temp_venture();
    pair(kFoe, "Venture", 1);
    pair(kOwn, "Random", 0);
    const double base = 145 * 7 / 100.0;
    struct Row {
        Mode mode;
        bool dark_area, night;
        bool acts;
    };
    const Row rows[] = {
        {Mode::Venture, true, false, true}, {Mode::Venture, false, true, false}, {Mode::Melee, false, true, true},
        {Mode::Train, false, false, false}, {Mode::Train, true, false, false},   {Mode::Boss, true, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.mode));
        // The flag is kept as the text "TRUE" or "FALSE", not as a bool like isNight.
        g().TempData["isDark"] = r.dark_area ? "TRUE" : "FALSE";
        g().TempData["Party"]["Leader"]["Energy"] = 100;
        g().TempData["Encounter"]["Energy"] = 100;
        // The foe is of type "Venture" and has no fixed level, so 50 is set here to match the
        // "Random" own side. With another level the speeds would differ and the base chance would
        // no longer hold.
        g().TempData["Encounter"]["Level"] = 50;
        g().Nubra["Time"]["isNight"] = r.night;
        auto b = battle(r.mode);
        EXPECT_DOUBLE_EQ((*b)[kFoe].EvadeChance, base + (r.acts ? 10 : 0));
        // Compares both ways: the line must be printed when the ability acts and must be missing
        // when it does not.
        EXPECT_EQ(said("They're blending in the shadows..."), r.acts);
    }
}

// The chance is SPD x (12 - species size) x ratio / 100, where the ratio is own speed per size
// over the other's. It has no lower bound at 0, but it stops at 50 from above.
TEST_F(BattlerSetup, EvasionStaysNegativeAndIsCappedAfterItsBonuses) {
    Sp plain, big, quick, hunch;
    big.size = 14;
    quick.size = 0;
    quick.spd = 200;
    hunch.ability1 = "18";
    world({plain, big, quick, hunch});
    pair(kFoe, "Random", 0);
    pair(kOwn, "Random", 1);
    // Level 50: SPD 20 + 30 x 50 / 20 + 50 = 145 for both; Size 30 and 48.
    auto b = battle(Mode::Train);
    // The sizes alone make the ratio, 30 / 48 = 0.625. The big one gets 145 x -2 x 0.625 / 100 =
    // -1.8125, and its foe, dividing by the same ratio, 16.24.
    const double ratio = (145.0 / 48) / (145.0 / 30);
    EXPECT_DOUBLE_EQ((*b)[kOwn].EvadeChance, 145 * (12 - 14) * ratio / 100);
    EXPECT_LT((*b)[kOwn].EvadeChance, 0);
    EXPECT_DOUBLE_EQ((*b)[kFoe].EvadeChance, 145 * 7 / ratio / 100);

    pair(kOwn, "Random", 2);
    b = battle(Mode::Train);
    // SPD 570 and Size 20 give a ratio of about 5.9 and an uncapped chance of about 403, far
    // beyond the limit.
    EXPECT_DOUBLE_EQ((*b)[kOwn].EvadeChance, 50);
    // Just under the cap: SPD 20 + 125 x 2.28 = 305 against 145, both of Size 30.
    pair(kOwn, "Random", 0);
    g().BattlerData[kOwn]["SPDBonus"] = 2.28;
    b = battle(Mode::Train);
    const double before = 305 * 7 * (305.0 / 145) / 100;
    // These two guards keep the case meaningful: the chance, about 44.9, must be below the cap by
    // itself and above it once 10 is added.
    ASSERT_GT(before, 40);
    ASSERT_LT(before, 50);
    EXPECT_DOUBLE_EQ((*b)[kOwn].EvadeChance, before);
    // The same with a hunch: the bonus comes before the cap.
    pair(kOwn, "Random", 3);
    // SPDBonus is still 2.28 from the step before, as pair() leaves it in place. That makes 44.9 +
    // 10 = 54.9, cut to 50; capping first and adding afterwards would let 54.9 through.
    b = battle(Mode::Train);
    EXPECT_DOUBLE_EQ((*b)[kOwn].EvadeChance, 50);
}

// Whole values are printed without a decimal part and the chance with its two digits, the same for
// both sides apart from the name in front.
TEST_F(BattlerSetup, EvasionAndStrengthGoToTheConsole) {
    world({Sp{}});
    pair(kFoe, "Random", 0);
    pair(kOwn, "Random", 0);
    auto b = battle(Mode::Train);
    // Level 50: ATK and DEF 20 + 30 x 50 / 20 + 50 = 145; evasion 145 x 7 / 100.
    for (const char* l : {"Enemy's evasion chance: 10.15", "Enemy ATK: 145", "Enemy DEF: 145",
                          "Player's evasion chance: 10.15", "Player ATK: 145", "Player DEF: 145"})
        EXPECT_TRUE(said(l)) << l;
}

// Training and tourney battles start both sides full. In the other modes the own side starts at
// the leader's Energy, and the foe at the encounter's Energy in boss and melee battles but full on
// a venture.
TEST_F(BattlerSetup, StartingHitPointsByMode) {
    world({Sp{}});
    struct Row {
        Mode mode;
        double own, foe;  // per cent of the maximum
    };
    const Row rows[] = {{Mode::Train, 100, 100},
                        {Mode::Tourney, 100, 100},
                        {Mode::Venture, 40, 100},
                        {Mode::Boss, 40, 70},
                        {Mode::Melee, 40, 70}};
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.mode));
        if (r.mode == Mode::Melee)
            g().temp_melee();
        else
            g().temp_venture();
        // Two different values, so that a mix-up of leader and encounter would show in the
        // results.
        g().TempData["Party"]["Leader"]["Energy"] = 40;
        g().TempData["Encounter"]["Energy"] = 70;
        g().TempData["Encounter"]["Level"] = 50;
        g().Select = 0;
        // The tourney foe has another level and so another maximum, which does no harm because
        // each side is compared with its own HP.
        pair(kFoe, r.mode == Mode::Tourney ? "Tourney" : "Random", 0);
        pair(kOwn, "Random", 0);
        auto b = battle(r.mode);
        EXPECT_DOUBLE_EQ((*b)[kOwn].CurrentHP, (*b)[kOwn].HP * r.own / 100);
        EXPECT_DOUBLE_EQ((*b)[kFoe].CurrentHP, (*b)[kFoe].HP * r.foe / 100);
    }
}

TEST_F(BattlerSetup, BattlersThatCannotFightAreRefusedBeforeTheFight) {
    // At level -20 a species value of 0 gives a base of -20, so 20 - 20 = 0.
    Sp plain, no_def, no_size, no_hp;
    no_def.def = 0;
    no_size.size = -10;  // 20 + 2 x -10 = 0
    no_hp.hp = 0;
    world({plain, no_def, no_size, Sp{}, no_hp});
    struct Row {
        const char* what;
        std::function<void()> set;
        const char* says;
    };
    // The "no speed" row gives 20 + 125 x -0.2 = -5, so a negative value is refused like a zero.
    // The "no hit points" row gives 40 + 2 x -20 + 5 x 0 = 0.
    const Row rows[] = {
        {"no such species", [&] { pair(kFoe, "Random", 9); }, "species 9, which does not exist"},
        {"no such form", [&] { pair(kFoe, "Random", 0, 0, 0, 7); }, "form 7, which does not exist"},
        {"an empty party slot", [&] { pair(kOwn, "Party", 0, 5); }, "party slot 5, which holds no creature"},
        {"no defence", [&] { keeper(1, Value(-20)), pair(kFoe, "Player", 1); }, "has DEF 0"},
        {"no size", [&] { pair(kFoe, "Random", 2); }, "has Size 0"},
        {"no speed", [&] { g().BattlerData[kOwn]["SPDBonus"] = -0.2; }, "has SPD -5"},
        {"no hit points", [&] { keeper(4, Value(-20)), pair(kOwn, "Player", 4); }, "has HP 0"},
        {"an own side of a foe's type", [&] { pair(kOwn, "Melee", 0); }, "cannot fight on this side"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        pair(kFoe, "Random", 0);
        pair(kOwn, "Random", 0);
        // pair() does not reset this bonus, so without this line the -0.2 of the "no speed" row
        // would carry over into the rows after it.
        g().BattlerData[kOwn]["SPDBonus"] = 1.0;
        // Runs after the sound pair is in place, so each row spoils just what it names.
        r.set();
        console().clear();
        auto b = battle(Mode::Train, /*expect_built*/ false);
        auto errs = console().err_lines();
        // A refusal gives exactly one error line, even where the low level spoils more than one
        // value of the battler.
        ASSERT_EQ(errs.size(), 1u);
        EXPECT_NE(errs[0].find(r.says), std::string::npos) << errs[0];
        // rfind with position 0 can match only at the very start, so this checks the prefix of the
        // message.
        EXPECT_EQ(errs[0].rfind("The battle cannot start: ", 0), 0u) << errs[0];
    }
}

// Refusing an outing's battle also ends the outing: the item the leader carried in TempData goes
// back to its creature in party slot 2, and TempData is emptied.
TEST_F(BattlerSetup, ARefusedOutingBattleGivesTheHeldItemsBack) {
    world({Sp{}});
    creature(2, 0);
    g().temp_venture();
    g().TempData["Party"]["Leader"]["Slot"] = 2;
    g().TempData["Party"]["Leader"]["HeldItem"] = List{7, 1, 1, 100, -1};
    auto exit = nubra::battle::refused(g(), Mode::Venture);
    EXPECT_EQ(exit.next, "scene_home");
    EXPECT_EQ(g().Nubra["Party"][2]["Core"]["HeldItem"].at(0).i(), 7);
    EXPECT_TRUE(g().TempData.dict().empty());
    // TempData is empty by now, so this call also shows that refusing a spar needs no outing data.
    EXPECT_EQ(nubra::battle::refused(g(), Mode::Train).next, "scene_home");
}

}  // namespace
}  // namespace nubra::test::battle
