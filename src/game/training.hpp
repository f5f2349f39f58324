// Training of the active creature in the three minigames: what wins each game,
// the demo creatures of the practice, the debug rule, and what a game pays or
// costs. Pure rules on the records and tables; the screens only animate them.
#pragma once

#include <cstdint>

#include "core/value.hpp"

namespace nubra {

class Global;
class Random;

namespace training {

enum class Minigame { Brick, Punch, Block };

// The brick game's gauge: a needle sweeps across the bar over frames 0..20 and
// back over 21..39, so the two winning windows are the bar's middle both ways.
inline constexpr int kGaugeFrames = 40;
inline constexpr double kGaugeFps = 15;
// True when the gauge was stopped on frames 9..11 or 29..31.
bool brick_wins(int gauge_frame);

// The punch game: presses counted until the punch timer fires.
inline constexpr int64_t kPunchGoal = 20;
inline constexpr double kPunchSeconds = 6;
inline constexpr int kPowerBarTop = 30;  // the bar's full mark; more presses still count
bool punch_wins(int64_t score);

// The block game: the shield (0 raised, 1 lowered) stops the object at the other
// frame (1 high, 0 low).
inline constexpr int kShieldStart = 0;
bool block_wins(int shield_frame, int object_frame);

// The creature a practice game shows instead of the active one.
struct Demo {
    int64_t species = 0;
    int64_t gender = 0;
    int64_t form = 1;
};
// The punch game draws its demo species among four.
Demo preview_creature(Minigame game, Random& rng);

// With the debug flag on, the brick and punch games always start as practice, on
// party slot 1 when it holds a creature (an empty slot is never made active).
void debug_preview(Global& g);

// The personality in use, as the games read it.
struct Bent {
    double Activity = 0;
    double Agitation = 0;
};
Bent bent(Global& g, Ref creature);
// A lively creature (Activity above 2) cheers after a won game; a calm one lies down.
bool cheers(Global& g, Ref creature);

// What a game that is not practice does to the creature: a win gives 20 EXP and
// mood by Activity, a loss costs mood by Agitation and may injure it (20 %);
// either way it costs 10 energy and counts as a training. No bound is applied.
void reward(Global& g, Ref creature, bool won, Random& rng);

// The injury roll of a lost game: a draw of 0..99 at 19 or less injures the
// creature, unless it is already in a worse state. True when it was injured.
bool injury_roll(Global& g, Ref creature, Random& rng);

}  // namespace training
}  // namespace nubra
