// A game on the headless backend for the battle menu, the tourneys, the melee and
// the outings' side screens: small tables of its own (species with known feeding,
// ranks and drops, twelve tourneys, twelve raids of every shape, foods that score
// in each band), a keeper and two creatures, and the quick battle and the screens
// of other parts stood in, so that every road is followed by the stem it reaches.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "game/screen.hpp"
#include "support/world.hpp"

namespace nubra::test::melee {

// Species (row = id).
enum Sp : int64_t {
    kKeeper,  // Omni, eats anything but fuel
    kPet,     // Carni on a hunter's diet: greens are mild, greens with cheese severe
    kRock,    // Geo: anything but fuel spoils it
    kGrub,    // a rank 1 foe, drops item 10
    kBrute,   // a rank 10 foe, drops item 11
    kTitan,   // a rank 21 boss, drops item 12
    kWisp,    // a foe whose drop is no item
};

// Items (row = id).
enum Item : int64_t {
    kBerry = 1,   // food, Veggie
    kDew = 2,     // drink, Veggie
    kStew = 3,    // food of three uses, quality 90
    kGreens = 4,  // food, Veggie and Dairy
    kPebble = 5,  // a material: no use on an outing
    kGrubCore = 10,
    kBruteCore = 11,
    kTitanCore = 12,
    kRation = 75,
    kTonic = 176,
    kSalve = 185,
};

inline std::string species_csv() {
    return "Species,Rank,CoreID,EffectType,Feed,DietID,Ability1ID,Ability2ID,PersonalityID,Capacity\n"
           "Keeper,1,10,Poof,Omni,0,-,-,0,1\n"
           "Pet,1,10,Poof,Carni,1,5,-,0,1\n"
           "Rock,3,10,Poof,Geo,0,-,-,0,1\n"
           "Grub,1,10,Poof,Omni,0,-,-,0,1\n"
           "Brute,10,11,Smoke,Omni,0,-,-,0,1\n"
           "Titan,21,12,Shatter,Omni,0,-,-,0,1\n"
           "Wisp,2,999,Poof,Omni,0,-,-,0,1\n";
}

inline std::string items_csv() {
    std::ostringstream s;
    s << "Label,Type,Category,Flag,Effect,Modifier1,Modifier2,Size,Uses,Quality,Cost\n";
    for (int id = 0; id <= 190; ++id) {
        switch (id) {
            case kBerry: s << "Berry,Food,Snack,-,40,Veggie,-,1,1,100,5\n"; break;
            case kDew: s << "Dew,Drink,Drink,-,20,Veggie,-,1,1,100,5\n"; break;
            case kStew: s << "Stew,Food,Meal,-,40,Meaty,-,1,3,90,8\n"; break;
            case kGreens: s << "Cheesy Greens,Food,Meal,-,40,Veggie,Dairy,1,1,100,8\n"; break;
            case kRation: s << "Ration,Food,Meal,-,40,-,-,2,1,100,1\n"; break;
            case kTonic: s << "Tonic,Tool,Potion,Rouser,0,-,-,1,1,100,9\n"; break;
            case kSalve: s << "Salve,Tool,Remedy,Cure,0,-,-,1,1,100,9\n"; break;
            default: s << "Thing" << id << ",Material,Stone,-,0,-,-,1,1,100,1\n"; break;
        }
    }
    return s.str();
}

// Twelve tourneys: tourney k has `k % 3 + 1` opponents (Grub, Brute, Titan) and pays
// 100 + k.
inline std::string tourneys_csv(int rows = 12) {
    std::ostringstream s;
    s << "Title,ID,Count,RecLevel,Reward,Level";
    for (int n = 1; n <= 3; ++n) s << ',' << n << ",Species" << n << ",Gender" << n << ",Form" << n << ",Level" << n;
    s << '\n';
    const char* names[] = {"Grub", "Brute", "Titan"};
    for (int k = 0; k < rows; ++k) {
        s << "Cup " << k << ',' << k << ',' << k % 3 + 1 << ',' << 5 + 5 * k << ',' << 100 + k << ',' << 5 + k;
        for (int n = 1; n <= 3; ++n) s << ',' << kGrub + n - 1 << ',' << names[n - 1] << ',' << n % 2 << ",1," << n;
        s << '\n';
    }
    return s.str();
}

// Raids: 0 one wave of grubs and no boss; 1 three waves of grubs and brutes with the
// titan as boss; 2 no foes; 3 a boss that is no species; 4 a single foe as a bare
// number; 5..11 plain raids for browsing.
inline std::string raids_csv() {
    std::ostringstream s;
    s << "Title,Rank,RecLevel,Waves,Pool,Bosses,MinLevel,MaxLevel,CashReward,RankReward\n";
    s << "Pit Fight,1,5,1,3,-,5,5,100,10\n";
    s << "Gauntlet,2,15,3,\"3,4\",5,10,20,300,30\n";
    s << "Empty Hall,1,5,2,-,5,1,2,1,1\n";
    s << "Phantom Keep,1,5,2,3,999,1,2,1,1\n";
    s << "Lone Grub,1,5,2,3,5,1,2,1,1\n";
    for (int k = 5; k < 12; ++k) s << "Raid " << k << ',' << k << ',' << 10 * k << ",2,3,5,1,2,1,1\n";
    return s.str();
}

// Stands in for a screen of another part of the game.
class StandIn : public Screen {
public:
    using Screen::Screen;
};

class MeleeWorld : public PlayWorld {
public:
    explicit MeleeWorld(int tourneys = 12) : PlayWorld(fixture_world()) {
        table("data", "Update,Revision,ClockRate,RefreshRate,EventRate,StartingHour\n1,1,1000,1000,1000,6\n");
        table("species", species_csv());
        table("items", items_csv());
        table("diets",
              "Diet,Meaty,Veggie,Fishy,Flighty,Eggy,Dairy,Grain,Candy,Pastry,Fuel\n"
              "Anything,TRUE,TRUE,TRUE,TRUE,TRUE,TRUE,TRUE,TRUE,TRUE,FALSE\n"
              "Hunter,TRUE,FALSE,TRUE,TRUE,TRUE,FALSE,FALSE,FALSE,FALSE,FALSE\n");
        table("tourneys", tourneys_csv(tourneys));
        table("raids", raids_csv());
        table("areas", "ShortName,BiomeID\nMeadow,0\nMarsh,1\nPeaks,2\n");
        table("quests",
              "Title,Target\nSurvey,Zone\nHunt,Species\nShowdown,Species\nTrek,Zone\nEscort,Citizen\n"
              "Egg Search,Species\nErrand,Citizen\nDelivery,Item\n");
        table("personalities", "Personality,ReadyFrame\nPlain,3\n");
        table("shell", "SheetID\n1\n");
        build();
        for (const char* stem : {"scene_home", "scene_play", "scene_battle_quick", "scene_melee_finish",
                                 "scene_venture", "scene_venture_menu", "scene_stand_in"})
            stand_in<StandIn>(stem);
        show("scene_stand_in");
        Ref k = N()["Player"];
        k["Species"].set(Value(int64_t(kKeeper)));
        k["Nickname"].set(Value("Kee"));
        k["Gender"].set(Value(1));
        k["isAvailable"].set(Value(true));
        put(1, kPet, true);
        put(2, kRock);
    }

