// Care of the active creature: the obedience roll before a care, praise and
// scolding, what a meal does, and whether a remedy heals. Pure rules on the
// records and tables; the screens only animate them.
#pragma once

#include <cstdint>
#include <string>

#include "core/value.hpp"

namespace nubra {

class Global;
class Random;

namespace care {

inline constexpr int64_t kRationCost = 40;   // units of Food per ration
inline constexpr int64_t kRationItem = 75;   // the item a ration is fed as
inline constexpr int64_t kRemedyItem = 185;  // the picture shown for any remedy
inline constexpr int64_t kYear = 256;        // days

// Whole-number duty rate: (Duty / 4) * ((3 * Compliance) / 6), each division
// dropping the remainder toward zero.
int64_t duty_rate(int64_t duty, int64_t compliance);

// The obedience roll before a care. An obedient creature, or any creature while
// the keeper is away, goes ahead without a draw and becomes praiseworthy;
// otherwise a draw of 0..100 above the duty rate marks it disciplinable (it
// prints the rate first). True when the creature obeys, i.e. it is not
// disciplinable afterwards.
bool obedience_roll(Global& g, Ref creature);

// Compliance of the species plus Adjustment of the personality in use (S), and
// that Adjustment alone (A).
struct Temper {
    double S = 0;
    double A = 0;
};
Temper temper(Global& g, Ref creature);

// The four outcomes of discipline, by what the player chose and how the creature
// behaved: warranted praise follows a care done unasked, a warranted scolding
// follows a refusal.
enum class Discipline { PraiseUnwarranted, PraiseWarranted, ScoldUnwarranted, ScoldWarranted };
Discipline discipline_case(bool praise, Ref creature);
// Changes Duty, Mood and the discipline flags for the case; a warranted scolding
// prints Duty before and after.
void discipline(Discipline c, Ref creature, Temper t);

// What the refusal screen leaves: disciplinable, and no longer obedient.
void mark_refused(Ref creature);

// Meals.
enum class FoodBand { Fine, Mild, Severe };
// Score of an item for a species: penalties for a feeding kind that does not take
// the item's food groups and for groups its diet does not allow.
int64_t food_score(Global& g, int64_t item, int64_t species);
FoodBand food_band(int64_t score);
// The meal's immediate effects: hunger (or energy for drinks and a geo creature's
// fuel), bond for food, and the race's feed bonus on mood.
void feed_effects(Global& g, Ref creature, int64_t item);
// Scores the meal, prints the score and may make the creature ill (one chance in
// two in the mild and severe bands). Gives the band, which chooses the pose.
FoodBand feed_outcome(Global& g, Ref creature, int64_t item, Random& rng);
// Whether the item's flag does something at the end of the meal.
bool flag_acts(Global& g, int64_t item);
// Applies the item's flag; gives the pose to show (-1 for a flag that does nothing).
int64_t apply_flag(Global& g, Ref creature, int64_t item);
// Caps Hunger, Mood and Bond at 200.
void cap_meal(Ref creature);

// A remedy heals when a draw of 0..99 is at least the species' size.
bool cure_succeeds(int64_t size, Random& rng);

// A number for the console: whole numbers without a fraction.
std::string number_text(double v);

}  // namespace care
}  // namespace nubra
