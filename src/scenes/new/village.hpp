// The home village of a new game, from the edition's village list. It keeps the
// name of the screen it found, which tells it the road: "import_2" after the two
// imported creatures were named, else a chosen starter's.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class Village : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    const Table& villages() const;
    void update();
    engine::Label* name_ = nullptr;
};

}  // namespace nubra
