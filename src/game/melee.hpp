// The melee's rules apart from its screens: a raid accepted into the scratch
// record, the foes drawn from its lists, the fight counter that says when the boss
// comes and when the melee is won, and the item a beaten foe may drop into the
// pouch. Everything reads and writes `TempData` (the melee variant), the battler
// pair's `Progress` and the save record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/random.hpp"
#include "core/value.hpp"
#include "game/global.hpp"

namespace nubra::melee {

// ---- the raid ----

// The species ids of a raid's `Pool` or `Bosses` cell (one number, or numbers
// separated by commas), leaving out what names no species.
std::vector<int64_t> species_list(const Global& g, const Value& cell);

// Why raid `row` cannot be fought, "" when it can: no such raid, no foe to draw
// from, or (with two waves or more) no boss.
std::string refusal(const Global& g, int64_t row);

// Takes raid `row`: the fight counter to 1, and the raid's id, foes, bosses and
// waves into the scratch record. False, with the reason on the error stream and
// nothing changed, when the raid cannot be fought.
bool accept_raid(Global& g, int64_t row);

// True when the scratch record holds a team that can set out on a raid.
bool has_team(Global& g);

// ---- the fight counter ----

int64_t fights(const Global& g);  // Progress: fights fought so far, plus one
int64_t waves(const Global& g);
// The foe met next is the boss: the counter stands at the last wave.
bool boss_due(const Global& g);
// The counter has passed the last wave: the melee is won.
bool won(const Global& g);

// ---- the foes ----

// Draws the next foe into `Encounter`: a wave foe or, when `boss`, a boss (species,
// gender, form 1, a real level in the raid's range, unhurt). False, with a line on
// the error stream, when the record has nothing to draw from.
bool draw_foe(Global& g, Random& r, bool boss);

// ---- the drop ----

// The chance in per cent that a beaten foe of species rank `rank` drops its item.
int64_t drop_chance(int64_t rank);
// The item a foe of `species` drops: its `CoreID` when that names an item.
std::optional<int64_t> drop_item(const Global& g, int64_t species);
// The drop roll against the foe's species rank: a draw of 0..99 within the chance.
bool drop_won(Random& r, int64_t rank);

// Where a drop went: onto a stack of the same item, into an empty slot, or nowhere
// (every pouch slot holds another item).
enum class Given { Stacked, NewSlot, Lost };
// One unit of `item` into the pouch.
Given give_item(Global& g, int64_t item);

}  // namespace nubra::melee
