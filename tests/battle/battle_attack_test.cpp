// Scoring and choosing moves, the hit test, damage, draining and contact damage,
// counting rounds, and the end of a fight that cannot be won.
#include <cmath>

#include "battle/battle_fixture.hpp"

namespace nubra::test::battle {
namespace {

using nubra::battle::Nature;
using nubra::battle::Outcome;

// Checks single attacks and whole fights on battlers whose figures the tests set by hand. A battle
// comes from plain(); the tests then overwrite fields of the two sides and call one step, or run
// fight() to its end. Effect goes through calculate_attack into Power, SetAttack names the move,
// counting from 1, and strike takes the rounded Power off CurrentHP. A Power set by hand lasts
// until calculate_attack is called again. HitTest scripts the draws of a strike, and Landing
// prepares what follows a hit.
class Attacks : public BattleTest {
protected:
    // Two plain battlers of type "Random" in a spar.
    std::unique_ptr<QuickBattle> plain(std::vector<Sp> species = {Sp{}}) {
        // Comes before the pairs, because it makes the game state afresh and would drop them.
        world(species);
        pair(kFoe, "Random", 0);
        pair(kOwn, "Random", species.size() > 1 ? 1 : 0);
        return battle(Mode::Train);
    }
};

// Follows one move from Effect to damage: 34 plain, 34 x 1.1 = 37.4 with the bonus, 37.4 x 4 =
// 149.6 against two weaknesses, 150 dealt. Each calculate_attack starts again from Effect; built
// on the last Power, the third figure would hold the bonus twice.
TEST_F(Attacks, TheWorkedExample) {
    auto b = plain();
    auto& a = (*b)[kFoe];
    auto& d = (*b)[kOwn];
    a.Size = 30;
    a.Savagery = 10;
    a.ATK = 100;
    a.Moves[0].Effect = 60;
    a.Moves[0].Type = "Blast";
    a.Moves[0].Element = "Spark";
    d.Size = 30;
    d.DEF = 50;
    d.Weakness = {"Ice", "Ice"};
    d.Resists = {"Ice", "Ice"};
    b->calculate_attack();
    EXPECT_DOUBLE_EQ(a.Moves[0].Power, 34);
    a.BlastBonus = 1.1;
    b->calculate_attack();
    EXPECT_DOUBLE_EQ(a.Moves[0].Power, 37.4);
    d.Weakness = {"Spark", "Blast"};
    b->calculate_attack();
    EXPECT_NEAR(a.Moves[0].Power, 149.6, 1e-9);
    EXPECT_EQ(a.Moves[0].Effectiveness, 2);
    // It deals 150.
    a.SetAttack = 1;
    // A battler that is not set gets a move drawn here, so the choice is fixed again afterwards.
    b->begin_attack(kFoe);
    a.isSet = true;
    a.SetAttack = 1;
    // Even a draw of 0 beats -1, and even a draw of 100 is below 101, so the strike lands without
    // a script.
    d.EvadeChance = -1;
    a.Moves[0].Accuracy = 101;
    const double before = d.CurrentHP;
    auto s = b->strike();
    EXPECT_EQ(s.outcome, Outcome::Hit);
    EXPECT_EQ(s.damage, 150);
    EXPECT_DOUBLE_EQ(d.CurrentHP, before - 150);
}

TEST_F(Attacks, CategoryFactorsByType) {
    auto b = plain();
    auto& a = (*b)[kFoe];
    a.BlastBonus = 2, a.BluntBonus = 3, a.EdgeBonus = 4, a.StabBonus = 5, a.AssistBonus = 6;
    (*b)[kOwn].Weakness = (*b)[kOwn].Resists = {"None", "None"};
    struct Row {
        const char* type;
        double factor;
    };
    for (Row r : {Row{"Blast", 2}, Row{"Blunt", 3}, Row{"Edge", 4}, Row{"Stab", 5}, Row{"Assist", 6}, Row{"Fire", 1}}) {
        SCOPED_TRACE(r.type);
        a.Moves[0].Type = r.type;
        a.Moves[0].Element = "Plain";
        // No bonus belongs to this type, so the second move gives the Power before the category
        // factor.
        a.Moves[1].Type = "Nothing";
        a.Moves[1].Element = "Plain";
        a.Moves[1].Effect = a.Moves[0].Effect;
        b->calculate_attack();
        EXPECT_DOUBLE_EQ(a.Moves[0].Power, a.Moves[1].Power * r.factor);
    }
}

// Divides the row's factor out of Power and compares the rest with the same move against a
// defender that matches nothing. A weakness doubles and a resistance halves. Holding 7 adds half
// again when the effectiveness is above 0, so 4 becomes 6 and 2 becomes 3, while 1 and 0.5 stay.
TEST_F(Attacks, EffectivenessRows) {
    struct Row {
        const char* element;
        const char* type;
        Nature weak, resist;
        bool sharp;  // the attacker holds 7
        int effectiveness;
        double factor;
    };
    const Row rows[] = {
        {"Fire", "Edge", {"Fire", "Edge"}, {"Water", "Blunt"}, false, 2, 4},
        {"Fire", "Edge", {"Fire", "Edge"}, {"Water", "Blunt"}, true, 2, 6},
        // Weak to both and resisting both: the weakness wins.
        {"Fire", "Edge", {"Fire", "Edge"}, {"Fire", "Edge"}, false, 2, 4},
        {"Fire", "Stab", {"Fire", "Edge"}, {"Water", "Blunt"}, false, 1, 2},
        {"Ice", "Edge", {"Fire", "Edge"}, {"Water", "Blunt"}, true, 1, 3},
        {"Water", "Blunt", {"Fire", "Edge"}, {"Water", "Blunt"}, false, -2, 0.25},
        {"Water", "Stab", {"Fire", "Edge"}, {"Water", "Blunt"}, false, -1, 0.5},
        {"Ice", "Blunt", {"Fire", "Edge"}, {"Water", "Blunt"}, true, -1, 0.5},
        // One weakness and one resistance cancel out.
        {"Fire", "Blunt", {"Fire", "Edge"}, {"Water", "Blunt"}, false, 0, 1},
        {"Water", "Edge", {"Fire", "Edge"}, {"Water", "Blunt"}, false, 0, 1},
        {"Ice", "Stab", {"Fire", "Edge"}, {"Water", "Blunt"}, true, 0, 1},
    };
    auto b = plain();
    auto& a = (*b)[kFoe];
    auto& d = (*b)[kOwn];
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.element) + "/" + r.type + (r.sharp ? " sharp" : ""));
        // Written for both cases, so that a 7 from an earlier row does not carry over.
        a.Ability[0] = r.sharp ? 7 : -1;
        d.Weakness = r.weak;
        d.Resists = r.resist;
        a.Moves[0].Element = r.element;
        a.Moves[0].Type = r.type;
        // The same move against a defender with nothing to say about it.
        a.Moves[1] = a.Moves[0];
        b->calculate_attack();
        const double neutral = a.Moves[0].Power / r.factor;
        EXPECT_EQ(a.Moves[0].Effectiveness, r.effectiveness);
        d.Weakness = d.Resists = {"None", "None"};
        // The attacker may keep its 7 here, since it changes nothing at effectiveness 0.
        b->calculate_attack();
        EXPECT_NEAR(a.Moves[1].Power, neutral, 1e-9);
    }
}

