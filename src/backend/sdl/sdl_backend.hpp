// The real device: an SDL2 window scaled by whole factors, with the game's own
// pictures and a two-player sound mixer on SDL audio. The only SDL code of the game.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "game/game.hpp"

namespace nubra::sdl {

struct WindowedOptions {
    GameOptions game;
    ScreenRegistry screens;
    std::optional<std::filesystem::path> script;  // play a script in real time
    std::filesystem::path screenshot_dir = ".";
    uint64_t seed = 0;
    bool seeded = false;
    // Stop after the first frame is shown (start-up measurement).
    bool exit_after_first_frame = false;
    // Work that waits until the first frame is shown (the player's start checks the
    // tables here, off the road to the first picture).
    std::function<void(Game&)> after_first_frame;
};

// Runs the game in a window until it quits; the process's exit code.
int run_windowed(const WindowedOptions& opts);

}  // namespace nubra::sdl
