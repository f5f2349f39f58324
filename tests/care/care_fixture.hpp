// A test world with small tables of its own for the care screens, so that every
// number a rule reads is known. The screens a care screen leads to stand in as
// empty screens.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/party.hpp"
#include "game/screen.hpp"
#include "support/device.hpp"
#include "support/world.hpp"

namespace nubra::test::care {

// Species (row = id). Columns the care rules and the generators read.
//   0 Omni, diet 0 (everything), size 30, compliance 3, race row 1, class Chaser
//   1 Carni, diet 0, size 4
//   2 Herbi, diet 0
//   3 Geo, diet 0
//   4 Herbi, diet 2 (no meat)
//   5 Omni, Lox line variant 4, class Trooper
//   6 Omni, class Wraith, compliance 2, size 100
//   7 Geo, diet 1 (no fuel)
//   8 Omni, diet 3 (nothing), size 0
enum Sp : int64_t { kOmni, kCarni, kHerbi, kGeo, kHerbiNoMeat, kLox, kWraith, kGeoNoFuel, kOmniNothing };

inline std::string species_csv() {
    return "Species,Compliance,Comradery,Size,Feed,DietID,Capacity,Class,Race,SpeciesNo,BoostType,GrowthPeriod,"
           "DriveID,Town1ID,Town2ID,isSapient\n"
           "Omni,3,2,30,Omni,0,1,Chaser,Animals,1,None,20,3,1,2,FALSE\n"
           "Carni,3,2,4,Carni,0,1,Chaser,Animals,1,None,20,3,1,2,FALSE\n"
           "Herbi,3,2,30,Herbi,0,1,Chaser,Animals,1,None,20,3,1,2,FALSE\n"
           "Geo,3,2,30,Geo,0,1,Chaser,Animals,1,Puppet,20,3,1,2,FALSE\n"
           "HerbiNoMeat,3,2,30,Herbi,2,1,Chaser,Animals,1,None,20,3,1,2,FALSE\n"
           "Lox,3,2,30,Omni,0,2,Trooper,Lox,4,None,20,3,1,2,FALSE\n"
           "Wraith,2,2,100,Omni,0,0,Wraith,Wraiths,1,None,20,3,1,2,FALSE\n"
           "GeoNoFuel,3,2,30,Geo,1,1,Chaser,Animals,1,None,20,3,1,2,FALSE\n"
           "Nothing,3,2,0,Omni,3,1,Chaser,Animals,1,None,20,3,1,2,FALSE\n";
}

// Items (row = id): the named rows below, every other row a plain meal.
enum Item : int64_t {
    kMeatFish = 1,  // Meaty, Fishy
    kMeat = 2,      // Meaty, -
    kFuel = 3,      // Fuel, -
    kFuelFuel = 4,  // Fuel, Fuel
    kDrink = 5,     // a drink of 20, Veggie
    kCake = 6,      // Birthday
    kChaserTreat = 7,
    kHawkerTreat = 8,
    kPoison = 9,
    kFeast = 10,     // a flag the meal does nothing with
    kBigMeal = 11,   // size 3
    kVegGrain = 12,  // Veggie, Grain
    kPastry = 13,    // Pastry, -
    kRation = 75,    // effect 40, size 2
};

inline std::string items_csv() {
    std::ostringstream s;
    s << "Label,Type,Category,Flag,Effect,Modifier1,Modifier2,Size,Uses,Quality\n";
    for (int id = 0; id <= 190; ++id) {
        switch (id) {
            case kMeatFish: s << "MeatFish,Food,Meal,-,40,Meaty,Fishy,1,1,100\n"; break;
            case kMeat: s << "Meat,Food,Meal,-,40,Meaty,-,1,1,100\n"; break;
            case kFuel: s << "Fuel,Food,Meal,-,40,Fuel,-,1,1,100\n"; break;
            case kFuelFuel: s << "FuelFuel,Food,Meal,-,40,Fuel,Fuel,1,1,100\n"; break;
            case kDrink: s << "Juice,Food,Drink,-,20,Veggie,-,1,1,100\n"; break;
            case kCake: s << "Cake,Food,Meal,Birthday,10,-,-,1,1,100\n"; break;
            case kChaserTreat: s << "Bone,Food,Meal,Chaser,10,-,-,1,1,100\n"; break;
            case kHawkerTreat: s << "Seed,Food,Meal,Hawker,10,-,-,1,1,100\n"; break;
            case kPoison: s << "Toadstool,Food,Meal,Poison,10,-,-,1,1,100\n"; break;
            case kFeast: s << "Banquet,Food,Feast,Feast,10,-,-,1,1,100\n"; break;
            case kBigMeal: s << "Roast,Food,Meal,-,40,-,-,3,1,100\n"; break;
            case kVegGrain: s << "Porridge,Food,Meal,-,40,Veggie,Grain,1,1,100\n"; break;
            case kPastry: s << "Tart,Food,Meal,-,40,Pastry,-,1,1,100\n"; break;
            case kRation: s << "Ration,Food,Meal,-,40,-,-,2,1,100\n"; break;
            default: s << "Thing" << id << ",Food,Meal,-,0,-,-,1,1,100\n"; break;
        }
    }
    return s.str();
}

// Personalities: 0 has no adjustment, 1 an adjustment of 1, 2 of -2; 30 rows so
// that every drawn personality exists.
inline std::string personalities_csv() {
    std::ostringstream s;
    s << "Personality,Adjustment,Allure\n";
    for (int i = 0; i < 30; ++i) s << "P" << i << ',' << (i == 1 ? 1 : i == 2 ? -2 : 0) << ",2\n";
    return s.str();
}

inline constexpr int64_t kFeedBonus[] = {4, 10, 7};  // races rows 0..2

// Stands in for a screen another part of the game builds.
class CareStandIn : public Screen {
public:
    using Screen::Screen;
};

class CareGame : public PlayWorld {
public:
    // With `real_home` the home screen and the gear menu are the game's own.
    explicit CareGame(bool real_home = false) : PlayWorld(fixture_world()) {
        table("data", "Update,Revision,ClockRate,RefreshRate,EventRate,StartingHour\n7,1,1,1,1,6\n");
        table("species", species_csv());
        table("items", items_csv());
        table("personalities", personalities_csv());
        table("diets",
              "Diet,Meaty,Veggie,Fishy,Flighty,Eggy,Dairy,Grain,Candy,Pastry,Fuel\n"
              "All,TRUE,TRUE,TRUE,TRUE,TRUE,TRUE,TRUE,TRUE,TRUE,TRUE\n"
              "NoFuel,TRUE,TRUE,TRUE,TRUE,TRUE,TRUE,TRUE,TRUE,TRUE,FALSE\n"
              "NoMeat,FALSE,TRUE,TRUE,TRUE,TRUE,TRUE,TRUE,TRUE,TRUE,TRUE\n"
              "None,FALSE,FALSE,FALSE,FALSE,FALSE,FALSE,FALSE,FALSE,FALSE,FALSE\n");
        table("races", "Race,FeedBonus\nWraiths,4\nAnimals,10\nLox,7\n");
        table("forms", "Form,Decay,Power\nYoung,1,1\nNormal,1,1\nElder,1,1\n");
        std::ostringstream colonies;
        colonies << "Label1,AreaID\n";
        for (int i = 0; i <= 10; ++i) colonies << "Town" << i << ',' << 100 + i << '\n';
        table("colonies", colonies.str());
        table("shell", "SheetID\n1\n");
        build();
        for (const char* stem :
             {"scene_home", "scene_gear", "scene_gear_item", "scene_home_eatery", "scene_info_profile",
              "scene_info_profile_player", "scene_gear_carton", "scene_venture", "scene_venture_recruit",
              "scene_store_adopt", "scene_special_tc", "scene_active_call", "scene_replace_starter", "scene_stand_in"})
            if (!real_home || (std::string(stem) != "scene_home" && std::string(stem) != "scene_gear")) stand_in(stem);
        show("scene_stand_in");
        global().T()["User"]["Token"].set(Value(1234567890));
    }

