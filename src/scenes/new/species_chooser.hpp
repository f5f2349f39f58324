// The species chooser: a species from a list, then a gender, then a colour.
// Accept moves one stage on, cancel one stage back; the last accept records the
// choice and leaves. The stage and the choices live in selection cells 1 to 3,
// so one press never moves more than one stage.
#pragma once

#include <string>

#include "game/creature_view.hpp"
#include "game/screen.hpp"

namespace nubra {

class SpeciesChooser : public Screen {
public:
    enum Stage { SpeciesStage = 0, GenderStage = 1, ColourStage = 2 };

    struct Setup {
        std::string list;              // table of choosable species ("players", "starters")
        std::string_view screen_name;  // written into global.Screen on entry
        bool long_steps = true;        // up and down jump by ten rows
        bool colour_picture = true;    // the colour stage shows the colour sheet on a plain screen
    };

    SpeciesChooser(Game& g, Setup setup) : Screen(g), setup_(std::move(setup)) {}

    void enter() override;
    void input(const engine::InputEvent& ev) override;

    // Cells of the chooser's state.
    static constexpr int kGenderCell = 1;
    static constexpr int kColourCell = 2;
    static constexpr int kStageCell = 3;

protected:
    // The screen's own entry: beep and cursor by the previous screen (the cells
    // are cleared and the entry drawn afterwards).
    virtual void entry() = 0;
    // Cancel in the species stage.
    virtual void back() = 0;
    // The last accept: the choice is `entry_id()`, `gender_shown()`, `colour_shown()`.
    virtual void record() = 0;

    int64_t entry_id() const;
    int64_t gender_shown() const;
    int64_t colour_shown() const;
    int64_t rows() const;
    void clear_cells();

    // Redraws the entry under the cursor.
    void update();
    void gender_advance();
    void alt_advance();

private:
    int64_t stage() const { return global.selected()[kStageCell].i(); }
    void set_stage(int64_t s) { global.selected()[kStageCell].set(Value(s)); }
    void species_input(const engine::InputEvent& ev);
    void gender_input(const engine::InputEvent& ev);
    void colour_input(const engine::InputEvent& ev);
    void enter_colour_stage();
    void show_species_picture();
    void move_to(int64_t row);

    Setup setup_;
    Figure* species_ = nullptr;
    engine::Sprite* colour_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* type1_ = nullptr;
    engine::Label* type2_ = nullptr;
    engine::Sprite* type1_icon_ = nullptr;
    engine::Sprite* type2_icon_ = nullptr;
    engine::Label* gender_indicator_ = nullptr;
    engine::Label* colour_indicator_ = nullptr;
};

// Words of the two indicators.
const char* gender_word(int64_t gender);
const char* colour_word(int64_t colour);

}  // namespace nubra
