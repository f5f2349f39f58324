// A game state over small tables of its own, so that every rule's figures are exact
// and no test depends on the game's real data.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "game/global.hpp"
#include "game/items.hpp"
#include "game/outing.hpp"
#include "game/quests.hpp"
#include "records/value_print.hpp"
#include "support/world.hpp"

namespace nubra::test {

// Species: Value and Rank choose how soon an adoption offer leaves (10 x Value +
// 2 x Rank percent); Power feeds the keeper's roll. Species 1..3 and 7..11 have
// their id as rank.
inline const char* kSpecies =
    "Species,Rank,Value,Power\n"
    "Nil,0,0,0\n"
    "Alpha,1,1,10\n"  // 1: 12 %
    "Beta,2,3,15\n"   // 2: 34 %
    "Gamma,3,0,12\n"  // 3: 6 %
    "Sure,5,9,5\n"    // 4: 100 %: replaced every hour
    "Never,0,0,8\n"   // 5: 0 %: never replaced
    "Neg,-5,0,0\n"    // 6: below 0 %
    "Idle,7,0,0\n"    // 7: no power
    "Lox1,8,0,4\n"
    "Lox2,9,0,4\n"
    "Beast1,10,0,4\n"
    "Beast2,11,0,4\n";

// Items: item k has rank k.
inline const char* kItems =
    "Label,Uses,Quality,Cost,Rank\n"
    "Nothing,1,0,0,0\n"
    "Berry,1,50,10,1\n"  // 1: one use a unit
    "Tonic,3,80,40,2\n"  // 2: three uses a unit
    "Kit,5,90,25,3\n"
    "Gem,2,100,100,4\n"
    "Shop1,1,10,1,5\n"
    "Shop2,1,10,1,6\n"
    "Depot1,1,10,1,7\n"
    "Depot2,1,10,1,8\n";

inline const char* kAreas =
    "ShortName,Rank,hasQuests,SpeciesDay,SpeciesNight,Items,RareItems\n"
    "Nowhere,1,FALSE,1,1,1,1\n"
    "Meadow,1,TRUE,\"1,2\",3,\"1,2\",4\n"
    "Cave,2,FALSE,2,3,3,4\n"
    "Peak,3,TRUE,3,2,\"2,3\",4\n"
    "Shore,1,TRUE,1,2,1,4\n"
    "Marsh,2,,2,2,2,4\n";

// Village 1 at rank 1: areas 1 and 3, both with quests; at rank 2: areas 2 (no
// quests) and 1. Village 2: at rank 1 only areas without quests; at rank 2 the
// single area 5 as a number.
inline const char* kColonies =
    "Label1,Faction,ItemShop,LoxChance,ListLox,ListBeastkin,1,2\n"
    "Zero,3,\"5,6\",0,\"8,9\",\"10,11\",0,0\n"
    "Home,7,\"5,6\",30,\"8,9\",\"10,11\",\"1,3\",\"2,1\"\n"
    "Dry,5,5,50,8,10,\"0,2\",5\n";

// Rank 1 offers only zone quests (seven draws an offer); rank 2 every kind.
inline const char* kRanks =
    "Threshold,MaxLapse,TypesFree,TypesCommand\n"
    "0,3,0,3\n"
    "100,5,\"0,1,2,3,4\",1\n";

inline const char* kQuests =
    "Target\n"
    "Zone\n"
    "Species\n"
    "Item\n"
    "Citizen\n"
    "Escort\n";

// Red's candidate areas 1, 2, 4 and 5, Blue's only 4.
inline const char* kData =
    "Update,Revision,ClockRate,RefreshRate,EventRate,StartingHour,Adoptables,DepotItems,VersionAreas,Invaders,"
    "RegionalInvaders\n"
    "T1,23,1,1,1,6,\"2,3\",\"7,8\",\"1,2,4,5\",1,1\n"
    "T1,23,1,1,1,6,,,4,1,1\n";

inline const char* kTourneysPatch =
    "Progress\n"
    "0\n"
    "2\n"
    "3\n"
    "5\n";

class StateTest : public ::testing::Test, public TestWorld {
protected:
    StateTest() : TestWorld(state_world()) {
        csv = {{"species", kSpecies}, {"items", kItems},   {"areas", kAreas}, {"colonies", kColonies},
               {"ranks", kRanks},     {"quests", kQuests}, {"data", kData},   {"tourneys_patch", kTourneysPatch}};
    }
    void TearDown() override { EXPECT_EQ(rng().scripted_left(), 0u) << "scripted draws were not all used"; }

    // The game state, made on first use from the tables as they stand then.
    Global& game() {
        if (!has_state())
            for (const auto& [name, text] : csv) table(name, text);
        return state();
    }

    static void script(std::initializer_list<int64_t> draws) {
        for (int64_t d : draws) rng().push(d);
    }

    // A creature of `species` at `level` in party slot `slot`.
    void place(int slot, int species, int level = 1) {
        Value& core = game().Nubra["Party"][slot]["Core"];
        core["Species"] = species;
        core["Level"] = level;
    }

    // The adoption tray holding `species` in all five offers.
    void tray_of(int species) {
        Value& adopt = game().Nubra["Tray"]["Adopt"];
        adopt["Species"] = List{species, species, species, species, species};
    }

    Value& time() { return game().Nubra["Time"]; }
    Value& core() { return game().Nubra["Core"]; }

    static size_t errors() { return console().err_lines().size(); }

    TempDir& dir = res;  // the tables under data/, the user folder under user/
    std::map<std::string, std::string> csv;

private:
    static WorldOptions state_world() {
        WorldOptions o = fixture_world();
        o.data_folder = "data";
        o.user_dir = "user";
        return o;
    }
};

}  // namespace nubra::test
