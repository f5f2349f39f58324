// A running game on the headless backend with small data tables of its own, and
// stand-ins for the screens that other parts of the game build.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/console.hpp"
#include "engine/headless.hpp"
#include "game/game.hpp"
#include "records/temp_dir.hpp"
#include "scenes/registry.hpp"
#include "support/device.hpp"

namespace nubra::test {

// Screens of other parts of the game, by stem; the tests only check the switch.
inline const std::vector<std::string> kStandIns = {"scene_slot",     "scene_mode",  "scene_omake", "scene_home",
                                                   "scene_gamemenu", "scene_intro", "scene_origin"};

class FrontTest : public ::testing::Test {
protected:
    FrontTest() {
        console().set_echo(false);
        console().clear();
        dir.write("res/data/data.csv", "Update,Revision,ClockRate\n1.4b,23.5,1\n");
        // 25 skins for the first edition, one for the second; every skin has a sheet.
        std::string shell = "ID,Shell,SheetID\n", red = "ID,Shell\n";
        for (int i = 0; i < 25; ++i) {
            shell += std::to_string(i) + ",Skin" + std::to_string(i) + "," + std::to_string(i % 4 + 1) + "\n";
            red += std::to_string(i) + ",Skin" + std::to_string(i) + "\n";
        }
        dir.write("res/data/shell.csv", shell);
        dir.write("res/data/Red_shell.csv", red);
        dir.write("res/data/Blue_shell.csv", "ID,Shell\n7,Cobalt\n");
        std::filesystem::create_directories(user_dir());
    }

    std::filesystem::path user_dir() const { return dir / "user"; }

    // Builds the game (every screen registered, stand-ins for the others).
    Game& make(const std::string& platform = "Linux") {
        GameOptions o;
        o.res_root = dir.path();
        o.user_dir = user_dir();
        o.platform = platform;
        game = std::make_unique<Game>(backend, o);
        register_scenes(*game);
        for (const auto& stem : kStandIns)
            game->engine.register_scene(stem, [] { return std::make_unique<engine::Scene>(); });
        game->engine.start("scene_origin");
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
    Global& global() { return game->global; }

    // Writes a save record into a slot file as the game would.
    void write_slot(const std::string& file, const Value& record) {
        ASSERT_TRUE(game->global.write_record_file(user_dir() / file, record));
    }

    TempDir dir;
    engine::HeadlessBackend backend;
    std::unique_ptr<Game> game;

private:
    size_t mark_ = 0;
};

using Beeps = std::vector<std::string>;

}  // namespace nubra::test
