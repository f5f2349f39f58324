// The creature index: every row of the dex table, one at a time, with its
// creature, name, number, series and remark. Left and right step one row, up and
// down ten (up toward the end); accept opens the profile of a viewable entry;
// cancel goes back to whichever menu opened the index, whose name it keeps in
// global.Screen all along.
#pragma once

#include <memory>

#include "game/creature_view.hpp"
#include "game/list_arrows.hpp"
#include "game/screen.hpp"

namespace nubra {

class OmakeDex : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

    // The number shown for a row: the last row's is fixed, every other is its Dex
    // of the index's full count.
    static std::string number_text(int64_t row, int64_t rows, const Value& dex);
    // Frame of the position marker (the list arrows) and whether the bouncing
    // arrows show, for a row of a table of `rows`.
    struct Marker {
        int frame = 0;
        bool animated = false;
    };
    static Marker marker(int64_t row, int64_t rows);
    // Where a press moves the cursor; the cursor itself when the press is refused.
    static int64_t moved(engine::Action a, int64_t row, int64_t rows);
    // `text` broken at spaces into lines of at most `width` characters.
    static std::string word_wrap(const std::string& text, size_t width);

private:
    int64_t rows() const;
    void draw();
    void leave();

    Figure* creature_ = nullptr;
    std::unique_ptr<ListArrows> marker_;
    engine::Label* number_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* update_ = nullptr;
    engine::Label* bias_ = nullptr;
};

}  // namespace nubra
