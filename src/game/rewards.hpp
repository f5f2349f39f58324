// What a finished quest or outing pays, shared by the melee, the venture and a
// quest delivered at the board: the quest's pay by its rank, the player's rank
// raised as far as the rank experience reaches, and the keeper's fatigue after
// going out.
#pragma once

#include <cstdint>

#include "core/random.hpp"
#include "core/value.hpp"
#include "game/global.hpp"

namespace nubra::rewards {

// The highest rank from which a rank-up still starts.
inline constexpr int64_t kRankUpLimit = 10;

// Raises the player's rank as far as the rank experience reaches; returns how many
// ranks were gained (0: nothing to show, the experience stays).
int rank_up(Global& g);

// Pays `Cash` and `EXP` of the ranks row of a quest of rank `quest_rank`; false
// (nothing paid, a line on the error stream) when the table has no such row.
bool pay_quest(Global& g, int64_t quest_rank);

// True when the keeper went out with this team (`party`: the outing's Leader and
// Partner), as leader or, in a duo, as partner.
bool keeper_took_part(const Value& party);

// The keeper may come back too tired to go out again: the roll against the party's
// strength. Never makes the keeper available again; with no party, or no pressure
// at all on either side, the keeper stays available.
void fatigue_roll(Global& g, Random& r);

// The end of a won melee, apart from its pictures: held items back, the raid's
// reward, the rank-up, two hours on the clock and the keeper's fatigue. Returns the
// ranks gained. The scratch record is emptied by the caller when it leaves.
int melee_finish(Global& g, Random& r);
inline constexpr int64_t kMeleeMinutes = 120;

}  // namespace nubra::rewards
