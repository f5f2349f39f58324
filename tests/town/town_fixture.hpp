// A test world with small tables of its own for the quests and
// the shop: species, items and areas of known figures, one village with twelve
// goods, every quest kind, twelve ranks. Screens other parts of the game build
// stand in as empty screens, so every road is followed by the stem it reaches.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/console.hpp"
#include "core/random.hpp"
#include "engine/headless.hpp"
#include "game/game.hpp"
#include "game/screen.hpp"
#include "records/temp_dir.hpp"
#include "records/value_print.hpp"
#include "support/device.hpp"
#include "support/world.hpp"

namespace nubra::test::town {

// Species 0..6: targets and clients; species 3 is a lox, 4 and 5 beastkin.
inline const char* kSpecies =
    "Species,Rank,Power,Size\n"
    "Keeper,1,3,1\n"
    "Mole,2,2,1\n"
    "Heron,4,2,1\n"
    "Loxy,3,2,1\n"
    "Brute,5,2,1\n"
    "Hulk,6,2,1\n"
    "Pet,1,2,1\n";

// Items 0..12: item 1 has 3 uses a unit, item 4 a price of 5 (the depot case),
// item 6 a price of 7.5 after the depot's factor of 1.5 on 5.
inline std::string items_csv() {
    std::ostringstream s;
    s << "Label,Value,Cost,Uses,Quality,Rank\n";
    s << "Apple,10,4,1,100,1\n";
    s << "Tonic,20,8,3,90,2\n";
    s << "Rope,30,12,1,100,3\n";
    s << "Gem,100,50,1,100,12\n";
    s << "Bun,5,2,1,100,1\n";
    for (int i = 5; i <= 12; ++i) s << "Ware" << i << "," << i << "," << i / 2 << ",1,100,1\n";
    return s.str();
}

// Area 0: rank 1, size 2, quests; area 1: no quests; area 2: rank 3, size 1.
inline const char* kAreas =
    "ShortName,Label1,Label2,Rank,Size,hasQuests,SpeciesDay,SpeciesNight,Items,RareItems,EntryAbility\n"
    "Meadow,Green Meadow,Of the west,1,2,TRUE,\"1,2\",2,\"0,1\",3,-\n"
    "Cave,Dark Cave,Of the deep,2,3,FALSE,1,1,0,3,Dig\n"
    "Peak,High Peak,Of the north,3,1,TRUE,2,1,2,3,-\n";

// Village 0: the areas of rank 1, its twelve goods, lox chance 30.
inline const char* kColonies =
    "Label1,Faction,ItemShop,LoxChance,ListLox,ListBeastkin,1,2\n"
    "Home,1,\"0,1,2,3,4,5,6,7,8,9,10,11\",30,3,\"4,5\",\"0,2\",2\n";

inline const char* kQuests =
    "Title,Target\n"
    "Survey,Zone\n"
    "Hunt,Species\n"
    "Showdown,Species\n"
    "Trek,Zone\n"
    "Escort,Citizen\n"
    "Egg Search,Species\n"
    "Errand,Citizen\n"
    "Delivery,Item\n";

// Rank r pays 100 r and 50 rank experience; 100 experience makes the next rank.
inline std::string ranks_csv() {
    std::ostringstream s;
    s << "Threshold,Cash,EXP,MaxLapse,TypesFree,TypesCommand\n";
    for (int r = 1; r <= 12; ++r) s << "100," << 100 * r << ",50,3,\"0,7\",\"0,7\"\n";
    return s.str();
}

// A quest record.
inline Value quest(int64_t id, int64_t location, int64_t rank, int64_t lapse, int64_t target, int64_t client = 4,
                   int64_t gender = 0, int64_t faction = 1) {
    return Dict{{"ID", id},         {"Location", location},   {"Rank", rank},
                {"Reward", 0},      {"Lapse", lapse},         {"Faction", faction},
                {"Client", client}, {"ClientGender", gender}, {"Target", target}};
}

// Stands in for a screen another part of the game builds.
class StandIn : public Screen {
public:
    using Screen::Screen;
};

class TownGame : public PlayWorld {
public:
    TownGame() : PlayWorld(fixture_world()) {
        table("data",
              "Update,Revision,ClockRate,RefreshRate,EventRate,StartingHour,DepotItems\n"
              "1,1,1000,1000,1000,6,\"4,6\"\n");
        table("species", kSpecies);
        table("items", items_csv());
        table("areas", kAreas);
        table("colonies", kColonies);
        table("quests", kQuests);
        table("ranks", ranks_csv());
        table("factions", "ShortName\nGuild Zero\nGuild One\n");
        table("shell", "SheetID\n1\n");
        build();
        // The home and the play menu stand in even once built: their own entry is not the road's.
        stand_in<StandIn>("scene_home");
        stand_in<StandIn>("scene_play");
        // So do the buy screen's other callers: what it leaves for them is the road's.
        for (const char* stem : {"scene_store_shop", "scene_eatery_menu", "scene_home_eatery"}) stand_in<StandIn>(stem);
        for (const char* stem : {"scene_inventory", "scene_stand_in"})
            if (!game->engine.has_scene(stem)) stand_in<StandIn>(stem);
        show("scene_stand_in");
        N()["Core"]["Home"].set(Value(0));
        N()["Core"]["Rank"].set(Value(1));
        N()["Player"]["Species"].set(Value(0));
        for (int64_t n = 1; n <= 10; ++n) N()["Tray"]["Quests"][Key(n)].set(quest(0, 0, 1, 2, 9 + n));
        console().clear();
    }

    Ref money() { return N()["Core"]["Currency"]["Money"]; }
    Ref stock(int64_t slot) { return N()["Inventory"][Key(slot)]; }
    Ref held(int64_t slot) { return N()["Quests"][Key(slot)]; }
    Ref offer(int64_t n) { return N()["Tray"]["Quests"][Key(n)]; }
    void script(std::initializer_list<int64_t> draws) {
        for (int64_t d : draws) rng().push(d);
    }

    // A creature of `species` in party slot `slot`, made active.
    void put_active(int64_t slot, int64_t species, int64_t gender = 0) {
        N()["Party"][Key(slot)].set(Global::blank_creature());
        Ref core = N()["Party"][Key(slot)]["Core"];
        core["Species"].set(Value(species));
        core["Gender"].set(Value(gender));
        N()["Core"]["Active"].set(Value(slot));
    }

    std::string field(const std::string& name) {
        auto* f = node<engine::TextField>(name);
        return f ? f->text : "<none>";
    }
    size_t errors() const { return console().err_lines().size(); }
};

using Beeps = std::vector<std::string>;
using engine::Action;

}  // namespace nubra::test::town
