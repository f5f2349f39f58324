// The quests the player takes and holds: what an offer or a quest shows, taking
// an offer into a slot, setting out on a quest's venture, handing over a quest's
// item and paying a delivered quest. Pure rules on the records and tables; the
// quest screens only call them and switch.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/value.hpp"

namespace nubra {

class Global;

namespace quests {

inline constexpr int64_t kSlots = 5;     // quests the player can hold
inline constexpr int64_t kOffers = 10;   // offers on the board
inline constexpr int64_t kDelivery = 7;  // the kind handed over from the stock

// The offer numbered `n` (1 .. 10) on the board, and the quest held in `slot` (1 .. 5).
const Value& offer(Global& g, int64_t n);
const Value& held(Global& g, int64_t slot);

// The quest kind's target: "Zone", "Species", "Item", "Citizen", or "" for a kind
// the quests table does not know.
std::string target_kind(Global& g, const Value& quest);

// The target line of an offer or a quest: the area's short name for a zone, the
// species' name, the item's label; nothing for an unknown kind (the line stays).
std::optional<std::string> target_text(Global& g, const Value& quest);

// The lowest free quest slot, or 0 when all five are taken.
int64_t free_slot(Global& g);
bool any_taken(Global& g);

// Copies offer `n` into the lowest free slot; the slot, or 0 when none is free.
int64_t accept_offer(Global& g, int64_t n);

// Makes the venture record for the quest in `slot`: its area, the area's rank,
// 8 steps a unit of the area's size for the first zone, and the quest link. False
// (nothing made, a line on the error stream) when the quest names no area.
bool start_venture(Global& g, int64_t slot);

// Hands over one unit of the quest's item from the stock: the first stack whose
// unit in hand is whole spends a use; else the first of two units or more gives
// a unit and keeps its partly used one; a lone partly used unit is passed over.
// The stock slot that served (the venture record then names the quest for the
// finish), or 0 with nothing changed.
int64_t deliver(Global& g, int64_t slot);

// "1 Day" when one day is left, otherwise the number and "Days".
std::string lapse_text(const Value& lapse);

// What a quest of `rank` pays, as the client page shows it: "500 Cash", or "-"
// (with a line on the error stream) for a rank the ranks table lacks.
std::string reward_text(Global& g, int64_t rank);

// Pays the delivered quest the venture record names: the quest counters, its pay
// by rank, the rank-ups, and its slot emptied. Returns the ranks gained.
int finish(Global& g);

// The board and the accepted quests kept: the ten offers drawn anew, offer n
// (1..10) drawn anew, a day off every accepted quest (one at 0 is dropped), the
// accepted slot named by the first selection cell emptied, and the accepted slots
// listed into that cell.
void generate_quest(Global& g);
void generate_offer(Global& g, int64_t n);
void advance_quest(Global& g);
void delete_quest(Global& g);
void quest_assembly(Global& g);
// The home village's areas at the player's rank.
std::vector<int64_t> village_areas(const Global& g);

}  // namespace quests
}  // namespace nubra