// Moves count from 0 and SetAttack from 1: in {5, 9, 3, 9} the first 9 stands at index 1 and gives
// 2, and the equal 9 at index 3 does not replace it.
TEST_F(Attacks, PickTakesTheStrongestMoveAndTheLowestOnATie) {
    auto b = plain();
    auto& foe = (*b)[kFoe];
    auto set_powers = [&](std::array<double, 4> p) {
        for (int m = 0; m < 4; ++m) foe.Moves[size_t(m)].Power = p[size_t(m)];
        foe.isSet = false;
    };
    set_powers({5, 5, 5, 5});
    b->pick_attack();
    EXPECT_EQ(foe.SetAttack, 1);
    EXPECT_TRUE(foe.isSet);
    EXPECT_TRUE(said("What will they do..."));
    EXPECT_TRUE(said("They think Tackle will be best!"));
    // The own side's slash strikes the foe's weakness.
    EXPECT_TRUE(said("What to pick..."));
    EXPECT_TRUE(said("I think Slash will do best!"));
    EXPECT_EQ((*b)[kOwn].SetAttack, 2);
    set_powers({5, 9, 3, 9});
    b->pick_attack();
    EXPECT_EQ(foe.SetAttack, 2);
    EXPECT_TRUE(said("They think Slash will be best!"));
}

