// A test world with small tables of its own, for the home screens: one reference
// creature species, one keeper species, timer periods chosen by the test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/screen.hpp"
#include "support/device.hpp"
#include "support/world.hpp"

namespace nubra::test {

struct Rates {
    double clock = 1000, refresh = 1000, event = 1000;
};

// Stands in for a screen another part of the game builds.
class HomeStandIn : public Screen {
public:
    using Screen::Screen;
};

inline constexpr int64_t kSpecies = 1;        // the reference creature
inline constexpr int64_t kKeeperSpecies = 2;  // the keeper

class HomeGame : public PlayWorld {
public:
    explicit HomeGame(Rates r = {}) : PlayWorld(fixture_world()) {
        table("data", "Update,Revision,ClockRate,RefreshRate,EventRate,StartingHour\n1,1," + num(r.clock) + "," +
                          num(r.refresh) + "," + num(r.event) + ",6\n");
        table("species",
              "Species,Ability1ID,Ability2ID,Lifespan,Compliance,Pitch,Moxie,Family,Race,Class,Power,Capacity\n"
              "Nobody,-,-,0,0,0,0,Primal,Animals,Chaser,0,0\n"
              "Ref,-,-,100,2,1,1,Primal,Animals,Chaser,5,1\n"
              "Keeper,92,-,100,0,0,0,Primal,Lox,Chaser,50,1\n");
        table("forms", "Decay,Power\n1,1\n1,1\n");
        table("personalities",
              "Personality,Affliction,Adjustment,Agitation,Activity,NatureFrame,ReadyFrame\n"
              "None,0,0,0,0,0,0\nCalm,2,1,1,3,12,13\n");
        table("shell", "SheetID\n1\n");
        build();
        global().N()["Player"]["Species"].set(Value(kKeeperSpecies));
        for (const char* stem :
             {"scene_info_profile", "scene_info_profile_player", "scene_homemenu_duty", "scene_active_death",
              "scene_info_player", "scene_info_record", "scene_party_select", "scene_gear_care", "scene_gear_carton",
              "scene_gear_item", "scene_game_train", "scene_play_quest", "scene_play_battle", "scene_play_travel",
              "scene_menu_data", "scene_menu_setup", "scene_omake_dex", "scene_menu_quit", "scene_stand_in"})
            stand_in<HomeStandIn>(stem);
        show("scene_stand_in");
    }

    Ref creature(int64_t slot) { return global().N()["Party"][Key(slot)]; }

    // A well reference creature in `slot`, made active.
    Ref put_creature(int64_t slot = 1) {
        Ref c = creature(slot);
        c.set(Global::blank_creature());
        c["Core"]["Species"].set(Value(kSpecies));
        c["Core"]["Status"].set(Value(0));
        c["Core"]["Age"].set(Value(10));
        c["Core"]["isActionable"].set(Value(true));
        c["Personality"][1].set(Value(1));
        c["Personality"][2].set(Value(1));
        fill_needs(slot);
        global().N()["Core"]["Active"].set(Value(slot));
        return c;
    }

    // The sounds the beeper started since the last clear, by file name.

private:
    static std::string num(double v) {
        std::string s = std::to_string(v);
        return s;
    }
};

}  // namespace nubra::test
