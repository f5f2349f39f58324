#include "scenes/new/village.hpp"

#include <algorithm>

namespace nubra {

namespace {
constexpr int kVillages = 11;  // village ids 0..10, one frame each

// The roads of a new game to the village, by the caller's name: after the two
// imported creatures were named, or (any other name) after a chosen starter's.
struct Road {
    std::string_view caller;
    bool imported;          // the party is the imported pair
    std::string_view back;  // where cancel goes
};
constexpr Road kRoads[] = {{label::kImport2, true, stem::kImport}};
constexpr Road kStarterRoad{{}, false, stem::kStarter};
}  // namespace

const Table& Village::villages() const { return global.table(global.version() + "_villages"); }

void Village::enter() {
    global.clear_selected();
    shell.beeper_accept();
    global.Select = 0;
    show_picture("res/screen/new_village.png", kVillages);
    name_ = &text("", 8, 100);  // under the village on its card
    update();
}

void Village::update() {
    if (!villages().has_row(global.Select)) return;
    const int64_t id = villages().cell(global.Select, "ID").i();
    if (id >= 0 && id < picture->hframes) picture->frame = int(id);
    name_->text = villages().cell(global.Select, "Name1").s();
    name_->x = std::max(0.0, (180.0 - 8.0 * double(name_->text.size())) / 2);  // centred on the card
}

void Village::input(const engine::InputEvent& ev) {
    using engine::Action;
    const Road* found = caller_row(kRoads);
    const Road& road = found ? *found : kStarterRoad;
    if (step_cursor(ev, int64_t(villages().size()) - 1, [this] { update(); })) return;
    if (ev.pressed(Action::Accept)) {
        if (!villages().has_row(global.Select)) return;
        home_village(global).set(villages().cell(global.Select, "ID"));
        // Each new game's own road decides how its party is built.
        global.isActionable = road.imported;
        go(stem::kReady);
    } else if (ev.pressed(Action::Cancel)) {
        go(road.back);
    }
}

}  // namespace nubra
