// A small world for the new-game tests: fixture tables of our own (so that exact
// numbers are known), a temporary data folder, a headless game with every screen
// registered, and stand-ins for the screens other parts of the game provide.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/screen.hpp"
#include "newgame/fixture_tables.hpp"
#include "records/value_print.hpp"
#include "scenes/registry.hpp"
#include "support/device.hpp"
#include "support/world.hpp"

namespace nubra::test::newgame {

inline void write_tables(const TempDir& res) {
    res.write("res/data/species.csv", species_csv());
    res.write("res/data/personalities.csv", personalities_csv());
    res.write("res/data/players.csv", players_csv());
    res.write("res/data/starters.csv", "ID,Species,Type 1,Type 2\n2,Sp2,Fire,-\n3,Sp3,Water,Fire\n10,Sp10,Fire,-\n");
    res.write("res/data/colonies.csv", colonies_csv());
    res.write("res/data/diets.csv",
              "Meaty,Veggie,Fishy,Flighty,Dairy,Eggy,Grain,Candy,Pastry\n"
              "FALSE,FALSE,FALSE,FALSE,FALSE,FALSE,FALSE,FALSE,FALSE\n"
              "TRUE,TRUE,TRUE,TRUE,TRUE,TRUE,TRUE,TRUE,TRUE\n");
    res.write("res/data/data.csv",
              "Update,Revision,ClockRate,RefreshRate,EventRate,StartingHour\n12,3.5,1,2,3,9\n12,3.5,1,2,3,10\n");
    res.write("res/data/transfer.csv", kTransferCsv);
    res.write("res/data/Red_villages.csv", "ID,Name1\n4,Ashford\n7,Brine\n");
    res.write("res/data/Blue_villages.csv", "ID,Name1\n2,Cobble\n9,Dune\n5,Elm\n");
    res.write("res/data/types.csv", "Fire,Water\n0,1\n");
    res.write("res/data/shell.csv", "SheetID\n4\n");
}

// A screen of another part of the game, standing in until that part is built.
class NewGameStandIn : public Screen {
public:
    using Screen::Screen;
    void enter() override {}
};

// The slot warning as the slot screen relies on it.
class SavePresentStandIn : public Screen {
public:
    using Screen::Screen;
    void enter() override {
        shell.beeper_cancel();
        global.Select = 0;
    }
    void input(const engine::InputEvent& ev) override {
        if (ev.pressed(engine::Action::Accept)) go("scene_mode");
        if (ev.pressed(engine::Action::Cancel)) go("scene_slot");
    }
};

class World : public TestWorld {
public:
    // On the fixture tables, or on the game's own (`own_tables`).
    explicit World(bool own_tables = false) : TestWorld(options_for(own_tables)) {
        if (!own_tables) write_tables(res);
        build();
        stand_in<SavePresentStandIn>("scene_save_present");
        stand_in<NewGameStandIn>("scene_menu");
        // Screens of other parts stand in even once built, so these tests see only the road.
        stand_in<NewGameStandIn>("scene_home");
        stand_in<NewGameStandIn>("scene_nickname_game");
        global().launch_game();
        console().clear();
    }

    Ref N() { return game->global.N(); }
    std::string scene() const { return game->engine.current_stem(); }

    // Opens a screen as if the screen named `previous` had been shown before.
    void open(const std::string& stem, const std::string& previous) { test::enter(*game, stem, previous); }

    void press(engine::Action a) { test::press(*game, a); }
    void type(const std::string& text) { test::type(*game, text); }
    void wait(double seconds) { test::advance(*game, seconds); }

    // The beeps started since the last call, by sound file name.
    std::vector<std::string> beeps() {
        std::vector<std::string> out = beeper_files(backend, seen_);
        seen_ = backend.sounds.size();
        return out;
    }
    // The one beep since the last call ("" none; "many" when more than one).
    std::string beep() {
        auto b = beeps();
        if (b.empty()) return "";
        return b.size() == 1 ? b[0] : "many";
    }

    // Nodes of the screen shown now.
    template <class T>
    std::vector<const T*> nodes() const {
        std::vector<const T*> out;
        collect(game->engine.current()->root(), out);
        return out;
    }
    // The visible sprite whose picture names `picture` ("" when none; nullptr).
    const engine::Sprite* sprite(const std::string& picture) const {
        for (const auto* s : nodes<engine::Sprite>())
            if (s->visible && s->texture == picture) return s;
        return nullptr;
    }
    bool label_shown(const std::string& text) const {
        for (const auto* l : nodes<engine::Label>())
            if (l->visible && l->text == text) return true;
        return false;
    }
    int saves() const {
        int n = 0;
        for (const auto& line : console().out_lines()) n += line == "Saving dreams...";
        return n;
    }

private:
    static WorldOptions options_for(bool own_tables) {
        WorldOptions o = fixture_world();
        if (own_tables) o.tables = game_tables();
        o.seed = 20260101;
        return o;
    }
    template <class T>
    static void collect(const engine::Node& n, std::vector<const T*>& out) {
        for (const auto& c : n.children()) {
            if (const T* t = dynamic_cast<const T*>(c.get())) out.push_back(t);
            collect(*c, out);
        }
    }
    size_t seen_ = 0;
};

}  // namespace nubra::test::newgame
