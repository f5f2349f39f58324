// Quick battles over small tables of their own: each test lists the species it
// needs (with every battle column spelled out) and the battle is built from them,
// so every figure a rule produces is known.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/console.hpp"
#include "core/random.hpp"
#include "game/battle.hpp"
#include "game/global.hpp"
#include "support/world.hpp"

namespace nubra::test::battle {

using nubra::battle::kFoe;
using nubra::battle::kOwn;
using nubra::battle::Mode;
using nubra::battle::QuickBattle;

// One species row. Defaults: an ordinary mid-sized sapient creature with no
// abilities, weak to Fire/Edge, resisting Water/Blunt, moves 0..3.
struct Sp {
    double size = 5;
    std::string weak_a = "Fire", weak_b = "Edge", resist_a = "Water", resist_b = "Blunt";
    double power = 5;
    double rank = 1;
    bool boss = false;
    bool sapient = true;
    std::string ability1 = "-", ability2 = "-";
    double hp = 10, atk = 30, def = 30, spd = 30;
    double savagery = 10;
    int dimorphism = 0;
    int attacks[4] = {0, 1, 2, 3};
    int capacity = 1;
};

// Attacks: 0 a blunt tackle, 1 an edge slash, 2 a long fire blast, 3 a stab jab,
// 4 a metal bash, 5 an earth throw, 6 a short ice bite, 7 a hopeless move (its
// strength below nothing), 8 a move that never hits, 9 a long stab dart.
inline const char* kAttacks =
    "Identifier,Type,Element,Power,Accuracy,Range,Sprite\n"
    "Tackle,Blunt,Blunt,60,100,Short,0\n"
    "Slash,Edge,Edge,50,100,Short,1\n"
    "Flare,Fire,Fire,40,100,Long,2\n"
    "Jab,Stab,Stab,30,100,Short,3\n"
    "Bash,Metal,Metal,50,90,Short,4\n"
    "Clod,Earth,Earth,50,90,Long,5\n"
    "Frost Bite,Ice,Ice,50,90,Short,6\n"
    "Flop,Blunt,Blunt,-1000,100,Short,0\n"
    "Whiff,Blunt,Blunt,50,0,Short,0\n"
    "Dart,Stab,Stab,40,100,Long,3\n";

// Forms 0..3 as the game's, and 4 with a fractional strength.
inline const char* kForms = "Form,Decay,Power\nYoung,1,0.8\nNormal,1,1\nElder,1,1.1\nFeral,1,1.25\nOdd,1,0.9\n";

// Personalities: 0 all zero, 1 (Aggression 2, Affliction 3, Alacrity 1, Activity 4).
inline const char* kPersonalities = "Personality,Aggression,Affliction,Alacrity,Activity\nFlat,0,0,0,0\nKeen,2,3,1,4\n";

// Tourneys 0..21: tourney k has three opponents at base level 10 + 10 k (+0, +1,
// +2) and a reward of 300 + 200 k.
inline std::string tourneys_csv() {
    std::ostringstream s;
    s << "Title,ID,Count,Reward,Level,Level1,Level2,Level3\n";
    for (int k = 0; k <= 21; ++k)
        s << "Cup" << k << ',' << k << ",3," << 300 + 200 * k << ',' << 10 + 10 * k << ",0,1,2\n";
    return s.str();
}

inline std::string species_csv(const std::vector<Sp>& rows) {
    std::ostringstream s;
    s << "Species,Size,Weak A,Weak B,Resist A,Resist B,Power,Rank,isBoss,isSapient,Ability1ID,Ability2ID,HP,ATK,DEF,"
         "SPD,Savagery,Dimorphism,Attack1ID,Attack2ID,Attack3ID,Attack4ID,Capacity,Value\n";
    int n = 0;
    for (const Sp& r : rows) {
        s << "S" << n++ << ',' << r.size << ',' << r.weak_a << ',' << r.weak_b << ',' << r.resist_a << ',' << r.resist_b
          << ',' << r.power << ',' << r.rank << ',' << (r.boss ? "TRUE" : "FALSE") << ','
          << (r.sapient ? "TRUE" : "FALSE") << ',' << r.ability1 << ',' << r.ability2 << ',' << r.hp << ',' << r.atk
          << ',' << r.def << ',' << r.spd << ',' << r.savagery << ',' << r.dimorphism;
        for (int a : r.attacks) s << ',' << a;
        s << ',' << r.capacity << ",1\n";
    }
    return s.str();
}

class BattleTest : public ::testing::Test, public TestWorld {
protected:
    BattleTest() : TestWorld(state_world()) {}

    // The game state over `species` (row = id), made afresh.
    Global& world(const std::vector<Sp>& species) {
        table("species", species_csv(species));
        table("attacks", kAttacks);
        table("forms", kForms);
        table("personalities", kPersonalities);
        table("tourneys", tourneys_csv());
        Global& g = fresh_state();
        g.clear_battlers();
        // The adoption tray offers species the small table has.
        g.Nubra["Tray"]["Adopt"]["Species"] = List{0, 0, 0, 0, 0};
        return g;
    }
    Global& g() { return state(); }

    // A creature of `species` at `level` in party slot `slot`, needs at 100.
    Value& creature(int slot, int64_t species, Value level = Value(10), int64_t personality = 1) {
        Value& c = g().Nubra["Party"][slot];
        c = Global::blank_creature();
        c["Core"]["Species"] = species;
        c["Core"]["Level"] = level;
        c["Core"]["Status"] = 0;
        c["Core"]["Token"] = 1'500'000'000 + slot;
        c["Personality"][1] = personality;
        c["Personality"][2] = personality;
        c["Personality"]["Selected"] = 1;
        for (const char* n : {"Hunger", "Energy", "Mood", "Stress", "Spirit", "Fun"}) c["Decay"][n] = 100.0;
        return c;
    }
    // Battler `side` of the pair.
    void pair(int side, const char* type, int64_t species, int64_t slot = 0, int64_t gender = 0, int64_t form = 1) {
        Value& b = g().BattlerData[side];
        b["Type"] = type;
        b["Species"] = species;
        b["Slot"] = slot;
        b["Gender"] = gender;
        b["Form"] = form;
    }
    // The keeper of `species` at `level`.
    void keeper(int64_t species, Value level = Value(10)) {
        g().Nubra["Player"]["Species"] = species;
        g().Nubra["Player"]["Level"] = level;
    }

    // A battle of `mode` built from the pair as it stands; lines go to `lines`.
    std::unique_ptr<QuickBattle> battle(Mode mode, bool expect_built = true) {
        lines.clear();
        auto b = std::make_unique<QuickBattle>(g(), draws, mode, [this](const std::string& l) { lines.push_back(l); });
        EXPECT_EQ(b->init_battlers(), expect_built);
        return b;
    }
    bool said(const std::string& line) const {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }
    void script(std::initializer_list<int64_t> values) {
        for (int64_t v : values) draws.push(v);
    }

    TempDir& dir = res;  // the tables under data/, the user folder under user/
    Random draws{1};
    std::vector<std::string> lines;

private:
    static WorldOptions state_world() {
        WorldOptions o = fixture_world();
        o.data_folder = "data";
        o.user_dir = "user";
        return o;
    }
};

}  // namespace nubra::test::battle
