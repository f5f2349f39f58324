// What the four home menus share: a list picture with the cursor's frame, the entry
// beep by the screen left, accept on the entry under the cursor and cancel back home.
#pragma once

#include <string>

#include "game/screen.hpp"

namespace nubra {

class HomeMenu : public Screen {
public:
    using Screen::Screen;
    void input(const engine::InputEvent& ev) override;

protected:
    // Entry: beep by the previous name (none when unlisted), own name, cursor 0.
    void open(std::string_view name, const std::string& picture, int entries, Names accept, Names cancel);
    virtual void choose(int64_t entry) = 0;
    void refuse() { shell.beeper_cancel(); }
};

}  // namespace nubra
