// What the two home screens share: the entry beep, the clock labels and the icon
// row of the device, which takes the buttons while it has the focus.
#pragma once

#include <cstdint>
#include <string>

#include "core/trail.hpp"
#include "game/screen.hpp"

namespace nubra {

class HomeHub : public Screen {
public:
    using Screen::Screen;

protected:
    // Back from a home menu: cancel beep; after a creature was sealed: save beep;
    // anything else: accept beep.
    void home_entry_beep();
    // Clock labels Hour, Minute, Day and Month.
    void build_clock();
    void show_time();
    // The period of a home timer from the constants table; 0 (and a line on the
    // error stream) when the table does not hold a positive number.
    double timer_period(const char* column);

    // The status marker: a small sprite with one animation per condition.
    engine::Sprite& add_marker(const std::string& node_name);

    // The icon row: focus, the lit icon, and the screen each icon opens.
    bool focused = false;
    void take_focus();
    void drop_focus();
    void light_icon();
    // Left and right while focused; false when the event is neither.
    bool move_icon(const engine::InputEvent& ev);
    void open_icon();

private:
    engine::Label* hour_ = nullptr;
    engine::Label* minute_ = nullptr;
    engine::Label* day_ = nullptr;
    engine::Label* month_ = nullptr;
    // The four clock labels' fields in the record, and the numbers they show.
    Trail time_[4] = {{"Time", "Hour"}, {"Time", "Minute"}, {"Time", "Day"}, {"Time", "Month"}};
    static constexpr int64_t kNothingShown = INT64_MIN;
    int64_t shown_[4] = {kNothingShown, kNothingShown, kNothingShown, kNothingShown};
};

}  // namespace nubra
