#include "game/rewards.hpp"

#include <string>

#include "core/console.hpp"
#include "game/global_ops.hpp"

namespace nubra::rewards {

using namespace ops;

namespace {

// The rank experience needed past `rank`: the threshold of row rank + 1.
bool threshold_past(const Table& ranks, int64_t rank, double& out) {
    if (rank < -1 || !ranks.has_row(rank + 1)) return false;
    out = ranks.cell(rank + 1, "Threshold").r();
    return true;
}

// `v` + `cell`, keeping whole numbers whole.
Value plus_cell(const Value& v, const Value& cell) {
    if (cell.is_int()) return plus(v, cell.i());
    return plus_real(v, cell.r());
}

}  // namespace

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
        exp.set(plus_cell(exp.get(), Value(-threshold)));
        rank.set(Value(rank.i() + 1));
        ++gained;
        // No row for the next rank: the rank stays where it has come to.
        if (!threshold_past(ranks, rank.i(), threshold)) break;
    }
    return gained;
}

bool pay_quest(Global& g, int64_t quest_rank) {
    const Table& ranks = g.table("ranks");
    if (quest_rank < 1 || !ranks.has_row(quest_rank - 1)) {
        console().err("pay_quest: a quest of rank " + std::to_string(quest_rank) +
                      " has no row in the ranks table; nothing paid");
        return false;
    }
    Ref money = g.N()["Core"]["Currency"]["Money"];
    Ref exp = g.N()["Core"]["RankEXP"];
    money.set(plus_cell(money.get(), ranks.cell(quest_rank - 1, "Cash")));
    exp.set(plus_cell(exp.get(), ranks.cell(quest_rank - 1, "EXP")));
    return true;
}

}  // namespace nubra::rewards
