// The quick battle's rules: two battlers built from the battler pair, their moves
// scored against each other, one attack at a time with its hit test, and the pay-out
// and the exit by the battle's mode. Plain code on `global` and a random source, so
// a whole fight can be decided without a screen; the battle screen runs the same
// steps between its pictures and waits.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/value.hpp"

namespace nubra {

class Global;
class Random;

namespace battle {

// The battle's mode: the name of the screen that started it.
enum class Mode { Train, Tourney, Melee, Venture, Boss };
std::optional<Mode> mode_of(std::string_view screen);

inline constexpr int kFoe = 0;  // battler 0 is always the foe
inline constexpr int kOwn = 1;  // battler 1 the keeper or a party creature

// A bar's value runs 0..32 on the screen.
inline constexpr int kBarFull = 32;
// Two battlers that cannot hurt each other would trade blows for ever; after this
// many full rounds the battle is called. Every pairing of the game's species at
// levels 1 to 100 is over within about 30 rounds (the longest seen: 26), so only a
// stalemate gets here.
inline constexpr int kRoundLimit = 100;

struct Move {
    int64_t ID = -1;
    std::string Identifier, Element, Type, Range;
    int64_t Sprite = 0;
    double Effect = 0;    // base strength, after abilities 47 and 39
    double Accuracy = 0;  // per cent, after abilities 72 and 73
    double Power = 0;     // damage on a hit
    int Effectiveness = 0;
};

struct Nature {
    std::string Element, Type;
};

struct Battler {
    std::string Type;
    int64_t Slot = 0, Species = 1, Gender = 0, Form = 1;
    double Level = 1;
    bool real_level = false;  // a melee or venture foe's level can carry a fraction
    int64_t EXP = 0;
    double HP = 0, CurrentHP = 0;
    double ATK = 0, DEF = 0, SPD = 0, Size = 0;
    double Savagery = 0;
    double EvadeChance = 0;
    bool isDumb = false;
    bool isSet = false;
    int SetAttack = 1;  // 1..4
    int64_t Ability[2] = {-1, -1};
    bool isViolator = false, isNeutraliser = false;
    Nature Weakness, Resists;
    double HPBonus = 1, ATKBonus = 1, DEFBonus = 1, SPDBonus = 1;
    // Carried from the pair's emotion bonuses; the quick battle itself does not use them.
    double Resolve = 100, Rage = 0;
    double BlastBonus = 1, BluntBonus = 1, EdgeBonus = 1, StabBonus = 1, AssistBonus = 1;
    double FormBonus = 1, DimorphicBonus = 1;
    double species_size = 0;  // the species row's own Size (the evasion reads it)
    std::array<Move, 4> Moves;

    bool has(int64_t ability) const { return Ability[0] == ability || Ability[1] == ability; }
    const Move& move() const { return Moves[size_t(SetAttack - 1)]; }
};

enum class Outcome { Hit, Failed, Missed };

struct Strike {
    Outcome outcome = Outcome::Missed;
    int64_t damage = 0;  // dealt to the defender on a hit
    int effectiveness = 0;
};

// Where the battle goes when it is over.
struct Exit {
    std::string_view next;                   // the stem to switch to
    std::optional<std::string_view> screen;  // the name written into global.Screen, when one is
};

// Where a battle that cannot start goes: nothing is paid or counted; an outing ends
// at home with the held items back where they were.
Exit refused(Global& g, Mode mode);

// Half away from zero, as every rounding of the battle.
double round_half(double x);

class QuickBattle {
public:
    // `log` gets every console line of the fight; by default the game's console.
    // A fight decided for a benchmark can pass an empty function to keep quiet.
    using Log = std::function<void(const std::string&)>;
    QuickBattle(Global& g, Random& rng, Mode mode);
    QuickBattle(Global& g, Random& rng, Mode mode, Log log);

    Mode mode() const { return mode_; }
    Battler& operator[](int side) { return b_[size_t(side)]; }
    const Battler& operator[](int side) const { return b_[size_t(side)]; }

    // Builds both battlers from the pair, the records and the tables, then scores
    // their moves. False, with a line on the error stream, when a battler cannot
    // fight (no such species, form, attack or party creature, or values that would
    // divide by zero): then there is no fight.
    bool init_battlers();
    void calculate_attack();
    void pick_attack();
    // Draining and contact damage after a hit, on the attacker named by CurrentTurn.
    void attack_landed();

    // The side that attacks first: the own side unless the foe is faster.
    int first_attacker() const;
    // One attack, in three parts as the screen plays it: the start (the move in
    // use), the strike (hit test, damage, abilities) and the close (the round count
    // and the bars' line).
    void begin_attack(int side);
    Strike strike();
    // The console line of a strike: "Enemy's attack hit for 12 damage!" and the like.
    std::string line(const Strike& s) const;
    void close_attack();
    // The knock-out checks after an attack, the foe's fall first; also the call of a
    // battle that reached the round limit. True when the battle is over (isWinner set).
    bool knocked_out();
    bool called() const { return called_; }
    // The whole fight from the intro's pick to the knock-out, for tests and benchmarks.
    void fight();

    // The pay-out and the exit by mode. Call once, when the fight is over.
    Exit end_battle();

    // The HP bar of a side: round(32 x CurrentHP / HP), drawn within 0..32.
    int bar(int side) const;

    // Battle-wide values.
    std::string CurrentTurn = "Enemy";
    int Counter = 0;
    int Turns = 0;
    bool isWinner = false;
    int attacks = 0;  // attacks fought so far

private:
    void out(const std::string& line) const;
    bool build(int side);
    bool usable(int side);
    void factor_abilities();
    void move_abilities();
    void evasion();
    void starting_hp();
    void contact(Battler& a, const Battler& d, int64_t ability, const char* kind, const char* lines[3]);
    void results_own();
    void results_foe();
    Exit leave();
    Ref temp() const;
    Ref battlers() const;
    void mark_out(const char* role);
    void exchange();
    double share(int side) const;

    Global& g_;
    Random& rng_;
    Mode mode_;
    Log log_;
    std::array<Battler, 2> b_;
    int attacker_ = kFoe;
    bool called_ = false;
};

}  // namespace battle
}  // namespace nubra
