/*
 * Applies the home rules straight to a creature's record through Ref handles, so what one step
 * writes the next one reads. A visit starts with active_slot and active_view, which gathers the
 * species, form, personality and keeper figures once. decay_event then spends those figures on the
 * needs and the status code at each tick, and play_status turns the same needs and status into a
 * routine, moving the status on where they call for it. Chance enters through the Random passed in
 * alone. decay_event floors some needs but caps none, so the 200 limit holds only after
 * decay_equalizer has run.
 */
#include "game/home_life.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/console.hpp"
#include "core/random.hpp"
#include "game/abilities.hpp"
#include "game/global.hpp"
#include "game/party.hpp"

namespace nubra::home {

namespace {

double need(Ref c, const char* name) { return c["Decay"][name].r(); }
void set_need(Ref c, const char* name, double v) { c["Decay"][name].set(Value(v)); }
// Keeps no bounds: a need may pass 200 or drop below 0 here until decay_equalizer or
// normalise_status pulls it back.
void add_need(Ref c, const char* name, double d) { set_need(c, name, need(c, name) + d); }

int64_t status_of(Ref c) { return c["Core"]["Status"].i(); }
void set_status_code(Ref c, int64_t s) { c["Core"]["Status"].set(Value(s)); }

// Only ever sets the flags to true. The statuses that forbid acting clear isActionable themselves
// in play_status and leave isAvailable as it was.
void make_actionable(Ref c, bool also_available = true) {
    c["Core"]["isActionable"].set(Value(true));
    if (also_available) c["Core"]["isAvailable"].set(Value(true));
}

template <size_t N>
int draw(const std::array<int, N>& list, Random& rng) {
    // Both ends of the range can be drawn, hence N - 1. An entry listed twice has twice the odds.
    return list[size_t(rng.range(0, int64_t(N) - 1))];
}

}  // namespace

Ref creature(Global& g, int64_t slot) { return g.N()["Party"][Key(slot)]; }

int64_t active_slot(Global& g) {
    int64_t slot = g.N()["Core"]["Active"].i();
    // The range test comes first because creature() indexes Party with whatever number it is
    // given.
    if (slot < 1 || slot > kPartySlots) return -1;
    if (creature(g, slot)["Core"]["Species"].i() == -1) return -1;
    return slot;
}

int64_t ability_id(const Value& cell) { return cell.is_int() ? cell.i() : ability::kNone; }

// HungerDecay and EnergyDecay are not read from a table; they keep the 10 that ActiveView starts
// with.
ActiveView active_view(Global& g, int64_t slot) {
    ActiveView v;
    Ref c = creature(g, slot);
    Ref core = c["Core"];
    v.Slot = slot;
    v.Species = core["Species"].i();
    v.Gender = core["Gender"].i();
    v.Form = core["Form"].i();
    Ref pers = c["Personality"];
    // Selected is an index into Personality, not a personality itself: with Selected at 2, the id
    // is the one stored under key 2.
    v.Personality = pers[Key(pers["Selected"].i())].i();

    const Value& sp = g.table("species").row(v.Species);
    v.Ability[0] = ability_id(sp["Ability1ID"]);
    v.Ability[1] = ability_id(sp["Ability2ID"]);
    v.Lifespan = sp["Lifespan"].r();
    v.Compliance = sp["Compliance"].r();
    v.Pitch = sp["Pitch"].r();
    v.Moxie = sp["Moxie"].r();
    v.Family = sp["Family"].s();
    v.Race = sp["Race"].s();
    v.Class = sp["Class"].s();

    v.FormDecay = g.table("forms").row(v.Form)["Decay"].r();

    const Table& personalities = g.table("personalities");
    const Value& p = personalities.row(v.Personality);
    v.Affliction = p["Affliction"].r();
    v.Adjustment = p["Adjustment"].r();
    v.Agitation = p["Agitation"].r();
    v.Activity = p["Activity"].r();
    // The poses come from entry 1 whatever Selected says, so a change of personality alters the
    // decay figures but not the poses.
    const Value& first = personalities.row(pers[1].i());
    v.NatureFrame = first["NatureFrame"].i();
    v.ReadyFrame = first["ReadyFrame"].i();

    const Value& keeper = g.table("species").row(g.N()["Player"]["Species"].i());
    v.KeeperAbility[0] = ability_id(keeper["Ability1ID"]);
    v.KeeperAbility[1] = ability_id(keeper["Ability2ID"]);
    return v;
}

void decay_equalizer(Ref c) {
    for (const char* n : {"Bond", "Duty", "Energy", "Fun", "Hunger", "Mood", "Social", "Spirit", "Stress"})
        if (need(c, n) > kNeedCap) set_need(c, n, kNeedCap);
}

// Hunger and Mood are left out and may go negative. Hunger has to: decay_event waits for -200
// before it sets kDying, which a floor at 0 would prevent.
void normalise_status(Ref c) {
    for (const char* n : {"Energy", "Bond", "Duty", "Spirit", "Stress", "Fun"})
        if (need(c, n) < 0) set_need(c, n, 0);
}

// The order matters: factors from the status before the tick, then the decay, then the keeper's
// influence, and the floors last. Flooring last lets a loss below 0 eat into the keeper's gain:
// Fun 2, less 6, plus 4 from a playful level 10 keeper ends at 0, where flooring before the gain
// would leave 4.
DecayTick decay_event(Ref c, const ActiveView& v, const Keeper& keeper, bool is_night) {
    DecayTick out;
    double hunger_factor = 1, energy_factor = 1, age_factor = 1;
    if (status_of(c) == kAsleep) hunger_factor = 0.5;
    if (v.Lifespan >= c["Core"]["Age"].r()) age_factor = 2;
    // Factors multiply: asleep with a slow metabolism gives 0.5 x 0.6 = 0.3, so a HungerDecay of
    // 10 costs 3 when FormDecay is 1.
    if (v.has(ability::kSlowMetabolism)) {
        hunger_factor *= 0.6;
        energy_factor *= 0.6;
    }
    // Replaces the factor instead of scaling it, so by day hunger stands still whatever the lines
    // above made of it.
    if (v.has(ability::kSunFed) && !is_night) hunger_factor = 0;
    // Rounding makes this a switch, not a slope: Spirit 199 gives round(0.4975) = 0 and a factor
    // of 1, Spirit 200 gives round(0.5) = 1 and a factor of 0. Spirit is read before this tick
    // lowers it.
    if (v.has(ability::kSpiritFed)) {
        // From 200 spirit the needs stand still; past 600 the factor stays at 0, for a
        // negative one would turn the decay into growth.
        double f = std::max(0.0, 1 - std::round(need(c, "Spirit") / 400));
        hunger_factor *= f;
        energy_factor *= f;
    }
    // Comes on top of the general Mood loss further down, so a tender injured creature loses 4 x
    // Affliction in a tick, or 5 x when it is high-strung too.
    if (v.has(ability::kTender) && (status_of(c) == kInjured || status_of(c) == kGravelyInjured))
        add_need(c, "Mood", -3 * v.Affliction);
    // Takes the same amounts as the general Mood, Spirit and Stress lines below, which doubles
    // those three losses and leaves Duty and Fun alone.
    if (v.has(ability::kHighStrung)) {
        add_need(c, "Mood", -v.Affliction);
        add_need(c, "Spirit", -(v.Pitch + v.Agitation));
        add_need(c, "Stress", -v.Affliction);
    }

    add_need(c, "Hunger", -std::round(v.HungerDecay * hunger_factor * v.FormDecay));
    // Stands before the energy step so that a creature starving in this tick already counts as
    // dying there: it is not put to sleep, and if it was asleep it stops regaining energy. From
    // 200 at 10 a tick, this point is 40 ticks away.
    if (need(c, "Hunger") <= -200) set_status_code(c, kDying);

    // Sleep gives back twice the rounded loss and ignores age_factor: with a slow metabolism that
    // is 2 x round(10 x 0.6) = 12 a tick.
    if (status_of(c) != kAsleep)
        add_need(c, "Energy", -std::round(v.EnergyDecay * energy_factor * age_factor));
    else
        add_need(c, "Energy", 2 * std::round(v.EnergyDecay * energy_factor));
    // A starving creature stays dying: were it put to sleep, its energy would never
    // refill and it would sleep for ever.
    if (need(c, "Energy") <= 0 && status_of(c) != kDying) {
        // Must be read before the next line overwrites the status. A creature already asleep with
        // no energy is not reported a second time.
        out.fell_asleep = status_of(c) != kAsleep;
        // Status holds one code, so sleep takes the place of an illness or injury code.
        set_status_code(c, kAsleep);
    }

    add_need(c, "Mood", -v.Affliction);
    add_need(c, "Duty", -(v.Compliance + v.Adjustment));
    add_need(c, "Spirit", -(v.Pitch + v.Agitation));
    // A higher Activity slows the loss: Moxie 2 with Activity 4 costs 2 + (5 - 4) = 3 Fun.
    add_need(c, "Fun", -(v.Moxie + (5 - v.Activity)));
    add_need(c, "Stress", -v.Affliction);

    if (keeper.available) {
        const double L = keeper.level;
        // Each friend ability that matches calls this on its own, so a level 10 keeper with two
        // matching ones gives 12 Mood and 12 Bond instead of 6 each.
        auto fond = [&] {
            add_need(c, "Mood", 0.6 * L);
            add_need(c, "Bond", 0.6 * L);
        };
        if (v.keeper_has(ability::kHealer)) {
            int64_t s = status_of(c);
            // Relies on the four illness and injury codes being the unbroken run 1 to 4; a new
            // code placed between them would be cured too. A dying creature is out of reach.
            if (s >= kIll && s <= kGravelyInjured) set_status_code(c, kWell);
        }
        // The keeper's ability works against a creature that lacks it: at level 10 Spirit moves by
        // +6 or by -6.
        if (v.keeper_has(ability::kKindredSpirit))
            add_need(c, "Spirit", (v.has(ability::kKindredSpirit) ? 0.6 : -0.6) * L);
        if (v.keeper_has(ability::kFaunaFriend) && v.Family == "Fauna") fond();
        if (v.keeper_has(ability::kBeastkinFriend) && v.Race == "Beastkin") fond();
        if (v.keeper_has(ability::kLoxaloidFriend) && v.Family == "Loxaloid") fond();
        if (v.keeper_has(ability::kUncannyFriend) &&
            (v.Race == "Wraiths" || v.Race == "Mutants" || v.Class == "Puppet"))
            fond();
        if (v.keeper_has(ability::kMythicalFriend) && v.Race == "Mythicals") fond();
        if (v.keeper_has(ability::kCheerful)) add_need(c, "Mood", 0.4 * L);
        if (v.keeper_has(ability::kStern)) {
            add_need(c, "Mood", -0.4 * L);
            add_need(c, "Bond", 0.4 * L);
        }
        // Same figures as kStern but tested apart, so a keeper with both applies them twice.
        if (v.keeper_has(ability::kStrict)) {
            add_need(c, "Mood", -0.4 * L);
            add_need(c, "Bond", 0.4 * L);
        }
        if (v.keeper_has(ability::kDemanding)) {
            add_need(c, "Spirit", 0.4 * L);
            add_need(c, "Stress", 0.4 * L);
        }
        if (v.keeper_has(ability::kPlayful)) {
            add_need(c, "Fun", 0.4 * L);
            add_need(c, "Stress", -0.4 * L);
        }
        if (v.keeper_has(ability::kAloof)) add_need(c, "Bond", -0.2 * L);
        if (v.keeper_has(ability::kHarsh)) {
            add_need(c, "Mood", -0.4 * L);
            add_need(c, "Bond", -0.2 * L);
        }
        if (v.keeper_has(ability::kGloomy)) add_need(c, "Mood", -0.4 * L);
    }

    Ref counter = c["Core"]["StatusCounter"];
    // Stops at 0, the value set_status waits for: a counter of 3 holds an illness for three ticks.
    if (counter.i() > 0) counter.set(Value(counter.i() - 1));
    normalise_status(c);
    return out;
}

// Availability, level and night are read afresh at each tick, while the keeper's abilities come
// from the view and stay as they were when it was taken.
DecayTick decay_event(Global& g, const ActiveView& v) {
    Keeper k;
    Ref player = g.N()["Player"];
    k.available = player["isAvailable"].b();
    k.level = player["Level"].r();
    return decay_event(creature(g, v.Slot), v, k, g.N()["Time"]["isNight"].b());
}

// The current word matters only when it is Exultant or Inert, which have ladders of their own. A
// mood of 150 reads Upbeat from either of them but Content from any other word.
std::string mood_word(const std::string& emotion, double m) {
    if (emotion == "Exultant") {
        if (m >= 150) return "Upbeat";
        if (m >= 125) return "Content";
        if (m >= 100) return "Neutral";
        if (m >= 75) return "Upset";
        if (m >= 25) return "Downbeat";
        return "Inert";
    }
    if (emotion == "Inert") {
        // This ladder tests upper bounds from low to high, so its bands differ from the last one:
        // 80 is Neutral here and Upset there.
        if (m <= 25) return "Downbeat";
        if (m <= 75) return "Upset";
        if (m <= 100) return "Neutral";
        if (m <= 125) return "Content";
        if (m <= 175) return "Upbeat";
        return "Exultant";
    }
    // Needs exactly 200. A Mood still above the cap reads as Upbeat, so decay_equalizer has to run
    // first for the top word to be reached.
    if (m == 200) return "Exultant";
    if (m >= 175) return "Upbeat";
    if (m >= 125) return "Content";
    if (m >= 100) return "Neutral";
    if (m >= 75) return "Upset";
    if (m >= 25) return "Downbeat";
    return "Inert";
}

// Reads and rewrites the same word, so calling it twice is not the same as once: at mood 160
// Exultant becomes Upbeat, and the next call makes it Content.
void set_mood(Ref c) {
    Ref word = c["Core"]["Emotion"];
    word.set(Value(mood_word(word.s(), need(c, "Mood"))));
}

bool level_up(Ref holder) {
    Ref level = holder["Level"], exp = holder["EXP"];
    bool gained = false;
    // A level below 0 (an edited record) climbs nothing: its cost would be a gain.
    if (level.get().is_int() && !exp.get().is_real()) {
        int64_t lv = level.i(), xp = exp.i();
        // Level 5 with 200 EXP pays 80 and then 96, and stops at level 7 with 24 left, short of
        // 112. Level 0 costs nothing, so it rises to 1 even with 0 EXP.
        while (lv >= 0 && lv < kMaxLevel && xp >= 16 * lv) {
            xp -= 16 * lv;
            ++lv;
            gained = true;
        }
        if (gained) {
            level.set(Value(lv));
            exp.set(Value(xp));
        }
        return gained;
    }
    // A real level (a grown creature's) stays real, and so does its fraction.
    double lv = level.r(), xp = exp.r();
    while (lv >= 0 && lv < kMaxLevel && xp >= 16 * lv) {
        xp -= 16 * lv;
        lv += 1;
        gained = true;
    }
    if (!gained) return false;
    // A fraction can overshoot the top: 99.5 pays 1592 and becomes 100.5, which is cut to 100.
    lv = std::min(lv, double(kMaxLevel));
    // A whole level paid for with real EXP also comes this way, and goes back as a whole number.
    level.set(level.get().is_int() ? Value(Value(lv).i()) : Value(lv));
    // Experience keeps its kind while it stays whole.
    const bool whole_xp = !exp.get().is_real() && xp == std::trunc(xp) && std::fabs(xp) < 9e15;
    exp.set(whole_xp ? Value(static_cast<int64_t>(xp)) : Value(xp));
    return gained;
}

// The mild statuses worsen two times in ten and the grave ones turn to dying one time in two, so
// an illness left to run kills one time in ten. The counter is not restarted here: unless
// something else sets it, a worsened status is drawn again at the next call.
void set_status(Ref c, Random& rng) {
    if (c["Core"]["StatusCounter"].i() > 0) return;
    switch (status_of(c)) {
        case kIll: set_status_code(c, rng.range(0, 9) <= 1 ? kGravelyIll : kWell); break;
        case kGravelyIll: set_status_code(c, rng.range(0, 1) == 0 ? kDying : kWell); break;
        case kInjured: set_status_code(c, rng.range(0, 9) <= 1 ? kGravelyInjured : kWell); break;
        case kGravelyInjured: set_status_code(c, rng.range(0, 1) == 0 ? kDying : kWell); break;
        default: break;
    }
}

// A round that only changes the status leaves the routine at kNone, which brings on another round
// under the new code. A new creature with Mood 160 goes from kNew to kWell to kHappy and draws in
// the third round.
Pick play_status(Ref c, Random& rng) {
    Pick p;
    Ref core = c["Core"];
    // Each change of status picks again; a well, sad or happy creature settles
    // within a few rounds, the bound only guards against a damaged record.
    for (int round = 0; round < 8 && p.routine == routine::kNone; ++round) {
        // Runs before the status is read, so the switch acts on the outcome. Every ill or injured
        // case sets a routine and ends the loop, which keeps it to one such draw per call.
        set_status(c, rng);
        p.disciplinable = core["isDisciplinable"].b();
        p.marker.clear();
        const double energy = need(c, "Energy"), mood = need(c, "Mood"), bond = need(c, "Bond");
        const int64_t s = status_of(c);
        switch (s) {
            case kNew:
                set_status_code(c, kWell);
                make_actionable(c);
                break;
            case kWell:
                // Lack of energy outranks mood. The mood bounds here and in the sad and happy
                // cases fit together without overlap; if they overlapped, the status would flip
                // between two codes until the rounds ran out.
                if (energy <= 0) {
                    set_status_code(c, kAsleep);
                } else if (mood >= 150) {
                    set_status_code(c, kHappy);
                } else if (mood <= 50) {
                    set_status_code(c, kSad);
                } else {
                    // The mood face and the walk are listed twice: 2 chances in 11 each, against 1
                    // for the others.
                    p.routine =
                        draw(std::array{routine::kIdle, routine::kNature, routine::kMoodFace, routine::kMoodFace,
                                        routine::kLookAround, routine::kWellBounce, routine::kReady, routine::kMuse,
                                        routine::kRest, routine::kWalk, routine::kWalk},
                             rng);
                    make_actionable(c);
                }
                break;
            case kIll:
                p.marker = "Ill";
                p.routine = draw(std::array{routine::kIdle, routine::kAche, routine::kMope, routine::kRest}, rng);
                make_actionable(c);
                break;
            case kGravelyIll:
                p.marker = "Ill";
                p.routine = routine::kGraveIllness;
                make_actionable(c);
                break;
            case kInjured:
                p.marker = "Injured";
                p.routine = draw(std::array{routine::kIdle, routine::kAche, routine::kMope, routine::kRest}, rng);
                make_actionable(c);
                break;
            case kGravelyInjured:
                p.marker = "Injured";
                p.routine = routine::kGraveInjury;
                // Of the four illness and injury statuses, this is the only one that takes away
                // isActionable.
                core["isActionable"].set(Value(false));
                break;
            case kSad:
                if (energy <= 0) {
                    set_status_code(c, kAsleep);
                } else if (mood >= 150) {
                    set_status_code(c, kHappy);
                } else if (mood > 50) {
                    set_status_code(c, kWell);
                } else {
                    // Bond decides only whether the marker shows; the status and the routines are
                    // the same below 150.
                    if (bond >= 150) p.marker = "Depressed";
                    p.routine = draw(std::array{routine::kMoodFace, routine::kSulk, routine::kSadBounce, routine::kMope,
                                                routine::kRest, routine::kWalk},
                                     rng);
                    make_actionable(c);
                }
                break;
            case kHappy:
                if (energy <= 0) {
                    set_status_code(c, kAsleep);
                } else if (mood < 150) {
                    // There is no direct way to kSad: at Mood 40 the next round, as kWell, makes
                    // that change.
                    set_status_code(c, kWell);
                } else {
                    if (bond >= 150) p.marker = "Happy";
                    p.routine = draw(std::array{routine::kMoodFace, routine::kCheer, routine::kReady, routine::kDance,
                                                routine::kWalk},
                                     rng);
                    make_actionable(c);
                }
                break;
            // Energy is not looked at, so this pick never ends a sleep, even when the energy is
            // back.
            case kAsleep:
                p.marker = "Asleep";
                core["isActionable"].set(Value(false));
                p.routine = routine::kSleep;
                break;
            case kDying:
                p.marker = "Dying";
                core["isActionable"].set(Value(false));
                p.routine = routine::kDeath;
                break;
            // Code 7, which Status leaves out, lands here as well; the next round then picks as
            // for kWell.
            default:
                console().err("Creature status " + std::to_string(s) + " is unknown; treating the creature as well");
                set_status_code(c, kWell);
                break;
        }
    }
    if (p.routine == routine::kNone) p.routine = routine::kRest;  // a record that never settles stands still a while
    core["State"].set(Value(int64_t(p.routine)));
    return p;
}

// Follows the number alone and not the emotion word, so the face does not depend on what came
// before.
int mood_face(double m) {
    if (m >= 175) return 2;
    if (m >= 125) return 5;
    if (m >= 100) return 6;
    if (m >= 75) return 4;
    if (m >= 50) return 9;
    if (m >= 25) return 7;
    return 14;
}

// The drawn distance is 2 to 9 steps of 3 pixels, 6 to 27 in all, and serves only to test for
// room. From 66 to 108 there is room either way; at 39 a walk to the left is always refused.
Walk plan_walk(double x, Random& rng) {
    Walk w;
    w.direction = rng.range(0, 1) == 1 ? -1 : 1;
    int64_t d = rng.range(2, 9);
    if (w.direction < 0)
        w.steps = x >= kWalkLeft + kWalkStep * double(d);
    else
        w.steps = x <= kWalkRight - kWalkStep * double(d);
    return w;
}

// Pads single digits only: 7 gives "07", while 12 and -3 come out as they are.
std::string two_digits(int64_t v) {
    if (v >= 0 && v <= 9) return {'0', static_cast<char>('0' + v)};
    return std::to_string(v);
}

}  // namespace nubra::home