TEST_F(Attacks, ADumbBattlerDrawsAnewBeforeEachOfItsAttacks) {
    Sp dumb;
    dumb.sapient = false;
    auto b = plain({dumb, Sp{}});
    script({3, 2});  // the intro's draw: foe 3 (the own side is not dumb but not yet set: 2)
    b->pick_attack();
    EXPECT_EQ((*b)[kFoe].SetAttack, 3);
    EXPECT_FALSE((*b)[kFoe].isSet);
    EXPECT_TRUE((*b)[kOwn].isSet);
    // The 4 comes up next only if pick_attack has used both scripted values; one left over would
    // be drawn in its place.
    script({4});
    b->begin_attack(kFoe);
    EXPECT_EQ((*b)[kFoe].SetAttack, 4);
    EXPECT_FALSE((*b)[kFoe].isSet);
    const auto before = draws.draws();
    b->begin_attack(kOwn);  // set: no draw
    EXPECT_EQ(draws.draws(), before);
}

// Runs single strikes on scripted draws. The first draw must be above the evasion and the second
// below the accuracy; a row with one value is decided by the first draw.
class HitTest : public Attacks {
protected:
    // The foe attacks with `accuracy` against an own side of `evasion`; the draws
    // are scripted.
    Outcome attack(double evasion, double accuracy, std::initializer_list<int64_t> rolls) {
        if (!b) b = plain();
        (*b)[kOwn].EvadeChance = evasion;
        (*b)[kOwn].CurrentHP = 1000;
        (*b)[kFoe].Moves[0].Accuracy = accuracy;
        (*b)[kFoe].isSet = true;
        (*b)[kFoe].SetAttack = 1;
        // Runs before the script is filled, so that it cannot take a value meant for the strike.
        b->begin_attack(kFoe);
        script(rolls);
        Outcome o = b->strike().outcome;
        // A value left over would also reach the next call, as the draws are shared.
        EXPECT_EQ(draws.scripted_left(), 0u);
        return o;
    }
    // Kept between calls, so a Power set by hand survives, while HP, evasion and accuracy are
    // written anew each time.
    std::unique_ptr<QuickBattle> b;
};

// Both comparisons are strict: evasion 50 stops a 50 and lets 51 pass, accuracy 100 lets 99 hit
// and makes 100 a miss. With accuracy 0 not even a second draw of 0 is below it.
TEST_F(HitTest, Bounds) {
    EXPECT_EQ(attack(0, 100, {0}), Outcome::Missed);  // the first draw must beat the evasion
    EXPECT_EQ(attack(0, 100, {1, 100}), Outcome::Missed);
    EXPECT_EQ(attack(0, 100, {1, 99}), Outcome::Hit);
    EXPECT_EQ(attack(0, 100, {100, 0}), Outcome::Hit);
    EXPECT_EQ(attack(50, 100, {50}), Outcome::Missed);
    EXPECT_EQ(attack(50, 100, {51, 0}), Outcome::Hit);
    EXPECT_EQ(attack(-3, 100, {0, 0}), Outcome::Hit);
    EXPECT_EQ(attack(0, 0, {100, 0}), Outcome::Missed);
    EXPECT_EQ(attack(0, -15, {100, 0}), Outcome::Missed);
    EXPECT_EQ(attack(10.5, 100, {10}), Outcome::Missed);
    EXPECT_EQ(attack(10.5, 100, {11, 0}), Outcome::Hit);
}

