// The tourneys' rules apart from their screen: which rows can be entered, the
// browsing of the list before the first round, what the screen shows of a round,
// the opponent handed to the battle and the unlocking of the next tourney.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/value.hpp"
#include "game/global.hpp"

namespace nubra::tourney {

// The highest row the unlocking can reach.
inline constexpr int64_t kLastRow = 21;

// The table's last row, -1 when it has none.
int64_t last_row(const Global& g);
// The highest tourney unlocked (`Tourney` of `Progress`), within the table's rows.
int64_t unlocked(Global& g);
bool is_unlocked(Global& g, int64_t row);
// After the last round of `row` is won: the next tourney opens when `row` was the
// highest unlocked, below row 21 and below the table's last row.
void unlock_after(Global& g, int64_t row);

// What the screen shows of round `round` of tourney `row`: the recommended level,
// the count (the tourney's number in round 1, then the opponents left) and the
// target (the tourney's title in round 1, then the opponent's name).
struct Labels {
    std::string level, count, target;
};
Labels labels(const Global& g, int64_t row, int64_t round);

// Opponent `round` of tourney `row`; nothing when the row names no species there.
struct Opponent {
    int64_t species = 0, gender = 0, form = 1;
};
std::optional<Opponent> opponent(const Global& g, int64_t row, int64_t round);

}  // namespace nubra::tourney
