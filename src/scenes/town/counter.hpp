// A counter of the special place (the store, the transfer counter): arriving from
// the special place it first shows its room for 2 seconds with the find beep;
// back from one of its own screens it opens at once with the cancel beep. Its
// three choices act only while they are shown; cancel leaves at any time.
#pragma once

#include <string_view>

#include "game/screen.hpp"

namespace nubra {

class Counter : public Screen {
public:
    using Screen::Screen;
    void input(const engine::InputEvent& ev) override;

protected:
    // `cutaway`: the room shown on arrival; `menu`: one frame per choice;
    // `returns`: the names its own screens leave on their way back.
    void open(const char* cutaway, const char* menu, std::string_view name, Names returns);
    // Accept on a choice of the menu.
    virtual void pick(int64_t choice) = 0;

private:
    void show_menu(std::string_view name);
    engine::Sprite* cutaway_ = nullptr;
    bool menu_shown_ = false;
};

}  // namespace nubra