TEST_F(HitTest, DamageRoundsHalfAwayFromZero) {
    // Built here because Power is written before the first attack(), which would otherwise build
    // the battle.
    b = plain();
    for (auto [power, dealt] : {std::pair{12.5, 13}, std::pair{12.49, 12}, std::pair{0.4, 0}}) {
        SCOPED_TRACE(power);
        (*b)[kFoe].Moves[0].Power = power;
        // A Power of 0.4 deals 0 and still counts as a hit; only a Power of 0 or less fails.
        ASSERT_EQ(attack(0, 100, {50, 0}), Outcome::Hit);
        EXPECT_DOUBLE_EQ((*b)[kOwn].CurrentHP, 1000 - dealt);
        EXPECT_EQ(b->line({Outcome::Hit, dealt, 0}), "Enemy's attack hit for " + std::to_string(dealt) + " damage!");
    }
}

TEST_F(HitTest, AMoveWithNoStrengthFailsAndNeverHeals) {
    b = plain();
    for (double power : {0.0, -40.0}) {
        SCOPED_TRACE(power);
        (*b)[kFoe].Moves[0].Power = power;
        EXPECT_EQ(attack(0, 100, {50, 0}), Outcome::Failed);  // it would have hit
        // Taking -40 off as damage would have raised the HP to 1040.
        EXPECT_DOUBLE_EQ((*b)[kOwn].CurrentHP, 1000);
        // A first draw of 0 does not beat the evasion of 0, yet the outcome is Failed and not
        // Missed: the lack of strength is what counts.
        EXPECT_EQ(attack(0, 100, {0}), Outcome::Failed);
    }
    EXPECT_EQ(b->line({Outcome::Failed, 0, 0}), "Enemy's attack failed!");
    EXPECT_EQ(b->line({Outcome::Missed, 0, 0}), "Enemy's attack missed!");
}

TEST_F(HitTest, ATableMoveWithNoStrengthFailsInAWholeFight) {
    Sp flop;
    // With attack 7 in all four slots the foe has nothing else to choose, whatever it picks or
    // draws.
    flop.attacks[0] = flop.attacks[1] = flop.attacks[2] = flop.attacks[3] = 7;
    world({flop, Sp{}});
    pair(kFoe, "Random", 0);
    pair(kOwn, "Random", 1);
    auto fight = battle(Mode::Train);
    fight->fight();
    EXPECT_TRUE(fight->isWinner);
    EXPECT_DOUBLE_EQ((*fight)[kOwn].CurrentHP, (*fight)[kOwn].HP);
    EXPECT_TRUE(said("Enemy's attack failed!"));
}

// Prepares battles up to the point where attack_landed runs, with the foe attacking and the own
// side holding the abilities.
class Landing : public Attacks {
protected:
    // Species 0 attacks with a short Tackle; species 1 holds `a1` and `a2`.
    std::unique_ptr<QuickBattle> make(const char* a1, const char* a2, const char* weak = "Fire",
                                      const char* resist = "Water") {
        Sp attacker, holder;
        // Replaces the first name of each pair; the second stays Edge or Blunt. Ability 20 against
        // a first weakness of Fire costs the plain 10, so the second name does not count here.
        attacker.weak_a = weak;
        attacker.resist_a = resist;
        attacker.hp = 12;  // level 50: HP 40 + 100 + 60 = 200
        holder.ability1 = a1;
        holder.ability2 = a2;
        auto b = plain({attacker, holder});
        b->begin_attack(kFoe);
        (*b)[kFoe].SetAttack = 1;  // the short Tackle
        (*b)[kFoe].isSet = true;
        return b;
    }
};

