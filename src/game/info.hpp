// What the information screens show and the two things they change: the figures
// of a creature's or the keeper's profile and records, putting the active
// creature's held item back into the pouch, and releasing a party creature.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/value.hpp"

namespace nubra {

class Global;

namespace info {

inline constexpr int64_t kDaysAYear = 256;
inline constexpr int64_t kCompleteRank = 10;  // from here on the rank shows "S"

// Whole years of an age in days (the remainder dropped).
int64_t age_years(const Value& age);
// Experience still needed for the next level: 16 x level - EXP, a whole number
// for whole figures and a real one when either is real (a recruit's level is).
Value exp_to_go(const Value& level, const Value& exp);
// A count or an amount as the screens write it: whole numbers plainly, a real
// number without trailing zeros ("5000", "12.5").
std::string number_text(const Value& v);

// The keeper's rank as the profile shows it. Below rank 10 the target is the
// threshold the rank-up tests, that of ranks row Rank + 1.
struct RankShown {
    bool complete = false;  // "S" and "Complete"
    int64_t rank = 0;
    Value rank_exp;
    std::optional<int64_t> threshold;  // none when the table has no such row
};
RankShown rank_shown(Global& g);

// The counters of the record pages, of a party creature or of the keeper.
struct Records {
    int64_t battles = 0, wins = 0, tourney = 0, arena = 0, tower = 0;
    int64_t tasks = 0;  // quests and missions
    int64_t tours = 0, event = 0;
    std::optional<int64_t> games;  // games and training; none for the keeper
};
Records creature_records(Global& g, int64_t slot);
Records keeper_records(Global& g);

// A party slot that holds a creature (1..20, species not -1); a list, a number
// out of range or an empty slot is not one.
bool holds_creature(Global& g, const Value& slot);

// Puts the active creature's held item into the pouch, with the uses it has left:
// joined onto the first pouch stack of the same item (its quality kept), else as
// it is into the first empty pouch slot. False (nothing changed) when no creature
// is active, its hand is empty or unreadable, or the pouch has no room. Selection
// cell 0 is left as it was.
bool put_back_held(Global& g);

// Releases the creature in `slot` for good: the slot and its relations are
// blanked as after a death. The last creature of the party is never released.
enum class Release {
    Refused,  // nothing changed
    Active,   // it was the active creature: the highest living slot is active now
    Other,    // another creature stays active
};
Release release(Global& g, int64_t slot);

}  // namespace info
}  // namespace nubra
