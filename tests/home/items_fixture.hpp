// A game on the headless backend for the items at home: the care fixture's
// species with an items table of foods, drinks and tools of one and of several
// uses, stacks and eggs put straight into the record, and stand-ins for the
// screens the item screens lead to.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "care/care_fixture.hpp"
#include "core/console.hpp"
#include "core/random.hpp"
#include "engine/headless.hpp"
#include "game/game.hpp"
#include "game/global.hpp"
#include "records/temp_dir.hpp"
#include "support/device.hpp"
#include "support/world.hpp"

namespace nubra::test::items {

// Items (row = id), every other row a material of one use.
enum Item : int64_t {
    kApple = 1,    // food, one use
    kJuice = 2,    // drink
    kStew = 3,     // food of three uses
    kBanquet = 4,  // a feast tool of two uses
    kBell = 5,     // a noisy tool of five uses
    kPebble = 6,   // a material
    kCoil = 7,     // a material of five uses
    kRation = 75,
    kTonic = 176,  // a rouser, usable on an outing
    kSalve = 185,  // the cure
};

inline std::string items_csv() {
    std::ostringstream s;
    s << "Label,Type,Category,Flag,Effect,Modifier1,Modifier2,Size,Uses,Quality,Cost\n";
    for (int id = 0; id <= 190; ++id) {
        switch (id) {
            case kApple: s << "Apple,Food,Snack,-,40,Veggie,-,1,1,100,5\n"; break;
            case kJuice: s << "Juice,Drink,Drink,-,20,Veggie,-,1,1,100,5\n"; break;
            case kStew: s << "Stew,Food,Meal,-,40,Meaty,-,1,3,90,8\n"; break;
            case kBanquet: s << "Banquet,Tool,Feast,Feast,60,-,-,2,2,100,30\n"; break;
            case kBell: s << "Bell,Tool,Gadget,Noisy,0,-,-,1,5,100,12\n"; break;
            case kPebble: s << "Pebble,Material,Stone,-,0,-,-,1,1,100,1\n"; break;
            case kCoil: s << "Coil,Material,Metal,-,0,-,-,1,5,100,2\n"; break;
            case kRation: s << "Ration,Food,Meal,-,40,-,-,2,1,100,1\n"; break;
            case kTonic: s << "Tonic,Tool,Potion,Rouser,0,-,-,1,1,100,9\n"; break;
            case kSalve: s << "Salve,Tool,Remedy,Cure,0,-,-,1,1,100,9\n"; break;
            default: s << "Thing" << id << ",Material,Stone,-,0,-,-,1,1,100,1\n"; break;
        }
    }
    return s.str();
}

// The screens the item screens lead to, stood in by empty screens unless a test
// wants the game's own.
inline const std::vector<std::string>& default_stand_ins() {
    static const std::vector<std::string> stems = {"scene_home",
                                                   "scene_gear",
                                                   "scene_feed",
                                                   "scene_care_cure",
                                                   "scene_active_refuse",
                                                   "scene_stock_menu",
                                                   "scene_pouch_menu",
                                                   "scene_carton_menu",
                                                   "scene_shop_sell",
                                                   "scene_home_shop",
                                                   "scene_venture_useitem",
                                                   "scene_melee_useitem",
                                                   "scene_venture_itemmenu",
                                                   "scene_melee_itemmenu",
                                                   "scene_stand_in"};
    return stems;
}

class ItemsGame : public PlayWorld {
public:
    // `real` names screens that stay the game's own instead of their stand-ins.
    explicit ItemsGame(std::initializer_list<std::string> real = {}) : PlayWorld(fixture_world()) {
        table("data", "Update,Revision,ClockRate,RefreshRate,EventRate,StartingHour\n7,1,1,1,1,6\n");
        table("species", care::species_csv());
        table("items", items_csv());
        table("personalities", care::personalities_csv());
        table("diets",
              "Diet,Meaty,Veggie,Fishy,Flighty,Eggy,Dairy,Grain,Candy,Pastry,Fuel\n"
              "All,TRUE,TRUE,TRUE,TRUE,TRUE,TRUE,TRUE,TRUE,TRUE,TRUE\n");
        table("races", "Race,FeedBonus\nWraiths,4\nAnimals,10\nLox,7\n");
        table("forms", "Form,Decay,Power\nYoung,1,1\nNormal,1,1\nElder,1,1\n");
        table("shell", "SheetID\n1\n");
        build();
        for (const std::string& stem : default_stand_ins()) {
            bool keep = false;
            for (const std::string& r : real) keep = keep || r == stem;
            if (!keep) stand_in(stem);
        }
        show("scene_stand_in");
    }

    // Puts a stand-in in place of one of the game's own screens.
    void stand_in(const std::string& stem) { game->add<care::CareStandIn>(stem); }

    void put_stack(const char* mode, int64_t slot, const Value& st) { N()[mode][Key(slot)].set(st); }
    Value stack_in(const char* mode, int64_t slot) { return N()[mode][Key(slot)].get(); }
    // Every slot of a collection filled with one unit of `item`.
    void fill(const char* mode, int64_t item) {
        const int64_t last = std::string(mode) == "Pouch" ? 10 : 50;
        for (int64_t s = 1; s <= last; ++s) put_stack(mode, s, stack(item, 1, 1));
    }
    void put_egg(int64_t slot, int64_t species, int64_t egg_type) {
        N()["Carton"][Key(slot)].set(Dict{{"ID", species}, {"EggType", egg_type}});
    }

    // An active creature of `species` in `slot`, well, able and at home, who obeys
    // the next care without a draw unless told otherwise.
    Ref put_creature(int64_t slot = 1, int64_t species = care::kOmni, bool obedient = true) {
        Ref c = N()["Party"][Key(slot)];
        c.set(Global::blank_creature());
        Ref k = c["Core"];
        k["Species"].set(Value(species));
        k["Token"].set(Value(int64_t(2'000'000'000) + slot));
        k["Status"].set(Value(0));
        k["isActionable"].set(Value(true));
        k["isAvailable"].set(Value(true));
        k["isObedient"].set(Value(obedient));
        c["Personality"][1].set(Value(1));
        c["Personality"][2].set(Value(1));
        fill_needs(slot);
        N()["Core"]["Active"].set(Value(slot));
        return c;
    }

    // Enters as a player would, the console emptied first as well.
    void enter(std::string_view stem, std::string_view from) {
        console().clear();
        PlayWorld::enter(stem, from);
    }
    // A label's text, "<hidden>" when it is not shown.
    std::string label(const std::string& name) {
        auto* l = node<engine::Label>(name);
        return l && l->visible ? l->text : std::string("<hidden>");
    }
};

using Beeps = std::vector<std::string>;

}  // namespace nubra::test::items
