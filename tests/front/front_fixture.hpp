// A test world with small data tables of its own, all in one folder, and stand-ins
// for the screens that other parts of the game build.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/device.hpp"
#include "support/world.hpp"

namespace nubra::test {

// Screens of other parts of the game, by stem; the tests only check the switch.
inline const std::vector<std::string> kStandIns = {"scene_slot",     "scene_mode",  "scene_omake", "scene_home",
                                                   "scene_gamemenu", "scene_intro", "scene_origin"};

class FrontTest : public ::testing::Test, public TestWorld {
protected:
    FrontTest() : TestWorld(front_world()) {
        table("data", "Update,Revision,ClockRate\n1.4b,23.5,1\n");
        // 25 skins for the first edition, one for the second; every skin has a sheet.
        std::string shell = "ID,Shell,SheetID\n", red = "ID,Shell\n";
        for (int i = 0; i < 25; ++i) {
            shell += std::to_string(i) + ",Skin" + std::to_string(i) + "," + std::to_string(i % 4 + 1) + "\n";
            red += std::to_string(i) + ",Skin" + std::to_string(i) + "\n";
        }
        table("shell", shell);
        table("Red_shell", red);
        table("Blue_shell", "ID,Shell\n7,Cobalt\n");
    }

    // Builds the game (every screen registered, stand-ins for the others).
    Game& make(const std::string& platform = "Linux") {
        build(options(platform));
        for (const auto& stem : kStandIns) blank(stem);
        show("scene_origin");
        return *game;
    }

    // Enters `stem` as if the screen named `previous` had just been shown.
    void enter(const std::string& stem, const std::string& previous, int64_t cursor = 0) {
        if (!game) make();
        game->global.Select = cursor;
        mark();
        test::enter(*game, stem, previous);
    }

    void press(engine::Action a) { test::press(*game, a); }
    void type(const std::string& text) { test::type(*game, text); }

    // The beeps started since the last mark, by name ("accept", "cancel", ...).
    void mark() { mark_ = backend.sounds.size(); }
    std::vector<std::string> beeps() const {
        std::vector<std::string> out = beeper_files(backend, mark_);
        for (auto& name : out) name = std::filesystem::path(name).stem().string();
        return out;
    }

    std::string stem() const { return game->engine.current_stem(); }

    // Writes a save record into a slot file as the game would.
    void write_slot(const std::string& file, const Value& record) {
        ASSERT_TRUE(game->global.write_record_file(user_dir() / file, record));
    }

    TempDir& dir = res;  // the tables under res/data, the user folder under user/

private:
    static WorldOptions front_world() {
        WorldOptions o = fixture_world();
        o.user_dir = "user";
        return o;
    }
    size_t mark_ = 0;
};

using Beeps = std::vector<std::string>;

}  // namespace nubra::test
