#include "scenes/extras/dex_profile.hpp"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>
#include "game/pictures.hpp"

namespace nubra {

using engine::Action;

namespace {

constexpr const char* kPicture = "res/screen/extras_profile.png";
constexpr const char* kTypeIcons = "res/screen/types.png";
// Where the values go on each page's picture (its captions sit left of them).
constexpr double kValueX = 92;
constexpr double kBarX = 76, kBarW = 84;
constexpr double kBaseTop = 34, kBaseStep = 18;
constexpr double kBaseFull = 150;  // a base value that fills its bar

std::string text_of(const Value& v) {
    if (v.is_text()) return v.s();
    if (v.is_number()) return std::to_string(v.i());
    return "-";
}

// x at which a line of the device font is centred on the screen.
double centred(const std::string& s) { return std::max(0.0, 90.0 - 4.0 * double(s.size())); }

}  // namespace

std::string DexProfile::second_habitat(const Value& biome1, const Value& biome2) {
    if (text_of(biome1) == text_of(biome2)) return "-";
    return text_of(biome2);
}

engine::Label& DexProfile::page_text(int page, const std::string& s, double x, double y) {
    return ink_label(*pages_[size_t(page)], s, x, y);
}

engine::Sprite& DexProfile::page_sprite(int page, const std::string& texture, int hframes, double x, double y) {
    auto& s = pages_[size_t(page)]->add<engine::Sprite>(texture, hframes, 1);
    s.x = x;
    s.y = y;
    return s;
}

void DexProfile::enter() {
    shell.beeper_accept();
    global.Select = 0;
    show_picture(kPicture, kPages).name = "Pages";
    for (int p = 0; p < kPages; ++p) {
        pages_[size_t(p)] = &root().add<engine::Node>();
        pages_[size_t(p)]->name = "Page" + std::to_string(p);
    }
    fill();
    page_switch();
}

void DexProfile::fill() {
    const int64_t id = global.selected()[0].i();
    const Table& species = global.table("species");
    auto cell = [&](const char* column) -> const Value& { return species.cell(id, column); };

    // Portrait: the name, both genders in colour, the types.
    const std::string name = text_of(cell("Species"));
    page_text(0, name, centred(name), 24).name = "Species";
    const std::string colour = species_colours(id, 1);
    auto& left = page_sprite(0, colour, 4, 22, 34);
    left.name = "PortraitLeft";
    left.frame = 0;
    auto& right = page_sprite(0, colour, 4, 94, 34);
    right.name = "PortraitRight";
    right.frame = 3;
    if (std::filesystem::exists(engine().resolve(kTypeIcons))) {
        const Value& types = global.table("types").row(0);
        const int icons = std::max<int>(1, int(global.table("types").columns().size()));
        std::vector<std::pair<const char*, int>> badges;
        for (const char* column : {"Type 1", "Type 2"}) {
            const Value& t = cell(column);
            const Value* frame = t.is_text() ? types.find(Key(t.s())) : nullptr;
            // A creature of one type shows no second badge.
            if (frame && frame->is_int() && t.s() != "None") badges.push_back({column, int(frame->i())});
        }
        // One badge is centred, two sit side by side.
        for (size_t n = 0; n < badges.size(); ++n) {
            auto& icon = page_sprite(0, kTypeIcons, icons, badges.size() == 1 ? 72 : 50 + 44 * double(n), 102);
            icon.name = badges[n].first == std::string_view("Type 1") ? "Type1" : "Type2";
            icon.frame = badges[n].second;
        }
    }

    // Weakness and resistance: an element and a type each.
    page_text(1, text_of(cell("Weak A")), kValueX, 52).name = "WeakA";
    page_text(1, text_of(cell("Weak B")), kValueX, 74).name = "WeakB";
    page_text(2, text_of(cell("Resist A")), kValueX, 52).name = "ResistA";
    page_text(2, text_of(cell("Resist B")), kValueX, 74).name = "ResistB";

    // Base values, with a bar each.
    int k = 0;
    for (const char* column : {"HP", "ATK", "DEF", "SPD"}) {
        const double y = kBaseTop + kBaseStep * k++;
        const Value& v = cell(column);
        page_text(3, v.is_number() ? std::to_string(v.i()) : text_of(v), 44, y).name = column;
        auto& bar = pages_[3]->add<engine::Bar>();
        bar.x = kBarX;
        bar.y = y + 2;
        bar.w = int(kBarW);
        bar.h = 4;
        bar.max = kBaseFull;
        bar.value = v.is_number() ? std::clamp(v.r(), 0.0, kBaseFull) : 0;
        bar.fg = kInk;
        bar.bg = engine::Rgba{138, 156, 104, 255};
    }

    // Habitats.
    page_text(4, text_of(cell("Biome1")), kValueX, 52).name = "Biome1";
    page_text(4, second_habitat(cell("Biome1"), cell("Biome2")), kValueX, 74).name = "Biome2";
}

// Only the current page shows. The portrait wants the plain sheets; the first of
// the other pages puts the skin's back, and the pages after it are only reached
// through it.
void DexProfile::page_switch() {
    const int page = int(global.Select);
    for (int p = 0; p < kPages; ++p) pages_[size_t(p)]->visible = p == page;
    if (page == 0) shell.blank_sheet();
    if (page == 1) shell.change_sheet();
    show_cursor();
}

void DexProfile::input(const engine::InputEvent& ev) {
    if (ev.pressed(Action::Cancel)) {
        shell.change_sheet();
        go(stem::kOmakeDex);
        return;
    }
    const bool back = ev.pressed(Action::Up) || ev.pressed(Action::Left);
    const bool on = ev.pressed(Action::Down) || ev.pressed(Action::Right);
    if (!back && !on) return;
    if ((back && global.Select <= 0) || (on && global.Select >= kPages - 1)) {
        shell.beeper_cancel();
        return;
    }
    global.Select += back ? -1 : 1;
    page_switch();
    shell.beeper_select();
}

}  // namespace nubra
