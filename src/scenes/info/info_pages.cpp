/*
 * Keeps the pages of an information screen as nodes under the root, in the order of pages_, with
 * global.Select as the current page number. A derived screen adds its pages on entry and fills
 * them with the helpers here. On a press, page_buttons() moves Select but redraws nothing, so the
 * screen must follow a move with show_page() and, where the portrait is page 0, sheet_for_page().
 */
#include "scenes/info/info_pages.hpp"

#include <algorithm>

#include "game/home_life.hpp"
#include "game/info.hpp"
#include "game/pictures.hpp"

namespace nubra {

namespace {
constexpr double kLetter = 8;  // the font's advance
constexpr engine::Rgba kTrack{138, 156, 104, 255};
}  // namespace

// The name takes the count before the push, so the first page is Page0, matching its value of
// Select.
engine::Node& InfoPages::add_page() {
    auto& p = root().add<engine::Node>();
    p.name = "Page" + std::to_string(pages_.size());
    pages_.push_back(&p);
    return p;
}

// The frame changes the picture alone: page 2 shown with frame 3 still displays the nodes of page
// 2.
void InfoPages::show_page(int frame) {
    for (size_t i = 0; i < pages_.size(); ++i) pages_[i]->visible = int64_t(i) == global.Select;
    if (picture) picture->frame = frame < 0 ? page() : frame;
}

bool InfoPages::page_buttons(const engine::InputEvent& ev, bool silent_ends, bool& moved) {
    using engine::Action;
    moved = false;
    const bool back = ev.pressed(Action::Up) || ev.pressed(Action::Left);
    const bool on = ev.pressed(Action::Down) || ev.pressed(Action::Right);
    if (!back && !on) return false;
    // Back wins when both directions are pressed. With eight pages, a step on from page 7 gives 8,
    // which is out of range, so Select stays 7 and the press still counts as handled.
    const int to = page() + (back ? -1 : 1);
    if (to < 0 || to >= pages()) {
        if (!silent_ends) shell.beeper_cancel();
        return true;
    }
    global.Select = to;
    moved = true;
    shell.beeper_select();
    return true;
}

engine::Label& InfoPages::value(engine::Node& page, int row, const std::string& s, const std::string& name) {
    auto& l = page.add<engine::Label>(s);
    l.name = name;
    l.color = kInk;
    // Right-aligned by counting characters: "12/5" has four, so it starts at 166 - 32 = 134. The
    // count is in bytes, so the text must use one byte a letter.
    l.x = kValueRight - kLetter * double(s.size());
    l.y = row_y(row);
    return l;
}

NarrowLabel& InfoPages::narrow_value(engine::Node& page, int row, const std::string& s, int max_chars,
                                     const std::string& name) {
    auto& l = page.add<NarrowLabel>();
    l.name = name;
    l.color = kInk;
    l.text = s;
    l.max_chars = max_chars;
    // Measured only after the text and its limit are set, since the width depends on them.
    l.x = kValueRight - double(l.pixel_width());
    l.y = row_y(row);
    return l;
}

void InfoPages::level_page(engine::Node& page, Ref who, int64_t battles, int64_t wins) {
    value(page, 0, info::number_text(who["Level"].get()), "Level");
    value(page, 1, info::number_text(who["EXP"].get()), "EXP");
    value(page, 2, info::number_text(info::exp_to_go(who["Level"].get(), who["EXP"].get())), "ToGo");
    value(page, 3, std::to_string(battles), "Battles");
    value(page, 4, std::to_string(wins), "Wins");
}

// Only the pages on either side of the change act: 0 blanks the sheet and 1 brings it back. Later
// pages inherit it, which holds because page_buttons() moves one page at a time.
void InfoPages::sheet_for_page() {
    if (page() == 0)
        shell.blank_sheet();
    else if (page() == 1)
        shell.change_sheet();
}

void InfoPages::portrait_page(engine::Node& page, const Looks& who) {
    // Anything but 1 counts as 0, so colour_frame() receives only 0 or 1 for either argument.
    const int64_t gender = who.gender == 1 ? 1 : 0;
    const int64_t alt = who.alt == 1 ? 1 : 0;
    auto& portrait = page.add<engine::Sprite>(species_colours(who.species, who.form), 4, 1);
    portrait.name = "Portrait";
    portrait.x = kPortraitX;
    portrait.y = kPortraitY;
    portrait.frame = colour_frame(alt, gender);
    portrait.visible = who.species >= 0;

    auto& name = page.add<NarrowLabel>();
    name.name = "Nickname";
    name.color = kInk;
    name.text = who.nickname;
    name.max_chars = 14;  // to the screen's right edge
    name.x = kNameX;
    name.y = kNameY;

    auto& g = page.add<engine::Sprite>("res/screen/gender.png", 2, 1);
    g.name = "Gender";
    g.x = kNameX;
    g.y = kGenderY;
    g.frame = int(gender);

    // The species' types; a creature of one type shows no second badge.
    const Table& species = global.table("species");
    // Row 0 gives the badge frame for a type's name. The column count is the number of frames in
    // the strip, kept at 1 or more so that an empty table never yields zero frames.
    const Value& frames = global.table("types").row(0);
    const int icons = std::max<int>(1, int(global.table("types").columns().size()));
    const double xs[2] = {kNameX, kType2X};
    const char* columns[2] = {"Type 1", "Type 2"};
    for (int i = 0; i < 2; ++i) {
        auto& badge = page.add<engine::Sprite>("res/screen/types.png", icons, 1);
        badge.name = i == 0 ? "Type1" : "Type2";
        badge.x = xs[i];
        badge.y = kTypesY;
        // Hidden until proven: a missing species row, an empty type or one without a whole-number
        // frame skips the rest and leaves the badge unseen.
        badge.visible = false;
        if (!species.has_row(who.species)) continue;
        const Value& type = species.cell(who.species, columns[i]);
        if (!type.is_text() || type.s() == "None" || type.s() == "-") continue;
        const Value* frame = frames.find(Key(type.s()));
        if (!frame || !frame->is_int()) continue;
        badge.frame = int(frame->i());
        badge.visible = true;
    }
}

// The bar gets the exact value and the caption the cut one, so 49.9 fills the bar to 49.9 but
// reads 49. The row indexes two-element arrays and must be 0 or 1.
void InfoPages::need_bar(engine::Node& page, int row, const std::string& need, double v) {
    auto& b = page.add<engine::Bar>();
    b.name = need;
    b.x = kBarX;
    b.y = kBarY[row];
    b.w = int(kBarW);
    b.h = int(kBarH);
    b.max = home::kNeedCap;
    b.value = v;
    // A faint track keeps an empty bar visible.
    b.fg = kInk;
    b.bg = kTrack;
    const std::string shown = std::to_string(Value(v).i());  // whole, cut toward zero
    auto& l = page.add<engine::Label>(shown);
    l.name = need + "Value";
    l.color = kInk;
    l.x = kValueRight - kLetter * double(shown.size());
    l.y = kBarCaptionY[row];
}

}  // namespace nubra
