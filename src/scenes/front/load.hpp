// The title's load screen: reads slot 1 or 2 into the game and, after a short
// wait, enters the home screen.
#pragma once

#include <filesystem>

#include "game/screen.hpp"

namespace nubra {

class Load : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

    static constexpr double kWait = 3.0;  // seconds between the load and the home screen

private:
    bool load_save(const std::filesystem::path& file);
    bool loaded_ = false;  // a slot was read during this visit
};

}  // namespace nubra
