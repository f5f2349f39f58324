// A game on the headless backend with small tables of its own for the
// information screens: two species with known types, personalities with known
// ready frames, villages, ranks with thresholds that differ row by row, items.
// Screens the information screens lead to can stand in as empty screens, so a
// road is followed by the stem it reaches and the name it hands over.
#pragma once

#include <gtest/gtest.h>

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
#include "scenes/registry.hpp"
#include "support/device.hpp"
#include "support/world.hpp"

namespace nubra::test::info {

// Species (row = id).
enum Sp : int64_t {
    kPebble,  // Earth and Flora
    kWisp,    // Shade alone ("None" second)
    kKeeper,  // the keeper: Fire and Water
};

inline std::string species_csv() {
    return "Species,Type 1,Type 2,Ability1ID,Ability2ID,Capacity\n"
           "Pebble,Earth,Flora,-,-,1\n"
           "Wisp,Shade,None,-,-,1\n"
           "Keeper,Fire,Water,-,-,1\n";
}

// Ranks 1..12 at rows 0..11: row r has the threshold 100 x (r + 1).
inline std::string ranks_csv() {
    std::ostringstream s;
    s << "Threshold,Cash,EXP\n";
    for (int r = 0; r < 12; ++r) s << 100 * (r + 1) << ",10,10\n";
    return s.str();
}

// Items (row = id): every one "Thing<id>" with 3 uses and quality 80.
inline std::string items_csv() {
    std::ostringstream s;
    s << "Label,Type,Category,Uses,Quality\n";
    for (int id = 0; id <= 40; ++id) s << "Thing" << id << ",Tool,Tool,3,80\n";
    return s.str();
}

class StandIn : public Screen {
public:
    using Screen::Screen;
};

using Beeps = std::vector<std::string>;
using engine::Action;

class InfoGame : public PlayWorld {
public:
    // `stand_ins`: screens replaced by empty ones, to see where a road leads.
    explicit InfoGame(std::initializer_list<std::string_view> stand_ins = {}) : PlayWorld(fixture_world()) {
        table("data", "Update,Revision,ClockRate,RefreshRate,EventRate,StartingHour\n1,1,1000,1000,1000,6\n");
        table("species", species_csv());
        table("types", "Fire,Water,Earth,Flora,Shade,None\n0,1,3,7,8,10\n");
        table("personalities", "Personality,NatureFrame,ReadyFrame\nPlain,2,10\nSunny,5,3\nGrim,6,9\n");
        table("colonies", "Label1\nCrossway\nLanternhollow\n");
        table("ranks", ranks_csv());
        table("items", items_csv());
        table("forms", "Decay,Power\n1,1\n1,1\n");
        table("shell", "SheetID\n3\n");
        build();
        for (std::string_view stem : stand_ins) stand_in<StandIn>(std::string(stem));
        stand_in<StandIn>("scene_stand_in");
        show("scene_stand_in");
        Ref k = N()["Player"];
        k["Species"].set(Value(int64_t(kKeeper)));
        k["Nickname"].set(Value("Kay"));
    }

    Ref creature(int64_t slot) { return N()["Party"][Key(slot)]; }
    Ref core(int64_t slot) { return creature(slot)["Core"]; }

    // A creature of `species` in `slot`, named "C<slot>"; made active when told.
    Ref put(int64_t slot, int64_t species = kPebble, bool active = false) {
        creature(slot).set(Global::blank_creature());
        Ref k = core(slot);
        k["Species"].set(Value(species));
        k["Nickname"].set(Value("C" + std::to_string(slot)));
        k["Status"].set(Value(0));
        if (active) N()["Core"]["Active"].set(Value(slot));
        return k;
    }
    // The party's creatures in `slots`, the first of `active` made active.
    void party(std::initializer_list<int64_t> slots, int64_t active) {
        for (int64_t s : slots) put(s, kPebble, s == active);
    }

    // Opens the screen for the creature in `slot` (the selection cell 0).
    void open(const std::string& stem, const std::string& from, int64_t slot) {
        global().Selected[0] = Value(slot);
        enter(stem, from);
    }
    // Whether the node and every node above it are shown.
    bool shown(const std::string& name) {
        engine::Node* n = node(name);
        if (!n) return false;
        for (; n; n = n->parent())
            if (!n->visible) return false;
        return true;
    }
    // The frame of the screen's own picture, the first sprite under the root.
    int picture_frame() {
        for (const auto& n : game->engine.current()->root().children())
            if (auto* s = dynamic_cast<engine::Sprite*>(n.get())) return s->frame;
        return -1;
    }
    // Whether a line on the error stream holds `part`.
    static bool err_has(const std::string& part) {
        for (const std::string& l : console().err_lines())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    bool blank_sheet() const { return game->shell.background_sheet().find("screen_1_bg") != std::string::npos; }
};

}  // namespace nubra::test::info
