// Bringing two creatures over from an earlier device's memory file: shows them,
// and on accept, when both pass the checks, puts them into party slots 1 and 2.
#pragma once

#include "game/memory_import.hpp"
#include "game/screen.hpp"

namespace nubra {

class Import : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    void accept();
    MemoryReading reading_;
};

}  // namespace nubra
