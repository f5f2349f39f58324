/*
 * Rests on two sources: the tourneys table, read by row and by column names built from the round
 * number, and the `Tourney` counter of `Progress`, which unlock_after raises and is_unlocked reads
 * clamped. A row outside the table gives empty labels or no opponent.
 */
#include "game/tourney.hpp"

#include <algorithm>

#include "game/global_ops.hpp"

namespace nubra::tourney {

namespace {

std::string text_of(const Value& v) {
    if (v.is_text()) return v.s();
    if (ops::whole(v)) return std::to_string(v.i());
    return v.is_number() ? std::to_string(v.r()) : "";
}

}  // namespace

int64_t last_row(const Global& g) { return int64_t(g.table("tourneys").size()) - 1; }

int64_t unlocked(Global& g) {
    // The inner max keeps the upper bound at 0 for an empty table, since std::clamp needs a low
    // bound no higher than the high one.
    return std::clamp<int64_t>(g.N()["Progress"]["Tourney"].i(), 0, std::max<int64_t>(last_row(g), 0));
}

bool is_unlocked(Global& g, int64_t row) { return row >= 0 && row <= unlocked(g); }

void unlock_after(Global& g, int64_t row) {
    Ref top = g.N()["Progress"]["Tourney"];
    // Winning an older tourney again fails the equality: at 4, row 4 makes the counter 5 and row 2
    // changes nothing.
    if (top.i() == row && row < kLastRow && row < last_row(g)) top.set(Value(row + 1));
}

Labels labels(const Global& g, int64_t row, int64_t round) {
    const Table& t = g.table("tourneys");
    if (!t.has_row(row)) return {};
    const Value& r = t.row(row);
    Labels out;
    out.level = text_of(r["RecLevel"]);
    if (round <= 1) {
        out.count = std::to_string(ops::sat_add(r["ID"].i(), 1));
        out.target = text_of(r["Title"]);
    } else {
        // A Count of 5 shows 4 in round 2 and 3 in round 3.
        out.count = std::to_string(ops::sat_sub(r["Count"].i(), ops::sat_sub(round, 1)));
        out.target = text_of(r["Species" + std::to_string(round)]);
    }
    return out;
}

std::optional<Opponent> opponent(const Global& g, int64_t row, int64_t round) {
    const Table& t = g.table("tourneys");
    if (!t.has_row(row)) return std::nullopt;
    const Value& r = t.row(row);
    const std::string n = std::to_string(round);
    const Value& species = r[n];
    if (!ops::whole(species) || !g.table("species").has_row(species.i())) return std::nullopt;
    return Opponent{species.i(), r["Gender" + n].i(), r["Form" + n].i()};
}

}  // namespace nubra::tourney
