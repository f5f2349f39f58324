/*
 * Turns finished quests and won melees into money, rank experience, ranks and keeper fatigue, all
 * written to the save. pay_quest and melee_finish add the experience, and rank_up then spends it
 * on ranks, so it has to run after them. melee_finish also moves the clock and, when the keeper
 * was in the team, ends with fatigue_roll.
 */
#include "game/rewards.hpp"

#include <cmath>
#include <string>

#include "core/console.hpp"
#include "game/global_ops.hpp"
#include "game/outing.hpp"

namespace nubra::rewards {

using namespace ops;

namespace {

// The rank experience needed past `rank`: the threshold of row rank + 1.
bool threshold_past(const Table& ranks, int64_t rank, double& out) {
    // Rank -1 passes because its next row is 0. `out` is written only on success, so after a false
    // it still holds the earlier threshold.
    if (rank < -1 || !ranks.has_row(rank + 1)) return false;
    out = ranks.cell(rank + 1, "Threshold").r();
    return true;
}

}  // namespace

// Experience is spent, not just compared: with 270 points and next thresholds of 100, 150 and 200,
// the rank rises twice and 20 points remain. Rank 10 may still start, while rank 11 returns 0 with
// its experience kept.
int rank_up(Global& g) {
    Ref rank = g.N()["Core"]["Rank"];
    Ref exp = g.N()["Core"]["RankEXP"];
    // The limit is tested once: inside the loop the rank may pass it.
    if (rank.i() > kRankUpLimit) return 0;
    const Table& ranks = g.table("ranks");
    double threshold = 0;
    if (!threshold_past(ranks, rank.i(), threshold)) {
        console().err("rank_up: the ranks table has no row " + std::to_string(rank.i() + 1) + "; rank " +
                      std::to_string(rank.i()) + " stays");
        return 0;
    }
    int gained = 0;
    while (exp.r() >= threshold) {
        exp.set(add_amount(exp.get(), Value(-threshold), "rank_up: rank experience"));
        rank.set(Value(rank.i() + 1));
        ++gained;
        // No row for the next rank: the rank stays where it has come to.
        if (!threshold_past(ranks, rank.i(), threshold)) break;
    }
    return gained;
}

bool pay_quest(Global& g, int64_t quest_rank) {
    const Table& ranks = g.table("ranks");
    // Tested before either write, so money and experience are paid together or not at all.
    if (quest_rank < 1 || !ranks.has_row(quest_rank - 1)) {
        console().err("pay_quest: a quest of rank " + std::to_string(quest_rank) +
                      " has no row in the ranks table; nothing paid");
        return false;
    }
    Ref money = g.N()["Core"]["Currency"]["Money"];
    Ref exp = g.N()["Core"]["RankEXP"];
    money.set(add_amount(money.get(), ranks.cell(quest_rank - 1, "Cash"), "pay_quest: money"));
    exp.set(add_amount(exp.get(), ranks.cell(quest_rank - 1, "EXP"), "pay_quest: rank experience"));
    return true;
}

bool keeper_took_part(const Value& party) {
    const Value& leader = party["Leader"];
    const Value& partner = party["Partner"];
    if (leader["Type"].s() == "Player") return true;
    // isSet is tested first, so a Type left in an unset partner does not count.
    return partner["isSet"].b() && partner["Type"].s() == "Player";
}

void fatigue_roll(Global& g, Random& r) {
    g.role_call();
    const List slots = g.selected()[0].list();
    if (slots.empty()) return;
    const Table& sp = g.table("species");
    auto power_of = [&](int64_t species, double& out) {
        if (!sp.has_row(species)) {
            console().err("fatigue_roll: species " + std::to_string(species) +
                          " is not in the species table; the keeper stays");
            return false;
        }
        out = sp.cell(species, "Power").r();
        return true;
    };
    // Both sums start at 1, not 0: powers of 10, 20 and 30 make 61, which three members share as
    // 20.
    double power_sum = 1, level_sum = 1;
    for (const Value& slot : slots) {
        double p = 0;
        if (!power_of(g.N()["Party"][Key(slot.i())]["Core"]["Species"].i(), p)) return;
        power_sum += p;
        level_sum += g.N()["Party"][Key(slot.i())]["Core"]["Level"].r();
    }
    const double n = static_cast<double>(slots.size());
    // Whole sums share out as whole numbers, the remainder dropped.
    auto share = [n](double sum) { return sum == std::floor(sum) ? std::floor(sum / n) : sum / n; };
    const double party_power = share(power_sum);
    const double party_level = share(level_sum);
    double keeper_power = 0;
    if (!power_of(g.N()["Player"]["Species"].i(), keeper_power)) return;
    // The keeper tires when the draw reaches the keeper's percentage of the total pressure. Keeper
    // power 30 at level 10 gives 120, party power 20 at level 10 gives 80, so draws from 60 up
    // tire the keeper; a stronger party makes that likelier.
    const double leader_pressure = keeper_power * (g.N()["Player"]["Level"].r() * 0.4);
    const double party_pressure = party_power * (party_level * 0.4);
    const double total = leader_pressure + party_pressure;
    // Drawn before the test for zero, so the generator advances either way; the test itself keeps
    // the division below from a zero total.
    const int64_t draw = r.range(0, 99);
    // With no pressure on either side there is nothing to tire the keeper.
    if (total <= 0) return;
    if (static_cast<double>(draw) >= 100.0 * leader_pressure / total) g.N()["Player"]["isAvailable"].set(false);
}

int melee_finish(Global& g, Random& r) {
    outing::switch_held(g, "End");
    const Table& raids = g.table("raids");
    // Quietly: a record no raid set up is said below.
    const Value* raid = g.temp()["ID"].find();
    const Value& id = raid ? *raid : Value::nil();
    if (whole(id) && raids.has_row(id.i())) {
        Ref money = g.N()["Core"]["Currency"]["Money"];
        Ref exp = g.N()["Core"]["RankEXP"];
        money.set(add_amount(money.get(), Value(raids.cell(id.i(), "CashReward").i()), "melee_finish: money"));
        exp.set(add_amount(exp.get(), Value(raids.cell(id.i(), "RankReward").i()), "melee_finish: rank experience"));
    } else {
        console().err("melee_finish: raid " + shown(id) + " is not in the raids table; nothing paid");
    }
    // Runs even when no raid was paid, since experience already saved may reach a threshold.
    const int gained = rank_up(g);
    g.skip_time(kMeleeMinutes);
    if (keeper_took_part(g.temp()["Party"].get())) fatigue_roll(g, r);
    return gained;
}

}  // namespace nubra::rewards
