/*
 * Checks how init_battle_bonus turns a creature's emotion into stat multipliers plus resolve and
 * rage points. The tests fill entries of the BattlerData pair and of the party, run the call and
 * compare all six bonus fields of a side with a Bonus. Those fields outlive a battle, so several
 * tests leave other values in them first: the call has to reset both sides before it applies an
 * emotion.
 */
#include "state/state_fixture.hpp"

namespace nubra::test {
namespace {

struct Bonus {
    double hp, atk, def, spd;
    int64_t resolve, rage;
};

class BattleBonus : public StateTest {
protected:
    void party_battler(int b, int slot, const char* emotion) {
        Value& bt = game().BattlerData[b];
        bt["Type"] = "Party";
        bt["Slot"] = slot;
        game().Nubra["Party"][slot]["Core"]["Emotion"] = emotion;
    }
    void expect(int b, Bonus x) {
        const Value& bt = game().BattlerData[b];
        EXPECT_DOUBLE_EQ(bt["HPBonus"].r(), x.hp);
        EXPECT_DOUBLE_EQ(bt["ATKBonus"].r(), x.atk);
        EXPECT_DOUBLE_EQ(bt["DEFBonus"].r(), x.def);
        EXPECT_DOUBLE_EQ(bt["SPDBonus"].r(), x.spd);
        // The neutral 1 must be held as a real too, not as a whole number.
        EXPECT_TRUE(bt["HPBonus"].is_real());
        EXPECT_EQ(bt["ResolveBonus"], Value(x.resolve));
        EXPECT_EQ(bt["RageBonus"], Value(x.rage));
    }
    // Leaves odd values in the pair, as a battle before might have.
    void spoil() {
        // 7.5 is no bonus in any row, so a field that the call fails to reset shows up as a
        // mismatch.
        for (int b = 0; b <= 1; ++b)
            for (const char* k : {"HPBonus", "ATKBonus", "DEFBonus", "SPDBonus", "ResolveBonus", "RageBonus"})
                game().BattlerData[b][k] = 7.5;
    }
};

constexpr Bonus kStart{1, 1, 1, 1, 0, 0};

TEST_F(BattleBonus, EachEmotionsRow) {
    struct Row {
        const char* emotion;
        Bonus bonus;
    };
    // The last row shows that names match by case: "exultant" gets the neutral bonus, not the 1.2
    // of "Exultant".
    const std::vector<Row> rows = {
        {"Exultant", {1.2, 1.2, 1.2, 1.2, 50, -50}},
        {"Upbeat", {1, 1.2, 1, 1.2, 20, -20}},
        {"Content", {1.1, 1, 1, 1.1, 10, -10}},
        {"Upset", {1.1, 1.2, 1, 0.9, -10, 20}},
        {"Downbeat", {0.8, 0.9, 1.1, 0.8, -40, 0}},
        {"Inert", {0.8, 0.8, 0.8, 0.5, -80, -20}},
        {"Enraged", {0.7, 1.2, 1.1, 1.2, 50, 100}},
        {"Proud", {0.9, 1.2, 0.9, 0.9, 100, 50}},
        {"Scared", {0.8, 0.8, 1, 1.2, -50, -50}},
        {"Tempered", {1, 1, 1, 1, 100, 0}},
        {"Ok", kStart},
        {"Neutral", kStart},
        {"exultant", kStart},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.emotion);
        spoil();
        party_battler(1, 4, r.emotion);
        game().BattlerData[0]["Type"] = "Tourney";
        game().init_battle_bonus();
        expect(1, r.bonus);
        expect(0, kStart);
    }
}

TEST_F(BattleBonus, TwoPartyCreaturesEachGetTheirOwn) {
    party_battler(0, 2, "Scared");
    party_battler(1, 9, "Proud");
    game().init_battle_bonus();
    expect(0, {0.8, 0.8, 1, 1.2, -50, -50});
    expect(1, {0.9, 1.2, 0.9, 0.9, 100, 50});
}

TEST_F(BattleBonus, NothingCarriesIntoTheNextBattle) {
    party_battler(1, 3, "Content");
    game().init_battle_bonus();
    // A second call must not build on the first: HP stays 1.1 rather than 1.21, and resolve 10
    // rather than 20.
    game().init_battle_bonus();
    expect(1, {1.1, 1, 1, 1.1, 10, -10});

    party_battler(1, 3, "Exultant");
    game().init_battle_bonus();
    party_battler(1, 5, "Ok");
    game().init_battle_bonus();
    expect(1, kStart);
}

TEST_F(BattleBonus, TheKeeperAndOtherSidesGetNothing) {
    // Slot 1 holds a creature with a strong emotion and the battler points at it, so a lookup that
    // ignored Type would give 1.2 instead of 1.
    game().Nubra["Party"][1]["Core"]["Emotion"] = "Exultant";
    for (const char* type : {"Player", "Random", "Melee", "Venture"}) {
        SCOPED_TRACE(type);
        spoil();
        game().BattlerData[1]["Type"] = type;
        game().BattlerData[1]["Slot"] = 1;
        game().init_battle_bonus();
        expect(1, kStart);
    }
}

TEST_F(BattleBonus, ASlotOutsideThePartyIsReported) {
    party_battler(1, 3, "Exultant");
    game().BattlerData[1]["Slot"] = 0;
    // Kept for comparison: looking up slot 0 must neither add an entry to the party nor change
    // one.
    const Value party = game().Nubra["Party"];
    game().init_battle_bonus();
    expect(1, kStart);
    EXPECT_EQ(game().Nubra["Party"], party);
    EXPECT_EQ(errors(), 1u);
}

}  // namespace
}  // namespace nubra::test
