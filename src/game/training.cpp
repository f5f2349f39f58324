/*
 * Turns the outcome of a minigame into changes on the creature's record. The win tests are plain
 * comparisons; reward then applies the result, reading the personality through bent and calling
 * injury_roll itself after a loss, so a caller that also rolled would give the creature a second
 * chance of injury. Random draws come from the generator passed in.
 */
#include "game/training.hpp"

#include "core/random.hpp"
#include "game/global.hpp"
#include "game/global_ops.hpp"
#include "game/home_life.hpp"

namespace nubra::training {

namespace {

constexpr int64_t kWinExp = 20;
constexpr double kEnergyCost = 10;
constexpr int64_t kInjuryChance = 19;  // a draw of 0..99 at or below it injures

// Needs are real numbers.
void add_real(Ref r, double d) { r.set(Value(r.r() + d)); }

// States an injury never replaces: each is worse than a plain injury.
bool worse_than_injured(int64_t status) {
    return status == home::kGravelyIll || status == home::kGravelyInjured || status == home::kAsleep ||
           status == home::kDying;
}

}  // namespace

bool brick_wins(int gauge_frame) {
    return (gauge_frame >= 9 && gauge_frame <= 11) || (gauge_frame >= 29 && gauge_frame <= 31);
}

bool punch_wins(int64_t score) { return score >= kPunchGoal; }

bool block_wins(int shield_frame, int object_frame) { return shield_frame != object_frame; }

Demo preview_creature(Minigame game, Random& rng) {
    switch (game) {
        case Minigame::Brick: return {42, 1, 1};
        case Minigame::Punch: {
            static constexpr int64_t kSpecies[] = {1, 2, 11, 12};
            // The range includes both ends, so 3 is the last index of kSpecies; a change in the
            // list's length must change it too.
            return {kSpecies[rng.range(0, 3)], 1, 1};
        }
        case Minigame::Block: return {8, 0, 1};
    }
    return {};
}

void debug_preview(Global& g) {
    if (!g.isDebug) return;
    g.Screen = label::kPreviewGame;
    if (g.N()["Party"][1]["Core"]["Species"].i() != -1) g.N()["Core"]["Active"].set(Value(1));
}

Bent bent(Global& g, Ref creature) {
    Ref pers = creature["Personality"];
    // `Selected` is a key into `Personality`, and the value found there is the row of the
    // personalities table.
    const Value& row = g.table("personalities").row(pers[Key(pers["Selected"].i())].i());
    auto num = [&row](const char* column) {
        // A column that is missing or not a number counts as 0.
        const Value* v = row.find(Key(column));
        return v && v->is_number() ? v->r() : 0.0;
    };
    return {num("Activity"), num("Agitation")};
}

bool cheers(Global& g, Ref creature) { return bent(g, creature).Activity > 2; }

bool injury_roll(Global& g, Ref creature, Random& rng) {
    // The draw comes before the status check, so one number is used up whatever state the creature
    // is in.
    if (rng.range(0, 99) > kInjuryChance) return false;
    Ref core = creature["Core"];
    if (worse_than_injured(core["Status"].i())) return false;
    core["Status"].set(Value(int64_t(home::kInjured)));
    const int64_t capacity = g.table("species").cell(core["Species"].i(), "Capacity").i();
    // A species with Capacity 3 gets a counter of 5.
    core["StatusCounter"].set(Value(2 + capacity));
    return true;
}

void reward(Global& g, Ref creature, bool won, Random& rng) {
    const Bent b = bent(g, creature);
    Ref core = creature["Core"];
    Ref decay = creature["Decay"];
    if (won) {
        core["EXP"].set(ops::plus(core["EXP"].get(), kWinExp));
        // Activity 3 is the break-even point: 5 raises mood by 4, while 1 lowers it by 4 despite
        // the win.
        add_real(decay["Mood"], (b.Activity - 3) * 2);
    } else {
        add_real(decay["Mood"], -2 * b.Agitation);
        injury_roll(g, creature, rng);
    }
    add_real(decay["Energy"], -kEnergyCost);
    Ref trained = creature["Records"]["Trained"];
    trained.set(ops::plus(trained.get(), 1));
}

}  // namespace nubra::training
