// A game on the headless backend with small tables of its own for the venture, so
// that every figure a rule reads is known. The screens a venture leads to and that
// other parts of the game build stand in as empty screens.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/console.hpp"
#include "core/random.hpp"
#include "engine/headless.hpp"
#include "game/game.hpp"
#include "game/screen.hpp"
#include "game/venture.hpp"
#include "records/value_print.hpp"
#include "scenes/registry.hpp"
#include "support/device.hpp"
#include "support/world.hpp"

namespace nubra::test::venture {

// Species (row = id): every row a plain rank-1 creature of biome 9 unless named here.
enum Sp : int64_t {
    kSprout = 1,   // rank 1, biomes 1 and 2, egg type 2, power 2
    kPebble = 2,   // rank 2, power 4
    kHawk = 3,     // rank 3, of one type written as the game's tables write it ("None")
    kWarden = 4,   // rank 5, not obtainable: the lair's boss
    kRifter = 5,   // rank 3, rifted, biome 8
    kAncient = 6,  // rank 21
    kKeeper = 7,   // the keeper's species, power 3
    kLoner = 8,    // rank 1, not obtainable
    kGuest = 9,    // sapient
    kIdle = 10,    // power 0
};

inline std::string species_csv() {
    std::ostringstream s;
    s << "Species,Rank,Power,isSapient,isObtainable,isRifted,EggType,Biome1ID,Biome2ID,Type 1,Type 2\n";
    for (int id = 0; id <= 90; ++id) {
        switch (id) {
            case kSprout: s << "Sprout,1,2,FALSE,TRUE,FALSE,2,1,2,Flora,-\n"; break;
            case kPebble: s << "Pebble,2,4,FALSE,TRUE,FALSE,1,4,5,Earth,Metal\n"; break;
            case kHawk: s << "Hawk,3,5,FALSE,TRUE,FALSE,3,4,4,Air,None\n"; break;
            case kWarden: s << "Warden,5,9,FALSE,FALSE,FALSE,4,4,4,Earth,-\n"; break;
            case kRifter: s << "Rifter,3,5,FALSE,TRUE,TRUE,5,8,8,Shade,-\n"; break;
            case kAncient: s << "Ancient,21,9,FALSE,TRUE,FALSE,6,1,1,Earth,-\n"; break;
            case kKeeper: s << "Keeper,3,3,TRUE,FALSE,FALSE,0,1,1,Light,-\n"; break;
            case kLoner: s << "Loner,1,2,FALSE,FALSE,FALSE,1,1,1,Flora,-\n"; break;
            case kGuest: s << "Guest,1,2,TRUE,TRUE,FALSE,1,1,1,Light,-\n"; break;
            case kIdle: s << "Idle,1,0,FALSE,TRUE,FALSE,1,1,1,Earth,-\n"; break;
            default: s << "Plain" << id << ",1,1,FALSE,TRUE,FALSE,0,9,9,Earth,-\n"; break;
        }
    }
    return s.str();
}

// Areas (row = id).
enum Area : int64_t {
    kMeadow = 1,   // biome 1, rank 1, size 1; day Sprout and Pebble, night Hawk; item chance 30
    kLair = 2,     // biome 4, rank 2, size 3; boss Warden by day, none at night
    kRift = 3,     // biome 8, rank 3, size 2; boss by night only
    kDunes = 4,    // biome 5, rank 1, size 2
    kTown = 5,     // biome 1, no recruits
    kBroken = 6,   // biome 3: nothing to meet or find, no encounters allowed
    kGrove = 7,    // biome 2, rank 1, size 1
    kMarsh = 8,    // biome 3, rank 1, size 1
    kHeights = 9,  // biome 4, rank 1, size 1
};

inline std::string areas_csv() {
    return "ShortName,BiomeID,Rank,Size,SpeciesDay,SpeciesNight,MaxDay,MaxNight,Items,RareItems,ItemChance,"
           "RareItemChance,BossDay,BossNight,BossDayGender,BossNightGender,BossDayForm,BossNightForm,BossDayLevel,"
           "BossNightLevel,hasRecruits,isBoss,isDark,isPopulated,isUnavoidable\n"
           "Nowhere,1,1,1,1,1,1,1,10,12,0,0,-,-,-,-,1,1,1,1,TRUE,FALSE,FALSE,FALSE,FALSE\n"
           "Meadow,1,1,1,\"1,2\",3,1,2,\"10,11\",12,30,10,-,-,-,-,1,1,1,1,TRUE,FALSE,FALSE,TRUE,FALSE\n"
           "Lair,4,2,3,\"2,3\",3,2,2,10,12,20,10,4,-,-,-,1,1,15,16,TRUE,TRUE,FALSE,FALSE,TRUE\n"
           "Rift,8,3,2,5,5,2,3,11,12,20,10,-,4,-,1,1,3,28,30,TRUE,TRUE,TRUE,FALSE,TRUE\n"
           "Dunes,5,1,2,2,2,1,1,10,12,20,10,-,-,-,-,1,1,1,1,TRUE,FALSE,FALSE,FALSE,FALSE\n"
           "Town,1,1,1,1,1,1,1,13,12,40,5,-,-,-,-,1,1,1,1,FALSE,FALSE,FALSE,TRUE,FALSE\n"
           "Broken,3,1,1,-,-,0,0,-,-,100,50,-,-,-,-,1,1,1,1,TRUE,FALSE,FALSE,FALSE,FALSE\n"
           "Grove,2,1,1,1,1,1,1,10,12,20,10,-,-,-,-,1,1,1,1,TRUE,FALSE,FALSE,FALSE,FALSE\n"
           "Marsh,3,1,1,1,1,1,1,10,12,20,10,-,-,-,-,1,1,1,1,TRUE,FALSE,FALSE,FALSE,FALSE\n"
           "Heights,4,1,1,1,1,1,1,10,12,20,10,-,-,-,-,1,1,1,1,TRUE,FALSE,FALSE,FALSE,FALSE\n";
}

// Items (row = id): 10 a berry (food), 11 a stone, 12 a gem, 13 an apple (food).
enum Item : int64_t { kBerry = 10, kStone = 11, kGem = 12, kApple = 13 };

inline std::string items_csv() {
    std::ostringstream s;
    s << "Label,Type,Uses,Quality,Size\n";
    for (int id = 0; id <= 20; ++id) {
        switch (id) {
            case kBerry: s << "Berry,Food,1,50,1\n"; break;
            case kStone: s << "Stone,Material,1,60,1\n"; break;
            case kGem: s << "Gem,Gem,1,100,1\n"; break;
            case kApple: s << "Apple,Food,2,70,1\n"; break;
            default: s << "Thing" << id << ",Tool,1,10,1\n"; break;
        }
    }
    return s.str();
}

// Ranks: every threshold 100; row i pays 100 x (i + 1) money and 10 x (i + 1) experience.
inline std::string ranks_csv(int rows = 12) {
    std::ostringstream s;
    s << "Threshold,Cash,EXP\n";
    for (int i = 0; i < rows; ++i) s << "100," << 100 * (i + 1) << ',' << 10 * (i + 1) << '\n';
    return s.str();
}

// The edition lists (Red 40, 41; Blue 42) and the region lists (NTSC 50; PAL 51, 52).
inline const char* kData =
    "Update,Revision,ClockRate,RefreshRate,EventRate,StartingHour,Invaders,RegionalInvaders\n"
    "T1,23,1,1,1,6,\"40,41\",50\n"
    "-,-,-,-,-,-,42,\"51,52\"\n";

// Stands in for a screen another part of the game builds.
class VentureStandIn : public Screen {
public:
    using Screen::Screen;
};

class VentureGame : public PlayWorld {
public:
    VentureGame() : PlayWorld(fixture_world()) {
        rng().seed(7);
        table("data", kData);
        table("species", species_csv());
        table("items", items_csv());
        table("areas", areas_csv());
        table("ranks", ranks_csv());
        table("raids", "Title,CashReward,RankReward\nRumble,500,150\n");
        table("quests", "Target\nZone\nSpecies\nSpecies\nZone\nItem\nSpecies\nCitizen\nItem\n");
        table("types", "Flora,Earth,Metal,Air,Shade,Light,None\n1,2,3,4,5,6,7\n");
        table("shell", "SheetID\n1\n");
        table("forms", "Form,Decay,Power\nYoung,1,1\nNormal,1,1\nElder,1,1\nFeral,1,1\n");
        build();
        for (const char* stem : {"scene_home", "scene_battle_quick", "scene_nickname_game", "scene_venture_status",
                                 "scene_venture_itemmenu", "scene_venture_switch", "scene_stand_in"})
            stand_in(stem);
        show("scene_stand_in");
        global().T()["User"]["Token"].set(Value(1234567890));
        global().N()["Player"]["Species"].set(Value(kKeeper));
    }

