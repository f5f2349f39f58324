// Home life of the active creature: what its home screen reads once on entry, the
// decay tick, the emotion word, the status pick that chooses its behaviour, the
// walk and the level-up. Pure rules on the records; the screens only animate them.
#pragma once

#include <cstdint>
#include <string>

#include "core/value.hpp"
#include "game/abilities.hpp"

namespace nubra {

class Global;
class Random;

namespace home {

// Creature status codes.
enum Status : int64_t {
    kNew = -1,
    kWell = 0,
    kIll = 1,
    kGravelyIll = 2,
    kInjured = 3,
    kGravelyInjured = 4,
    kSad = 5,
    kHappy = 6,
    kAsleep = 8,
    kDying = 9,
};

// The behaviour routines the status pick draws (stored in State) and the home
// screen plays. Poses are frames of the creature's gender row.
namespace routine {
inline constexpr int kNone = 0;           // not drawn yet
inline constexpr int kIdle = 1;           // the idle animation; the next pick follows at once
inline constexpr int kNature = 2;         // the first personality's nature pose, 2 s
inline constexpr int kBounce = 3;         // poses 0 and 1, twice
inline constexpr int kMoodFace = 4;       // the face of its mood and pose 0, twice
inline constexpr int kSulk = 5;           // poses 9 and 14, twice
inline constexpr int kSadBounce = 6;      // poses 0 and 1, twice
inline constexpr int kLookAround = 7;     // poses 3 and 1, twice
inline constexpr int kCheer = 8;          // pose 4, then pose 9
inline constexpr int kAche = 9;           // poses 6 and 15, twice
inline constexpr int kWellBounce = 10;    // poses 0 and 1, twice
inline constexpr int kReady = 11;         // the first personality's ready pose, 2 s
inline constexpr int kMuse = 12;          // the nature pose, 2 s
inline constexpr int kMope = 13;          // poses 14 and 7, twice
inline constexpr int kSpare14 = 14;       // drawn by no status: the next pick follows
inline constexpr int kDance = 15;         // poses 5 and 3, three times
inline constexpr int kRest = 16;          // pose 15, 4 s
inline constexpr int kSleep = 17;         // sleeps until its energy is back
inline constexpr int kGraveInjury = 18;   // lies still until the injury resolves
inline constexpr int kGraveIllness = 19;  // lies still until the illness resolves
inline constexpr int kSpare20 = 20;       // drawn by no status: the next pick follows
inline constexpr int kSpare21 = 21;       // drawn by no status: the next pick follows
inline constexpr int kDeath = 22;         // the death screen
inline constexpr int kWalk = 23;          // a short walk
}  // namespace routine

inline constexpr int kMaxLevel = 100;
inline constexpr double kNeedCap = 200;
// Horizontal bounds of the walk, in screen pixels.
inline constexpr double kWalkLeft = 39;
inline constexpr double kWalkRight = 135;
inline constexpr double kWalkStep = 3;

// The active creature as its home screen sees it for a whole visit, with the table
// values its decay needs (tables never change while the game runs).
struct ActiveView {
    int64_t Slot = -1;
    int64_t Species = -1;
    int64_t Gender = 0;
    int64_t Form = 1;
    int64_t Personality = 0;  // the personality in use (the one under Selected)
    int64_t Ability[2] = {ability::kNone, ability::kNone};
    double HungerDecay = 10;
    double EnergyDecay = 10;

    // species
    double Lifespan = 0, Compliance = 0, Pitch = 0, Moxie = 0;
    std::string Family, Race, Class;
    // form
    double FormDecay = 1;
    // personality in use
    double Affliction = 0, Adjustment = 0, Agitation = 0, Activity = 0;
    // poses of the creature's first personality
    int64_t NatureFrame = 0, ReadyFrame = 0;
    // the keeper's species abilities
    int64_t KeeperAbility[2] = {ability::kNone, ability::kNone};

    bool has(int64_t ability) const { return Ability[0] == ability || Ability[1] == ability; }
    bool keeper_has(int64_t ability) const { return KeeperAbility[0] == ability || KeeperAbility[1] == ability; }
};

// The party slot of the active creature, or -1 when there is none: Active is -1,
// out of range, or names a slot that holds no creature.
int64_t active_slot(Global& g);
// The creature record of a party slot, read with the default record behind it.
Ref creature(Global& g, int64_t slot);
// Reads the view of the creature in `slot` (a missing table row is reported by the
// tables and reads as zeros).
ActiveView active_view(Global& g, int64_t slot);
// An ability cell: a whole number is an ability, anything else none (-1).
int64_t ability_id(const Value& cell);

// Caps every need but Hygiene at 200.
void decay_equalizer(Ref creature);
// Floors Energy, Bond, Duty, Spirit, Stress and Fun at 0.
void normalise_status(Ref creature);

struct Keeper {
    bool available = false;
    double level = 0;
};

struct DecayTick {
    bool fell_asleep = false;  // the tick put an awake creature to sleep
};
// One decay tick of the active creature.
DecayTick decay_event(Ref creature, const ActiveView& view, const Keeper& keeper, bool is_night);
DecayTick decay_event(Global& g, const ActiveView& view);

// The emotion word for the current word and mood.
std::string mood_word(const std::string& emotion, double mood);
// Writes the creature's emotion word from its Mood.
void set_mood(Ref creature);

// The level-up of a creature or the keeper, at home and at the end of a battle:
// raises Level while EXP pays 16 x Level for it, up to level 100; what is not spent
// stays. A real level stays real (7.5 with 200 EXP becomes 8.5 with 80), a whole one
// whole. True when at least one level was gained.
bool level_up(Ref holder);

// An illness or injury whose counter has run out resolves by a draw.
void set_status(Ref creature, Random& rng);

struct Pick {
    int routine = routine::kNone;
    std::string marker;          // animation of the status marker, "" hides it
    bool disciplinable = false;  // show the discipline marker
};
// The status pick: progression, then the status decides the marker and draws the
// routine (written into State).
Pick play_status(Ref creature, Random& rng);

// The face the mood-face routine shows for a mood.
int mood_face(double mood);

struct Walk {
    int direction = 0;   // -1 left, +1 right
    bool steps = false;  // false: too near the edge, nothing moves
};
Walk plan_walk(double x, Random& rng);

// Text of a clock field: two digits for minute, hour and day.
std::string two_digits(int64_t v);

}  // namespace home
}  // namespace nubra
