// The rules of a venture, apart from its screens: the lists drawn from the area
// and the team, the step count and the zones of the walk, what each zone meets,
// the boss at the end, the finish with its shares and pay, and giving up.
// Everything reads and writes `TempData` (the venture variant) and the save record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/random.hpp"
#include "core/value.hpp"
#include "game/global.hpp"

namespace nubra::venture {

// Abilities the walk gives an effect to.
inline constexpr int64_t kAbilityDaunting = 37;  // weaker creatures keep away from the leader
inline constexpr int64_t kAbilityKeenEye = 42;   // the team spots twice as many finds
inline constexpr int64_t kAbilityForager = 43;   // twice again, and a leader meets more creatures
inline constexpr int64_t kAbilityFleet = 75;     // a leader takes two steps at a time by day
inline constexpr int64_t kAbilityStealth = 79;   // a leader slips past most creatures, even where none live

// Quest kinds the venture fulfils itself.
inline constexpr int64_t kQuestBeat = 2;  // beat a creature of the target species
inline constexpr int64_t kQuestZone = 3;  // walk an area to its end; every encounter is fought
inline constexpr int64_t kQuestEgg = 5;   // bring an egg of the target species

inline constexpr int64_t kZones = 20;       // a walk starts in zone 1 and ends on reaching zone 20
inline constexpr int64_t kZoneSteps = 10;   // the steps of every zone after the first
inline constexpr double kStepPeriod = 0.5;  // seconds between two steps of the walk

// ---- the team and the quest ----

bool has_ability(const Value& member, int64_t ability);
Ref leader(const Global& g);
Ref partner(const Global& g);
bool leader_has(const Global& g, int64_t ability);
bool team_has(const Global& g, int64_t ability);  // any of the four ability fields
bool with_partner(const Global& g);               // the partner's isSet
bool partner_can_fight(const Global& g);          // set, with energy left
bool quest_active(const Global& g);
// The accepted quest the venture serves; nullptr when none runs, or (with a line on
// the error stream) when its slot names no quest slot.
const Value* running_quest(Global& g);
// The kind (ID) of the running quest, -1 when none runs.
int64_t running_quest_kind(Global& g);
bool night(Global& g);
// The area's row; an area the table lacks reads as an empty row (reported once).
const Value& area(const Global& g);

// ---- generation, on every entry of the walk ----

// Copies the area's flags and biome into the record.
void generate(Global& g);
// Builds the invader, species and item lists and the encounter and item zones for
// the leader as it stands; sets isSet.
void initialise_lists(Global& g, Random& r);
// Two invaders join the list in the middle of a walk when their condition holds now.
void recheck_invaders(Global& g);

// ---- the walk ----

enum class ZoneKind { Empty, Encounter, Item, Ending, Other };
ZoneKind zone_kind(const Global& g);

// One step of the walk (only while walking); true when the zone's steps are used up.
bool step(Global& g);
// Into the next zone: fresh steps, the rift's drain, and the new zone's kind
// (written as ZoneType; Empty when nothing waits there).
ZoneKind progress(Global& g);

// Screen positions of the landscape and the walkers in a zone.
inline double landscape_x(int64_t zone) { return 33.0 - 3.0 * double(zone); }
inline double leader_x(int64_t zone) { return 45.0 + 3.0 * double(zone); }
inline double partner_x(int64_t zone) { return leader_x(zone) - 52.0; }

enum class Meeting { Met, Avoided, Skipped };
// An encounter zone: draws the creature into Encounter, then whether the leader
// avoids it and whether it can be recruited. Skipped (with an error line) when
// there is nothing to draw from. ZoneType is back to "Empty" either way.
Meeting draw_encounter(Global& g, Random& r);
// An item zone: draws the find into Encounter.Item; false (with an error line) when
// the area lists nothing to find. ZoneType is back to "Empty" either way.
bool draw_item(Global& g, Random& r);

// The last zone: marks a zone quest for this area done and gives the outcome name
// ("venture_finish", "venture_quest_ok", "venture_quest_ng"). The outcome is also
// kept in the record, so that it survives the boss fight.
std::string finish_kind(Global& g);
// In a boss area, makes the encounter the boss of the time of day; false when the
// area has none (or is no boss area).
bool generate_boss(Global& g, Random& r);

// ---- recruits, eggs and finds ----

// True when a won fight against a recruitable creature opens the recruit screen:
// with no quest running, or during an egg quest (an egg may be what it asks for).
bool recruit_road_open(Global& g);
// True when the running quest asks for an egg of this species.
bool egg_quest_for(Global& g, int64_t species);
// The first empty carton slot, -1 when the carton is full.
int64_t free_carton_slot(Global& g);
// Lays an egg of `species` into the carton; false when it is full or the species
// is none the table knows (a broken encounter), with a line on the error stream.
bool keep_egg(Global& g, int64_t species);
// The pouch slot a found item goes into: the first holding the same item, else the
// first empty one; -1 when every slot holds something else.
int64_t pouch_slot_for(Global& g, int64_t item);

// ---- the end ----

// What the finish screen found: the outcome of the walk, or only the common steps.
enum class Outcome { Finish, QuestOk, QuestNg, Common };
// The outcome by the screen name found; after a won boss fight, the one the walk's
// end kept in the record. A quest whose slot the day's lapse emptied on the way
// has failed, whatever was done for it.
Outcome outcome_of(Global& g, std::string_view found);

struct FinishReport {
    int frame = -1;        // the outcome picture's frame, -1 for none
    bool partner = false;  // the partner made the venture (and is shown)
    int rank_ups = 0;
};
// Everything the end of a venture does to the records, in order: held items back,
// tours counted, the members' shares, the outcome's pay and rank, the clock and the
// keeper's fatigue. The record itself is emptied by the caller when it leaves.
FinishReport finish(Global& g, Random& r, Outcome outcome);
int64_t finish_minutes(const Global& g);
int64_t quit_minutes(const Global& g);
// Giving up: the clock, the held items back, the record emptied, the screen name.
void quit(Global& g);

}  // namespace nubra::venture
