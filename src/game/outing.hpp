// What a melee and a venture share between their fights, apart from the screens:
// the team in the scratch record and how it is drawn, the leader eating or using an
// item on the way, the item the leader holds (used, or put back into the pouch),
// the choice of who fights and the texts of the status pages.
#pragma once

#include <cstdint>
#include <string>

#include "core/value.hpp"
#include "game/care.hpp"
#include "game/global.hpp"

namespace nubra::outing {

// ---- the team ----

// The held items change hands at the "Start" of an outing (each member's own held
// stack goes with it, the owner's hand left empty) and at its "End" (back to the
// owner); any other scene changes nothing.
void switch_held(Global& g, std::string_view scene);

Ref leader(const Global& g);
Ref partner(const Global& g);
bool partner_set(const Global& g);
// The partner is there and has energy left to fight.
bool partner_can_fight(const Global& g);
// A member's nickname: the keeper's for "Player", the party creature's otherwise.
std::string nickname(Global& g, const Value& member);

// The pose a member stands in by its energy: 60 or more 0, 30 or more 10, above 0
// 7, else 14 (fallen).
int energy_pose(double energy);
// The same on the fighter choice before an encounter: 10, 4, 7, 14.
int choice_pose(double energy);

// Leader and partner trade places, whole records; the new partner is set.
void exchange(Global& g);
// The leader into battler 1 of the pair (its slot for a party creature).
void leader_to_battler(Global& g);

// ---- item use on the way ----

// The effect of every item used on the way; the bands take a share of it.
inline constexpr int64_t kEffect = 10;
// The food score of `item` for `species` (a food or drink), 0 for anything else.
int64_t item_score(Global& g, int64_t item, int64_t species);
// Energy after an item of the score's band: -E/3 severe, -E/4 mild, +E/2 otherwise
// (whole-number shares), then above 100 to 100 and below 0 to 1.
double energy_after(double energy, care::FoodBand band);

// ---- the held item ----

// Spends one use of the leader's held stack (a unit goes when its uses run out, the
// hand empties with the last one). The item id, -1 (nothing spent) when the hand
// is empty.
int64_t spend_held(Global& g);

// The leader's held stack put into the pouch: onto the first stack of the same item
// (their units and uses add up, the pouch stack's quality kept), else into the
// first empty slot as it is. Full: ten slots of other items, nothing changed;
// Nothing: the hand is empty.
enum class PutBack { Stacked, NewSlot, Full, Nothing };
PutBack put_back(Global& g);

// ---- the status pages ----

// "n/N" for a bar's value and maximum.
std::string fraction(int64_t value, int64_t max);

// The quest page of a venture: the running quest's kind (the picture's frame), its
// target's name, and whether it is done; "No Quest" when none runs.
struct QuestPage {
    bool active = false;
    int64_t kind = 0;
    std::string target;
    bool done = false;
};
QuestPage quest_page(Global& g);

}  // namespace nubra::outing
