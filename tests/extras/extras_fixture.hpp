// A game on the headless backend with small tables of its own, for the extras
// (the creature index, profiles and the practice) and the training minigames:
// an index of a chosen size, a few species with their profile columns, three
// personalities, and a creature made active in the party.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/console.hpp"
#include "core/random.hpp"
#include "core/serial.hpp"
#include "engine/headless.hpp"
#include "game/game.hpp"
#include "records/temp_dir.hpp"
#include "scenes/registry.hpp"
#include "support/device.hpp"
#include "support/world.hpp"

namespace nubra::test {

// A dex table of `rows` entries: row n shows species n % 4 as number n + 1;
// every fifth row cannot be viewed, and the last row is the secret entry.
inline std::string dex_table(int rows) {
    std::string csv = "ID,Dex,Breed,Bias,Update,isViewable\n";
    for (int n = 0; n < rows; ++n) {
        const bool last = n == rows - 1 && rows > 1;
        csv += std::to_string(n % 4) + "," + (last ? "219" : std::to_string(n + 1)) + ",Breed" + std::to_string(n) +
               ",Likes row " + std::to_string(n) + "," + (last ? "???" : "OG") + "," +
               (last || n % 5 == 4 ? "FALSE" : "TRUE") + "\n";
    }
    return csv;
}

// Personalities by what the games read: 1 Activity 3 / Agitation 4, 2 Activity 5
// / Agitation 1, 3 Activity 2 / Agitation 0.
inline constexpr int64_t kSteady = 1, kLively = 2, kCalm = 3;
inline constexpr int64_t kSpecies = 1;  // Capacity 3: an injury counts 5 ticks
inline constexpr int64_t kCapacity = 3;

class ExtrasGame : public PlayWorld {
public:
    explicit ExtrasGame(const std::string& dex = dex_table(25)) : PlayWorld(fixture_world()) {
        table("data", "Update,Revision,ClockRate,RefreshRate,EventRate,StartingHour\n1,1,1000,1000,1000,6\n");
        // Skin 0 uses sheet pair 2, so the skin's sheets and the plain pair 1 differ.
        table("shell", "SheetID\n2\n");
        table("types", "Fire,Water,None\n0,1,2\n");
        table("dex", dex);
        table("species",
              "Species,Type 1,Type 2,Weak A,Weak B,Resist A,Resist B,HP,ATK,DEF,SPD,Biome1,Biome2,Capacity\n"
              "Emberpup,Fire,None,Water,Earth,Fire,Ice,30,40,25,35,Meadow,Meadow,1\n"
              "Reedling,Water,Fire,Spark,Flora,Water,Fire,41,22,38,17,Marsh,Woodland,3\n"
              "Pebblet,Fire,Water,Ice,Metal,Earth,Air,55,31,60,12,Caverns,Highland,2\n"
              "Gustkit,Water,None,Ice,Spark,Air,Flora,20,33,18,70,Highland,Highland,1\n");
        table("personalities", "Personality,Activity,Agitation\nNone,0,0\nSteady,3,4\nLively,5,1\nCalm,2,0\n");
        build();
        blank("scene_stand_in");
        show("scene_stand_in");
    }

    Ref creature(int64_t slot = 1) { return global().N()["Party"][Key(slot)]; }

    // A well creature of species 1 in `slot`, made active, with 100 of every need.
    Ref put_creature(int64_t slot = 1, int64_t personality = kSteady) {
        Ref c = creature(slot);
        c.set(Global::blank_creature());
        c["Core"]["Species"].set(Value(kSpecies));
        c["Core"]["Status"].set(Value(0));
        c["Core"]["isActionable"].set(Value(true));
        c["Core"]["EXP"].set(Value(5));
        c["Personality"][1].set(Value(personality));
        c["Personality"][2].set(Value(personality));
        fill_needs(slot);
        global().N()["Core"]["Active"].set(Value(slot));
        return c;
    }
    std::string record() { return serialize(global().Nubra); }

    // Enters a screen as if coming from the screen named `from`; the beeps heard
    // are counted from here on.
    void enter(std::string_view stem, std::string_view from) {
        heard_ = backend.sounds.size();
        test::enter(*game, std::string(stem), std::string(from));
    }
    using PlayWorld::press;
    void press(engine::Action a, int times) {
        for (int i = 0; i < times; ++i) press(a);
    }

    // The beeps since the last call (or the last enter), by file name.
    std::vector<std::string> beeps() {
        std::vector<std::string> out = beeper_files(backend, heard_);
        heard_ = backend.sounds.size();
        return out;
    }
    std::string text(const std::string& name) {
        auto* l = node<engine::Label>(name);
        return l ? l->text : "<no label " + name + ">";
    }

private:
    size_t heard_ = 0;
};

using Beeps = std::vector<std::string>;

}  // namespace nubra::test