// The loss is a share of the attacker's full HP of 200: a tenth (20) when weak, a twentieth (10)
// when neither, a fortieth (5) when resisting. Two abilities add up, and each says its own line.
TEST_F(Landing, ContactDamageByTheAttackersWeaknessOrResistance) {
    struct Row {
        const char *a1, *a2, *weak, *resist;
        double lost;
        std::vector<std::string> says;
    };
    const std::vector<Row> rows = {
        {"34", "-", "Stab", "Water", 20, {"Ouch, really prickly!"}},
        {"34", "-", "Fire", "Stab", 5, {"It's prickly."}},
        {"34", "-", "Fire", "Water", 10, {"Ouch, prickly!"}},
        {"20", "-", "Edge", "Water", 20, {"Yikes, really sharp!"}},
        {"20", "-", "Fire", "Edge", 5, {"It's sharp."}},
        {"20", "-", "Fire", "Water", 10, {"Yikes, sharp!"}},
        // Weak to stabs, neither to edges: a tenth and then a twentieth.
        {"34", "20", "Stab", "Water", 30, {"Ouch, really prickly!", "Yikes, sharp!"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.a1) + " " + r.a2 + " " + r.weak + " " + r.resist);
        auto b = make(r.a1, r.a2, r.weak, r.resist);
        ASSERT_DOUBLE_EQ((*b)[kFoe].HP, 200);
        lines.clear();
        b->attack_landed();
        EXPECT_DOUBLE_EQ((*b)[kFoe].CurrentHP, 200 - r.lost);
        EXPECT_EQ(lines, r.says);
    }
}

TEST_F(Landing, NoContactFromALongMoveOrOnAViolator) {
    auto b = make("34", "20");
    lines.clear();
    (*b)[kFoe].Moves[0].Range = "Long";
    b->attack_landed();
    EXPECT_DOUBLE_EQ((*b)[kFoe].CurrentHP, 200);
    (*b)[kFoe].Moves[0].Range = "Short";
    (*b)[kFoe].isViolator = true;
    b->attack_landed();
    EXPECT_DOUBLE_EQ((*b)[kFoe].CurrentHP, 200);
    EXPECT_TRUE(lines.empty());
}

TEST_F(Landing, ContactNeverKnocksOutNorRevives) {
    auto b = make("34", "-");
    (*b)[kFoe].HP = 100;
    (*b)[kFoe].CurrentHP = 3;  // loses 5: held at 1
    b->attack_landed();
    EXPECT_DOUBLE_EQ((*b)[kFoe].CurrentHP, 1);
    (*b)[kFoe].CurrentHP = 0;  // came in with nothing: stays at nothing
    b->attack_landed();
    EXPECT_DOUBLE_EQ((*b)[kFoe].CurrentHP, 0);
    (*b)[kFoe].CurrentHP = 0.5;
    b->attack_landed();
    EXPECT_DOUBLE_EQ((*b)[kFoe].CurrentHP, 0.5);
}

TEST_F(Landing, DrainingLiftsAboveTheMaximum) {
    Sp drainer;
    drainer.ability1 = "53";
    auto b = plain({drainer, Sp{}});
    auto& a = (*b)[kFoe];
    b->begin_attack(kFoe);
    a.SetAttack = 4;  // Jab, a stab
    a.isSet = true;
    a.Moves[3].Power = 50;
    // Starting from full HP shows that the gain of 10 is not cut at the maximum.
    a.CurrentHP = a.HP;
    lines.clear();
    b->attack_landed();
    EXPECT_DOUBLE_EQ(a.CurrentHP, a.HP + 10);
    EXPECT_EQ(lines, std::vector<std::string>{"They're draining you!"});
    // The bar runs from 0 to 32 and is held to that range, though CurrentHP itself may lie above
    // HP or below 0.
    EXPECT_EQ(b->bar(kFoe), 32);
    a.CurrentHP = -5;
    EXPECT_EQ(b->bar(kFoe), 0);
    a.CurrentHP = a.HP / 2;
    EXPECT_EQ(b->bar(kFoe), 16);
}

// Equal speed goes to the own side, so the foe needs strictly more, if only by 0.01.
TEST_F(Attacks, TheOwnSideStartsUnlessTheFoeIsFaster) {
    auto b = plain();
    EXPECT_EQ(b->first_attacker(), kOwn);
    (*b)[kFoe].SPD += 0.01;
    EXPECT_EQ(b->first_attacker(), kFoe);
}

