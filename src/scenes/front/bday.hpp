// The birthday editor: a day of the real calendar, day field then month field.
// Works on its own copies and stores them only when the month is accepted.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class Bday : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

    // Days of months 1 to 12; February always has 28.
    static int month_length(int month);

private:
    void update();
    void day_buttons(const engine::InputEvent& ev);
    void month_buttons(const engine::InputEvent& ev);
    void mark_field(int field);
    int day_ = 1, month_ = 1;
    engine::Label* day_text_ = nullptr;
    engine::Label* month_text_ = nullptr;
};

}  // namespace nubra
