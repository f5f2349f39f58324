// What a finished quest or outing pays: the quest's pay by its rank, and the
// player's rank raised as far as the rank experience reaches.
#pragma once

#include <cstdint>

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

}  // namespace nubra::rewards
