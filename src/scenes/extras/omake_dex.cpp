/*
 * Browses the dex table one row at a time, with global.Select as the cursor that input, draw and
 * the profile hand-over share. A direction press goes through moved, and only a changed row is
 * stored and drawn again. draw fills the widgets that enter created, so enter must build them all
 * first. number_text, marker, moved and word_wrap are static and work from their arguments alone.
 */
#include "scenes/extras/omake_dex.hpp"

#include <algorithm>

#include "game/travel.hpp"

namespace nubra {

using engine::Action;

namespace {

constexpr const char* kPicture = "res/screen/extras_dex.png";
constexpr int64_t kLongStep = 10;
constexpr int kBiasChars = 18;  // the remark's box holds this many characters a line

}  // namespace

// The last row is tested first, so its own Dex value is ignored. Elsewhere a Dex of 7 gives
// "7/124", and a cell that is neither number nor text gives "?/124".
std::string OmakeDex::number_text(int64_t row, int64_t rows, const Value& dex) {
    if (row == rows - 1) return "219/???";
    return (dex.is_number() ? std::to_string(dex.i()) : dex.is_text() ? dex.s() : std::string("?")) + "/124";
}

OmakeDex::Marker OmakeDex::marker(int64_t row, int64_t rows) {
    // travel::marker is given the last index, not the count: a table of 125 rows passes 124.
    const travel::Marker m = travel::marker(row, rows - 1);
    return {m.frame, m.bobbing};
}

// Long steps stop at the ends instead of being refused: with 125 rows, Up from 118 goes to 124 and
// Down from 4 goes to 0. Only a press made at the end itself returns the same row, which input
// takes as a refusal.
int64_t OmakeDex::moved(Action a, int64_t row, int64_t rows) {
    const int64_t last = rows - 1;
    if (rows <= 0) return row;
    switch (a) {
        case Action::Left: return row > 0 ? row - 1 : row;
        case Action::Right: return row < last ? row + 1 : row;
        case Action::Up: return row < last ? std::min(row + kLongStep, last) : row;
        case Action::Down: return row > 0 ? std::max(row - kLongStep, int64_t(0)) : row;
        default: return row;
    }
}

// Builds the current line in `line` and moves it to `out` when the next word does not fit. The
// width must be at least 1, or cutting a long word would never shorten it.
std::string OmakeDex::word_wrap(const std::string& text, size_t width) {
    std::string out, line;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        std::string word = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // A word longer than a line is cut where the line ends.
        while (word.size() > width) {
            // The unfinished line is written out first, so the long word starts on a line of its
            // own. At width 18, a word of 40 is cut into 18, 18 and 4, and the next word may join
            // the last 4.
            if (!line.empty()) {
                out += line + "\n";
                line.clear();
            }
            out += word.substr(0, width) + "\n";
            word = word.substr(width);
        }
        // Two spaces in a row yield an empty word, which is skipped, so runs of spaces shrink to
        // one.
        if (!word.empty()) {
            if (line.empty())
                line = word;
            else if (line.size() + 1 + word.size() <= width)
                line += " " + word;
            else {
                out += line + "\n";
                line = word;
            }
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // The last line is still in `line` and is added without a line break after it.
    return out + line;
}

int64_t OmakeDex::rows() const { return int64_t(global.table("dex").size()); }

void OmakeDex::enter() {
    // Every entry is greeted alike, the way back from a profile too; the name of
    // the menu that opened the index stays in global.Screen.
    shell.beeper_accept();
    global.Select = 1;
    show_picture(kPicture, 1);

    creature_ = &root().add<Figure>();
    creature_->name = "Creature";
    creature_->centered = true;
    creature_->x = 32;
    creature_->y = 46;
    number_ = &text("", 82, 28);
    number_->name = "Number";
    name_ = &text("", 58, 40);
    name_->name = "Breed";
    update_ = &text("", 82, 52);
    update_->name = "Update";
    bias_ = &text("", 18, 80);
    bias_->name = "Bias";
    marker_ = std::make_unique<ListArrows>(root(), ListArrows::Names{"Marker", "MarkerAnim"});
    draw();
}

void OmakeDex::draw() {
    const int64_t n = rows();
    // An empty index stands on no row and shows nothing.
    if (n <= 0) {
        // With -1 no row is selected; accept and the direction keys test for an empty table
        // themselves and only beep.
        global.Select = -1;
        creature_->visible = false;
        marker_->set_visible(false);
        return;
    }
    // This also covers the first draw: enter starts on row 1, which becomes 0 in a table of one
    // row.
    global.Select = std::clamp<int64_t>(global.Select, 0, n - 1);
    const int64_t row = global.Select;
    marker_->show(row, n);

    const Table& dex = global.table("dex");
    const Value& id = dex.cell(row, "ID");
    creature_->visible = id.is_number();
    creature_->show({id.i(), 1, 0});
    // An entry that cannot be viewed shows only its shadow.
    creature_->modulate = dex.cell(row, "isViewable").s() == "TRUE" ? engine::kWhite : kInk;
    auto text_of = [&](const char* column) {
        const Value& v = dex.cell(row, column);
        return v.is_text() ? v.s() : v.is_number() ? std::to_string(v.i()) : std::string();
    };
    number_->text = number_text(row, n, dex.cell(row, "Dex"));
    name_->text = text_of("Breed");
    update_->text = text_of("Update");
    bias_->text = word_wrap(text_of("Bias"), kBiasChars);
}

void OmakeDex::input(const engine::InputEvent& ev) {
    if (ev.pressed(Action::Cancel)) {
        leave();
        return;
    }
    const int64_t n = rows();
    if (ev.pressed(Action::Accept)) {
        const Table& dex = global.table("dex");
        // The order matters: the row must be known to exist before its isViewable cell is read.
        // Only the exact text "TRUE" opens a profile, the same test by which draw lights the
        // creature.
        if (n <= 0 || !dex.has_row(global.Select) || dex.cell(global.Select, "isViewable").s() != "TRUE") {
            shell.beeper_cancel();
            return;
        }
        // The profile reads its species from this cell when it opens, so it is the entry's ID that
        // is passed, not the row number.
        global.selected()[0].set(dex.cell(global.Select, "ID"));
        go(stem::kDexProfile);
        return;
    }
    // One press is handled per event, in this order, so Left wins if several directions arrive
    // together.
    for (Action a : {Action::Left, Action::Right, Action::Up, Action::Down}) {
        if (!ev.pressed(a)) continue;
        const int64_t to = moved(a, global.Select, n);
        if (n <= 0 || to == global.Select) {
            shell.beeper_cancel();
            return;
        }
        global.Select = to;
        draw();
        shell.beeper_select();
        return;
    }
}

// Back to the menu that opened the index, which greets "omake_dex" with the
// cancel beep.
void OmakeDex::leave() {
    // Has to be read before the next line overwrites Screen, or the way back to the game menu
    // would be lost.
    const bool from_game = global.Screen == label::kMenuMenu;
    global.Screen = label::kOmakeDex;
    go(from_game ? stem::kGamemenu : stem::kOmake);
}

}  // namespace nubra
