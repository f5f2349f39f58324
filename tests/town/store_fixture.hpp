// A game on the headless backend with small tables of its own for the eatery,
// the special store, the transfer counter and evolution, so that every price,
// target and age a rule reads is known. The home screen and the special place
// stand in as empty screens; the meal, the buy screen, the naming screen and the
// death screen are the game's own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "game/party.hpp"
#include "game/screen.hpp"
#include "support/world.hpp"

namespace nubra::test::counters {

// Species (row = id); every row not named is a plain Fauna creature of line 5,
// which has no evolution.
enum Sp : int64_t {
    kPup = 0,        // line 0, variant 2: two targets, 10 and 11
    kKit = 1,        // line 3, variant 1: one target, 12
    kOdd = 2,        // line 4, which names no target line
    kLost = 3,       // line 99, not in alts
    kWisp = 4,       // Riftborn, line 3 variant 1: one target, 12
    kFawn = 5,       // Value 3, Rank 2: adopted for 2500
    kGrownA = 10,    // growing time 30
    kGrownB = 11,    // growing time 30
    kGrownC = 12,    // growing time 30
    kDoll = 149,     // the doll line (94): upgrade targets 158 and 159
    kDollOne = 151,  // the doll line: upgrade target 155 alone
    kDollOff = 152,  // the doll line, but no fixed target
};

inline std::string species_csv() {
    std::ostringstream s;
    s << "Species,SpeciesID,SpeciesNo,Family,Race,Class,Capacity,Value,Rank,GrowthPeriod,CoreID,EffectType,"
         "Compliance,Comradery,Size,Feed,DietID,BoostType,DriveID,Town1ID,Town2ID,isSapient\n";
    for (int id = 0; id < 200; ++id) {
        std::string name = "Sp" + std::to_string(id), line = "5", variant = "1", family = "Fauna", effect = "Smoke";
        int value = 1, rank = 1, growth = 20;
        switch (id) {
            case kPup: name = "Pup", line = "0", variant = "2"; break;
            case kKit: name = "Kit", line = "3"; break;
            case kOdd: name = "Odd", line = "4"; break;
            case kLost: name = "Lost", line = "99"; break;
            case kWisp: name = "Wisp", line = "3", family = "Riftborn"; break;
            case kFawn: name = "Fawnling", value = 3, rank = 2; break;
            case kGrownA:
            case kGrownB:
            case kGrownC: growth = 30; break;
            default: break;
        }
        if (id >= 147 && id <= 152) line = "94", variant = std::to_string(id - 146), family = "Loxaloid";
        if (id == 61 || id == 188 || id == 189) line = "86", family = "Loxaloid";
        s << name << ',' << line << ',' << variant << ',' << family << ",Animals,Chaser,1," << value << ',' << rank
          << ',' << growth << ",5," << effect << ",3,2,30,Omni,0,None,3,1,2,FALSE\n";
    }
    return s.str();
}

// Items (row = id).
enum Item : int64_t {
    kStew = 1,   // a dish of Value 30, size 1
    kBolt = 2,   // Value 7
    kRope = 3,   // Value 5, 3 uses
    kPin = 4,    // Value 3
    kCore = 5,   // every species' core
    kCharm = 6,  // held
    kSoup = 7,   // a second dish, Value 10
};

inline std::string items_csv() {
    std::ostringstream s;
    s << "Label,Type,Category,Flag,Effect,Modifier1,Modifier2,Size,Uses,Quality,Value,Cost,Rank\n";
    for (int id = 0; id <= 20; ++id) {
        switch (id) {
            case kStew: s << "Stew,Food,Dish,-,40,-,-,1,1,100,30,15,1\n"; break;
            case kBolt: s << "Bolt,Gear,Gear,-,0,-,-,1,1,100,7,3,1\n"; break;
            case kRope: s << "Rope,Gear,Gear,-,0,-,-,1,3,100,5,2,1\n"; break;
            case kPin: s << "Pin,Gear,Gear,-,0,-,-,1,1,100,3,1,1\n"; break;
            case kCore: s << "Seed Core,Core,Core,-,0,-,-,1,1,100,0,0,1\n"; break;
            case kSoup: s << "Soup,Food,Dish,-,20,-,-,1,1,100,10,5,1\n"; break;
            default: s << "Thing" << id << ",Gear,Gear,-,0,-,-,1,1,100,10,5,1\n"; break;
        }
    }
    return s.str();
}

// Stands in for a screen another part of the game builds.
class StandIn : public Screen {
public:
    using Screen::Screen;
};

class StoreGame : public PlayWorld {
public:
    StoreGame() : PlayWorld(fixture_world()) {
        table("data",
              "Update,Revision,ClockRate,RefreshRate,EventRate,StartingHour,Adoptables,DepotItems\n"
              "Rift,1,1000,1000,1000,6,\"5,147\",\"2,3,4\"\n");
        table("species", species_csv());
        table("items", items_csv());
        std::ostringstream pers;
        pers << "Personality,Adjustment,Allure\n";
        for (int i = 0; i < 30; ++i) pers << "P" << i << ",0,2\n";
        table("personalities", pers.str());
        table("diets",
              "Diet,Meaty,Veggie,Fishy,Flighty,Eggy,Dairy,Grain,Candy,Pastry,Fuel\n"
              "All,TRUE,TRUE,TRUE,TRUE,TRUE,TRUE,TRUE,TRUE,TRUE,TRUE\n");
        table("races", "Race,FeedBonus\nWraiths,4\nAnimals,10\n");
        table("forms", "Form,Decay,Power\nYoung,1,1\nNormal,1,1\nElder,1,1\n");
        table("alts",
              "Line,Evo1ID,Evo2ID,1,2,3\n"
              "L0,1,2,-,-,-\n"
              "L1,-,-,12,10,-\n"
              "L2,-,-,-,11,-\n"
              "L3,1,-,-,-,-\n"
              "L4,-,-,-,-,-\n"
              "L5,-,-,-,-,-\n");
        table("colonies", "Label1,AreaID,ItemEatery\nHome,100,\"1,7\"\nOther,101,1\n");
        table("shell", "SheetID\n1\n");
        build();
        for (const char* stem : {"scene_home", "scene_travel_special_Free", "scene_stand_in"}) stand_in<StandIn>(stem);
        show("scene_stand_in");
        N()["Core"]["Home"].set(Value(0));
        global().T()["User"]["Token"].set(Value(1234567890));
        global().T()["Core"]["Update"].set(Value("Rift"));
    }

    Ref creature(int64_t slot) { return N()["Party"][Key(slot)]; }
    Ref core(int64_t slot) { return creature(slot)["Core"]; }
    Ref money() { return N()["Core"]["Currency"]["Money"]; }
    int64_t active() { return N()["Core"]["Active"].i(); }

    // A well creature of `species` in `slot`, named C<slot>, with a token of its
    // own; made active unless told otherwise.
    Ref put(int64_t slot, int64_t species = kPup, bool active = true) {
        Ref c = put_well(slot, species, active);
        c["Core"]["Token"].set(Value(int64_t(2'000'000'000) + slot));
        c["Core"]["Level"].set(Value(10));
        c["Personality"][1].set(Value(3));
        c["Personality"][2].set(Value(4));
        c["Decay"]["Hunger"].set(Value(100.0));
        return c;
    }

    int64_t minutes() {
        Ref t = N()["Time"];
        return ((t["Day"].i() * 24) + t["Hour"].i()) * 60 + t["Minute"].i();
    }
    std::filesystem::path file(const std::string& nickname) { return user_dir() / (nickname + ".CHR"); }
};

using Beeps = std::vector<std::string>;
using engine::Action;

}  // namespace nubra::test::counters
