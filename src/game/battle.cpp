/*
 * Runs a two-battler fight from the records in global to its pay-out and next screen.
 * init_battlers() must return true before the rest is used; it builds both sides, lets abilities
 * change them, and scores the moves. begin_attack(), strike(), close_attack() and knocked_out()
 * then repeat with the sides alternating, as fight() does, and end_battle() closes. The steps
 * share the pair b_, the attacker and the round counters. Between fights of an outing, HP survives
 * as a percentage in temp's Energy fields: leave() writes it and starting_hp() reads it back.
 */
#include "game/battle.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/console.hpp"
#include "core/random.hpp"
#include "game/abilities.hpp"
#include "game/global.hpp"
#include "game/global_ops.hpp"
#include "game/home_life.hpp"
#include "game/outing.hpp"
#include "game/party.hpp"
#include "game/screen_names.hpp"
#include "game/tourney.hpp"
#include "game/training.hpp"
#include "game/venture.hpp"

namespace nubra::battle {

namespace {

// A number on the console: whole values without a fraction, others to two places.
std::string num(double x) {
    // The size limit keeps the cast to int64_t in range; infinities and NaN fail isfinite and go
    // on to snprintf.
    if (std::isfinite(x) && x == std::trunc(x) && std::fabs(x) < 1e15) return std::to_string(int64_t(x));
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.2f", x);
    std::string s = buf;
    // Trailing zeros go only when there is a point, so 12.50 becomes "12.5" and 3.999, printed as
    // "4.00", becomes "4", while "inf" or "nan" stays untouched.
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s;
}

// A real number cut toward zero, kept inside what a whole number holds.
int64_t cut(double x) {
    // NaN and infinities count as 0, since converting them to an integer is undefined.
    if (!std::isfinite(x)) return 0;
    // The clamp comes before the cast because an out-of-range double has no defined int64_t value;
    // 9e15 is also small enough for a double to hold whole numbers exactly.
    return int64_t(std::clamp(std::trunc(x), -9e15, 9e15));
}

const char* side_name(int side) { return side == kFoe ? "the foe" : "the own side"; }

std::string level_text(const Battler& b) { return b.real_level ? num(b.Level) : num(std::trunc(b.Level)); }

}  // namespace

double round_half(double x) { return std::round(x); }

namespace {

// The callers of the quick battle, by the name each leaves in global.Screen.
struct Caller {
    std::string_view caller;
    Mode mode;
};
constexpr Caller kCallers[] = {{label::kBattleTrain, Mode::Train},
                               {label::kBattleTourney, Mode::Tourney},
                               {label::kBattleMelee, Mode::Melee},
                               {label::kVentureBattle, Mode::Venture},
                               {label::kVentureBoss, Mode::Boss}};

}  // namespace

// A screen name outside kCallers gives nullopt, so the caller has to handle the case of no mode.
std::optional<Mode> mode_of(std::string_view s) {
    for (const Caller& c : kCallers)
        if (c.caller == s) return c.mode;
    return std::nullopt;
}

Exit refused(Global& g, Mode mode) {
    // These three modes run inside an outing, whose state lives in temp, so it is closed here the
    // same way as end_outing in leave(). Train and Tourney go straight home and leave temp alone.
    if (mode == Mode::Melee || mode == Mode::Venture || mode == Mode::Boss) {
        outing::switch_held(g, "End");
        g.clear_temp();
    }
    return {stem::kHome, std::nullopt};
}

QuickBattle::QuickBattle(Global& g, Random& rng, Mode mode)
    : QuickBattle(g, rng, mode, [](const std::string& line) { console().out(line); }) {}

QuickBattle::QuickBattle(Global& g, Random& rng, Mode mode, Log log)
    : g_(g), rng_(rng), mode_(mode), log_(std::move(log)) {}

Ref QuickBattle::temp() const { return g_.temp(); }
Ref QuickBattle::battlers() const { return g_.battlers(); }

// An empty std::function throws when called, so the test is what lets a quiet fight pass one.
void QuickBattle::out(const std::string& line) const {
    if (log_) log_(line);
}

// ---------------------------------------------------------------- set-up

bool QuickBattle::build(int side) {
    Ref pair = battlers()[side];
    Battler& b = b_[size_t(side)];
    // Starting from a fresh Battler matters because the ability steps add to and subtract from its
    // bonuses; without the reset, a second init_battlers() would stack them.
    b = Battler{};
    b.Type = pair["Type"].s();
    b.Species = pair["Species"].i();
    b.Gender = pair["Gender"].i();
    b.Form = pair["Form"].i();
    b.Slot = pair["Slot"].i();
    // Reports the reason and returns false, so each failed check can end build() in one statement.
    auto refuse = [&](const std::string& why) {
        console().err("The battle cannot start: " + std::string(side_name(side)) + " " + why);
        return false;
    };

    // The fighting level, whole or real as the record holds it.
    Value level;
    const std::string& type = b.Type;
    if (type == "Player") {
        level = g_.N()["Player"]["Level"].get();
    } else if (type == "Party") {
        // The range test runs first, so the Party lookup happens only for a real slot number; a
        // Species of -1 marks an empty slot.
        if (b.Slot < 1 || b.Slot > kPartySlots || g_.N()["Party"][Key(b.Slot)]["Core"]["Species"].i() == -1)
            return refuse("names party slot " + std::to_string(b.Slot) + ", which holds no creature");
        level = g_.N()["Party"][Key(b.Slot)]["Core"]["Level"].get();
    } else if (type == "Random") {
        level = Value(50);
    } else if (side == kFoe && type == "Tourney") {
        const Table& t = g_.table("tourneys");
        if (!t.has_row(g_.Select))
            return refuse("is the opponent of tourney " + std::to_string(g_.Select) + ", which does not exist");
        int64_t round = battlers()["Progress"].i();
        // The level is the tourney's base plus an addition for the current round: with Level 20,
        // Level2 3 and Progress 2, the foe fights at 23.
        level = Value(t.row(g_.Select)["Level"].i() + t.row(g_.Select)["Level" + std::to_string(round)].i());
    } else if (side == kFoe && (type == "Venture" || type == "Melee")) {
        level = temp()["Encounter"]["Level"].get();
    } else {
        return refuse("has the type \"" + type + "\", which cannot fight on this side");
    }
    // All later values grow from the level, so a missing or non-finite one is stopped here, before
    // it reaches the formulas.
    if (!level.is_number() || !std::isfinite(level.r())) return refuse("has no fighting level");
    // Whether the level was stored as a real is remembered separately, since b.Level is a double
    // either way; it decides the Savagery formula and how the level is printed.
    b.real_level = level.is_real();
    b.Level = level.r();

    const Table& species = g_.table("species");
    const Table& forms = g_.table("forms");
    const Table& attacks = g_.table("attacks");
    if (!species.has_row(b.Species))
        return refuse("is species " + std::to_string(b.Species) + ", which does not exist");
    if (!forms.has_row(b.Form)) return refuse("has form " + std::to_string(b.Form) + ", which does not exist");
    // Gender is used below as a column index into kDimorphic, so nothing but 0 and 1 may pass.
    if (b.Gender != 0 && b.Gender != 1) return refuse("has gender " + std::to_string(b.Gender));
    const Value& S = species.row(b.Species);
    // All four moves are checked before they are loaded, so the attacks.row() calls further down
    // find their rows.
    for (int m = 0; m < 4; ++m) {
        const Value& id = S["Attack" + std::to_string(m + 1) + "ID"];
        if (!id.is_int() || !attacks.has_row(id.i()))
            return refuse("is species " + std::to_string(b.Species) + ", whose move " + std::to_string(m + 1) +
                          " is no attack");
    }

    const double L = b.Level;
    b.Weakness = {S["Weak A"].s(), S["Weak B"].s()};
    b.Resists = {S["Resist A"].s(), S["Resist B"].s()};
    b.HPBonus = pair["HPBonus"].r();
    b.ATKBonus = pair["ATKBonus"].r();
    b.DEFBonus = pair["DEFBonus"].r();
    b.SPDBonus = pair["SPDBonus"].r();
    b.Resolve = 100 * pair["ResolveBonus"].r();
    b.Rage = pair["RageBonus"].r();
    b.FormBonus = forms.row(b.Form)["Power"].r();
    // EXP is what this battler is worth to its opponent, not what it earns. Power 60 at level 10
    // with Rank 2 and form power 1 gives 80 + 8 = 88. It is worked out before Last Stand can raise
    // FormBonus, so that ability does not change the pay-out.
    b.EXP = cut(round_half(S["Power"].r() * L * 0.8 / 6) + 4 * S["Rank"].r() * b.FormBonus);
    if (S["isBoss"].s() == "TRUE") b.EXP *= 2;
    // A dumb battler picks its moves at random, again on each of its turns; the others settle on
    // their strongest move. Any one of these conditions is enough.
    b.isDumb = S["isSapient"].s() == "FALSE" || type == "Melee" || b.Form == 3 ||
               (type == "Venture" && temp()["Encounter"]["Type"].s() == "Wild");
    for (int k = 0; k < 2; ++k) {
        const Value& cell = S[k == 0 ? "Ability1ID" : "Ability2ID"];
        b.Ability[k] = cell.is_int() ? cell.i() : ability::kNone;
    }
    // Both flags are set while building, because factor_abilities() asks about the opponent's
    // flags when it handles the first side.
    b.isViolator = b.has(ability::kViolator);
    b.isNeutraliser = b.has(ability::kNeutraliser);

    // Base values; the final ones follow once both battlers' abilities have acted.
    b.HP = 2 * L + 5 * S["HP"].r();
    // These are base values: a species ATK of 40 at level 10 gives 20 + 10 = 30. init_battlers()
    // later applies form and bonuses and adds a flat 20.
    b.ATK = S["ATK"].r() * L / 20 + L;
    b.DEF = S["DEF"].r() * L / 20 + L;
    b.SPD = S["SPD"].r() * L / 20 + L;
    // A real level scales smoothly, a whole one in steps of ten: 27.5 multiplies by 2.75, but 27
    // multiplies by 2 through integer division.
    b.Savagery = S["Savagery"].r() * (b.real_level ? L / 10 : double(cut(L) / 10));
    // The raw species size is kept apart because Size is doubled here and scaled again in
    // init_battlers(), while evasion() needs the unscaled number.
    b.species_size = S["Size"].r();
    b.Size = 2 * b.species_size;
    // Rows stand for Dimorphism -2 to 2, columns for Gender 0 and 1. Dimorphism 1 with Gender 1
    // reads row 3, column 1, which is 1.1; a value outside the range gives 1.
    static const double kDimorphic[5][2] = {{1.1, 0.7}, {1.1, 0.9}, {1, 1}, {0.9, 1.1}, {0.7, 1.1}};
    int64_t d = S["Dimorphism"].i();
    b.DimorphicBonus = (d >= -2 && d <= 2) ? kDimorphic[d + 2][b.Gender] : 1;

    for (int m = 0; m < 4; ++m) {
        Move& mv = b.Moves[size_t(m)];
        mv.ID = S["Attack" + std::to_string(m + 1) + "ID"].i();
        const Value& A = attacks.row(mv.ID);
        mv.Identifier = A["Identifier"].s();
        mv.Element = A["Element"].s();
        mv.Type = A["Type"].s();
        mv.Range = A["Range"].s();
        mv.Accuracy = A["Accuracy"].r();
        mv.Effect = A["Power"].r();
        mv.Sprite = A["Sprite"].i();
    }
    return true;
}

// The Blast, Blunt, Edge and Stab bonuses scale the power a battler deals. An ability that
// protects its holder therefore changes the opponent's bonuses, while Explosive raises the
// holder's own. This has to run before calculate_attack(), which multiplies by them.
void QuickBattle::factor_abilities() {
    for (int h = 0; h < 2; ++h) {
        Battler& me = b_[size_t(h)];
        Battler& other = b_[size_t(1 - h)];
        const bool foe = h == kFoe;
        if (me.has(ability::kExplosive) && !other.isNeutraliser) {
            me.BlastBonus += 0.1;
            out(foe ? "It's gonna blow!" : "Fire in the hole!");
        }
        if (me.has(ability::kBulletproof)) {
            // The cut depends on the side: a bulletproof foe takes 0.5 off the opponent's Stab
            // bonus, a bulletproof own side 0.4. Cuts add up, so a foe that is also Ironclad
            // leaves it at 0.3.
            other.StabBonus -= foe ? 0.5 : 0.4;
            out(foe ? "I'm bulletproof!" : "They're bulletproof!");
        }
        if (me.has(ability::kIronclad)) {
            other.BluntBonus -= 0.2;
            other.StabBonus -= 0.2;
            other.EdgeBonus -= 0.2;
            out(foe ? "I'm ironclad!" : "They're ironclad");
        }
        if (me.has(ability::kSoftie)) {
            other.BluntBonus -= 0.4;
            other.StabBonus += 0.2;
            other.EdgeBonus += 0.2;
            other.BlastBonus += 0.2;
            out(foe ? "I'm a big softie!" : "So soft!");
        }
        if (me.has(ability::kLastStand) && !other.isViolator) {
            bool stand = false;
            if (foe) {
                // For the foe, the last stand is the final melee wave; outside Melee it does not
                // apply.
                stand = mode_ == Mode::Melee && battlers()["Progress"].i() == temp()["Waves"].i();
            } else if (mode_ == Mode::Venture || mode_ == Mode::Boss || mode_ == Mode::Melee) {
                Ref partner = temp()["Party"]["Partner"];
                // For the own side it needs a partner that was set and has no energy left, which
                // is the state exchange() leaves behind.
                stand = partner["isSet"].b() && partner["Energy"].r() <= 0;
            }
            if (stand) {
                // FormBonus feeds ATK, DEF, SPD and Size in init_battlers(), so this must happen
                // before those are finalised; HP does not use it.
                me.FormBonus += 0.2;
                out(foe ? "This is their last stand!" : "This is my last stand!");
            }
        }
    }
}

// Changes the moves' Effect and Accuracy in place, so it must run once per build and before
// calculate_attack(), which reads Effect. Strength is scaled by a factor, while accuracy loses
// flat points: 90 against Slippery becomes 75 for a short-range move.
void QuickBattle::move_abilities() {
    for (int h = 0; h < 2; ++h) {
        Battler& me = b_[size_t(h)];
        Battler& other = b_[size_t(1 - h)];
        if (me.has(ability::kMetalworker))
            for (Move& m : me.Moves)
                if (m.Type == "Metal") m.Effect *= 1.2;
        if (me.has(ability::kWard) && !other.isViolator)
            for (Move& m : other.Moves)
                if (m.Type == "Earth" || m.Type == "Fire" || m.Type == "Ice") m.Effect *= 0.8;
        if (me.has(ability::kSlippery))
            for (Move& m : other.Moves)
                if (m.Range == "Short") m.Accuracy -= 15;
        if (me.has(ability::kHardToSpot))
            for (Move& m : other.Moves)
                if (m.Range == "Long") m.Accuracy -= 20;
    }
}

void QuickBattle::evasion() {
    // Venture has its own darkness setting, held as text; the other modes, Boss included, go by
    // the clock's night flag.
    bool dark = mode_ == Mode::Venture ? temp()["isDark"].s() == "TRUE" : g_.N()["Time"]["isNight"].b();
    double chance[2];
    for (int h = 0; h < 2; ++h) {
        const Battler& me = b_[size_t(h)];
        const Battler& o = b_[size_t(1 - h)];
        // Speed counts in full and again relative to size, compared with the opponent. Two
        // battlers with SPD 50, equal Size and a species size of 5 each get 50 * 7 * 1 / 100 =
        // 3.5. A species size above 12 makes the chance negative, which abilities may still lift.
        // The divisions rely on usable() having passed both sides.
        chance[h] = me.SPD * (12 - me.species_size) * ((me.SPD / me.Size) / (o.SPD / o.Size)) / 100;
    }
    for (int h = 0; h < 2; ++h) {
        Battler& me = b_[size_t(h)];
        const Battler& o = b_[size_t(1 - h)];
        const bool foe = h == kFoe;
        me.EvadeChance = chance[h];
        if (me.has(ability::kHunch)) {
            me.EvadeChance += 10;
            out(foe ? "They've got a hunch..." : "I've got a hunch...");
        }
        if (me.has(ability::kSights) && !o.isNeutraliser) {
            me.EvadeChance += 10;
            out(foe ? "They've got you in their sights..." : "I've got you in my sights...");
        }
        if (me.has(ability::kShadowBlend) && dark && !o.isNeutraliser) {
            me.EvadeChance += 10;
            out(foe ? "They're blending in the shadows..." : "I'm blending in the shadows...");
        }
        // The cap comes after the ability bonuses: 45 with Hunch's 10 ends at 50, not 55.
        me.EvadeChance = std::min(me.EvadeChance, 50.0);
    }
}

// Values that would divide by zero, or that are no number at all, keep a battler
// out of the fight.
bool QuickBattle::usable(int side) {
    const Battler& b = b_[size_t(side)];
    const std::pair<const char*, double> values[] = {{"HP", b.HP},   {"ATK", b.ATK},   {"DEF", b.DEF},
                                                     {"SPD", b.SPD}, {"Size", b.Size}, {"Savagery", b.Savagery}};
    for (const auto& [name, v] : values) {
        // HP, DEF, SPD and Size appear as divisors later on and must be above zero. ATK and
        // Savagery only ever multiply or add, so for them being finite is enough.
        bool divides = std::string_view(name) != "ATK" && std::string_view(name) != "Savagery";
        if (!std::isfinite(v) || (divides && v <= 0)) {
            console().err("The battle cannot start: " + std::string(side_name(side)) + " (species " +
                          std::to_string(b.Species) + ", level " + level_text(b) + ") has " + name + " " + num(v));
            return false;
        }
    }
    return true;
}

// Energy is a percentage of full HP: HP 200 with Energy 60 starts at 120. Train and Tourney start
// both sides full, and a Venture foe is full too, while Boss and Melee foes can carry damage over
// from an earlier fight.
void QuickBattle::starting_hp() {
    for (Battler& b : b_) b.CurrentHP = b.HP;
    if (mode_ == Mode::Venture || mode_ == Mode::Boss || mode_ == Mode::Melee)
        b_[kOwn].CurrentHP = b_[kOwn].HP * temp()["Party"]["Leader"]["Energy"].r() / 100;
    if (mode_ == Mode::Boss || mode_ == Mode::Melee)
        b_[kFoe].CurrentHP = b_[kFoe].HP * temp()["Encounter"]["Energy"].r() / 100;
}

// The order is binding: abilities adjust bonuses, the final values use them, usable() guards the
// divisions, and the moves are scored last from finished values. On false the battlers may be half
// built and must not fight.
bool QuickBattle::init_battlers() {
    Counter = Turns = attacks = 0;
    isWinner = called_ = false;
    CurrentTurn = "Enemy";
    // The own side first: a foe of type "Player" or "Party" reads its level the same way.
    if (!build(kOwn) || !build(kFoe)) return false;
    out("Enemy level " + level_text(b_[kFoe]));
    out("Player level " + level_text(b_[kOwn]));
    factor_abilities();
    for (Battler& b : b_) {
        const double form = b.FormBonus * b.DimorphicBonus;
        b.HP = 40 + b.HP * b.HPBonus;
        // A base ATK of 30 with form 1.1 and bonus 1 becomes 20 + 33 = 53. The flat part sits
        // outside the multipliers, so bonuses do not scale it.
        b.ATK = 20 + b.ATK * form * b.ATKBonus;
        b.DEF = 20 + b.DEF * form * b.DEFBonus;
        b.SPD = 20 + b.SPD * form * b.SPDBonus;
        b.Size = 20 + b.Size * form;
        // Unset means no move chosen yet; pick_attack() sets the flag only for battlers that are
        // not dumb.
        b.isSet = false;
        b.SetAttack = 1;
    }
    if (!usable(kFoe) || !usable(kOwn)) return false;
    move_abilities();
    evasion();
    starting_hp();
    out("Enemy's evasion chance: " + num(b_[kFoe].EvadeChance));
    out("Enemy ATK: " + num(b_[kFoe].ATK));
    out("Enemy DEF: " + num(b_[kFoe].DEF));
    out("Player's evasion chance: " + num(b_[kOwn].EvadeChance));
    out("Player ATK: " + num(b_[kOwn].ATK));
    out("Player DEF: " + num(b_[kOwn].DEF));
    calculate_attack();
    return true;
}

// ---------------------------------------------------------------- moves

void QuickBattle::calculate_attack() {
    // Scores all moves of both sides against the present opponent. Power is rebuilt from Effect
    // rather than multiplied onto its old value, so calling this again does not compound it.
    for (int h = 0; h < 2; ++h) {
        const Battler& A = b_[size_t(h)];
        const Battler& D = b_[size_t(1 - h)];
        const Nature& W = D.Weakness;
        const Nature& R = D.Resists;
        const bool sharp = A.has(ability::kExploiter);
        for (Move& m : b_[size_t(h)].Moves) {
            // With both sizes 40, ATK equal to DEF, Effect 60 and Savagery 2, this gives (40 + 62)
            // / 5 = 20.4 before the bonuses and the matchup.
            m.Power = (A.Size + (m.Effect + A.Savagery) * (A.Size / D.Size) * (A.ATK / D.DEF)) / 5;
            if (m.Type == "Blast")
                m.Power *= A.BlastBonus;
            else if (m.Type == "Blunt")
                m.Power *= A.BluntBonus;
            else if (m.Type == "Edge")
                m.Power *= A.EdgeBonus;
            else if (m.Type == "Stab")
                m.Power *= A.StabBonus;
            else if (m.Type == "Assist")
                m.Power *= A.AssistBonus;
            // Element and type are matched separately against the defender. Double matches are
            // tested before single ones, so a move meeting both weaknesses scores 2 even if a
            // resistance matches as well. The 20.4 from above becomes 81.6 on a double weakness,
            // 40.8 on a single one and 5.1 on a double resistance.
            const bool we = m.Element == W.Element, wt = m.Type == W.Type;
            const bool re = m.Element == R.Element, rt = m.Type == R.Type;
            if (we && wt) {
                m.Effectiveness = 2;
                m.Power *= sharp ? 6 : 4;
            } else if ((wt && !re) || (we && !rt)) {
                m.Effectiveness = 1;
                m.Power *= sharp ? 3 : 2;
            } else if (re && rt) {
                m.Effectiveness = -2;
                m.Power *= 0.25;
            } else if ((re && !wt) || (rt && !we)) {
                m.Effectiveness = -1;
                m.Power *= 0.5;
            } else {
                // Reached with no match, or when one weakness and one resistance cancel out, such
                // as a weak type with a resisted element; Power stays as it is.
                m.Effectiveness = 0;
            }
        }
    }
}

// Rolls for every unset battler first, then replaces the roll of each thinking one with its
// strongest move. The first call thus draws a random number even for thinkers, and changing that
// would shift the results of a given random sequence.
void QuickBattle::pick_attack() {
    for (Battler& b : b_)
        if (!b.isSet) b.SetAttack = int(rng_.range(1, 4));
    for (int h = 0; h < 2; ++h) {
        Battler& b = b_[size_t(h)];
        if (b.isDumb) continue;
        const bool foe = h == kFoe;
        out(foe ? "What will they do..." : "What to pick...");
        int best = 0;
        for (int m = 1; m < 4; ++m)
            if (b.Moves[size_t(m)].Power > b.Moves[size_t(best)].Power) best = m;
        // The strict comparison above keeps the earliest move on a tie. SetAttack counts from 1,
        // the array from 0.
        b.SetAttack = best + 1;
        b.isSet = true;
        out((foe ? "They think " : "I think ") + b.move().Identifier + (foe ? " will be best!" : " will do best!"));
    }
}

void QuickBattle::contact(Battler& a, const Battler& d, int64_t ability, const char* kind, const char* lines[3]) {
    // The ability belongs to the defender and the damage goes to the attacker, and only a
    // short-range move brings the two into contact.
    if (!d.has(ability) || a.move().Range != "Short") return;
    if (a.Weakness.Element == kind) {
        a.CurrentHP -= a.HP / 10;
        out(lines[0]);
    } else if (a.Resists.Element == kind) {
        a.CurrentHP -= a.HP / 40;
        out(lines[1]);
    } else {
        // The loss is a share of the attacker's full HP, not of what is left: with HP 200 it costs
        // 10 here, however low CurrentHP already is.
        a.CurrentHP -= a.HP / 20;
        out(lines[2]);
    }
}

void QuickBattle::attack_landed() {
    // The side comes from CurrentTurn, not attacker_, so the two must agree; begin_attack() sets
    // them together.
    const int side = CurrentTurn == "Enemy" ? kFoe : kOwn;
    Battler& A = b_[size_t(side)];
    const Battler& D = b_[size_t(1 - side)];
    const Move& m = A.move();
    if (A.has(ability::kDraining) && m.Type == "Stab") {
        // The gain is a fifth of the move's unrounded Power, so 20.4 restores 4.08. It is added
        // before the floor below is taken and before contact damage.
        A.CurrentHP += m.Power / 5;
        out(side == kFoe ? "They're draining you!" : "Draining away...");
    }
    if (A.isViolator) return;
    // Contact damage never knocks the attacker out; an attacker that came in with
    // nothing left is not brought back by it either.
    const double floor = std::min(A.CurrentHP, 1.0);
    static const char* prickly[3] = {"Ouch, really prickly!", "It's prickly.", "Ouch, prickly!"};
    static const char* sharp[3] = {"Yikes, really sharp!", "It's sharp.", "Yikes, sharp!"};
    contact(A, D, ability::kPrickly, "Stab", prickly);
    contact(A, D, ability::kSharp, "Edge", sharp);
    // The floor is applied once, after both contact abilities: with HP 200 and 8 left, a loss of
    // 10 leads to -2 and is raised to 1.
    if (A.CurrentHP < floor) A.CurrentHP = floor;
}

// ---------------------------------------------------------------- turns

int QuickBattle::first_attacker() const { return b_[kOwn].SPD >= b_[kFoe].SPD ? kOwn : kFoe; }

void QuickBattle::begin_attack(int side) {
    attacker_ = side;
    CurrentTurn = side == kFoe ? "Enemy" : "Player";
    // A dumb battler stays unset, so it picks afresh at the start of each of its attacks; a
    // thinker keeps its first choice.
    if (!b_[size_t(side)].isSet) pick_attack();
}

Strike QuickBattle::strike() {
    Battler& A = b_[size_t(attacker_)];
    Battler& D = b_[size_t(1 - attacker_)];
    const Move& m = A.move();
    bool hit = false;
    // Two separate rolls: the first must beat the defender's evasion, and only then is the second
    // drawn against the move's accuracy.
    if (double(rng_.range(0, 100)) > D.EvadeChance) hit = double(rng_.range(0, 100)) < m.Accuracy;
    Strike s;
    s.effectiveness = m.Effectiveness;
    // A move with no strength fails whether it lands or not: it never heals.
    if (m.Power <= 0) {
        s.outcome = Outcome::Failed;
        return s;
    }
    // A fresh Strike already reads Missed with no damage, so a miss needs nothing filled in.
    if (!hit) return s;
    s.outcome = Outcome::Hit;
    s.damage = cut(round_half(m.Power));
    // The rounded figure is what gets subtracted, so the HP change matches the number line()
    // reports. It comes before attack_landed(), which only touches the attacker.
    D.CurrentHP -= double(s.damage);
    attack_landed();
    return s;
}

std::string QuickBattle::line(const Strike& s) const {
    const char* who = attacker_ == kFoe ? "Enemy's" : "Player's";
    switch (s.outcome) {
        case Outcome::Hit: return std::string(who) + " attack hit for " + std::to_string(s.damage) + " damage!";
        case Outcome::Failed: return std::string(who) + " attack failed!";
        case Outcome::Missed: break;
    }
    return std::string(who) + " attack missed!";
}

void QuickBattle::close_attack() {
    ++attacks;
    ++Counter;
    out(num(b_[kFoe].CurrentHP) + "/" + num(b_[kFoe].HP));
    out(num(b_[kOwn].CurrentHP) + "/" + num(b_[kOwn].HP));
    // Two attacks make a round, whoever made them: after three attacks, attacks is 3, Turns is 1
    // and Counter is 1.
    if (Counter >= 2) {
        Counter = 0;
        ++Turns;
    }
}

double QuickBattle::share(int side) const { return b_[size_t(side)].CurrentHP / b_[size_t(side)].HP; }

bool QuickBattle::knocked_out() {
    // The order decides a double fall: if both sides are at zero or below, the own side wins.
    if (b_[kFoe].CurrentHP <= 0) {
        isWinner = true;
        return true;
    }
    if (b_[kOwn].CurrentHP <= 0) {
        isWinner = false;
        return true;
    }
    if (Turns < kRoundLimit) return false;
    called_ = true;
    // Shares of full HP are compared, not points: 30 of 60 beats 80 of 200. An equal share goes to
    // the own side.
    isWinner = share(kOwn) >= share(kFoe);
    out("Neither side can finish it: the battle is called after " + std::to_string(Turns) + " rounds!");
    return true;
}

void QuickBattle::fight() {
    pick_attack();
    int side = first_attacker();
    while (true) {
        begin_attack(side);
        Strike s = strike();
        // The text is built only when there is a log to take it, which keeps silent fights from
        // making strings for nothing.
        if (log_) out(line(s));
        close_attack();
        if (knocked_out()) return;
        side = 1 - side;
    }
}

int QuickBattle::bar(int side) const {
    const Battler& b = b_[size_t(side)];
    double v = round_half(kBarFull * b.CurrentHP / b.HP);
    // Written as a negated test so that NaN also gives 0. A living battler can show an empty bar:
    // 2 of 200 HP rounds from 0.32 to 0.
    if (!(v > 0)) return 0;
    // Draining can lift CurrentHP above HP, so the bar is held at its full width.
    return v > kBarFull ? kBarFull : int(v);
}

// ---------------------------------------------------------------- results

namespace {

void add(Ref r, int64_t d) { r.set(ops::plus(r.get(), d)); }
void add_real(Ref r, double d) { r.set(ops::plus_real(r.get(), d)); }

}  // namespace

void QuickBattle::results_own() {
    const Battler& own = b_[kOwn];
    const bool train = mode_ == Mode::Train, tourney = mode_ == Mode::Tourney;
    const int64_t e0 = b_[kFoe].EXP;
    // A loser still earns a fifth of the opponent's worth: 88 gives 17.6, rounded to 18.
    const int64_t share_lost = cut(round_half(0.2 * double(e0)));
    if (own.Type == "Player") {
        Ref p = g_.N()["Player"];
        add(p["EXP"], isWinner ? e0 : share_lost);
        // Training pays EXP but leaves the win and battle records alone.
        if (!train) {
            if (isWinner) add(p["Records"]["Wins"]["Battles"], 1);
            if (isWinner && tourney) add(p["Records"]["Wins"]["Tourney"], 1);
            add(p["Records"]["Battles"], 1);
            if (tourney) add(p["Records"]["Tourney"], 1);
        }
        // Level-ups are settled after the EXP has been added, so this fight's gain counts.
        home::level_up(p);
    } else if (own.Type == "Party") {
        Ref c = g_.N()["Party"][Key(own.Slot)];
        Ref pers = c["Personality"];
        const Value& P = g_.table("personalities").row(pers[Key(pers["Selected"].i())].i());
        const double agg = P["Aggression"].r(), aff = P["Affliction"].r(), ala = P["Alacrity"].r(),
                     act = P["Activity"].r();
        Ref decay = c["Decay"];
        const bool active = g_.N()["Core"]["Active"].i() == own.Slot;
        if (isWinner) {
            add(c["Core"]["EXP"], e0);
            add_real(decay["Mood"], 10 * (agg - 1));
            // Winning lowers Spirit unless Aggression exceeds 3: at 1.5 the change is -15, while
            // Mood rises by 5.
            add_real(decay["Spirit"], 10 * (agg - 3));
            add_real(decay["Stress"], 3 * aff - ala);
            add_real(decay["Fun"], 2 * act + 2 * agg);
            if (!train) add(c["Records"]["Wins"]["Battles"], 1);
            if (!train && tourney) add(c["Records"]["Wins"]["Tourney"], 1);
        } else {
            add(c["Core"]["EXP"], share_lost);
            add_real(decay["Mood"], -10 * agg);
            add_real(decay["Spirit"], -3 * ala);
            add_real(decay["Stress"], 3 * aff - ala);
            add_real(decay["Fun"], -(3 * act + 3 * agg));
            // The creature that fought may come home hurt, as from a lost game.
            if (active) training::injury_roll(g_, c, rng_);
        }
        // Hunger and energy are charged for a win or a loss alike, but only to the active
        // creature; another party member that fought keeps its values.
        if (active) {
            add_real(decay["Hunger"], -10);
            add_real(decay["Energy"], -20);
        }
        if (!train) {
            add(c["Records"]["Battles"], 1);
            if (tourney) add(c["Records"]["Tourney"], 1);
        }
    }
}

void QuickBattle::results_foe() {
    const Battler& foe = b_[kFoe];
    const int64_t e1 = b_[kOwn].EXP;
    // The mirror of the own side's pay: the foe gets full EXP when the own side lost and a fifth
    // otherwise. Only a foe drawn from the player or the party has a record to receive it.
    const int64_t gain = isWinner ? cut(round_half(0.2 * double(e1))) : e1;
    if (foe.Type == "Player") {
        Ref p = g_.N()["Player"];
        add(p["EXP"], gain);
        home::level_up(p);
    } else if (foe.Type == "Party") {
        Ref c = g_.N()["Party"][Key(foe.Slot)];
        add(c["Core"]["EXP"], gain);
        if (g_.N()["Core"]["Active"].i() == foe.Slot) {
            add_real(c["Decay"]["Hunger"], -10);
            add_real(c["Decay"]["Energy"], -20);
        }
    }
}

Exit QuickBattle::end_battle() {
    const bool train = mode_ == Mode::Train;
    if (!train) out(isWinner ? "You win!" : "You lose!");
    results_own();
    results_foe();
    // Only completed rounds cost time, so a fight decided by its first attack costs none and one
    // of 26 rounds skips 52.
    g_.skip_time(2 * int64_t(Turns));
    if (!train) {
        for (Ref r : {g_.N()["Records"], g_.T()["Records"]}) {
            add(r["Battles"], 1);
            if (isWinner) add(r["Wins"]["Battles"], 1);
        }
    }
    // Leaving comes last because it may swap leader and partner or clear temp altogether.
    return leave();
}

void QuickBattle::mark_out(const char* role) {
    Ref m = temp()["Party"][role];
    if (m["Type"].s() == "Player") {
        g_.N()["Player"]["isAvailable"].set(Value(false));
    } else if (m["Type"].s() == "Party") {
        int64_t slot = m["Slot"].i();
        // Without this check a bad slot number would write a status under a party key that belongs
        // to no creature.
        if (slot < 1 || slot > kPartySlots) {
            console().err("The " + std::string(role) + " names party slot " + std::to_string(slot) +
                          ", which holds no creature; nobody is marked out");
            return;
        }
        Ref core = g_.N()["Party"][Key(slot)]["Core"];
        core["Status"].set(Value(int64_t(home::kGravelyInjured)));
        core["isActionable"].set(Value(false));
    }
}

void QuickBattle::exchange() {
    Ref party = g_.temp()["Party"];
    // The fallen leader is zeroed before the swap, so it arrives as a partner without energy. The
    // next loss then finds no partner able to fight, and Last Stand can apply.
    party["Leader"]["Energy"].set(Value(0));
    std::swap(party["Leader"].mut(), party["Partner"].mut());
    party["Partner"]["isSet"].set(Value(true));
}

Exit QuickBattle::leave() {
    const double own_pct = b_[kOwn].CurrentHP / b_[kOwn].HP * 100;
    const double foe_pct = b_[kFoe].CurrentHP / b_[kFoe].HP * 100;
    Ref partner = temp()["Party"]["Partner"];
    // Both partner flags are read before exchange() can run, so they describe the pair as it
    // fought.
    const bool partner_set = partner["isSet"].b();
    const bool partner_fights = partner_set && partner["Energy"].r() > 0;
    auto end_outing = [&] {
        outing::switch_held(g_, "End");
        g_.clear_temp();
        return Exit{stem::kHome, std::nullopt};
    };
    switch (mode_) {
        case Mode::Train: return {stem::kHome, std::nullopt};
        case Mode::Tourney: {
            Value& progress = g_.battlers()["Progress"].mut();
            const Value& row = g_.table("tourneys").row(g_.Select);
            for (Ref r : {g_.N()["Records"], g_.T()["Records"]}) add(r["Tourney"], 1);
            // Progress moves on after a loss too, and before the test below, which therefore sees
            // the number of the next round.
            progress = Value(ops::sat_add(progress.i(), 1));
            if (!isWinner) return {stem::kHome, std::nullopt};
            for (Ref r : {g_.N()["Records"], g_.T()["Records"]}) add(r["Wins"]["Tourney"], 1);
            // With a Count of 3, winning round 3 leaves Progress at 4, so the reward is paid;
            // after round 2 it is 3 and another battle follows.
            if (progress.i() <= row["Count"].i()) return {stem::kBattleTourney, std::nullopt};
            Ref money = g_.N()["Core"]["Currency"]["Money"];
            money.set(ops::add_amount(money.get(), Value(row["Reward"].i()), "Tourney reward: money"));
            tourney::unlock_after(g_, g_.Select);
            return {stem::kCompWinner, std::nullopt};
        }
        case Mode::Melee: {
            Ref progress = g_.battlers()["Progress"];
            progress.set(Value(ops::sat_add(progress.i(), 1)));
            if (isWinner) {
                // The winner's remaining HP is stored as a percentage, 120 of 200 as 60, and the
                // next fight's starting_hp() turns it back into points.
                g_.temp()["Party"]["Leader"]["Energy"].set(Value(own_pct));
                return {stem::kMeleeEncounter, label::kMeleeWinner};
            }
            if (partner_fights) {
                exchange();
                // The foe keeps the damage it took, so the partner steps in against a weakened
                // opponent rather than a fresh one.
                g_.temp()["Encounter"]["Energy"].set(Value(foe_pct));
                return {stem::kMeleeEncounter, label::kMeleeLoser};
            }
            mark_out("Leader");
            if (partner_set) mark_out("Partner");
            return end_outing();
        }
        case Mode::Venture: {
            if (!isWinner) {
                if (!partner_fights) return end_outing();
                exchange();
                g_.temp()["isSet"].set(Value(false));
                return {stem::kVenture, std::nullopt};
            }
            g_.temp()["Party"]["Leader"]["Energy"].set(Value(own_pct));
            Ref quest = temp()["Quest"];
            Ref encounter = temp()["Encounter"];
            if (quest["isActive"].b()) {
                Ref q = g_.N()["Quests"][Key(quest["Slot"].i())];
                const Value& target = q["Target"].get();
                const int64_t id = q["ID"].i();
                // The target is tested for being a number before it is compared with the species.
                // Quest 2 ends the venture at once; quest 1 only records success and carries on.
                if ((id == 1 || id == 2) && target.is_number() && target.i() == encounter["Species"].i()) {
                    g_.temp()["Quest"]["Status"].set(Value(1));
                    if (id == 2) return {stem::kVentureFinish, label::kVentureQuestOk};
                }
                // An egg quest may ask for this creature's egg: the recruit screen hands it over.
                if (!venture::recruit_road_open(g_)) return {stem::kVenture, std::nullopt};
            }
            if (encounter["isRecruitable"].b()) return {stem::kVentureRecruit, std::nullopt};
            return {stem::kVenture, std::nullopt};
        }
        case Mode::Boss: {
            if (isWinner) return {stem::kVentureFinish, std::nullopt};
            if (!partner_fights) return end_outing();
            exchange();
            g_.temp()["isSet"].set(Value(false));
            // As in Melee, the boss keeps its wounds for the partner's turn; a lost Venture fight
            // does not save the foe's HP.
            g_.temp()["Encounter"]["Energy"].set(Value(foe_pct));
            return {stem::kVentureBoss, label::kBossLoser};
        }
    }
    // Each mode above returns by itself; this covers a value outside the enumerators and sends it
    // home.
    return {stem::kHome, std::nullopt};
}

}  // namespace nubra::battle
