/*
 * Runs three stages on one screen, with the cursor in global.Select and the rest of the state in
 * global.selected(). enter() clears the cells, lets the derived screen place the cursor, builds
 * the labels and sprites and draws the row; input() then hands each event to the current stage's
 * handler. update() redraws from the cursor and the gender cell, so both must be set before it is
 * called. The last accept passes control to the derived record(), which reads the choice back from
 * the cells.
 */
#include "scenes/new/species_chooser.hpp"

#include <algorithm>
#include <filesystem>
#include "game/pictures.hpp"

namespace nubra {

namespace {
constexpr double kPictureX = 90, kPictureY = 52;
constexpr const char* kTypeIcons = "res/screen/types.png";
constexpr int kLongStep = 10;
}  // namespace

// Only 1 reads as male; any other number, the -1 set on entry included, gives the other word.
const char* gender_word(int64_t gender) { return gender == 1 ? "Male" : "Female"; }
const char* colour_word(int64_t colour) { return colour == 1 ? "Shade B" : "Shade A"; }

int64_t SpeciesChooser::rows() const { return int64_t(global.table(setup_.list).size()); }

// The cursor is a row number, not a species id; the row must exist, so an empty list has to be
// ruled out first.
int64_t SpeciesChooser::entry_id() const { return global.table(setup_.list).cell(global.Select, "ID").i(); }

// Before the first press the indicator shows gender 0.
int64_t SpeciesChooser::gender_shown() const { return global.selected()[kGenderCell].i() == 1 ? 1 : 0; }

int64_t SpeciesChooser::colour_shown() const { return global.selected()[kColourCell].i() == 1 ? 1 : 0; }

// This wipes the choices as well, so record() must read them before it calls this.
void SpeciesChooser::clear_cells() { global.clear_selected(); }

void SpeciesChooser::enter() {
    clear_cells();
    entry();
    // A cursor kept from before may lie past the end of this list. For an empty list the upper
    // bound is raised from -1 to 0, since std::clamp needs bounds in order.
    global.Select = std::clamp<int64_t>(global.Select, 0, std::max<int64_t>(rows() - 1, 0));

    species_ = &root().add<Figure>();
    species_->centered = true;
    species_->x = kPictureX;
    species_->y = kPictureY;
    species_->scale = 2;  // the chooser's one creature fills the screen as its colour picture does
    colour_ = &root().add<engine::Sprite>();
    colour_->hframes = 4;
    colour_->centered = true;
    colour_->x = kPictureX;
    colour_->y = kPictureY;
    colour_->visible = false;
    name_ = &text("", 8, 88);
    type1_ = &text("", 8, 100);
    type2_ = &text("", 96, 100);
    // Without the icon picture both icon pointers stay null and the types appear as words only.
    if (std::filesystem::exists(engine().resolve(kTypeIcons))) {
        // One frame for each column of the types table, and at least one so the sheet is never cut
        // into zero frames.
        int icons = std::max<int>(1, int(global.table("types").columns().size()));
        for (engine::Sprite** s : {&type1_icon_, &type2_icon_}) {
            *s = &root().add<engine::Sprite>(kTypeIcons, icons, 1);
            (*s)->y = 110;  // the badges end above the screen's edge
        }
        type1_icon_->x = 8;
        type2_icon_->x = 96;
    }
    gender_indicator_ = &text("", 8, 6);
    colour_indicator_ = &text("", 8, 16);

    update();
    // Written only after entry(), which goes by the previous screen.
    global.Screen = setup_.screen_name;
    // -1 stands for no press yet: it shows as gender 0, and the first press turns it to 1.
    global.selected()[kGenderCell].set(Value(-1));
    gender_indicator_->visible = false;
    colour_indicator_->visible = false;
    set_stage(SpeciesStage);
    show_species_picture();
}

void SpeciesChooser::update() {
    const Table& list = global.table(setup_.list);
    // With no such row the old entry stays on screen and no cell is read.
    if (!list.has_row(global.Select)) return;
    name_->text = list.cell(global.Select, "Species").s();
    // Row 0 gives each type's frame on the icon sheet, under the type's name.
    const Value& types = global.table("types").row(0);
    auto show_type = [&](const char* column, engine::Label* label, engine::Sprite* icon) {
        const Value& cell = list.cell(global.Select, column);
        // A creature of one type shows no second one.
        const Value& type = cell.is_text() && (cell.s() == "None" || cell.s() == "-") ? Value::nil() : cell;
        label->text = type.is_text() ? type.s() : "";
        if (icon) {
            // A type without a whole number there hides its icon, while its word still shows.
            const Value* frame = type.is_text() ? types.find(Key(type.s())) : nullptr;
            icon->visible = frame && frame->is_int();
            if (icon->visible) icon->frame = int(frame->i());
        }
    };
    show_type("Type 1", type1_, type1_icon_);
    show_type("Type 2", type2_, type2_icon_);
    // Drawn with the gender shown, which is why gender_advance() calls update() too.
    species_->show({entry_id(), 1, gender_shown()});
}

void SpeciesChooser::show_species_picture() {
    species_->visible = true;
    colour_->visible = false;
}

void SpeciesChooser::input(const engine::InputEvent& ev) {
    switch (stage()) {
        case SpeciesStage: species_input(ev); break;
        case GenderStage: gender_input(ev); break;
        case ColourStage: colour_input(ev); break;
        default: break;
    }
}

// Does not check the row; the callers keep it within the list.
void SpeciesChooser::move_to(int64_t row) {
    global.Select = row;
    update();
    shell.beeper_select();
}

// The cursor stops at both ends and a press there makes no beep. Up moves forward and down moves
// back, cut short at the ends: with 25 rows and the cursor on 18, up goes to 24 and down to 8.
void SpeciesChooser::species_input(const engine::InputEvent& ev) {
    using engine::Action;
    const int64_t last = rows() - 1;
    if (ev.pressed(Action::Left)) {
        if (global.Select > 0) move_to(global.Select - 1);
    } else if (ev.pressed(Action::Right)) {
        if (global.Select < last) move_to(global.Select + 1);
    } else if (ev.pressed(Action::Up)) {
        if (setup_.long_steps && global.Select < last) move_to(std::min(global.Select + kLongStep, last));
    } else if (ev.pressed(Action::Down)) {
        if (setup_.long_steps && global.Select > 0) move_to(std::max<int64_t>(global.Select - kLongStep, 0));
    } else if (ev.pressed(Action::Accept)) {
        if (rows() == 0) return;  // nothing to choose from
        set_stage(GenderStage);
        gender_indicator_->text = gender_word(gender_shown());
        gender_indicator_->visible = true;
        shell.beeper_accept();
    } else if (ev.pressed(Action::Cancel)) {
        back();
    }
}

void SpeciesChooser::gender_advance() {
    // Goes from -1 to 1, then 0, then 1 again, so every press changes the word shown.
    global.selected()[kGenderCell].set(Value(global.selected()[kGenderCell].i() == 1 ? 0 : 1));
    gender_indicator_->text = gender_word(gender_shown());
    update();
    shell.beeper_select();
}

void SpeciesChooser::gender_input(const engine::InputEvent& ev) {
    using engine::Action;
    if (ev.pressed(Action::Left) || ev.pressed(Action::Right)) {
        gender_advance();
    } else if (ev.pressed(Action::Accept)) {
        enter_colour_stage();
        shell.beeper_accept();
    } else if (ev.pressed(Action::Cancel)) {
        // The gender cell is kept, so the figure stays as drawn and a new accept shows the same
        // gender.
        set_stage(SpeciesStage);
        gender_indicator_->visible = false;
        shell.beeper_cancel();
    }
}

void SpeciesChooser::enter_colour_stage() {
    set_stage(ColourStage);
    if (setup_.colour_picture) {
        // Each entry into this stage starts again from colour 0, whatever was picked before a
        // cancel.
        global.selected()[kColourCell].set(Value(0));
        gender_indicator_->visible = true;
        // The plain sheet lasts until change_sheet(), which cancel calls below; a record() that
        // leaves from here has to restore it as well.
        shell.blank_sheet();
        colour_->texture = species_colours(entry_id(), 1);
        // The frame depends on gender as well as colour, so the gender must be settled before this
        // stage.
        colour_->frame = colour_frame(colour_shown(), gender_shown());
        colour_->visible = true;
        species_->visible = false;
    }
    colour_indicator_->text = colour_word(colour_shown());
    colour_indicator_->visible = true;
}

void SpeciesChooser::alt_advance() {
    global.selected()[kColourCell].set(Value(global.selected()[kColourCell].i() == 1 ? 0 : 1));
    colour_indicator_->text = colour_word(colour_shown());
    // Where the setup has no colour picture this sprite stays hidden and only the word changes.
    colour_->frame = colour_frame(colour_shown(), gender_shown());
    shell.beeper_select();
}

void SpeciesChooser::colour_input(const engine::InputEvent& ev) {
    using engine::Action;
    if (ev.pressed(Action::Left) || ev.pressed(Action::Right)) {
        alt_advance();
    } else if (ev.pressed(Action::Accept)) {
        record();
    } else if (ev.pressed(Action::Cancel)) {
        // Undoes enter_colour_stage(): the figure and the sheet come back only where the setup had
        // replaced them.
        set_stage(GenderStage);
        colour_indicator_->visible = false;
        if (setup_.colour_picture) {
            show_species_picture();
            shell.change_sheet();
        }
        shell.beeper_cancel();
    }
}

}  // namespace nubra