    // Puts a stand-in in place of one of the care screens themselves.
    void stand_in(const std::string& stem) { game->add<CareStandIn>(stem); }

    Ref creature(int64_t slot) { return N()["Party"][Key(slot)]; }
    Ref core(int64_t slot) { return creature(slot)["Core"]; }
    double need(int64_t slot, const char* n) { return creature(slot)["Decay"][n].r(); }

    // A well creature of `species` in `slot` with personality `personality`, all
    // needs at 100; made active unless told otherwise.
    Ref put_creature(int64_t slot = 1, int64_t species = kOmni, int64_t personality = 1, bool active = true) {
        Ref c = put_well(slot, species, active);
        c["Core"]["Token"].set(Value(int64_t(2'000'000'000) + slot));
        c["Personality"][1].set(Value(personality));
        c["Personality"][2].set(Value(personality));
        fill_needs(slot);
        return c;
    }
    void fill_party() {
        for (int64_t s = 1; s <= kPartySlots; ++s) put_creature(s, kOmni, 1, s == 1);
    }

    // The sounds the beeper started since the last clear, by file name.
    int64_t minutes() { return N()["Time"]["Hour"].i() * 60 + N()["Time"]["Minute"].i(); }
};

using Beeps = std::vector<std::string>;

}  // namespace nubra::test::care
