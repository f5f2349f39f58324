/*
 * Steps through the filled carton slots one egg at a time. After egg_roundup, enter copies the
 * slot list into eggs_ and builds the sprite, name and marker. global.Select is an index into
 * eggs_, not a slot number, and show_egg redraws from it after each step. Accept puts the chosen
 * slot number where the list was, for the egg's menu to use.
 */
#include "scenes/home/gear_carton.hpp"

#include <algorithm>

#include "core/console.hpp"

namespace nubra {

namespace {
constexpr int kEggSize = 32;  // pixels of one egg frame
constexpr double kEggX = 90, kEggY = 58;
constexpr double kNameY = 92;
}  // namespace

void GearCarton::enter() {
    entry_beep({label::kGear}, {label::kCartonMenu});
    enter_as(label::kGearCarton);
    global.egg_roundup();
    for (const Value& s : global.selected()[0].list()) eggs_.push_back(s.i());

    show_picture("res/screen/gear_carton.png", 1);
    const std::string eggs = "res/object/eggs.png";
    const auto sheet = engine().picture_size(eggs);
    // A sheet of unknown size, or narrower than one egg, counts as a single frame.
    egg_ = &root().add<engine::Sprite>(eggs, sheet && sheet->first >= kEggSize ? sheet->first / kEggSize : 1, 1);
    egg_->name = "Egg";
    egg_->centered = true;
    egg_->x = kEggX;
    egg_->y = kEggY;
    name_ = &text("", 0, kNameY);
    name_->name = "Species";
    marker_ = std::make_unique<ListPlace>(root(), 168, 112, ListPlace::Align::Right,
                                          ListArrows::Names{"Select", "SelectAnim"});

    if (eggs_.empty()) {
        // Only a carton with an egg is opened; back to the gear menu rather than show nothing.
        console().err("The carton holds no egg; back to the gear menu");
        go(stem::kGear);
        return;
    }
    show_egg();
}

void GearCarton::show_egg() {
    const int64_t slot = eggs_[size_t(global.Select)];
    Ref egg = global.N()["Carton"][Key(slot)];
    // Egg types lie two frames apart, so type 3 shows frame 6.
    egg_->frame = int(2 * egg["EggType"].i());
    const int64_t species = egg["ID"].i();
    const Table& table = global.table("species");
    name_->text = table.has_row(species) ? table.cell(species, "Species").s() : "?";
    // Centres the name by allowing 8 pixels a byte: 6 bytes start at 90 - 24 = 66, and 23 or more
    // are held at the left edge.
    name_->x = std::max(0.0, kEggX - 4.0 * double(name_->text.size()));
    marker_->show(global.Select, int64_t(eggs_.size()));
}

void GearCarton::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (eggs_.empty()) return;
    if (step_cursor(ev, int64_t(eggs_.size()) - 1, [this] { show_egg(); })) return;
    if (ev.pressed(Action::Accept)) {
        global.selected()[0].set(Value(eggs_[size_t(global.Select)]));
        // The egg's menu opens on the slot it acts on.
        console().out(std::to_string(global.selected()[0].i()));
        go(stem::kCartonMenu);
    } else if (ev.pressed(Action::Cancel)) {
        go(stem::kGear);
    }
}

}  // namespace nubra
