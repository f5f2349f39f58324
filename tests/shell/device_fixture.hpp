// A whole device in a test world, with a small data folder of its own and a fresh
// user folder, for driving screens from tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/device.hpp"
#include "support/world.hpp"

namespace nubra::test {

// Stands in for a screen that another part of the game provides: notes the name
// it found in global.Screen and the buttons it was given.
class StandIn : public engine::Scene {
public:
    StandIn(Game& g, std::vector<std::string>& log, std::string stem) : g_(g), log_(log), stem_(std::move(stem)) {}
    void enter() override { log_.push_back(stem_ + " after " + g_.global.Screen); }
    void input(const engine::InputEvent& ev) override {
        if (ev.type == engine::InputEvent::Type::Pressed)
            log_.push_back(stem_ + " got " + std::string(engine::action_name(ev.action)));
    }

private:
    Game& g_;
    std::vector<std::string>& log_;
    std::string stem_;
};

class DeviceTest : public ::testing::Test, public TestWorld {
protected:
    static constexpr const char* kDataTable = "Update,Revision,ClockRate\n12,3,1\n,,\n";
    // Skin n uses sheet pair SheetID; skin 0 the pair 0.
    static constexpr const char* kShellTable = "SheetID\n0\n2\n3\n";

    DeviceTest() : TestWorld(fixture_world()) {
        table("data", kDataTable);
        table("shell", kShellTable);
    }
    ~DeviceTest() override { game.reset(); }  // its stand-ins write to `log`

    // Builds the device without showing a screen.
    Game& build(const std::string& platform = "Linux") { return make_game(options(platform)); }
    // Builds the device and starts it on its first screen, with stand-ins for the
    // screens that follow the ones under test.
    Game& boot(const std::string& platform = "Linux",
               std::vector<std::string> stand_ins = {"scene_menu", "scene_reset"}) {
        build(platform);
        start();
        for (const auto& s : stand_ins) stand_in(s);
        return *game;
    }
    // Registered after start() so that it wins over a real screen of that stem.
    void stand_in(const std::string& stem) {
        game->engine.register_scene(stem, [this, stem] { return std::make_unique<StandIn>(*game, log, stem); });
    }

    void press(engine::Action a) { test::press(*game, a); }
    // Sends several presses, one after the other.
    void press_all(std::initializer_list<engine::Action> as) {
        for (auto a : as) press(a);
    }
    void advance(double s) { test::advance(*game, s); }

    // The last sound the beeper started ("" none), as a file name.
    std::string beep() const {
        const std::string& s = game->engine.player(engine::Player::Beeper).sound;
        size_t slash = s.rfind('/');
        return slash == std::string::npos ? s : s.substr(slash + 1);
    }
    int beeps() const { return game->engine.player(engine::Player::Beeper).started; }
    int count_out(const std::string& line) const {
        int n = 0;
        for (const auto& l : console().out_lines()) n += l == line;
        return n;
    }

    std::vector<std::string> log;  // what the stand-ins saw
};

}  // namespace nubra::test
