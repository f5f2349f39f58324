// Ability ids, as the species table's Ability1ID and Ability2ID cells hold them.
// Named after what each does for its holder; -1 is no ability.
#pragma once

#include <cstdint>

namespace nubra::ability {

inline constexpr int64_t kNone = -1;

// ---- At home: the creature's own needs ----
inline constexpr int64_t kSunFed = 46;          // no hunger by day
inline constexpr int64_t kSpiritFed = 48;       // high spirit holds off hunger and tiredness
inline constexpr int64_t kTender = 51;          // an injury sours its mood three times over
inline constexpr int64_t kSlowMetabolism = 58;  // hunger and tiredness come slower
inline constexpr int64_t kHighStrung = 76;      // mood, spirit and stress drain twice over

// ---- At home: the keeper's touch on the active creature ----
inline constexpr int64_t kHealer = 81;          // cures an ill or injured creature
inline constexpr int64_t kKindredSpirit = 82;   // lifts the spirit of a creature that shares it, dampens the others'
inline constexpr int64_t kFaunaFriend = 87;     // fond of Fauna
inline constexpr int64_t kBeastkinFriend = 88;  // fond of Beastkin
inline constexpr int64_t kLoxaloidFriend = 89;  // fond of Loxaloids
inline constexpr int64_t kUncannyFriend = 90;   // fond of Wraiths, Mutants and Puppets
inline constexpr int64_t kMythicalFriend = 91;  // fond of Mythicals
inline constexpr int64_t kCheerful = 92;        // raises mood
inline constexpr int64_t kStern = 93;           // lowers mood, raises bond
inline constexpr int64_t kStrict = 94;          // lowers mood, raises bond
inline constexpr int64_t kDemanding = 95;       // raises spirit and stress
inline constexpr int64_t kPlayful = 96;         // raises fun, eases stress
inline constexpr int64_t kAloof = 97;           // wears the bond down
inline constexpr int64_t kHarsh = 98;           // lowers mood and bond
inline constexpr int64_t kGloomy = 99;          // lowers mood

// ---- In battle ----
inline constexpr int64_t kViolator = 0;      // the foe's wards, last stand and prickles do not act on it
inline constexpr int64_t kExploiter = 7;     // super-effective hits strike harder
inline constexpr int64_t kNeutraliser = 13;  // the foe's aim, blast and shadow bonuses do not act
inline constexpr int64_t kHunch = 18;        // evades more often
inline constexpr int64_t kSights = 19;       // evades more often, unless the foe neutralises
inline constexpr int64_t kSharp = 20;        // a close hit on it cuts the attacker (Edge)
inline constexpr int64_t kExplosive = 24;    // blast attacks hit harder
inline constexpr int64_t kBulletproof = 28;  // the foe's stab attacks hit softer
inline constexpr int64_t kIronclad = 31;     // the foe's blunt, stab and edge attacks hit softer
inline constexpr int64_t kPrickly = 34;      // a close hit on it pricks the attacker (Stab)
inline constexpr int64_t kWard = 39;         // the foe's Earth, Fire and Ice moves weaken
inline constexpr int64_t kMetalworker = 47;  // its Metal moves strengthen
inline constexpr int64_t kDraining = 53;     // its stab moves drain hit points
inline constexpr int64_t kSoftie = 54;       // blunt attacks soften on it, the rest hit harder
inline constexpr int64_t kSlippery = 72;     // the foe's close moves miss more
inline constexpr int64_t kHardToSpot = 73;   // the foe's far moves miss more
inline constexpr int64_t kShadowBlend = 75;  // evades more in the dark; walks a venture faster by day
inline constexpr int64_t kLastStand = 78;    // grows stronger in a final fight

// ---- On a venture ----
inline constexpr int64_t kIntimidating = 37;    // lower-ranked wild creatures keep away
inline constexpr int64_t kScavenger = 42;       // finds items more often
inline constexpr int64_t kTreasureHunter = 43;  // finds items more often; meets more wild creatures on the way
inline constexpr int64_t kWildCaller = 79;      // meets wild creatures in any area, slips past most of them

}  // namespace nubra::ability