    Value& temp() { return global().TempData; }

    // A creature of `species` in `slot`, available and actionable.
    Ref put(int64_t slot, int64_t species, bool active = false) { return put_well(slot, species, active)["Core"]; }

    // A melee record with the keeper leading and, when `duo`, creature 1 partnering.
    void team(bool duo) {
        global().temp_melee();
        write_team(duo);
    }
    // The keeper leading and, when `duo`, creature 1 partnering, in the outing's
    // record as it stands.
    void write_team(bool duo) {
        Value& p = temp()["Party"];
        p["Leader"]["Type"] = "Player";
        p["Leader"]["Species"] = int64_t(kKeeper);
        p["Leader"]["Gender"] = 1;
        if (duo) {
            p["Partner"]["Type"] = "Party";
            p["Partner"]["Slot"] = 1;
            p["Partner"]["Species"] = int64_t(kPet);
            p["Partner"]["isSet"] = true;
        }
    }

    Value pouch(int64_t slot) { return N()["Pouch"][Key(slot)].get(); }

    // Enters as a player would, the console emptied first as well.
    void enter(std::string_view stem, std::string_view from) {
        console().clear();
        PlayWorld::enter(stem, from);
    }
};

using Beeps = std::vector<std::string>;
using engine::Action;

// One press on a list shown an entry at a time: the cursor before and after it,
// and whether it moved (the select beep) or stayed (the cancel beep).
struct CursorStep {
    Action press;
    int64_t from, to;
    bool moves;
};
inline void expect_steps(MeleeWorld& w, std::initializer_list<CursorStep> steps) {
    for (const CursorStep& s : steps) {
        w.global().Select = s.from;
        w.clear_beeps();
        w.press(s.press);
        EXPECT_EQ(w.global().Select, s.to) << s.from;
        EXPECT_EQ(w.beeps(), Beeps{s.moves ? "select.wav" : "cancel.wav"}) << s.from;
    }
}

}  // namespace nubra::test::melee