    void stand_in(const std::string& stem) { game->add<VentureStandIn>(stem); }

    Value& temp() { return global().TempData; }
    Value& leader() { return global().TempData["Party"]["Leader"]; }
    Value& partner() { return global().TempData["Party"]["Partner"]; }
    Value& encounter() { return global().TempData["Encounter"]; }

    // A party creature of `species` in `slot`.
    void put_creature(int64_t slot, int64_t species, int64_t level = 10) {
        Ref c = N()["Party"][Key(slot)];
        c.set(Global::blank_creature());
        c["Core"]["Species"].set(Value(species));
        c["Core"]["Level"].set(Value(level));
        c["Core"]["Nickname"].set(Value("C" + std::to_string(slot)));
        for (const char* n : {"Energy", "Mood", "Spirit"}) c["Decay"][n].set(Value(50.0));
    }

    // A fresh venture in `area` led by the creature of party slot 1 (of `species`),
    // with `steps` for its first zone.
    void start(int64_t area, int64_t species = kSprout, int64_t steps = 10) {
        global().temp_venture();
        temp()["Location"] = area;
        temp()["Steps"] = steps;
        put_creature(1, species);
        leader()["Type"] = "Party";
        leader()["Slot"] = 1;
        leader()["Species"] = species;
    }
    // A partner from party slot 2.
    void add_partner(int64_t species = kPebble, double energy = 100) {
        put_creature(2, species);
        partner()["isSet"] = true;
        partner()["Type"] = "Party";
        partner()["Slot"] = 2;
        partner()["Species"] = species;
        partner()["Energy"] = energy;
    }
    // A quest of kind `kind` in slot `slot`, run by this venture.
    void run_quest(int64_t kind, int64_t target = -1, int64_t location = -1, int64_t rank = 1, int64_t slot = 1) {
        Ref q = N()["Quests"][Key(slot)];
        q["ID"].set(Value(kind));
        q["Target"].set(Value(target));
        q["Location"].set(Value(location));
        q["Rank"].set(Value(rank));
        q["Lapse"].set(Value(3));
        temp()["Quest"] = Dict{{"isActive", true}, {"Status", 0}, {"Slot", slot}};
    }
    void set_night(bool on) { N()["Time"]["isNight"].set(Value(on)); }
    void set_region(const char* r) { global().T()["Core"]["Region"].set(Value(r)); }

    static void script(std::initializer_list<int64_t> draws) {
        for (int64_t d : draws) rng().push(d);
    }

    int64_t minutes() {
        Ref t = N()["Time"];
        return ((t["Day"].i() - 1) * 24 + t["Hour"].i()) * 60 + t["Minute"].i();
    }
};

using Beeps = std::vector<std::string>;

inline std::vector<int64_t> ids(const Value& list) { return id_list(list); }

}  // namespace nubra::test::venture
