// The name entry of a new game: the keeper's name, the starter's, or the two
// imported creatures' one after the other. Its role is the name of the screen
// that opened it; it writes a name into global.Screen only when it moves on or
// back.
#pragma once

#include <string_view>

#include "game/screen.hpp"

namespace nubra {

class Nickname : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    enum class Named { Keeper, First, Second };
    // A move on: the name written into global.Screen (empty keeps it) and the stem
    // switched to (empty: the role of that name on this screen, with the field
    // cleared).
    struct Step {
        std::string_view name;
        std::string_view to;
    };
    struct Role {
        std::string_view caller;
        const char* prompt;
        Named named;  // whose name accept stores
        Step accept, cancel;
    };
    static const Role kRoles[];

    void accept();
    void cancel();
    void step(const Step& s);
    void show_role();

    engine::TextField* field_ = nullptr;
    engine::Label* prompt_ = nullptr;
};

}  // namespace nubra