// Turns is the attacks halved and rounded down: an own win in 3 hits ends on the 5th attack, which
// opens a third round that is not counted. The foe strikes second, so its win in 2 hits closes
// round 2.
TEST_F(Attacks, RoundsAreCountedPerTwoAttacks) {
    // Every attack lands; the own side (as fast as the foe) attacks first. The side
    // that wins needs `hits` hits; the other does 1 damage a hit.
    struct Row {
        int winner, hits;
        int attacks, turns;
    };
    for (Row r : {Row{kOwn, 1, 1, 0}, Row{kOwn, 2, 3, 1}, Row{kFoe, 2, 4, 2}, Row{kOwn, 3, 5, 2}, Row{kOwn, 4, 7, 3}}) {
        SCOPED_TRACE(r.attacks);
        auto b = plain();
        auto& winner = (*b)[r.winner];
        auto& loser = (*b)[1 - r.winner];
        winner.EvadeChance = loser.EvadeChance = -1;
        for (auto* side : {&winner, &loser})
            for (auto& m : side->Moves) m.Accuracy = 101;
        for (auto& m : loser.Moves) m.Power = 1;
        // For HP 190 and 3 hits this is 64.1, dealt as 64: two hits leave 62 and the third ends
        // it. All four moves get the same Power, so the choice of move does not matter.
        for (auto& m : winner.Moves) m.Power = std::ceil(loser.HP / r.hits) + 0.1;
        b->fight();
        EXPECT_EQ(b->isWinner, r.winner == kOwn);
        EXPECT_EQ(b->attacks, r.attacks);
        EXPECT_EQ(b->Turns, r.turns);
    }
}

// The end is at 0, not below it; otherwise the foe would still strike back.
TEST_F(Attacks, AHitToExactlyNothingEndsTheFight) {
    auto b = plain();
    auto& own = (*b)[kOwn];
    auto& foe = (*b)[kFoe];
    foe.EvadeChance = -1;
    for (auto& m : own.Moves) m.Accuracy = 101, m.Power = foe.HP;
    b->fight();
    EXPECT_DOUBLE_EQ(foe.CurrentHP, 0);
    EXPECT_TRUE(b->isWinner);
    EXPECT_EQ(b->attacks, 1);
    EXPECT_EQ(b->Turns, 0);
}

// At the limit the larger share of HP wins and equal shares go to the own side: 0.5 against 0.6 is
// won, 0.7 against 0.6 is lost.
TEST_F(Attacks, AStalemateIsCalledAfterTheRoundLimit) {
    Sp whiff;
    for (int& a : whiff.attacks) a = 8;  // never hits
    struct Row {
        double foe_share, own_share;
        bool own_wins;
    };
    for (Row r : {Row{1, 1, true}, Row{0.5, 0.6, true}, Row{0.7, 0.6, false}}) {
        // One species serves both sides, so neither can ever land a hit.
        auto b = plain({whiff});
        (*b)[kFoe].CurrentHP = (*b)[kFoe].HP * r.foe_share;
        (*b)[kOwn].CurrentHP = (*b)[kOwn].HP * r.own_share;
        b->fight();
        EXPECT_TRUE(b->called());
        EXPECT_EQ(b->Turns, nubra::battle::kRoundLimit);
        EXPECT_EQ(b->attacks, 2 * nubra::battle::kRoundLimit);
        EXPECT_EQ(b->isWinner, r.own_wins);
        EXPECT_TRUE(said("Neither side can finish it: the battle is called after " +
                         std::to_string(nubra::battle::kRoundLimit) + " rounds!"));
    }
}

// The foe's line comes before the own side's, and a fraction of HP is shown as it is.
TEST_F(Attacks, TheBarsLineAfterEveryAttack) {
    auto b = plain();
    (*b)[kFoe].CurrentHP = 12.5;
    lines.clear();
    b->close_attack();
    EXPECT_EQ(lines, (std::vector<std::string>{"12.5/190", "190/190"}));
}

}  // namespace
}  // namespace nubra::test::battle
