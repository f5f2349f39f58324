// A test world with small tables of its own for team selection and travel:
// species with known actions and abilities, 30 areas on two continents, two
// villages. Screens that other parts of the game build stand in as empty screens,
// so every road can be followed by the stem it reaches.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/screen.hpp"
#include "support/device.hpp"
#include "support/world.hpp"

namespace nubra::test::roads {

// Species (row = id), with the columns team selection and travel read.
enum Sp : int64_t {
    kDigger,     // Fauna Lessers, abilities 5 and -, actions Dig and -
    kSwimmer,    // Fauna Animals, abilities 7 and 8, actions Fly and Swim (Swim as Action2)
    kKeeper,     // Primal, actions Scale and -
    kLox92,      // Loxaloid, species id 92
    kLox93,      // Loxaloid, species id 93
    kLox86,      // Loxaloid, species id 86
    kLox87,      // Loxaloid, species id 87
    kWraith,     // Riftborn Wraiths, capacity 2
    kWraithOne,  // Riftborn Wraiths, capacity 1
    kOddity,     // a family the special place does not know
    kBeast,      // Beastkin
};

inline std::string species_csv() {
    return "Species,SpeciesID,Family,Race,Capacity,Ability1ID,Ability2ID,Action1,Action2,PersonalityID\n"
           "Digger,0,Fauna,Lessers,1,5,-,Dig,-,1\n"
           "Swimmer,1,Fauna,Animals,1,7,8,Fly,Swim,0\n"
           "Keeper,2,Primal,Humans,1,12,-,Scale,-,1\n"
           "LoxA,92,Loxaloid,Lox,1,-,-,-,-,0\n"
           "LoxB,93,Loxaloid,Lox,1,-,-,-,-,0\n"
           "LoxC,86,Loxaloid,Lox,1,-,-,-,-,0\n"
           "LoxD,87,Loxaloid,Lox,1,-,-,-,-,0\n"
           "Wraith,40,Riftborn,Wraiths,2,-,-,-,-,0\n"
           "Wisp,41,Riftborn,Wraiths,1,-,-,-,-,0\n"
           "Oddity,50,Mystery,Odd,1,-,-,-,-,0\n"
           "Brute,60,Beastkin,Beasts,1,-,-,-,-,0\n";
}

// Areas 0..29: even ones on Westland, odd ones on Eastland; rank = 1 + id / 10;
// the entry abilities by the table below.
inline std::string entry_of(int id) {
    switch (id) {
        case 3: return "Dig";
        case 4: return "Swim";
        case 5: return "Slide";
        case 6: return "Scale";
        case 7: return "Wormhole";
        case 8: return "Fly";
        default: return "-";
    }
}

inline std::string areas_csv() {
    std::ostringstream s;
    s << "ShortName,Label1,Label2,Biome,BiomeID,Continent,Rank,EntryAbility\n";
    for (int i = 0; i < 30; ++i)
        s << "Area" << i << ",Label one " << i << ",Label two " << i << ",Biome" << i % 3 << "," << i % 3 << ","
          << (i % 2 ? "Eastland" : "Westland") << "," << 1 + i / 10 << "," << entry_of(i) << "\n";
    return s.str();
}

// Village 0 (Westland): rank 1 area 5, rank 2 areas 0..24. Village 1 (Eastland).
inline std::string colonies_csv() {
    std::ostringstream all;
    for (int i = 0; i < 25; ++i) all << (i ? "," : "") << i;
    return "Label1,Continent,1,2\n"
           "Westholm,Westland,5,\"" +
           all.str() +
           "\"\n"
           "Eastholm,Eastland,\"1,3\",9\n";
}

// Stands in for a screen another part of the game builds.
class StandIn : public Screen {
public:
    using Screen::Screen;
};

class TravelGame : public PlayWorld {
public:
    // `missing`: screens the game is built without.
    explicit TravelGame(std::initializer_list<std::string_view> missing = {}) : PlayWorld(fixture_world()) {
        table("data", "Update,Revision,ClockRate,RefreshRate,EventRate,StartingHour\n1,1,1000,1000,1000,6\n");
        table("species", species_csv());
        table("personalities", "Personality,NatureFrame,ReadyFrame\nPlain,2,10\nSunny,5,3\n");
        table("areas", areas_csv());
        table("colonies", colonies_csv());
        table("shell", "SheetID\n1\n");
        build();
        for (const char* stem :
             {"scene_home",           "scene_play",           "scene_home_shop",       "scene_home_eatery",
              "scene_hub_quest",      "scene_special_eotl",   "scene_special_tc",      "scene_special_store",
              "scene_battle_melee",   "scene_battle_tourney", "scene_battle_quick",    "scene_play_battle",
              "scene_quest_list",     "scene_info",           "scene_info_party",      "scene_info_record",
              "scene_record_profile", "scene_venture",        "scene_melee_encounter", "scene_play_travel",
              "scene_world_menu",     "scene_soloduo",        "scene_stand_in"})
            if (!game->engine.has_scene(stem)) stand_in<StandIn>(stem);
        for (std::string_view stem : missing) game->engine.unregister_scene(std::string(stem));
        // The fight itself is the quick battle's own tests' business: here it only
        // shows where team selection sends the player and with which name.
        stand_in<StandIn>("scene_battle_quick");
        // The quest list greets its callers in its own way: here only the name it is handed counts.
        stand_in<StandIn>("scene_quest_list");
        show("scene_stand_in");
        Ref k = N()["Player"];
        k["Species"].set(Value(int64_t(kKeeper)));
        k["Nickname"].set(Value("Kee"));
        k["Gender"].set(Value(1));
        k["HeldItem"].set(Value(List{30, 1, 1, 100, -1}));
        N()["Core"]["Home"].set(Value(0));
        N()["Core"]["Rank"].set(Value(2));
    }

    // A creature of `species` in `slot`, available and actionable; made active
    // unless told otherwise.
    Ref put(int64_t slot, int64_t species, bool active = false, int64_t gender = 0) {
        Ref k = put_well(slot, species, active)["Core"];
        k["Gender"].set(Value(gender));
        k["HeldItem"].set(Value(List{100 + slot, 1, 1, 100, -1}));
        return k;
    }

    std::vector<std::string> out_lines() const { return console().out_lines(); }
    std::vector<std::string> err_lines() const { return console().err_lines(); }
};

using Beeps = std::vector<std::string>;
using engine::Action;

}  // namespace nubra::test::roads
