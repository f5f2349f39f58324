// What the paged information screens share (the creature's and the keeper's
// profiles, the record pages): one group of nodes a page, only the current one
// shown over its frame of the screen picture, page moves with the direction
// buttons, values written beside the captions the picture prints, and the
// portrait page.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/narrow_label.hpp"
#include "game/screen.hpp"

namespace nubra {

class InfoPages : public Screen {
public:
    using Screen::Screen;

    // The pictures' layout (tools/assetgen/info_art.cpp draws the same): five
    // rows of a caption on the left and its value ending at kValueRight.
    static constexpr double kRowTop = 30, kRowStep = 16;
    static constexpr double kValueRight = 166;
    // The portrait page: the colour portrait's box, the name, the gender, the types.
    static constexpr double kPortraitX = 12, kPortraitY = 28;
    static constexpr double kNameX = 84, kNameY = 32;
    static constexpr double kGenderY = 46;
    static constexpr double kTypesY = 74, kType2X = 124;
    // The bar pages: two needs, each a caption row and a bar under it.
    static constexpr double kBarX = 14, kBarW = 152, kBarH = 8;
    static constexpr double kBarCaptionY[2] = {34, 70};
    static constexpr double kBarY[2] = {46, 82};

protected:
    // A new page; pages are shown in the order they were made.
    engine::Node& add_page();
    int page() const { return int(global.Select); }
    int pages() const { return int(pages_.size()); }
    // Shows the page under the cursor, over frame `frame` of the picture (-1: the
    // page's own number).
    void show_page(int frame = -1);
    // Up or left to the previous page, down or right to the next, with the select
    // beep; past either end the cancel beep unless `silent_ends`. True when the
    // press was one of these; `moved` tells whether the page changed.
    bool page_buttons(const engine::InputEvent& ev, bool silent_ends, bool& moved);

    double row_y(int row) const { return row_top + row_step * row; }
    double row_top = kRowTop, row_step = kRowStep;
    // A value ending at the right edge of row `row` (in the font's 8-pixel letters).
    engine::Label& value(engine::Node& page, int row, const std::string& s, const std::string& name = {});
    // A long value (a name) in 6-pixel letters, cut to `max_chars`.
    NarrowLabel& narrow_value(engine::Node& page, int row, const std::string& s, int max_chars,
                              const std::string& name = {});
    // The portrait page of a creature or of the keeper.
    struct Looks {
        int64_t species = -1, form = 1, alt = 0, gender = 0;
        std::string nickname;
    };
    void portrait_page(engine::Node& page, const Looks& who);
    // A need's bar on bar row `row` (0 or 1) with its value written above it.
    void need_bar(engine::Node& page, int row, const std::string& need, double v);
    // The level page of a creature's or the keeper's core (`who`): level,
    // experience, what the next level lacks, battles and wins.
    void level_page(engine::Node& page, Ref who, int64_t battles, int64_t wins);

    // The portrait page shows in full colour, the others over the skin's sheet.
    void sheet_for_page();

    // A profile's way back: the opener's name it leaves and where it goes, by the
    // opener's name.
    struct Caller {
        std::string_view caller;
        std::string_view back_name;
        std::string_view back_to;
    };
    // Puts the skin's sheet back and goes back to the opener by its row of
    // `callers`; with no row it stays (there is no way back from here).
    template <std::size_t N>
    void go_back(const Caller (&callers)[N]) {
        shell.change_sheet();
        const Caller* c = caller_row(callers);
        if (!c) return;
        global.Screen = c->back_name;
        go(c->back_to);
    }

private:
    std::vector<engine::Node*> pages_;
};

}  // namespace nubra
